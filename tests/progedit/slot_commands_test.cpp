// The program and combo slot commands and the slot context menus: the clipboards they fill,
// the messages they send and the slots they change.
#include "progedit/slot_commands.h"

#include <QMenu>

#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "midi/midi_send.h"
#include "midi/recording_back_end.h"
#include "progedit/program_window_fixture.h"
#include "support/edit_buffer_testing.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/edit_buffer.h"
#include "sysex/initial_data.h"
#include "sysex/name_messages.h"

namespace {

using ModPop::ComboCommand;
using ModPop::ProgramCommand;
using ProgramTest::Program;

using FlowTest::ChooseInMenu;

std::shared_ptr<Rovovez_Combis> Combo(int seed, const Bytes& name)
{
    auto c = std::make_shared<Rovovez_Combis>();
    Bytes data;
    for (int i = 0; i < 64; ++i) data += ByteOf((i + seed) % 16);
    c->SetData(data + RUV_Midi_Module::Format_Name(name));
    c->Name = RUV_Midi_Module::Format_Name(name);
    return c;
}

class SlotCommandTest : public ProgramTest::Base
{
protected:
    void SetUp() override
    {
        ProgramTest::Base::SetUp();
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p) Q_Declar::RVZ_PROG[b][p] = Program(b * 128 + p, "SLOT");
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 128; ++c) Q_Declar::RVZ_COMB[b][c] = Combo(b * 128 + c, "COMBO");
    }
    void TearDown() override
    {
        EXPECT_EQ(ModalAnswer::Pending(), 0);
        QSnapShots::ClearSnapShots();
        ProgramTest::Base::TearDown();
    }
    // What is written into the synthesizer's slots reaches it: the editor's slots follow.
    DeliveringBackEnd synthesizer;
    // Commands of the messages sent (byte 4), and the slots they name (bytes 5 and 6).
    std::vector<std::string> Sends() const
    {
        std::vector<std::string> out;
        for (const Bytes& m : sent.messages)
            out.push_back(Hex(m.substr(4, 1)) + (m.size() > 7 ? " " + Hex(m.substr(5, 2)) : std::string()));
        return out;
    }
};

TEST_F(SlotCommandTest, PasteIntoABankStopsAtItsEndAndSkipsNothingElse)
{
    Q_Declar::COPY_PROG_COUNT = 0;
    for (int slot : {10, 11, 12}) ModPop::ProgramListMenu(ProgramCommand::CopyBankProgram, 1, slot);
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 3);
    const auto bankB = Q_Declar::RVZ_PROG[1];
    ModPop::ProgramListMenu(ProgramCommand::PasteIntoBank, 0, 126);
    EXPECT_EQ(Sends(), (std::vector<std::string>{"02 00 7E", "11 00 7E", "02 00 7F", "11 00 7F"}));
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][126]->Data, Q_Declar::RVZ_PROG[1][10]->Data);
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][127]->Data, Q_Declar::RVZ_PROG[1][11]->Data);
    EXPECT_EQ(Q_Declar::RVZ_PROG[1], bankB);

    // Nothing is pasted from a clipboard whose count is 0, whatever entry 0 still holds.
    sent.clear();
    Q_Declar::COPY_PROG_COUNT = 0;
    ModPop::ProgramListMenu(ProgramCommand::PasteIntoBank, 2, 0);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(SlotCommandTest, PasteWorksOnTheClipboardAsItWasWhenItStarted)
{
    Q_Declar::COPY_PROG_COUNT = 0;
    for (int slot : {0, 1, 2}) ModPop::ProgramListMenu(ProgramCommand::CopyBankProgram, 3, slot);
    // A copy started while the paste runs does not cut it short or change what it pastes.
    const int tap = MidiTap::AddListener([](const Bytes&, bool) {
        Q_Declar::COPY_PROG_COUNT = 0;
        Q_Declar::PROGRAMCOPY[2] = nullptr;
    });
    ModPop::ProgramListMenu(ProgramCommand::PasteIntoBank, 0, 20);
    MidiTap::RemoveListener(tap);
    EXPECT_EQ(Sends(),
              (std::vector<std::string>{"02 00 14", "11 00 14", "02 00 15", "11 00 15", "02 00 16", "11 00 16"}));
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][22]->Data, Q_Declar::RVZ_PROG[3][2]->Data);
}

