// Global Settings window: what each control sends, what a received dump shows, the controls and
// rows of each model, activation, keys and transparency.
#include <QLabel>
#include <QMenu>

#include "combos/combo_banks_panel.h"
#include "controls/control_test_support.h"
#include "controls/global_parameter_control.h"
#include "core/bank_manager_state.h"
#include "midi/key_notes.h"
#include "sysex/global_codec.h"
#include "sysex/parameter_entries.h"
#include "transfer_fixture.h"

namespace {

using RUV_Midi_Module::MidiExclRec;
using SysexTest::GlobalDump;

// The window's word that its values have not come from the synthesizer yet, while it is shown.
bool SaysNotReceived(Glb* w)
{
    for (const QLabel* label : w->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == "Values not received yet") return true;
    return false;
}

std::vector<std::string> HexAll(const std::vector<Bytes>& messages)
{
    std::vector<std::string> out;
    for (const Bytes& m : messages) out.push_back(Hex(m));
    return out;
}

class GlobalSettingsTest : public TransferTest::WindowTest
{
protected:
    // The window as a menu opens it, with the request of its activation already out.
    Glb* OpenWindow()
    {
        Glb::Open();
        Glb* w = Glb::existing();
        w->Event_Activate();
        sent.clear();
        return w;
    }
};

TEST_F(GlobalSettingsTest, EveryControlSendsItsGlobalParameterAsTheUserChangesIt)
{
    Model(11, 1);  // the Zivi Keyboard has every control
    Glb* w = OpenWindow();

    // Sliders: one step up from the minimum each takes at open.
    const struct {
        int n;
        const char* sent;
    } sliders[] = {
        {0, "F0 01 20 01 09 00 01 00 F7"},  {2, "F0 01 20 01 09 02 01 00 F7"},  {3, "F0 01 20 01 09 03 01 00 F7"},
        {4, "F0 01 20 01 09 04 05 01 F7"},  {10, "F0 01 20 01 09 0A 01 00 F7"}, {11, "F0 01 20 01 09 0B 01 00 F7"},
        {14, "F0 01 20 01 09 0E 01 00 F7"}, {16, "F0 01 20 01 09 10 01 00 F7"},
    };
    for (const auto& c : sliders) {
        sent.clear();
        ASSERT_TRUE(w->ParC[c.n]) << c.n;
        ControlTest::Key(w->ParC[c.n], Qt::Key_Right);
        EXPECT_EQ(HexAll(sent.messages), std::vector<std::string>{c.sent}) << "slider " << c.n;
    }
    // The tempo slider at its top sends 250 unchanged; the transpose slider's middle sends 36.
    sent.clear();
    w->ParC[4]->SetValue(249);
    ControlTest::Key(w->ParC[4], Qt::Key_Right);
    w->ParC[3]->SetValue(35);
    ControlTest::Key(w->ParC[3], Qt::Key_Right);
    EXPECT_EQ(HexAll(sent.messages),
              (std::vector<std::string>{"F0 01 20 01 09 04 0A 0F F7", "F0 01 20 01 09 03 04 02 F7"}));
    EXPECT_EQ(w->ParC[3]->ValueLabel, "0");

    // Menus: the row chosen is the value.
    for (int n : {5, 7, 9, 12, 13, 22, 23, 24, 25, 27}) {
        sent.clear();
        const int last = w->qSc[n]->count() - 1;
        ASSERT_GT(last, 0) << n;
        w->qSc[n]->setCurrentIndex(last);
        EXPECT_EQ(
            HexAll(sent.messages),
            std::vector<std::string>{Hex(MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x09, n, last % 16, last / 16, 0xF7}))})
            << "menu " << n;
        EXPECT_EQ(Q_Declar::MAIN_PAR[n], last);
    }
    // Check boxes: 1 when checked, 0 when cleared.
    for (int n : {6, 8, 18, 19, 20, 21, 26}) {
        sent.clear();
        w->qSk[n]->click();
        w->qSk[n]->click();
        EXPECT_EQ(HexAll(sent.messages),
                  (std::vector<std::string>{Hex(MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x09, n, 1, 0, 0xF7})),
                                            Hex(MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x09, n, 0, 0, 0xF7}))}))
            << "check box " << n;
    }
    EXPECT_EQ(Hex(MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x09, 21, 1, 0, 0xF7})), "F0 01 20 01 09 15 01 00 F7");
}

