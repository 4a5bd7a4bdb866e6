// Files tests: fixture and record helpers.
#include "files_fixture.h"

#include <sys/resource.h>

#include <csignal>
#include <memory>

#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/key_piano.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/file_dispatcher.h"
#include "files/plain_message.h"
#include "files/preferences_file.h"
#include "support/test_env.h"

void FilesTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    TestEnv::ClearFolders();
    Q_Declar::ResetAll();
    Files_Module::FILEMANData.clear();
    Files_Module::DefExt.clear();
    Files_Module::FILE_DATA_RAW.clear();
    Files_Module::FILE_DATA_NAME.clear();
    Dude_Lib_Module::ClearLibrary();
    Dude_Lib_Module::CatLabel = {};
    Dude_Lib_Module::CatLabelsSet = false;
    QSnapShots::ClearSnapShots();
    Phantom_Module::ClearAll();
    New_Declarations::TransPar = {};
    Key_Piano_Module::MIDI_CH = 0;
    Pref_Module::PrefColor = {};
    Pref_Module::Pref_Control = {};
    PlainBox::SetRecorder([this](const std::string& text) { told.push_back(text); });
    Files_Module::SetDialogHook([this](int mode, const std::string& title, const FileType& type,
                                       const std::string& suggested) -> std::optional<std::string> {
        dialogs.push_back({mode, title, type.Name, suggested});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << title;
            return std::nullopt;
        }
        auto a = answers.front();
        answers.pop_front();
        return a;
    });
}

void FilesTest::TearDown()
{
    EXPECT_TRUE(answers.empty()) << answers.size() << " dialog answer(s) not used";
    PlainBox::SetRecorder(nullptr);
    Files_Module::SetDialogHook(nullptr);
}

std::string FilesTest::Path(const std::string& name) const
{
    return (dir.path() + "/").toStdString() + name;
}

std::string FilesTest::Fixture(const std::string& name, const Bytes& content) const
{
    return TestEnv::WriteFile(Path(name), content);
}

FileSizeLimit::FileSizeLimit(long bytes)
{
    rlimit lim{};
    getrlimit(RLIMIT_FSIZE, &lim);
    previous_ = lim.rlim_cur;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a dead process
    lim.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &lim);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit lim{};
    getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = static_cast<rlim_t>(previous_);
    setrlimit(RLIMIT_FSIZE, &lim);
    std::signal(SIGXFSZ, previousHandler_);
}

namespace Records {

Bytes Program(int seed)
{
    Bytes b(192, '\0');
    for (int i = 0; i < 192; ++i) b[i] = static_cast<char>((seed * 37 + i * 11 + (i % 7 == 0 ? 0x80 : 0)) & 0xFF);
    return b;
}

Bytes Combo(int seed, const std::string& name)
{
    Bytes b(64, '\0');
    for (int i = 0; i < 64; ++i) b[i] = static_cast<char>((seed * 13 + i * 5) & 0x7F);
    return b + Name(name);
}

Bytes Wave(int seed)
{
    Bytes b(256, '\0');
    for (int i = 0; i < 256; ++i) b[i] = static_cast<char>((seed * 29 + i * 3) & 0xFF);
    return b;
}

Bytes Name(const std::string& text)
{
    Bytes n = text.substr(0, 16);
    n.resize(16, ' ');
    return n;
}

void FillMemory()
{
    for (int b = 0; b < 4; ++b) {
        for (int p = 0; p < 128; ++p) {
            auto prog = std::make_shared<Rovovez_Program>();
            prog->SetData(Program(b * 128 + p));
            prog->Name = Name(std::string(1, "ABCD"[b]) + std::to_string(p + 1) + " NAME");
            Q_Declar::RVZ_PROG[b][p] = prog;
        }
    }
    for (int w = 0; w < 128; ++w) Q_Declar::RVZ_WAV[w] = Wave(w);
    for (int k = 0; k < 3; ++k) {
        for (int c = 0; c < 128; ++c) {
            auto combo = std::make_shared<Rovovez_Combis>();
            combo->SetData(Combo(k * 128 + c, "COMBO " + std::to_string(k * 128 + c)));
            combo->Name = combo->Data.substr(64);
            Q_Declar::RVZ_COMB[k][c] = combo;
        }
    }
}

Bytes Message(int command, int length)
{
    Bytes m = MakeBytes({0xF0, 0x01, 0x20, 0x01, command});
    while (static_cast<int>(m.size()) < length - 1) m += ByteOf(static_cast<int>(m.size()) & 0x7F);
    return m + ByteOf(0xF7);
}

}  // namespace Records