TEST_F(SlotCommandTest, CopiesOfEveryStoreAreOwnRecordsWithFittedNames)
{
    Phantom_Module::PHANP[7][3] = Program(900, "PHANTOM NAME THAT IS LONG");
    Dude_Lib_Module::LIB_PRG[5][2] = Program(901, "LIB");
    Dude_Lib_Module::LIB_SIZE[5] = 3;
    QSnapShots::AddSnapShot(*Program(902, "S0"));
    QSnapShots::AddSnapShot(*Program(903, "S1"));
    QSnapShots::AddSnapShot(*Program(904, "S2"));
    QSnapShots::AddSnapShot(*Program(905, "S3"));
    QSnapShots::AddSnapShot(*Program(906, "SNAP FOUR"));
    Q_Declar::COPY_PROG_COUNT = 0;
    ModPop::ProgramListMenu(ProgramCommand::CopyPhantomProgram, 7, 3);
    ModPop::ProgramListMenu(ProgramCommand::CopyLibraryProgram, 5, 2);
    ModPop::ProgramListMenu(ProgramCommand::CopySnapshot, 3, 4);  // the bank is not used
    ModPop::ProgramListMenu(ProgramCommand::CopyBankProgram, 0, 9);
    ModPop::ProgramListMenu(ProgramCommand::CopyPhantomProgram, 100, 0);  // no such store: nothing
    ModPop::ProgramListMenu(ProgramCommand::CopyLibraryProgram, 5, 3);    // beyond the category's end
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 4);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Name, RUV_Midi_Module::Format_Name("PHANTOM NAME THAT IS LONG"));
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Data, Phantom_Module::PHANP[7][3]->Data);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[1]->Name, "LIB             ");
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[2]->Name, "SNAP FOUR       ");
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[3]->Data, Q_Declar::RVZ_PROG[0][9]->Data);
    EXPECT_NE(Q_Declar::PROGRAMCOPY[3], Q_Declar::RVZ_PROG[0][9]);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(SlotCommandTest, InitialiseAndRenameActOnTheSlotGiven)
{
    ModPop::ProgramListMenu(ProgramCommand::InitializeSlot, 2, 9);
    EXPECT_EQ(Sends(), (std::vector<std::string>{"02 02 09", "11 02 09"}));
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][9]->Data, RUV_Initial_Module::InitialRecord());
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][9]->Name, "INITIAL PRG     ");

    std::string kind, prompt;
    int bank = -1, slot = -1;
    Bytes name;
    ProgramWindowLinks::Installed().RenameSlot = [&](const std::string& k, int b, int s, const std::string& p,
                                                     const Bytes& n) {
        kind = k, bank = b, slot = s, prompt = p, name = n;
    };
    ModPop::ProgramListMenu(ProgramCommand::RenameSlot, 2, 9);
    EXPECT_EQ(kind, "PB");
    EXPECT_EQ(prompt, "Bank C: 010");
    EXPECT_EQ(std::make_pair(bank, slot), std::make_pair(2, 9));
    EXPECT_EQ(name, "INITIAL PRG     ");
    ModPop::ComboListMenu(ComboCommand::RenameSlot, 1, 127);
    EXPECT_EQ(kind, "CB");
    EXPECT_EQ(prompt, "Bank B: 128");
}

TEST_F(SlotCommandTest, SavingSuggestsTheTrimmedProgramAndComboName)
{
    Q_Declar::RVZ_PROG[0][3]->Name = "WARM PAD        ";
    Q_Declar::RVZ_COMB[0][3]->Name = "SPLIT KEYS      ";
    AnswerDialogs(std::nullopt);  // cancelled: nothing written
    ModPop::ProgramListMenu(ProgramCommand::SaveToFile, 0, 3);
    ModPop::ComboListMenu(ComboCommand::SaveToFile, 0, 3);
    // The save dialog offers names a file can hold: no trailing blanks.
    EXPECT_EQ(dialogNames, (std::vector<std::string>{"WARM PAD", "SPLIT KEYS"}));
}

