// The main menu commands as chosen from the bar: transfer codes and queues, the refusal of
// incomplete banks, bank and single files, initialisation, factory presets, the Edit, MIDI,
// Snap Shots, Combo, Options and Help commands.
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>

#include "ccmap/mapping_window.h"
#include "ccmap/sliders_window.h"
#include "combos/combo_editor_panel.h"
#include "controls/refusal_box.h"
#include "core/help_page.h"
#include "core/snapshots.h"
#include "files/file_dispatcher.h"
#include "files/ui/patch_view_window.h"
#include "files/ui/preferences_window.h"
#include "keyboard/vpiano_window.h"
#include "mainwin/main_window_fixture.h"
#include "support/edit_buffer_testing.h"
#include "support/ui/modal_answer.h"
#include "support/ui/screenshot.h"
#include "support/ui/stand_in_resources.h"
#include "sysex/bank_queue.h"
#include "sysex/combo_display.h"
#include "sysex/dispatcher.h"
#include "sysex/edit_buffer.h"
#include "sysex/initial_data.h"
#include "sysex/packing.h"
#include "sysex/sysex_messages.h"
#include "transfer/receive_window.h"
#include "transfer/transmit_window.h"
#include "transfer/write_combo_dialog.h"
#include "transfer/write_program_dialog.h"

// Records the web pages the editor asks the system to open.
class UrlLog : public QObject
{
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

namespace {

class CommandTest : public MainTest::Base
{
protected:
    void TearDown() override
    {
        delete M_REC::existing();
        delete M_TRN::existing();
        Files_Module::SetDialogHook(nullptr);
        MainTest::Base::TearDown();
    }
    // File dialogs answered with path (nothing: cancelled); each dialog's title and suggested
    // name are kept.
    void Dialogs(std::optional<std::string> path)
    {
        Files_Module::SetDialogHook(
            [this, path](int, const std::string& title, const FileType&, const std::string& name) {
                dialogs.push_back(title + " | " + name);
                return path;
            });
    }
    std::vector<Bytes> Queue() const { return Q_Declar::Q_BANK_Q ? *Q_Declar::Q_BANK_Q : std::vector<Bytes>{}; }
    // Byte 4 (the command) and bytes 5-6 (the slot) of each message sent.
    std::vector<std::string> Sends() const
    {
        std::vector<std::string> out;
        for (const Bytes& m : sent.messages) out.push_back(Hex(m.substr(4, 3)));
        return out;
    }
    std::vector<std::string> dialogs;
};

struct TransferCase {
    const char* item;
    int code;
    int firstBank, banks;  // the queue of a transmit: banks in order, 128 items each
    bool combos;
};

TEST_F(CommandTest, ReceiveCommandsStoreTheirCodeAndOnlyOpenTheReceiveWindow)
{
    Open(11);
    RUV_Combo_Module::Change_MODE(1);
    sent.clear();
    const std::pair<const char*, int> cases[] = {{"ReceiveBankProgramBankA", 1},    {"ReceiveBankProgramBankD", 4},
                                                 {"ReceiveBankAllProgramBanks", 7}, {"meuReceiveALL", 8},
                                                 {"ReceiveBankComboBankB", 10},     {"ReceiveBankAllComboBanks", 12}};
    for (const auto& [item, code] : cases) {
        SCOPED_TRACE(item);
        Q_Declar::Receive_TYPE = 0;
        Choose(item);
        EXPECT_EQ(Q_Declar::Receive_TYPE, code);
        ASSERT_NE(M_REC::existing(), nullptr);
        EXPECT_TRUE(M_REC::existing()->isVisible());
        EXPECT_TRUE(sent.messages.empty());  // nothing is asked for before Start
    }
}

TEST_F(CommandTest, TransmitCommandsQueueTheBanksAsTheyAreNowInOrder)
{
    Open(11);
    RUV_Combo_Module::Change_MODE(1);
    sent.clear();
    const TransferCase cases[] = {
        {"TransmitBankProgramBankC", 3, 2, 1, false}, {"TransmitBankAllProgramBanks", 7, 0, 4, false},
        {"mueTransmitALL", 8, 0, 4, false},           {"TransmitBankComboBankA", 9, 0, 1, true},
        {"TransmitBankComboBankC", 11, 2, 1, true},   {"TransmitBankAllComboBanks", 12, 0, 3, true}};
    for (const TransferCase& c : cases) {
        SCOPED_TRACE(c.item);
        // Whatever was queued before (a wave bank, say) is dropped.
        RUV_Format::Format_Wave_Bank(true);
        Choose(c.item);
        EXPECT_EQ(Q_Declar::Receive_TYPE, c.code);
        const std::vector<Bytes> queue = Queue();
        ASSERT_EQ(queue.size(), static_cast<std::size_t>(128 * c.banks));
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const int bank = c.firstBank + static_cast<int>(i / 128), slot = static_cast<int>(i % 128);
            const Bytes& e = queue[i];
            if (c.combos) {
                ASSERT_EQ(e.size(), 100u);
                ASSERT_EQ(e.substr(0, 7), MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x22, bank, slot}));
                ASSERT_EQ(RUV_Zip::UnPackData(e.substr(7, 92)).substr(64, 16), Q_Declar::RVZ_COMB[bank][slot]->Name);
            } else {
                ASSERT_EQ(e.size(), 252u);
                ASSERT_EQ(e.substr(0, 7), MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x02, bank, slot}));
                ASSERT_EQ(RUV_Zip::UnPackData(e.substr(7, 220)), Q_Declar::RVZ_PROG[bank][slot]->Data);
                ASSERT_EQ(e.substr(228, 7), MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x11, bank, slot}));
                ASSERT_EQ(e.substr(235, 16), Q_Declar::RVZ_PROG[bank][slot]->Name);
            }
        }
        EXPECT_TRUE(M_TRN::existing() && M_TRN::existing()->isVisible());
        EXPECT_TRUE(sent.messages.empty());
    }
    // The queue holds the bank as it was when the command was chosen.
    Choose("TransmitBankProgramBankA");
    const Bytes queued = Queue()[5];
    Q_Declar::RVZ_PROG[0][5]->Data[0] = static_cast<char>(Q_Declar::RVZ_PROG[0][5]->Data[0] ^ 1);
    EXPECT_EQ(Queue()[5], queued);
}

