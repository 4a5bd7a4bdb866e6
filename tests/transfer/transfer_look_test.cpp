// How the transfer windows look: captions fit their controls, and each window is drawn at its
// size; the pictures go to RV_SHOTS_DIR when it names a folder, for a person to look at.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "controls/global_parameter_control.h"
#include "core/message_box.h"
#include "core/slot_label.h"
#include "support/edit_buffer_testing.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/edit_buffer.h"
#include "sysex/sysex_fixture.h"
#include "transfer/transfer_openers.h"
#include "transfer_fixture.h"

namespace {

QImage Shot(QWidget* window, const std::string& name)
{
    window->show();
    QCoreApplication::processEvents();
    const QImage picture = window->grab().toImage();
    if (const QByteArray folder = qgetenv("RV_SHOTS_DIR"); !folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        picture.save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) + ".png");
    }
    return picture;
}

// Every shown caption within the window's frame fits its control's width.
void ExpectCaptionsFit(QWidget* window)
{
    const QRect frame(QPoint(0, 0), window->size());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isHidden() || !frame.contains(w->geometry())) continue;
        QString text;
        int room = w->width();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            room -= 8;
        }
        if (text.isEmpty()) continue;
        EXPECT_LE(w->fontMetrics().horizontalAdvance(text), room)
            << window->windowTitle().toStdString() << ": \"" << text.toStdString() << "\"";
    }
}

class TransferLookTest : public TransferTest::WindowTest
{
protected:
    // Bank D filled with named programs, and its Transmit window open with one message a
    // millisecond, not paced by the cable, until a test says otherwise.
    static M_TRN* OpenQuickTransmitOfBankD()
    {
        for (int p = 0; p < 128; ++p) {
            Q_Declar::RVZ_PROG[3][p] = std::make_shared<Rovovez_Program>();
            Q_Declar::RVZ_PROG[3][p]->SetData(SysexTest::Pattern(192, p));
            Q_Declar::RVZ_PROG[3][p]->Name = "GLASS BELLS " + std::to_string(p % 10) + "   ";
        }
        TransferWindows::OpenTransmit(ReceiveType::ProgramBankA + 3);
        M_TRN* w = M_TRN::existing();
        // Activation sets the period from the stored delay: the short one is set after it.
        WaitUntil([w] { return w->isActiveWindow(); }, 500);
        w->Event_Activate();
        w->PaceByWire = false;
        w->Period = 1;
        return w;
    }
};

TEST_F(TransferLookTest, GlobalSettingsOfBothEditions)
{
    const struct {
        int type, variant;
        const char* name;
    } models[] = {{10, 2, "global_settings_rovovez_desktop"},
                  {10, 1, "global_settings_rovovez_keyboard"},
                  {11, 1, "global_settings_zivi_keyboard"},
                  {11, 2, "global_settings_zodo_vavi"}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.name);
        Model(m.type, m.variant);
        Glb* w = Glb::get();
        // As a dump from the synthesizer fills it.
        Q_Declar::MAIN_PAR = {};
        for (const auto& [n, v] : std::vector<std::pair<int, int>>{
                 {0, 11}, {2, 80}, {3, 38}, {4, 126}, {5, 6},  {6, 1},  {7, 1},  {9, 1},  {10, 2}, {11, 52}, {12, 1},
                 {13, 1}, {14, 3}, {16, 4}, {18, 1},  {20, 1}, {21, 1}, {22, 2}, {23, 0}, {24, 1}, {25, 0},  {27, 1}})
            Q_Declar::MAIN_PAR[n] = v;
        Q_Declar::Win_Main = 1;
        w->ShowAll();
        const QImage picture = Shot(w, m.name);
        EXPECT_EQ(picture.size(), w->size() * w->devicePixelRatio());
        ExpectCaptionsFit(w);
        // The value boxes show their texts.
        EXPECT_EQ(w->ParC[4]->ValueLabel, "126 BPM");
        TransferTest::DropWindows();
    }
}

TEST_F(TransferLookTest, GlobalSettingsJustOpenedBeforeAnyDump)
{
    Model(11, 1);
    Glb::Open();
    Glb* w = Glb::existing();
    Shot(w, "global_settings_just_opened");
    // No value box shows a value, as no dump has come.
    for (int n : {0, 2, 3, 4, 10, 11, 14, 16}) EXPECT_TRUE(w->ParC[n]->ValueLabel.empty()) << n;
}