TEST_F(SlotCommandTest, LoadingAFileWritesTheSlotAndACancelledLoadNothing)
{
    Bytes data;
    for (int i = 0; i < 192; ++i) data += ByteOf(i % 90);
    const std::string path = TestEnv::WriteFile(TestEnv::SettingsDir() + "/brass.rvp", data);
    AnswerDialogs(std::nullopt);
    ModPop::ProgramListMenu(ProgramCommand::LoadFileIntoSlot, 1, 4);
    EXPECT_TRUE(sent.messages.empty());
    AnswerDialogs(path);
    ModPop::ProgramListMenu(ProgramCommand::LoadFileIntoSlot, 1, 4);
    EXPECT_EQ(Sends(), (std::vector<std::string>{"02 01 04", "11 01 04"}));
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][4]->Data, data);
    // A cancel after a load does not write the earlier file's program again.
    sent.clear();
    AnswerDialogs(std::nullopt);
    ModPop::ProgramListMenu(ProgramCommand::LoadFileIntoSlot, 1, 5);
    ModPop::ProgramListMenu(ProgramCommand::LoadFileIntoEditBuffer, 0, 0);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(SlotCommandTest, ProgramContextMenuNamesTheClipboardAndActsOnTheClickedSlot)
{
    QStringList shown;
    ChooseInMenu({"Paste Program"}, &shown);
    ModPop::SetQMQCMenuP("  WARM PAD      ", 2, 40);
    EXPECT_EQ(shown, (QStringList{"Copy WARM PAD", "Paste Program", "Rename WARM PAD", "", "Save WARM PAD",
                                  "Load Program", "", "Initialize "}));
    EXPECT_TRUE(sent.messages.empty());  // nothing to paste

    Q_Declar::SoundName[0] = "Pad";
    EditBufferTesting::Hold(0);  // the voice's program
    ModPop::ProgramListMenu(ProgramCommand::CopyEditBuffer, 0, 0);
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 1);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Name, "Pad             ");
    shown.clear();
    ChooseInMenu({"Initialize "}, &shown);
    ModPop::SetQMQCMenuP("OTHER", 3, 7);
    EXPECT_EQ(shown.at(1), "Paste Pad");
    EXPECT_EQ(Sends(), (std::vector<std::string>{"02 03 07", "11 03 07"}));

    // Copy from the menu starts a new copy of the clicked slot.
    Q_Declar::COPY_PROG_COUNT = 5;
    ChooseInMenu({"Copy OTHER"});
    ModPop::SetQMQCMenuP("OTHER", 1, 1);
    EXPECT_EQ(Q_Declar::COPY_PROG_COUNT, 1);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Data, Q_Declar::RVZ_PROG[1][1]->Data);
    sent.clear();
    ChooseInMenu({});
    ModPop::SetQMQCMenuP("OTHER", 1, 1);
    EXPECT_TRUE(sent.messages.empty());
}

// One row per item of a slot's context menu: its caption, a caption that begins with another
// item's letter, and what choosing it on slot B010 does (messages sent, what the slot then
// holds, the clipboard, the rename dialog, the file dialogs with their suggested names).
struct SlotMenuRow {
    ModPop::SlotAction action;
    const char* caption;
    const char* renamed;
    std::vector<std::string> outcome;
};

class SlotMenuTest : public SlotCommandTest
{
protected:
    static constexpr int kBank = 1, kSlot = 9;