TEST_F(GlobalSettingsTest, BankButtonsSendTheirBankAndMoveTheSelectionWithoutLoadingAProgram)
{
    Model(11, 2);
    Q_Declar::Cur_SPr = 9;
    Q_Declar::Cur_CPr = 17;
    Glb* w = OpenWindow();

    w->BankPRG->menu()->actions().at(2)->trigger();
    EXPECT_EQ(w->BankPRG->text(), "Bank C");
    EXPECT_EQ(HexAll(sent.messages), std::vector<std::string>{"F0 01 20 01 09 01 02 00 F7"});
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);
    EXPECT_EQ(Q_Declar::Cur_SPr, 9);
    EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[2]->ListIndex(), 9);

    sent.clear();
    w->BankCMB->menu()->actions().at(1)->trigger();
    EXPECT_EQ(w->BankCMB->text(), "Bank B");
    EXPECT_EQ(HexAll(sent.messages), std::vector<std::string>{"F0 01 20 01 09 0F 01 00 F7"});
    EXPECT_EQ(Q_Declar::MAIN_PAR[15], 1);
    EXPECT_EQ(Q_Declar::Cur_CBn, 1);
    EXPECT_EQ(Q_Declar::Cur_CPr, 17);
    EXPECT_EQ(QMQ::get()->CRGX->CmbGrd[1]->ListIndex(), 17);

    // The program slider moves the program-banks panel too; nothing but the change is sent.
    sent.clear();
    ControlTest::Key(w->ParC[0], Qt::Key_Right);
    EXPECT_EQ(HexAll(sent.messages), std::vector<std::string>{"F0 01 20 01 09 00 01 00 F7"});
    EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[2]->ListIndex(), 1);
    EXPECT_FALSE(Q_Declar::GONOT);
}

TEST_F(GlobalSettingsTest, EachActivationAndGetAskForTheGlobalDump)
{
    Glb::Open();
    Glb* w = Glb::existing();
    sent.clear();
    w->Event_Activate();
    EXPECT_EQ(HexAll(sent.messages), std::vector<std::string>{"F0 01 20 01 0E F7"});
    w->PushButton1->click();
    EXPECT_EQ(sent.messages.size(), 2u);
    // Return presses "Get"; other keys play the synthesizer.
    ControlTest::Key(w, Qt::Key_Return);
    ASSERT_EQ(sent.messages.size(), 3u);
    EXPECT_EQ(Hex(sent.messages[2]), "F0 01 20 01 0E F7");
    EXPECT_TRUE(ControlTest::Key(w, Qt::Key_Z, "z"));
    ASSERT_EQ(sent.messages.size(), 4u);
    EXPECT_EQ(U8(sent.messages[3], 0), 0x90);
    Key_Piano_Module::ReleaseAllNotes();
}

TEST_F(GlobalSettingsTest, EachModelShowsItsControlsRowsAndWidth)
{
    const struct {
        int type, variant, width;
        int chainRows;
        const char* firstChainRow;
        bool lockSequence, midiReceive, comboRow, localControl;
    } models[] = {
        {10, 2, 370, 3, "NORMAL MIDI", true, false, false, false},  // Rovovez Desktop
        {10, 1, 630, 23, "NO CHAINING", false, true, false, true},  // Rovovez Keyboard
        {11, 2, 370, 7, "NORMAL MIDI", false, true, true, false},   // Zodo Vavi
        {11, 1, 630, 20, "NO CHAINING", false, true, true, true},   // Zivi Keyboard
        {10, 0, 370, 3, "NORMAL MIDI", false, true, false, false},  // no model chosen
    };
    for (const auto& m : models) {
        SCOPED_TRACE(std::to_string(m.type) + "/" + std::to_string(m.variant));
        Model(m.type, m.variant);
        Glb* w = Glb::get();
        EXPECT_EQ(w->width(), m.width);
        EXPECT_EQ(w->height(), 360);
        QComboBox* chain = w->qSc[9];
        ASSERT_EQ(chain->count(), m.chainRows);
        EXPECT_EQ(chain->itemText(0), m.firstChainRow);
        EXPECT_EQ(chain->itemText(m.chainRows - 1), "MIDI NOTE ECHOED");
        EXPECT_EQ(chain->itemText(m.chainRows - 3), "NORMAL MIDI");
        EXPECT_EQ(chain->currentIndex(), -1);  // nothing chosen until the dump comes
        EXPECT_EQ(!w->qSk[8]->isHidden(), m.lockSequence);
        EXPECT_EQ(!w->qSc[12]->isHidden(), m.midiReceive);
        EXPECT_EQ(!w->SText[13]->isHidden(), m.midiReceive);
        EXPECT_EQ(!w->BankCMB->isHidden(), m.comboRow);
        EXPECT_EQ(!w->ParC[16]->isHidden(), m.comboRow);
        EXPECT_EQ(!w->qSk[26]->isHidden(), m.localControl);
        // The keyboard column has rows only where it is in view.
        EXPECT_EQ(w->qSc[24]->count(), m.variant == 1 ? 4 : 0);
        // Every slider took its parameter's range when it opened.
        EXPECT_EQ(w->ParC[4]->Min, 20);
        EXPECT_EQ(w->ParC[4]->Max, 250);
        EXPECT_EQ(w->ParC[14]->Max, 16);
        EXPECT_TRUE(sent.messages.empty());
        TransferTest::DropWindows();
        EXPECT_EQ(Q_Declar::Win_Main, 0);
    }
}