TEST_F(TransferLookTest, WriteDialogs)
{
    Q_Declar::SoundName[0] = "WARM STRINGS    ";
    EditBufferTesting::Hold(0);  // a program to write
    Q_Declar::Cur_SBn = 1;
    Q_Declar::Cur_SPr = 4;
    writesnd::Open();
    writesnd::existing()->Event_Activate();
    Shot(writesnd::existing(), "write_program");
    ExpectCaptionsFit(writesnd::existing());

    Model(11, 1);
    for (int b = 0; b < 3; ++b)
        for (int c = 0; c < 128; ++c) {
            auto combo = std::make_shared<Rovovez_Combis>();
            combo->Name = "SPLIT PAD " + std::to_string(c) + "     ";
            combo->Name.resize(16, ' ');
            Q_Declar::RVZ_COMB[b][c] = combo;
        }
    Q_Declar::Cur_CBn = 0;
    Q_Declar::Cur_CPr = 2;
    ComboEditBuffer::Load(Bytes(64, '\x01') + "LAYERED BASS    ");  // a combo to write
    WriteCmb::Open();
    WriteCmb::existing()->Event_Activate();
    WriteCmb::existing()->sper->setText("LAYERED BASS");
    Shot(WriteCmb::existing(), "write_combo");
    ExpectCaptionsFit(WriteCmb::existing());
}

TEST_F(TransferLookTest, ReceiveInTheMiddleOfABank)
{
    SysexTest::FakeSynth synth;
    Q_Declar::TimeIntRP = 5;
    TransferWindows::OpenReceive(ReceiveType::AllProgramBanks);
    M_REC* w = M_REC::existing();
    w->Event_Activate();
    w->Period = 0;
    w->StartCom->click();
    // Into bank B, program 41.
    ASSERT_TRUE(synth.Pump([&] { return synth.received.size() >= 2 * 128 + 2 * 40 + 1; }));
    w->Period = 60000;  // held here for the picture
    EXPECT_EQ(w->SType->text(), "Receive Program Banks");
    EXPECT_TRUE(WaitUntil([&] { return w->Stat->text() == "Receiving Programs B : 40"; }))
        << w->Stat->text().toStdString();
    EXPECT_EQ(w->SSPanel1->text(), "50 mS");
    Shot(w, "receive_mid_transfer");
    ExpectCaptionsFit(w);
}

// Stopped at the watchdog's question while B001's name was awaited: the window says what came and
// what did not, and the caption still fits; the main window's status line, which showed B001's
// dump, says the receive stopped (its whole text as the tip of a line too short for it).
TEST_F(TransferLookTest, ReceiveStoppedAtTheWatchdogsQuestion)
{
    QMQ* main = QMQ::get();
    main->show();
    SysexTest::FakeSynth synth;
    bool nameHeld = false;
    synth.alter = [&](const Bytes& reply) {
        if (U8(reply, 4) != 0x11) return reply;
        nameHeld = true;
        return Bytes();
    };
    const auto previous =
        ZZZZZ::InstallOpenBox([](QObject*, const std::string&, ZZZZZ::Answered answered) { answered(2); });
    Q_Declar::TimeIntRP = 5;
    TransferWindows::OpenReceive(ReceiveType::ProgramBankA + 1);
    M_REC* w = M_REC::existing();
    w->Event_Activate();
    w->Period = 0;
    w->StartCom->click();
    ASSERT_TRUE(synth.Pump([&] { return nameHeld; }));
    w->TimerREC_Action();
    ZZZZZ::InstallOpenBox(previous);
    EXPECT_EQ(w->Stat->text(), "Stopped: 0 of 128 programs received; B001's name missing");
    const auto line = [main] {
        return main->StatA->toolTip().isEmpty() ? main->StatA->text() : main->StatA->toolTip();
    };
    EXPECT_TRUE(WaitUntil([&] { return line() == "Receive stopped: 0 of 128 programs received; B001's name missing"; }))
        << line().toStdString();
    EXPECT_TRUE(main->StatA->text().startsWith("Receive stopped")) << main->StatA->text().toStdString();
    Shot(w, "receive_stopped");
    Screenshot::Screen("receive_stopped_screen");
    ExpectCaptionsFit(w);
}