    void SetUp() override
    {
        SlotCommandTest::SetUp();
        for (int i = 0; i < 192; ++i) fileProgram += ByteOf(i % 90);
        fileCombo = Combo(77, "FROM FILE")->Data;
        ProgramWindowLinks::Installed().RenameSlot = [this](const std::string& kind, int bank, int slot,
                                                            const std::string& prompt, const Bytes&) {
            renamed = kind + " " + prompt + " " + std::to_string(bank) + "/" + std::to_string(slot);
        };
    }
    // The slot, the clipboards and the file as each row starts.
    void Reset()
    {
        Q_Declar::RVZ_PROG[kBank][kSlot] = Program(500, "SLOT");
        Q_Declar::RVZ_COMB[kBank][kSlot] = Combo(500, "SLOT COMBO");
        Q_Declar::PROGRAMCOPY[0] = Program(999, "CLIP");
        Q_Declar::COPY_PROG_COUNT = 1;
        Q_Declar::COMBOCOPY[0] = Combo(999, "CLIP");
        Q_Declar::COMBOCOPY[0]->OK = true;
        Q_Declar::COPY_COMB_COUNT = 1;
        sent.clear();
        dialogNames.clear();
        renamed.clear();
        AnswerDialogs(TestEnv::WriteFile(TestEnv::SettingsDir() + "/slot.file", program ? fileProgram : fileCombo));
    }
    std::vector<std::string> Outcome() const
    {
        std::vector<std::string> facts = Sends();
        const Bytes held =
            program ? Q_Declar::RVZ_PROG[kBank][kSlot]->Data : Q_Declar::RVZ_COMB[kBank][kSlot]->Data.substr(0, 64);
        const Bytes clip = program ? Q_Declar::PROGRAMCOPY[0]->Data : Q_Declar::COMBOCOPY[0]->Data.substr(0, 64);
        const Bytes copied = program ? Program(999, "")->Data : Combo(999, "")->Data.substr(0, 64);
        Rovovez_Combis initialCombo;
        RUV_Initial_Module::Initial_CMB(initialCombo);
        if (held == copied) facts.push_back("slot: clipboard");
        if (held == (program ? fileProgram : fileCombo.substr(0, 64))) facts.push_back("slot: file");
        if (held == (program ? RUV_Initial_Module::InitialRecord() : initialCombo.Data.substr(0, 64)))
            facts.push_back("slot: initial");
        if ((program ? Q_Declar::COPY_PROG_COUNT : Q_Declar::COPY_COMB_COUNT) == 1 && clip == held && clip != copied)
            facts.push_back("clipboard: slot");
        if (!renamed.empty()) facts.push_back("rename " + renamed);
        for (const std::string& name : dialogNames) facts.push_back("dialog '" + name + "'");
        return facts;
    }
    // Chooses caption in items popped up for slot B010 and runs the action chosen.
    void Choose(const std::vector<ModPop::SlotMenuItem>& items, const char* caption)
    {
        ChooseInMenu({caption});
        const auto action = ModPop::PopSlotMenu(items);
        ASSERT_TRUE(action) << caption;
        if (program)
            ModPop::ProgramSlotAction(*action, kBank, kSlot);
        else
            ModPop::ComboSlotAction(*action, kBank, kSlot);
    }

    bool program = true;
    Bytes fileProgram, fileCombo;
    std::string renamed;
};

const std::vector<SlotMenuRow> kProgramMenuRows = {
    {ModPop::SlotAction::Copy, "Copy LEAD", "Put on clipboard", {"clipboard: slot"}},
    {ModPop::SlotAction::Paste, "Paste CLIP", "Copy clipboard in", {"02 01 09", "11 01 09", "slot: clipboard"}},
    {ModPop::SlotAction::Rename, "Rename LEAD", "Save a new name", {"rename PB Bank B: 010 1/9"}},
    {ModPop::SlotAction::Save, "Save LEAD", "Record to file", {"dialog 'SLOT'"}},
    {ModPop::SlotAction::Load, "Load Program", "Insert from file", {"02 01 09", "11 01 09", "slot: file", "dialog ''"}},
    {ModPop::SlotAction::Initialize, "Initialize ", "Load initial program", {"02 01 09", "11 01 09", "slot: initial"}},
};

const std::vector<SlotMenuRow> kComboMenuRows = {
    {ModPop::SlotAction::Copy, "Copy LEAD", "Put on clipboard", {"clipboard: slot"}},
    {ModPop::SlotAction::Paste, "Paste CLIP", "Copy clipboard in", {"22 01 09", "slot: clipboard"}},
    {ModPop::SlotAction::Rename, "Rename LEAD", "Save a new name", {"rename CB Bank B: 010 1/9"}},
    {ModPop::SlotAction::Save, "Save LEAD", "Record to file", {"dialog 'SLOT COMBO'"}},
    {ModPop::SlotAction::Load, "Load Combo", "Insert from file", {"22 01 09", "slot: file", "dialog ''"}},
    {ModPop::SlotAction::Initialize, "Initialize", "Load initial program", {"22 01 09", "slot: initial"}},
};