TEST_F(CommandTest, ATransmitOfABankWithAnIncompleteRecordIsRefusedAndChangesNothing)
{
    Open(11);
    RUV_Combo_Module::Change_MODE(1);
    Q_Declar::RVZ_PROG[3][100]->Data.resize(191);
    Q_Declar::RVZ_COMB[1][7]->Data.clear();
    RUV_Format::Format_Wave_Bank(true);
    const std::vector<Bytes> before = Queue();
    const std::pair<const char*, const char*> cases[] = {{"TransmitBankProgramBankD", "Program Bank not complete!"},
                                                         {"TransmitBankAllProgramBanks", "Program Bank not complete!"},
                                                         {"mueTransmitALL", "Program Bank not complete!"},
                                                         {"TransmitBankComboBankB", "Combo Bank not complete!"},
                                                         {"TransmitBankAllComboBanks", "Combo Bank not complete!"}};
    for (const auto& [item, message] : cases) {
        SCOPED_TRACE(item);
        plainMessages.clear();
        Q_Declar::Receive_TYPE = 0;
        Choose(item);
        EXPECT_EQ(plainMessages, std::vector<std::string>{message});
        EXPECT_EQ(Q_Declar::Receive_TYPE, 0);
        EXPECT_EQ(Queue(), before);
        EXPECT_EQ(M_TRN::existing(), nullptr);
    }
    // The complete banks still go.
    Choose("TransmitBankProgramBankC");
    EXPECT_EQ(Queue().size(), 128u);
    delete M_TRN::existing();

    // All data of the four-voice model goes on with the combo banks: it is refused for them too.
    Q_Declar::RVZ_PROG[3][100] = std::make_shared<Rovovez_Program>(*Q_Declar::RVZ_PROG[3][99]);
    plainMessages.clear();
    sent.clear();
    Q_Declar::Receive_TYPE = 0;
    Choose("mueTransmitALL");
    EXPECT_EQ(plainMessages, std::vector<std::string>{"Combo Bank not complete!"});
    EXPECT_EQ(Q_Declar::Receive_TYPE, 0);
    EXPECT_EQ(M_TRN::existing(), nullptr);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(CommandTest, EditProgramBankFilesLoadIntoTheChosenBankAndSaveOnlyCompleteBanks)
{
    Open();
    const std::string path = TestEnv::SettingsDir() + "/bank.syx";
    // A bank saved from A loads into C; A keeps its programs.
    Dialogs(path);
    Choose("SaveProgramBankProgramBankA");
    ASSERT_EQ(TestEnv::ReadFile(path).size(), 32256u);
    const auto oldA = Q_Declar::RVZ_PROG[0][0];
    Choose("LoadProgramBankToProgramBankC");
    for (int s = 0; s < 128; ++s) {
        ASSERT_EQ(Q_Declar::RVZ_PROG[2][s]->Data, Q_Declar::RVZ_PROG[0][s]->Data) << s;
        ASSERT_EQ(w->PRGX->PrgGrd[2]->Cell(s, 1), Q_Declar::RVZ_PROG[0][s]->Name) << s;
    }
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0], oldA);
    EXPECT_TRUE(sent.messages.empty());

    // A bank with a slot holding no program is not saved, and no dialog is asked.
    dialogs.clear();
    Q_Declar::RVZ_PROG[1][9]->Data.clear();
    Choose("SaveProgramBankProgramBankB");
    EXPECT_EQ(plainMessages, std::vector<std::string>{"Program Bank not complete!"});
    EXPECT_TRUE(dialogs.empty());
    // Initialised, the same bank saves.
    Choose("InitializeProgramBankB");
    Choose("SaveProgramBankProgramBankB");
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(CommandTest, InitializeFillsOneBankWithTheInitialProgramInTheEditorOnly)
{
    Open();
    FlowTest::FillVoice(0, 4);
    Rovovez_Program buffer;
    buffer.Collect_PRG(Q_Declar::CUR_CHANNEL);
    const std::vector<std::string> bankA = MainTest::Names(*w->PRGX->PrgGrd[0]);
    Choose("InitializeProgramBankB");
    Rovovez_Program initial;
    RUV_Initial_Module::Initial_PRG(initial);
    for (int s = 0; s < 128; ++s) {
        ASSERT_EQ(Q_Declar::RVZ_PROG[1][s]->Data, initial.Data);
        ASSERT_EQ(w->PRGX->PrgGrd[1]->Cell(s, 1), "INITIAL PRG     ");
        ASSERT_EQ(w->PRGX->PrgGrd[1]->Cell(s, 0), BankLists::SlotLabel(1, s));
    }
    EXPECT_EQ(MainTest::Names(*w->PRGX->PrgGrd[0]), bankA);
    Rovovez_Program after;
    after.Collect_PRG(Q_Declar::CUR_CHANNEL);
    EXPECT_EQ(after.Data, buffer.Data);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(CommandTest, SingleProgramsLoadIntoTheCurrentSlotAndSaveFromTheEditBuffer)
{
    Open();
    const std::string path = TestEnv::SettingsDir() + "/one.rvp";
    FlowTest::FillVoice(0, 6);
    EditBufferTesting::Hold(0);  // the voice's program
    Rovovez_Program buffer;
    buffer.Collect_PRG(Q_Declar::CUR_CHANNEL);
    struct NameCase {
        const char* soundName;
        const char* suggested;
    };
    for (const NameCase c :
         {NameCase{"  LEAD / BASS  ", "LEAD  BASS"}, NameCase{"                ", ""}, NameCase{"A:B*C?", "ABC"}}) {
        dialogs.clear();
        Dialogs(path);
        Q_Declar::SoundName[0] = c.soundName;
        Choose("ProgramSaveSingleProgram");
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0], std::string("Save Rovovez Program As | ") + c.suggested);
    }
    // The file holds the edit-buffer message of the program, no name.
    const Bytes file = TestEnv::ReadFile(path);
    ASSERT_EQ(file.size(), 226u);
    EXPECT_EQ(RUV_Zip::UnPackData(file.substr(5, 220)), buffer.Data);

    // Loaded into the current slot D128: the slot takes it (named after the file), and the
    // synthesizer gets the program dump and then the name for that slot.
    w->PRGX->SelectPrg(3, 127);
    sent.clear();
    Choose("ProgramLoadSingleProgram");
    EXPECT_EQ(Sends(), (std::vector<std::string>{"02 03 7F", "11 03 7F"}));
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][127]->Data, buffer.Data);
    EXPECT_EQ(w->PRGX->PrgGrd[3]->Cell(127, 1), "one             ");
    // A cancelled dialog sends nothing.
    sent.clear();
    Dialogs(std::nullopt);
    Choose("ProgramLoadSingleProgram");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(CommandTest, EditMenuCommandsActOnTheCurrentSlot)
{
    Open();
    const auto copied = Q_Declar::RVZ_PROG[0][5]->Data;
    w->PRGX->SelectPrg(0, 5);
    Choose("meuCopyP");
    w->PRGX->SelectPrg(0, 6);
    Choose("meuCopyP");  // replaces the first copy
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 1);
    const Bytes six = Q_Declar::RVZ_PROG[0][6]->Data;
    w->PRGX->SelectPrg(2, 20);
    sent.clear();
    Choose("meuPasteP");
    EXPECT_EQ(Sends(), (std::vector<std::string>{"02 02 14", "11 02 14"}));
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][20]->Data, six);
    sent.clear();
    Choose("meuIniP");
    EXPECT_EQ(Sends(), (std::vector<std::string>{"02 02 14", "11 02 14"}));
    EXPECT_EQ(w->PRGX->PrgGrd[2]->Cell(20, 1), "INITIAL PRG     ");

    std::vector<std::string> renames;
    ProgramWindowLinks::Installed().RenameSlot = [&](const std::string& kind, int, int, const std::string& prompt,
                                                     const Bytes& name) {
        renames.push_back(kind + " " + prompt + " " + name);
    };
    Choose("meuRenP");
    EXPECT_EQ(renames, std::vector<std::string>{"PB Bank C: 021 INITIAL PRG     "});
}