TEST_F(GlobalSettingsTest, AReceivedDumpShowsEveryValueAndSendsNothingBack)
{
    Model(11, 1);
    Glb* w = OpenWindow();
    {
        // Single changes of the numbers the dump does not carry, as received.
        const Q_Declar::EchoGuard received;
        for (const auto& [n, v] : std::vector<std::pair<int, int>>{
                 {16, 9}, {18, 1}, {19, 0}, {20, 1}, {21, 1}, {22, 4}, {23, 5}, {24, 2}, {25, 3}, {26, 1}, {27, 1}})
            RUV_Main::MAIN_Parameter(n, v);
    }
    EXPECT_EQ(w->ParC[16]->ValueLabel, "010");  // shown at once
    EXPECT_EQ(w->qSc[22]->currentIndex(), -1);  // the others wait for the dump
    MidiExclRec(GlobalDump({12, 2, 77, 40, 140, 4, 1, 3, 1, 5, 3, 60, 2, 3, 5, 1}));

    const struct {
        int n, value;
        const char* text;
    } sliders[] = {{0, 12, "013"},  {2, 77, "77"},  {3, 40, "4"},      {4, 140, "140 BPM"},
                   {10, 3, "9 dB"}, {11, 60, "10"}, {14, 5, " Chn.5"}, {16, 9, "010"}};
    for (const auto& s : sliders) {
        EXPECT_EQ(w->ParC[s.n]->Value, s.value) << s.n;
        EXPECT_EQ(w->ParC[s.n]->ValueLabel, s.text) << s.n;
    }
    const std::pair<int, int> menus[] = {{5, 4},  {7, 3},  {9, 5},  {12, 2}, {13, 3},
                                         {22, 4}, {23, 5}, {24, 2}, {25, 3}, {27, 1}};
    for (const auto& [n, row] : menus) EXPECT_EQ(w->qSc[n]->currentIndex(), row) << n;
    EXPECT_EQ(w->qSc[7]->currentText(), "EXTERNAL w/SEND");
    const std::pair<int, bool> boxes[] = {{6, true},  {8, true},  {18, true}, {19, false},
                                          {20, true}, {21, true}, {26, true}};
    for (const auto& [n, on] : boxes) EXPECT_EQ(w->qSk[n]->isChecked(), on) << n;
    EXPECT_EQ(w->BankPRG->text(), "Bank C");
    // The dump's combo bank moves neither the editor's current combo bank nor its button.
    EXPECT_EQ(w->BankCMB->text(), "Bank A");
    EXPECT_EQ(Q_Declar::MAIN_PAR[15], 1);
    EXPECT_EQ(Q_Declar::Cur_CBn, 0);
    EXPECT_EQ(QMQ::get()->CRGX->CmbGrd[1]->ListIndex(), -1);
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);
    EXPECT_EQ(Q_Declar::Cur_SPr, 12);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(Q_Declar::GONOT);
}