TEST_F(SlotMenuTest, EveryItemOfTheSlotMenusRunsItsCommandOnTheClickedSlot)
{
    for (bool programs : {true, false}) {
        program = programs;
        for (const SlotMenuRow& row : programs ? kProgramMenuRows : kComboMenuRows) {
            SCOPED_TRACE(std::string(programs ? "program " : "combo ") + row.caption);
            Reset();
            ChooseInMenu({row.caption});
            if (programs)
                ModPop::SetQMQCMenuP("  LEAD ", kBank, kSlot);
            else
                ModPop::SetQMQCMenuC("  LEAD ", kBank, kSlot);
            EXPECT_EQ(Outcome(), row.outcome);
        }
    }
}

// While the synthesizer's ports cannot carry a write, every item that writes into a slot is
// refused with the reason before it asks for anything: nothing is sent, no file is asked for, and
// the slot stays as it was.
TEST_F(SlotMenuTest, WhileThePortsCannotCarryAWriteEveryItemThatWritesTheSlotIsRefused)
{
    std::vector<std::string> told;
    const auto previous = EditBuffer::InstallRefusalBox(
        [&](const std::string& caption, const std::string& text) { told.push_back(caption + ": " + text); });
    synthesizer.backEnd.synthPortClosed = "No MIDI output port to the synthesizer is connected";
    const struct {
        bool program;
        const char* item;
        const char* caption;
    } cases[] = {
        {true, "Paste CLIP", "Paste"},  {true, "Load Program", "Load"}, {true, "Initialize ", "Initialize"},
        {false, "Paste CLIP", "Paste"}, {false, "Load Combo", "Load"},  {false, "Initialize", "Initialize"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program ? "program " : "combo ") + c.item);
        program = c.program;
        Reset();
        told.clear();
        const auto slotProgram = Q_Declar::RVZ_PROG[kBank][kSlot];
        const auto slotCombo = Q_Declar::RVZ_COMB[kBank][kSlot];
        ChooseInMenu({c.item});
        if (c.program)
            ModPop::SetQMQCMenuP("  LEAD ", kBank, kSlot);
        else
            ModPop::SetQMQCMenuC("  LEAD ", kBank, kSlot);
        EXPECT_EQ(Outcome(), std::vector<std::string>{});
        EXPECT_EQ(Q_Declar::RVZ_PROG[kBank][kSlot], slotProgram);
        EXPECT_EQ(Q_Declar::RVZ_PROG[kBank][kSlot]->Name, slotProgram->Name);
        EXPECT_EQ(Q_Declar::RVZ_COMB[kBank][kSlot], slotCombo);
        EXPECT_EQ(Q_Declar::RVZ_COMB[kBank][kSlot]->Name, slotCombo->Name);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind(std::string(c.caption) +
                                    ": No MIDI output port to the synthesizer is connected: nothing was written.",
                                0),
                  0u)
            << told[0];
    }
    EditBuffer::InstallRefusalBox(previous);
}

TEST_F(SlotMenuTest, ARenamedItemKeepsItsCommand)
{
    // Each caption now begins with the letter of another item, and one of them is lower case.
    for (bool programs : {true, false}) {
        program = programs;
        const auto& rows = programs ? kProgramMenuRows : kComboMenuRows;
        for (const SlotMenuRow& row : rows) {
            SCOPED_TRACE(std::string(programs ? "program " : "combo ") + row.renamed);
            Reset();
            std::vector<ModPop::SlotMenuItem> items =
                programs ? ModPop::ProgramSlotMenu("LEAD") : ModPop::ComboSlotMenu("LEAD");
            for (ModPop::SlotMenuItem& item : items)
                for (const SlotMenuRow& other : rows)
                    if (item.action == other.action) item.caption = other.renamed;
            Choose(items, row.renamed);
            EXPECT_EQ(Outcome(), row.outcome);
        }
    }
    // A separator is never a choice, whatever its caption.
    const std::vector<ModPop::SlotMenuItem> items = {{"Copy", std::nullopt}, {"Paste", ModPop::SlotAction::Paste}};
    QStringList shown;
    ChooseInMenu({"Paste"}, &shown);
    EXPECT_EQ(ModPop::PopSlotMenu(items), ModPop::SlotAction::Paste);
    EXPECT_EQ(shown, (QStringList{"", "Paste"}));
}

