// The files the editor reads by itself (settings, lists, the default controller map, the working
// set, a phantom bank's file): each is read up to the longest file of its kind and refused, unread
// and told, beyond it or when it is not a regular file.
#include <QFile>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/controller_map.h"
#include "core/controller_map_file.h"
#include "core/global_state.h"
#include "core/key_piano.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/whole_file.h"
#include "files/all_data_image.h"
#include "files/editor_settings.h"
#include "files/file_dispatcher.h"
#include "files/phantom_bank_files.h"
#include "files/preferences_file.h"
#include "files/working_set.h"
#include "files_fixture.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_state.h"
#include "support/named_pipe.h"
#include "support/test_env.h"
#include "support/user_answers.h"

namespace {

class ReaderLimitsTest : public FilesTest
{
protected:
    // How a reader tells a file it did not read.
    enum class Told {
        NotRead,       // the reader's own sentence naming the file and the reason
        BankLength,    // as a loaded bank file of a length no bank file has
        ByTheStartUp,  // nothing here: the start-up tells it (and keeps the file aside)
    };
    struct Reader {
        const char* what;
        std::string path;
        std::uint64_t largest;
        Bytes content;  // the start of a file the reader takes; padded with pad to the length tried
        char pad;
        Told told;
        std::function<void()> read;
        std::function<bool()> taken;  // the content was used (the working set's: read)
    };

    // Everything told while reading: notices, plain messages and what is handed back.
    std::vector<std::string> Read(const Reader& reader)
    {
        NoticeLog notices;
        told.clear();
        handedBack.clear();
        reader.read();
        std::vector<std::string> all = notices.texts;
        all.insert(all.end(), told.begin(), told.end());
        if (!handedBack.empty()) all.push_back(handedBack);
        return all;
    }
    std::vector<std::string> Expected(const Reader& reader, const std::string& why, std::uint64_t size) const
    {
        switch (reader.told) {
            case Told::NotRead:
                return {"The file \"" + reader.path + "\" could not be read (" + why + ")."};
            case Told::BankLength:
                return {"This is not a Rovovez Program Bank file (" + std::to_string(size) +
                        " bytes) - nothing was loaded."};
            case Told::ByTheStartUp:
                return {};
        }
        return {};
    }

    std::string handedBack;
};

TEST_F(ReaderLimitsTest, EveryFileIsReadUpToItsLongestAndRefusedUnreadBeyondIt)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    auto lines = [](std::initializer_list<const char*> texts) {
        Bytes out;
        for (const char* t : texts) out += Bytes(t) + "\n";
        return out;
    };
    Bytes editorSettings;
    for (int i = 0; i < 37; ++i) editorSettings += (i == 14 ? "9" : "0") + Bytes("\n");
    Bytes preferences;
    for (int i = 0; i < 27; ++i) preferences += "1\n";
    preferences += "Strings\n";
    Bytes map(cc_map_module::kMapFileSize, '\0');
    map[0] = 42;
    const std::string boundBank = Fixture("bound.syx", "x");
    const auto program = std::make_shared<Rovovez_Program>();
    program->SetData(Records::Program(5));
    program->Name = Records::Name("FROM FILE");
    Phantom_Module::PHANP[3][0] = program;
    const Bytes bankImage = Phantom_Module::Save_Phantom_Bank(3);
    ASSERT_EQ(bankImage.size(), 32256u);
    const Bytes workingSet(AllDataLayout::kFullImage, 'w');
    auto workingSetRead = std::make_shared<ZZZZZ::FileRead>();