TEST_F(CommandTest, ComboEditCommandsFollowTheViewShown)
{
    Open(11);
    RUV_Combo_Module::Change_MODE(1);
    Q_Declar::Cur_CBn = 1;
    Q_Declar::Cur_CPr = 7;
    Choose("EditCopyCombo");
    ASSERT_EQ(Q_Declar::COPY_COMB_COUNT, 1);
    const Bytes copied = Q_Declar::RVZ_COMB[1][7]->Data;
    // The clipboard holds a copy: initialising the slot does not change what is pasted.
    Choose("EditInitialCombo");
    EXPECT_EQ(Q_Declar::COMBOCOPY[0]->Data.substr(0, 64), copied.substr(0, 64));

    // Combo banks shown: Paste/Write goes into the selected slot.
    Q_Declar::Cur_CPr = 9;
    sent.clear();
    Choose("EditPasteCombo");
    EXPECT_EQ(Sends(), std::vector<std::string>{"22 01 09"});
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][9]->Data.substr(0, 64), copied.substr(0, 64));
    // Combo editor alone: into the combo edit buffer, no slot changes.
    w->Switch_Mode(2);
    ASSERT_FALSE(w->CRGX->isVisible());
    sent.clear();
    Choose("EditPasteCombo");
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0].substr(4, 1)), "37");
    // ... and Copy and Initialize act on the edit buffer the editor shows, not on the slot.
    ComboDisplay::ShowEditedName("Edited Combo    ");
    Choose("EditCopyCombo");
    ASSERT_EQ(Q_Declar::COPY_COMB_COUNT, 1);
    EXPECT_EQ(Q_Declar::COMBOCOPY[0]->Name, "Edited Combo    ");
    const Bytes slot9 = Q_Declar::RVZ_COMB[1][9]->Data;
    sent.clear();
    Choose("EditInitialCombo");
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0].substr(4, 1)), "37");
    EXPECT_EQ(ComboDisplay::EditedName(), "Initial Combo   ");
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][9]->Data, slot9);
}