// The two windows' bars are the same control at the same size: at the same progress they are
// drawn alike, whatever the style, and nothing of the window lies over either.
TEST_F(TransferLookTest, ReceiveAndTransmitBarsFillAlike)
{
    for (const char* styleName : {"Fusion", "Windows"}) {
        SCOPED_TRACE(styleName);
        std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        ASSERT_TRUE(style);
        TransferWindows::OpenReceive(ReceiveType::ProgramBankA);
        TransferWindows::OpenTransmit(ReceiveType::ProgramBankA);
        std::vector<QImage> bars;
        for (TransferWindow* w :
             {static_cast<TransferWindow*>(M_REC::existing()), static_cast<TransferWindow*>(M_TRN::existing())}) {
            ASSERT_TRUE(w);
            for (QWidget* child : w->findChildren<QWidget*>()) child->setStyle(style.get());
            w->PBar->setRange(0, 128);
            w->PBar->setValue(64);
            const QImage picture = Shot(w, std::string("bar_") + styleName + "_" + w->windowTitle().toStdString());
            bars.push_back(picture.copy(w->PBar->geometry()));
        }
        ASSERT_EQ(bars[0].size(), bars[1].size());
        int differing = 0;
        for (int y = 0; y < bars[0].height(); ++y)
            for (int x = 0; x < bars[0].width(); ++x) differing += bars[0].pixel(x, y) != bars[1].pixel(x, y);
        EXPECT_EQ(differing, 0);
        TransferTest::DropWindows();
    }
}

TEST_F(TransferLookTest, TransmitOfABankAndOfAnUpdate)
{
    SentLog sent;
    Q_Declar::TimeIntTP = 12;
    M_TRN* w = OpenQuickTransmitOfBankD();
    w->StartCom->click();
    ASSERT_TRUE(WaitUntil([&] { return w->TRNINcR > 77; }));
    w->Period = 60000;  // held here for the picture
    EXPECT_EQ(w->SType->text(), "Transmit Program Banks");
    EXPECT_EQ(w->SSPanel1->text(), "120 mS");
    const int n = w->TRNINcR - 1;  // the element shown last
    EXPECT_EQ(w->Stat->text().toStdString(),
              "Transmiting Program: D0" + std::to_string(n) + " GLASS BELLS " + std::to_string((n - 1) % 10) + "   ");
    EXPECT_EQ(w->PBar->value(), n);
    Shot(w, "transmit_bank");
    ExpectCaptionsFit(w);
    w->close();
    TransferTest::DropWindows();

    Q_Declar::SYSEXSTR = Bytes(23456, '\x10');
    Q_Declar::Update_ON = 1;
    M_TRN* u = M_TRN::get();
    u->Event_Activate();
    EXPECT_EQ(u->SType->text(), "Loaded - Sysex (23456 bytes.)");
    EXPECT_TRUE(u->HScroll1->isHidden());
    EXPECT_TRUE(u->PBar->isHidden());
    Shot(u, "transmit_update");
    ExpectCaptionsFit(u);
}

// A stop leaves the window saying how far the set came; a Close between a program's dump and its
// name leaves a notice naming the slot that holds the program without its name.
TEST_F(TransferLookTest, TransmitStoppedAndClosedBetweenADumpAndItsName)
{
    SentLog sent;
    M_TRN* w = OpenQuickTransmitOfBankD();
    w->StartCom->click();
    ASSERT_TRUE(WaitUntil([&] { return w->TRNINcR > 40; }));
    Q_Declar::Receive_ON = false;
    ASSERT_TRUE(WaitUntil([&] { return !w->Sending(); }));
    const int whole = w->TRNINcR - 1;
    EXPECT_EQ(w->Stat->text().toStdString(), "Stopped: " + std::to_string(whole) + " of 128 programs sent; " +
                                                 BankLists::SlotLabel(3, whole) + " not sent");
    Shot(w, "transmit_stopped");
    ExpectCaptionsFit(w);

    // Again, paced by the cable: Close once a dump has gone and its name not yet.
    w->PaceByWire = true;
    sent.clear();
    w->StartCom->click();
    ASSERT_TRUE(WaitUntil([&] { return sent.messages.size() >= 5 && sent.messages.size() % 2 == 1; }));
    const int half = static_cast<int>(sent.messages.size() / 2);
    w->PushButton1->click();
    // The notice of this Close (one an earlier transmit of the run left open names another slot).
    QMessageBox* notice = nullptr;
    const QString slot = QString::fromStdString("The synthesizer's " + BankLists::SlotLabel(3, half) + " ");
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible() && box->text().contains(slot))
            notice = box;
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->text().toStdString().find(std::to_string(half) + " of 128 programs sent; " +
                                                BankLists::SlotLabel(3, half) + "'s name not sent"),
              std::string::npos)
        << notice->text().toStdString();
    Shot(notice, "transmit_closed_half_sent");
    notice->close();
}

}  // namespace