TEST_F(GlobalSettingsTest, TheValueBoxesShowNothingUntilTheSynthesizersValuesArrive)
{
    // Each slider starts from its minimum, which is nobody's value: its box stays empty until
    // the dump; then each shows its value's text (here the minimums).
    const struct {
        int model;
        std::vector<std::pair<int, const char*>> boxes;
    } cases[] = {{10, {{0, "001"}, {2, "0"}, {3, "-36"}, {4, "20 BPM"}, {10, "0 dB"}, {11, "-50"}, {14, "ALL CHN"}}},
                 {11, {{16, "001"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        TransferTest::DropWindows();
        Model(c.model, 1);
        Glb* w = OpenWindow();
        for (const auto& [n, text] : c.boxes) {
            EXPECT_EQ(w->ParC[n]->Value, Q_Declar::SM_min[n]) << n;
            EXPECT_EQ(w->ParC[n]->ValueLabel, "") << n;
        }
        MidiExclRec(GlobalDump({0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        for (const auto& [n, text] : c.boxes) EXPECT_EQ(w->ParC[n]->ValueLabel, text) << n;
    }
}

// The synthesizer does not answer the window's request: the blank menus and the sliders at their
// minimums are not its values, and the window says so until a whole dump has come.
TEST_F(GlobalSettingsTest, UntilADumpArrivesTheWindowSaysItsValuesAreNotReceivedYet)
{
    Model(11, 1);
    Glb* w = OpenWindow();
    EXPECT_TRUE(SaysNotReceived(w));
    {
        // A single change from the synthesizer is one value, not all of them.
        const Q_Declar::EchoGuard received;
        RUV_Main::MAIN_Parameter(3, 40);
    }
    EXPECT_TRUE(SaysNotReceived(w));
    MidiExclRec(GlobalDump({12, 2, 77, 40, 140, 4, 1, 3, 1, 5, 3, 60, 2, 3, 5, 1}));
    EXPECT_FALSE(SaysNotReceived(w));
    // A window made anew waits for the answer to its own request.
    TransferTest::DropWindows();
    EXPECT_TRUE(SaysNotReceived(OpenWindow()));
}

TEST_F(GlobalSettingsTest, ValuesOutsideTheTablesAreShownAsNumbersAndSelectNothing)
{
    Model(10, 2);
    Glb* w = OpenWindow();
    // Set directly: the value boxes show the number, never a text from outside their table.
    w->ParC[4]->SetValue(300);
    EXPECT_EQ(w->ParC[4]->ValueLabel, "300");
    w->ParC[10]->SetValue(9);
    EXPECT_EQ(w->ParC[10]->ValueLabel, "9");
    // A row the menu does not have leaves its choice as it was; the codec refuses the value.
    w->ShowParameter(9, 1, true);
    w->ShowParameter(9, 4, true);
    EXPECT_EQ(w->qSc[9]->currentIndex(), 1);
    RUV_Main::MAIN_Parameter(9, 23);
    EXPECT_EQ(Q_Declar::MAIN_PAR[9], 0);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(GlobalSettingsTest, TransparencyComesFromItsSettingBetweenOneAndNinetyNine)
{
    const std::pair<int, double> cases[] = {{0, 1.0}, {50, 0.5}, {99, 0.99}, {100, 1.0}};
    for (const auto& [percent, opacity] : cases) {
        New_Declarations::TransPar[8] = percent;
        EXPECT_NEAR(Glb::get()->windowOpacity(), opacity, 0.005) << percent;
        TransferTest::DropWindows();
    }
    New_Declarations::TransPar[8] = 0;
}

TEST_F(GlobalSettingsTest, EscapeClosesTheWindowAsItsCloseBoxDoes)
{
    Glb* w = OpenWindow();
    ControlTest::Key(w, Qt::Key_Escape);
    EXPECT_EQ(Glb::existing(), nullptr);
    EXPECT_EQ(Q_Declar::Win_Main, 0);
    EXPECT_TRUE(sent.messages.empty());
    // Also from a control that has the keyboard.
    w = OpenWindow();
    w->qSc[5]->setFocus();
    ControlTest::Key(w->qSc[5], Qt::Key_Escape);
    EXPECT_EQ(Glb::existing(), nullptr);
}

TEST_F(GlobalSettingsTest, AClosedWindowIsLeftAloneAndMadeAfreshNextTime)
{
    Glb* w = OpenWindow();
    w->close();
    EXPECT_EQ(Q_Declar::Win_Main, 0);
    EXPECT_EQ(Glb::existing(), nullptr);
    MidiExclRec(GlobalDump({1, 1, 50, 36, 120, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0}));
    EXPECT_EQ(Glb::existing(), nullptr);
    EXPECT_EQ(Q_Declar::MAIN_PAR[2], 50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The next opening builds the window again, rows once.
    Glb* again = Glb::get();
    EXPECT_EQ(again->qSc[5]->count(), 13);
    EXPECT_EQ(Q_Declar::Win_Main, 1);
}

}  // namespace