    const Reader readers[] = {
        {"editor settings", NewRejModule::app_App_Path() + "rovov.ini", RUV_FileM_Module::kLargestIniFile,
         editorSettings, '\n', Told::NotRead, [] { RUV_FileM_Module::ReadWriteIni("R"); },
         [] { return Key_Piano_Module::MIDI_CH == 9; }},
        {"preferences", NewRejModule::app_App_Path() + "rovovprf.ini", Pref_Module::kLargestPrefFile, preferences, ' ',
         Told::NotRead, [] { Pref_Module::ReadWritePref("R"); },
         [] { return Dude_Lib_Module::CatLabel[0] == "Strings"; }},
        {"MIDI settings", MidiSettingsFile::Path(), MidiSettingsFile::kLargestFile,
         lines({"1", "2", "3", "Synth Out", "Keys", "Synth In"}), '\n', Told::NotRead,
         [] { Midi_Module::ReadWriteMidi("R"); }, [] { return Midi_Module::MIDI_IN_STRING == "Synth Out"; }},
        {"phantom bank list", Phantom_Module::ListFilePath(), Phantom_Module::kLargestListFile, boundBank + "\n", '\n',
         Told::NotRead, [] { Phantom_Module::ReadWritePHAN("R"); },
         [boundBank] { return Phantom_Module::BankPaths[0] == boundBank; }},
        {"default controller map", NewRejModule::app_App_Path() + cc_map_module::DefaultMapName(10),
         cc_map_module::kMapFileSize, map, '\0', Told::NotRead,
         [this] { cc_map_module::LoadCnt(NewRejModule::app_App_Path() + "defult._cc", &handedBack); },
         [] { return CNtMapModule::CCMapNo[0] == 42; }},
        {"working set", Save_Module::Rovovez_Set_Path(), AllDataLayout::kFullImage, workingSet, '\0',
         Told::ByTheStartUp, [workingSetRead] { *workingSetRead = Save_Module::Read_Rovovez_Set(); },
         [workingSetRead] { return !workingSetRead->data.empty(); }},
        {"phantom bank read as it is shown", Path("shown.syx"), Files_Module::LargestFile(FileKind::PhantomBank),
         Bytes(24576, '\0') + bankImage, '\0', Told::BankLength,
         [this] {
             Phantom_Module::LogPhantomPath(Path("shown.syx"), 3);
             Phantom_Module::mPhantomBank = -1;
             Phantom_Module::ChangePhanBank(3);
             // Nothing of a refused file is held afterwards.
             EXPECT_LE(Files_Module::FILEMANData.size(), Files_Module::LargestFile(FileKind::PhantomBank));
         },
         [program] {
             return Phantom_Module::SlotHoldsProgram(3, 0) && Phantom_Module::PHANP[3][0]->Data == program->Data;
         }},
    };
    auto forget = [] {
        Key_Piano_Module::MIDI_CH = 0;
        Dude_Lib_Module::CatLabel = {};
        Dude_Lib_Module::CatLabelsSet = false;
        Midi_Module::MIDI_IN_STRING.clear();
        Phantom_Module::ClearAll();
        cc_map_module::ClearMap();
        Files_Module::FILEMANData.clear();
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.what);
        ASSERT_LE(reader.content.size(), reader.largest);
        const QString path = QString::fromStdString(reader.path);

        // The longest file of its kind is read and used, without a word.
        forget();
        Bytes longest = reader.content;
        longest.resize(static_cast<std::size_t>(reader.largest), reader.pad);
        TestEnv::WriteFile(reader.path, longest);
        EXPECT_EQ(Read(reader), std::vector<std::string>{});
        EXPECT_TRUE(reader.taken());

        // One byte more (the file grown sparsely) and it is told and not used.
        forget();
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.resize(static_cast<qint64>(reader.largest + 1)));
        }
        EXPECT_EQ(Read(reader),
                  Expected(reader,
                           "it is " + std::to_string(reader.largest + 1) + " bytes long; no such file is longer than " +
                               std::to_string(reader.largest) + " bytes",
                           reader.largest + 1));
        EXPECT_FALSE(reader.taken());

        // A named pipe in its place is never opened, so nothing waits for a writer.
        forget();
        ASSERT_TRUE(QFile::remove(path));
        // (What a reader of the pipe would get: no more than the pipe holds before it is read.)
        NamedPipe pipe(reader.path, reader.content.substr(0, 4096));
        ASSERT_TRUE(pipe.Made());
        const std::vector<std::string> pipeTold = Read(reader);
        EXPECT_FALSE(reader.taken());
        if (reader.told == Told::NotRead) {
            EXPECT_EQ(pipeTold, Expected(reader, "it is not a regular file", 0));
        }
    }
}

}  // namespace
