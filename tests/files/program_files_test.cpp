// Program bank and single-program files: saved layout, accepted lengths, the
// SysEx scan with its damaged spans, and placing a loaded program.
#include "files/program_files.h"

#include <memory>

#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "files/file_dispatcher.h"
#include "files_fixture.h"
#include "midi/recording_back_end.h"
#include "support/test_env.h"
#include "sysex/edit_buffer.h"
#include "sysex/packing.h"
#include "sysex/program_display.h"

namespace {

class ProgramFilesTest : public FilesTest
{
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        Records::FillMemory();
    }
    // Marks every slot of a bank so that a test sees which slots a load replaced.
    static void MarkBank(int bank)
    {
        for (int p = 0; p < 128; ++p) {
            auto prog = std::make_shared<Rovovez_Program>();
            prog->SetData(Bytes(192, 'm'));
            prog->Name = Records::Name("MARK");
            Q_Declar::RVZ_PROG[bank][p] = prog;
        }
    }
};

Bytes Header()
{
    return MakeBytes({0xF0, 0x01, 0x20, 0x01});
}
Bytes Dump(int bank, int n, const Bytes& data)
{
    return Header() + ByteOf(0x02) + ByteOf(bank) + ByteOf(n) + RUV_Zip::PackData(data) + ByteOf(0xF7);
}
Bytes NameMessage(int bank, int n, const std::string& name)
{
    return Header() + ByteOf(0x11) + ByteOf(bank) + ByteOf(n) + Records::Name(name) + ByteOf(0xF7);
}

TEST_F(ProgramFilesTest, BankFileHoldsDumpAndNameOfEveryProgram)
{
    const Bytes file = Save_Module::Save_Program_Bank(2);
    ASSERT_EQ(file.size(), 32256u);
    for (int i : {0, 6, 127}) {
        SCOPED_TRACE(i);
        const Bytes record = file.substr(252 * i, 252);
        EXPECT_EQ(record.substr(0, 228), Dump(2, i, Records::Program(256 + i)));
        EXPECT_EQ(record.substr(228, 24), NameMessage(2, i, "C" + std::to_string(i + 1) + " NAME"));
    }
    ASSERT_TRUE(Q_Declar::Q_BANK_Q);
    EXPECT_EQ(Q_Declar::Q_BANK_Q->size(), 128u);
}

TEST_F(ProgramFilesTest, IncompleteBankIsNotSaved)
{
    Q_Declar::RVZ_PROG[1][77]->Data.clear();
    EXPECT_EQ(Save_Module::Save_Program_Bank(1), "");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Program Bank not complete!");
}