TEST_F(CommandTest, ComboBanksInitialiseInTheEditorAndTheComboMenuOpensItsWindows)
{
    Open(11);
    RUV_Combo_Module::Change_MODE(1);
    sent.clear();
    const Bytes b0 = Q_Declar::RVZ_COMB[1][0]->Data;
    Choose("InitilizeComboBankA");
    Rovovez_Combis initial;
    RUV_Initial_Module::Initial_CMB(initial);
    for (int c = 0; c < 128; ++c) {
        ASSERT_EQ(Q_Declar::RVZ_COMB[0][c]->Data, initial.Data);
        ASSERT_EQ(w->CRGX->CmbGrd[0]->Cell(c, 1), "INITIAL COMBO   ");
    }
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][0]->Data, b0);
    EXPECT_TRUE(sent.messages.empty());

    Choose("ComboEditCombo");  // the combo editor is shown; nothing else happens
    EXPECT_TRUE(w->CBEdit->isVisible());
    EXPECT_TRUE(sent.messages.empty());
    // No combo received yet: the editor says so instead of showing values, and Write Combo refuses.
    EXPECT_TRUE(w->CBEdit->NotReceived->isVisible());
    EXPECT_EQ(w->CBEdit->NotReceived->geometry(), w->CBEdit->rect());
    Screenshot::Take(w, "combo_editor_not_received");
    Choose("ComboWriteCombo");
    EXPECT_EQ(WriteCmb::existing(), nullptr);
    auto* refusal = qobject_cast<QMessageBox*>(RefusalBox::Shown());
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->windowTitle(), "Write Combo to Rovovez");
    EXPECT_TRUE(refusal->text().startsWith("Nothing was written: the combo edit buffer holds no combo yet"))
        << refusal->text().toStdString();
    delete refusal;
    EXPECT_TRUE(sent.messages.empty());

    // The synthesizer's combo edit buffer arrives: shown, and written.
    RUV_Midi_Module::MidiExclRec(
        RUV_SysexMessage::ComboEditBufferDumpMessage(RUV_Zip::PackData(b0.substr(0, 64) + "ARRIVED COMBO   ")));
    EXPECT_FALSE(w->CBEdit->NotReceived->isVisible());
    Choose("ComboWriteCombo");
    ASSERT_NE(WriteCmb::existing(), nullptr);
    EXPECT_TRUE(WriteCmb::existing()->isVisible());
    delete WriteCmb::existing();
    Q_Declar::CUR_MODE = 0;  // in program mode Write Combo does nothing
    w->_ComboWriteCombo_Action();
    EXPECT_EQ(WriteCmb::existing(), nullptr);
}