TEST_F(SlotCommandTest, CombosAreCopiedByValueAndLoadedIntoTheClickedSlot)
{
    const Bytes copied = Q_Declar::RVZ_COMB[0][5]->Data;
    QStringList shown;
    ChooseInMenu({"Copy COMBO"}, &shown);
    ModPop::SetQMQCMenuC(Q_Declar::RVZ_COMB[0][5]->Name, 0, 5);
    EXPECT_EQ(shown, (QStringList{"Copy COMBO", "Paste Combo", "Rename COMBO", "", "Save COMBO", "Load Combo", "",
                                  "Initialize"}));
    ASSERT_EQ(Q_Declar::COPY_COMB_COUNT, 1);
    EXPECT_TRUE(Q_Declar::COMBOCOPY[0]->OK);

    // The source slot initialised afterwards: the paste still gives the combo copied.
    ModPop::ComboListMenu(ComboCommand::InitializeSlot, 0, 5);
    EXPECT_NE(Q_Declar::RVZ_COMB[0][5]->Data, copied);
    sent.clear();
    ChooseInMenu({"Paste COMBO"});
    ModPop::SetQMQCMenuC("X", 2, 100);
    EXPECT_EQ(Sends(), std::vector<std::string>{"22 02 64"});
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][100]->Data.substr(0, 64), copied.substr(0, 64));

    // "Load Combo" loads into the slot clicked, not the current one.
    Rovovez_Combis file = *Combo(77, "FROM FILE");
    const std::string path = TestEnv::WriteFile(TestEnv::SettingsDir() + "/split.rvc", file.Data);
    AnswerDialogs(path);
    Q_Declar::Cur_CBn = 0;
    Q_Declar::Cur_CPr = 0;
    sent.clear();
    ChooseInMenu({"Load Combo"});
    ModPop::SetQMQCMenuC("X", 1, 9);
    EXPECT_EQ(Sends(), std::vector<std::string>{"22 01 09"});
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][9]->Data.substr(0, 64), file.Data.substr(0, 64));
}

TEST_F(SlotCommandTest, ComboEditBufferCommands)
{
    Bytes combo;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 16; ++c) combo += ByteOf((r + c) % 8);
    ComboEditBuffer::Load(combo + Bytes("LIVE SET        "));
    ModPop::ComboListMenu(ComboCommand::CopyEditBuffer, 0, 0);
    ASSERT_EQ(Q_Declar::COPY_COMB_COUNT, 1);
    EXPECT_EQ(Q_Declar::COMBOCOPY[0]->Name, "LIVE SET        ");
    EXPECT_EQ(U8(Q_Declar::COMBOCOPY[0]->Data, 17), (1 + 1) % 8);
    ModPop::ComboListMenu(ComboCommand::PasteIntoEditBuffer, 0, 0);   // the copy to the combo edit buffer
    ModPop::ComboListMenu(ComboCommand::InitializeEditBuffer, 0, 0);  // the initial combo to it
    ASSERT_EQ(sent.messages.size(), 2u);
    for (const Bytes& m : sent.messages) EXPECT_EQ(U8(m, 4), 0x37);
    EXPECT_EQ(Q_Declar::CMB_PAR[4][0], 'I');  // "Initial Combo   "

    int mode = -1;
    ProgramWindowLinks::Installed().SwitchMode = [&](int m) { mode = m; };
    ModPop::ComboListMenu(ComboCommand::OpenEditor, 0, 0);
    EXPECT_EQ(mode, 2);
}

}  // namespace