TEST_F(ProgramFilesTest, BankFilesTheReaderTakesAndRefuses)
{
    const Bytes sysexBank = Save_Module::Save_Program_Bank(2);  // bank C, loaded into A below
    Bytes raw;
    for (int p = 0; p < 128; ++p) raw += Records::Program(1000 + p);
    Bytes highByte = sysexBank;
    highByte[32256 - 100] = '\x80';  // inside the last dump
    Bytes noDump;                    // SysEx, but not one message of a program's length
    while (noDump.size() < 32256) noDump += MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x11, 0x00, 0xF7});
    noDump.resize(32256, '\0');
    const std::string bank = "Rovovez Program Bank";
    const std::string notSysex = "This " + bank + " file holds bytes that are not SysEx data - nothing was loaded.";
    struct Case {
        const char* what;
        Bytes file;
        bool loads;
        bool named;           // names from the file, else 16 blanks
        std::string refusal;  // what the user is told when nothing loads
    };
    const Case cases[] = {
        {"raw 24,576", raw, true, false, ""},
        {"raw with leading byte", "x" + raw, true, false, ""},
        {"SysEx 32,256", sysexBank, true, true, ""},
        {"SysEx with leading byte", "x" + sysexBank, true, true, ""},
        {"56,832: raw then SysEx, read as its SysEx part", Bytes(24576, '\x7F') + sysexBank, true, true, ""},
        {"24,575", raw.substr(1), false, false, "This is not a " + bank + " file (24575 bytes) - nothing was loaded."},
        {"32,258", "xy" + sysexBank, false, false,
         "This is not a " + bank + " file (32258 bytes) - nothing was loaded."},
        {"100", Bytes(100, '\xF0'), false, false, "This is not a " + bank + " file (100 bytes) - nothing was loaded."},
        {"a data byte above 7Fh", highByte, false, false, notSysex},
        {"the same with a leading byte", "x" + highByte, false, false, notSysex},
        {"32,256 bytes without one message", Bytes(32256, '\x11'), false, false, notSysex},
        {"messages, none a program", noDump, false, false,
         "No program was found in this " + bank + " file - nothing was loaded."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MarkBank(0);
        told.clear();
        Load_Module::Filter_Program_Bank_Main(0, c.file);
        const auto& first = Q_Declar::RVZ_PROG[0][0];
        const auto& last = Q_Declar::RVZ_PROG[0][127];
        if (!c.loads) {
            EXPECT_EQ(first->Data, Bytes(192, 'm'));
            EXPECT_EQ(last->Name, Records::Name("MARK"));
            EXPECT_EQ(told, std::vector<std::string>{c.refusal});
            continue;
        }
        EXPECT_TRUE(told.empty());
        const bool fromSysex = c.named;
        EXPECT_EQ(first->Data, fromSysex ? Records::Program(256) : Records::Program(1000));
        EXPECT_EQ(last->Data, fromSysex ? Records::Program(383) : Records::Program(1127));
        EXPECT_EQ(last->Name, fromSysex ? Records::Name("C128 NAME") : Bytes(16, ' '));
    }
}

TEST_F(ProgramFilesTest, SysexScanTakesWhatItCanAndSkipsDamage)
{
    // Programs 0-9 only; program 5 without its name; then damaged spans.
    Bytes file;
    for (int i = 0; i < 10; ++i) {
        file += Dump(1, i, Records::Program(2000 + i));
        if (i != 5) file += NameMessage(1, i, "FILE " + std::to_string(i));
    }
    file += NameMessage(1, 20, "NAME ONLY");                                    // a name without its dump is dropped
    file += Dump(1, 30, Records::Program(3000)).substr(0, 226) + ByteOf(0xF7);  // one byte short
    file += ByteOf(0xF7);                                                       // F7 before its F0
    file += Dump(1, 11, Records::Program(2011)).substr(0, 100) + Dump(1, 12, Records::Program(2012));  // cut short
    file += Header() + ByteOf(0x02);  // trailing bytes without F7
    file.resize(32256, '\x00');

    MarkBank(1);
    Load_Module::Filter_Program_Bank_Main(1, file);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Q_Declar::RVZ_PROG[1][i]->Data, Records::Program(2000 + i)) << i;
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][4]->Name, Records::Name("FILE 4"));
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Name, Records::Name("SYSEX B-006"));
    for (int i : {10, 11, 12, 20, 30, 127}) EXPECT_EQ(Q_Declar::RVZ_PROG[1][i]->Data, Bytes(192, 'm')) << i;
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][20]->Name, Records::Name("MARK"));
}