TEST_F(CommandTest, SingleCombosLoadIntoTheCurrentSlotUnlessTheDialogIsCancelled)
{
    Open(11);
    RUV_Combo_Module::Change_MODE(1);
    const std::string path = TestEnv::SettingsDir() + "/one.rvc";
    Q_Declar::Cur_CBn = 2;
    Q_Declar::Cur_CPr = 4;
    Dialogs(path);
    Choose("ComboSaveSingleCombo");
    EXPECT_EQ(dialogs.back(), "Save Rovovez Combo As | " + ModPop::Trimmed(Q_Declar::RVZ_COMB[2][4]->Name));
    const Bytes saved = Q_Declar::RVZ_COMB[2][4]->Data;
    Q_Declar::Cur_CPr = 5;
    sent.clear();
    Choose("ComboLoadSingleCombo");
    EXPECT_EQ(Sends(), std::vector<std::string>{"22 02 05"});
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][5]->Data.substr(0, 64), saved.substr(0, 64));
    // Cancelled after a successful load: the earlier combo is not written again.
    Q_Declar::Cur_CPr = 6;
    sent.clear();
    Dialogs(std::nullopt);
    Choose("ComboLoadSingleCombo");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(CommandTest, SnapShotsAndOptionsOpenTheirWindows)
{
    Open();
    QSnapShots::ClearSnapShots();
    NoticeLog notices;
    EditBufferTesting::Hold(Q_Declar::CUR_CHANNEL);  // a program to add and to write
    Choose("SnapShotAddSnapshot");
    Choose("SnapShotAddSnapshot");
    EXPECT_EQ(QSnapShots::SnapPrgCount, 2);
    for (const char* item : {"SnapShotViewSnapShots", "OptionsProgramGenetics", "OptionsMorpher", "FilePhantomBanks"})
        Choose(item);
    EXPECT_EQ(opened, (std::vector<std::string>{"ShowSnapshots", "ShowGenetics", "ShowMorpher", "ShowPhantomBanks"}));
    EXPECT_TRUE(sent.messages.empty());
    // The windows that exist open by their title, once each, also when chosen twice.
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> windows = {
        {"OptionsVPiano", [] { return VPiano::existing(); }},
        {"OptionsCCCliders", [] { return CCEmu::existing(); }},
        {"OptionsControllerMap", [] { return CntSetup::existing(); }},
        {"ProgramWriteProgram", [] { return writesnd::existing(); }},
    };
    for (const auto& [item, window] : windows) {
        Choose(item);
        QWidget* first = window();
        ASSERT_NE(first, nullptr) << item;
        Choose(item);
        EXPECT_EQ(window(), first) << item;
        EXPECT_TRUE(first->isVisible()) << item;
    }
    EXPECT_EQ(CCEmu::existing()->windowTitle(), "Continuous Controllers");
    EXPECT_EQ(CntSetup::existing()->windowTitle(), "Continuous Controllers Mapping ");
    for (const auto& [item, window] : windows) delete window();
}