TEST_F(ProgramFilesTest, PhantomBankTakesTheSameFilesAsTheMainBanks)
{
    Bytes raw;
    for (int p = 0; p < 128; ++p) raw += Records::Program(4000 + p);
    Phantom_Module::PhantomBank = 7;
    Load_Module::Filter_Program_Bank_Lib(5, "x" + raw);
    ASSERT_TRUE(Phantom_Module::PHANP[7][127]);
    EXPECT_EQ(Phantom_Module::PHANP[7][0]->Data, Records::Program(4000));
    EXPECT_EQ(Phantom_Module::PHANP[7][127]->Data, Records::Program(4127));
    EXPECT_EQ(Phantom_Module::PHANP[7][127]->Name, Bytes(16, ' '));

    // A SysEx file: program 5 without its name is named after the bank argument.
    Bytes file;
    for (int i = 0; i < 8; ++i) {
        file += Dump(0, i, Records::Program(5000 + i));
        if (i != 5) file += NameMessage(0, i, "PH " + std::to_string(i));
    }
    file.resize(32256, '\x00');
    Phantom_Module::PhantomBank = 8;
    Load_Module::Filter_Program_Bank_Lib(5, file);
    EXPECT_EQ(Phantom_Module::PHANP[8][4]->Name, Records::Name("PH 4"));
    EXPECT_EQ(Phantom_Module::PHANP[8][5]->Data, Records::Program(5005));
    EXPECT_EQ(Phantom_Module::PHANP[8][5]->Name, Records::Name("SYSEX F-006"));
    EXPECT_FALSE(Phantom_Module::PHANP[8][8]);
    EXPECT_FALSE(Q_Declar::Receive_ON);

    // Names only: no program to take; the bank stays as it was, with its path.
    Bytes names;
    for (int i = 0; names.size() < 32256; ++i) names += NameMessage(0, i % 128, "ONLY A NAME");
    told.clear();
    Phantom_Module::BankPaths[8] = "kept";
    Load_Module::Filter_Program_Bank_Lib(5, names.substr(0, 32256));
    EXPECT_EQ(Phantom_Module::PHANP[8][4]->Name, Records::Name("PH 4"));
    EXPECT_EQ(Phantom_Module::BankPaths[8], "kept");
    EXPECT_EQ(told,
              std::vector<std::string>{"No program was found in this Rovovez Program Bank file - nothing was loaded."});
}

TEST_F(ProgramFilesTest, ScanNeverTouchesTheEditBuffer)
{
    Q_Declar::PRG_PAR[0][0] = 55;
    Load_Module::Filter_Program_Bank_Main(3, Save_Module::Save_Program_Bank(0));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][0], 55);
    EXPECT_FALSE(Q_Declar::Receive_ON);
}

TEST_F(ProgramFilesTest, SingleProgramFormsAndLengths)
{
    const Bytes data = Records::Program(42);
    const Bytes saved = Save_Module::Save_Program_Single(data);
    ASSERT_EQ(saved.size(), 226u);
    EXPECT_EQ(saved.substr(0, 5), Header() + ByteOf(0x03));
    EXPECT_EQ(U8(saved, 225), 0xF7);
    EXPECT_EQ(Save_Module::Save_Program_Single(data.substr(1)), "");

    const Bytes dumpThenName = Dump(0, 3, data) + NameMessage(0, 3, "IN FILE");
    const Bytes nameThenDump = NameMessage(0, 3, "IN FILE") + Dump(0, 3, data);
    const std::string notSysex = "This Rovovez Program file holds bytes that are not SysEx data - nothing was loaded.";
    struct Case {
        const char* what;
        Bytes file;
        const char* name;     // nullptr: refused
        std::string refusal;  // what the user is told then
    };
    const Case cases[] = {
        {"raw 192", data, "Lead", ""},
        {"raw with leading byte", "x" + data, "Lead", ""},
        {"edit buffer 226", saved, "Lead", ""},
        {"edit buffer with leading byte", "x" + saved, "Lead", ""},
        {"program dump 228", Dump(0, 3, data), "Lead", ""},
        {"program dump with leading byte", "x" + Dump(0, 3, data), "Lead", ""},
        {"dump then name 252", dumpThenName, "IN FILE", ""},
        {"name then dump 252", nameThenDump, "IN FILE", ""},
        {"253", "x" + nameThenDump, "IN FILE", ""},
        {"100", Bytes(100, 'a'), nullptr, "This is not a Rovovez Program file (100 bytes) - nothing was loaded."},
        {"228 without a message", Bytes(228, 'a'), nullptr, notSysex},
        {"a data byte above 7Fh", Dump(0, 3, data).replace(100, 1, 1, '\x90'), nullptr, notSysex},
        {"a name message without its F0", Dump(0, 3, data) + "z" + NameMessage(0, 3, "IN FILE").substr(1), nullptr,
         notSysex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Files_Module::FILE_DATA_RAW.clear();
        Files_Module::FILE_DATA_NAME.clear();
        told.clear();
        Load_Module::Filter_Program_Single(c.file, Records::Name("Lead"));
        if (!c.name) {
            EXPECT_TRUE(Files_Module::FILE_DATA_RAW.empty());
            EXPECT_EQ(told, std::vector<std::string>{c.refusal});
            continue;
        }
        EXPECT_TRUE(told.empty());
        EXPECT_EQ(Files_Module::FILE_DATA_NAME, Records::Name(c.name));
        EXPECT_EQ(Files_Module::FILE_DATA_RAW, data);
    }
}

TEST_F(ProgramFilesTest, LoadingASingleProgramLeavesTheEditBufferAlone)
{
    Q_Declar::CUR_CHANNEL = 0;
    Q_Declar::PRG_PAR[0][5] = 77;
    Load_Module::Filter_Program_Single(Save_Module::Save_Program_Single(Records::Program(9)), Records::Name("X"));
    EXPECT_EQ(Files_Module::FILE_DATA_RAW, Records::Program(9));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][5], 77);
    EXPECT_FALSE(Q_Declar::Receive_ON);
}