TEST_F(CommandTest, FileAndHelpCommandsOpenTheirWindowsOnceAndQuitAsksTheApplication)
{
    Open();
    for (int i = 0; i < 2; ++i) {
        Choose("FilePreferences");
        Choose("FilePatchView");
    }
    ASSERT_NE(PrefWin::existing(), nullptr);
    EXPECT_TRUE(PrefWin::existing()->isVisible());
    ASSERT_NE(PatchView::existing(), nullptr);
    EXPECT_TRUE(PatchView::existing()->isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().count(PrefWin::existing()), 1);
    delete PrefWin::existing();
    delete PatchView::existing();

    Choose("AppleAbout");
    Choose("FileQuit");
    EXPECT_EQ(opened, (std::vector<std::string>{"ShowAbout", "RequestQuit"}));

    // The help is the README beside the editor; with no program to show it, the user is told where.
    UrlLog log;
    QDesktopServices::setUrlHandler("file", &log, "open");
    Choose("HelpTarvelloHelp");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(log.urls, std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(HelpPage::Path()))});
    EXPECT_TRUE(HelpPage::Exists());
    NoticeLog told;
    Choose("HelpTarvelloHelp");
    ASSERT_EQ(told.texts.size(), 1u);
    EXPECT_NE(told.texts[0].find("\"" + HelpPage::Path() + "\""), std::string::npos) << told.texts[0];
}

TEST_F(CommandTest, AllDataLoadsOnlyWholeImagesAndACancelledDialogChangesNothing)
{
    Open();
    const std::vector<std::string> before = MainTest::Names(*w->PRGX->PrgGrd[0]);
    Dialogs(std::nullopt);
    Choose("FileLoadAllRovovezData");
    EXPECT_EQ(MainTest::Names(*w->PRGX->PrgGrd[0]), before);
    // A factory image with its leading byte: it is dropped.
    const Bytes rack = TestEnv::ReadFile(TestEnv::ResourcesDir() + "/RackPresets.rvl");
    ASSERT_EQ(rack.size(), 145409u);
    const std::string path = TestEnv::WriteFile(TestEnv::SettingsDir() + "/all.rvl", rack);
    Dialogs(path);
    Choose("FileLoadAllRovovezData");
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][2]->Data, rack.substr(1 + 24576 + 2 * 192, 192));
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace

#include "menu_commands_test.moc"