TEST_F(ProgramFilesTest, PlacingAProgramChangesOnlyItsSlotAndSendsIt)
{
    const DeliveringBackEnd synthesizer;  // the slot follows what reached it
    SentLog sent;
    Files_Module::FILE_DATA_RAW = Records::Program(5);
    Files_Module::FILE_DATA_NAME = Records::Name("FROM FILE");
    auto neighbour = Q_Declar::RVZ_PROG[2][11];
    Q_Declar::PRG_PAR[0][0] = 33;
    Load_Module::Zap_Program_File(2, 10);
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][10]->Data, Records::Program(5));
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][10]->Name, Records::Name("FROM FILE"));
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][11], neighbour);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][0], 33);
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[0], Dump(2, 10, Records::Program(5)));
    EXPECT_EQ(U8(sent.messages[1], 4), 0x11);

    sent.clear();
    Load_Module::Zap_Program_File(2, 128);  // no such slot
    EXPECT_TRUE(sent.messages.empty());
    Load_Module::Zap_Program_Voice(0);  // into the edit buffer
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.messages[0], Header() + ByteOf(0x03) + RUV_Zip::PackData(Records::Program(5)) + ByteOf(0xF7));
    EXPECT_EQ(Q_Declar::SoundName[0], Records::Name("FROM FILE"));
}

// A program loaded from a file goes into a slot only: the voices keep the names of the programs
// their edit buffers hold, even where a voice holds the very data the file brought and the slot
// written is the current one.
TEST_F(ProgramFilesTest, PlacingAProgramLeavesTheVoicesTheirNames)
{
    const DeliveringBackEnd synthesizer;
    struct Case {
        const char* what;
        int bank, number;  // the slot written; the current slot is A013
        int held;          // the record the voice holds
    };
    const Case cases[] = {
        {"the current slot, the voice holding the file's program", 0, 12, 5},
        {"another slot, the voice holding the file's program", 1, 40, 5},
        {"the current slot, the voice holding another program", 0, 12, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Q_Declar::CUR_CHANNEL = 0;
        // The file holds program 5 as an edit buffer holds it (as Save Single Program wrote it).
        EditBuffer::Of(0).Load(Records::Program(5), Records::Name("SAVED"));
        const Bytes file = EditBuffer::Of(0).Program()->Data;
        EditBuffer::Of(0).Load(Records::Program(c.held), Records::Name("IN THE BUFFER"));
        ProgramDisplay::ShowSelection(0, 12);
        ProgramDisplay::ShowCurrentName(Records::Name("IN THE BUFFER"));
        const Bytes held = EditBuffer::Of(0).Program()->Data;
        Files_Module::FILE_DATA_RAW = file;
        Files_Module::FILE_DATA_NAME = Records::Name("FROM FILE");
        Load_Module::Zap_Program_File(c.bank, c.number);
        EXPECT_EQ(Q_Declar::RVZ_PROG[c.bank][c.number]->Name, Records::Name("FROM FILE"));
        EXPECT_EQ(Q_Declar::SoundName[0], Records::Name("IN THE BUFFER"));
        EXPECT_EQ(EditBuffer::Of(0).Program()->Data, held);
    }
}

}  // namespace
