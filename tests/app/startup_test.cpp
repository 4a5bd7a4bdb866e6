// Start-up: the open event's steps and order, the splash window and its staged loader.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <type_traits>

#include "app/app_menu_bar.h"
#include "app/application.h"
#include "app/splash_window.h"
#include "core/controller_map.h"
#include "core/global_state.h"
#include "core/key_piano.h"
#include "files/startup_files.h"
#include "mainwin/main_window.h"
#include "midi/backends/midi_osx_backend.h"
#include "midi/backends/midi_pc_backend.h"
#include "midi/input_parser.h"
#include "midi/midi_platform.h"
#include "midi/midi_send.h"
#include "progedit/program_window.h"
#include "skin/knob_frames.h"
#include "startup_fixture.h"
#include "support/port_taking_all.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
#include "sysex/packing.h"
#include "sysex/parameter_queue.h"
#include "sysex/status_line.h"
#include "sysex/sysex_messages.h"

namespace {

// Also the globals the open event sets, put at values it never sets.
class StartupTest : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        Midi_Rovovez_Module::PRMC.reset();
        MidiBackEnds::Use(Midi_PC_Module::BackEnd());
        Key_Piano_Module::MIDIVolume = Key_Piano_Module::octave = 0;
        Pref_Module::PrefColor.fill(QColor());
        Pref_Module::Pref_Control.fill(0);
        cc_map_module::MapCCPar.fill(0);
        CNtMapModule::CCCol.fill("");
        CNtMapModule::CCMapNo.fill(0);
        GraphicsMod::KNOBimg.Get().fill(QImage());
    }

    // A splash whose timer the test drives by hand.
    intr* Splash(int model)
    {
        Q_Declar::ROVOVEZ_TYPE = model;
        intr* splash = intr::get();
        splash->Timer3->stop();
        return splash;
    }
};

TEST_F(StartupTest, FirstStartAsksForTheModelBeforeTablesHeaderAndMidi)
{
    bool asked = false;
    ModalAnswer::Next([&asked](QWidget* w) {
        asked = true;
        // Settled already: model code, defaults, names; not yet: queue, header, records.
        EXPECT_EQ(Q_Declar::ROVOVEZ_TYPE, 10);
        EXPECT_EQ(Key_Piano_Module::octave, 48);
        EXPECT_EQ(CNtMapModule::CCCol[7], "Main Volume");
        EXPECT_FALSE(Midi_Rovovez_Module::PRMC);
        EXPECT_TRUE(Q_Declar::QHEAD.empty());
        EXPECT_FALSE(Q_Declar::RVZ_PROG[0][0]);
        EXPECT_TRUE(ModalAnswer::Click(w, "Rovovez Desktop"));
    });
    App::Event_Open(10);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Q_Declar::RUVKEY, 2);
    EXPECT_EQ(Hex(Q_Declar::QHEAD), "F0 01 20 01");
    ASSERT_TRUE(Midi_Rovovez_Module::PRMC);
    EXPECT_EQ(Midi_Rovovez_Module::PRMC->Count, 0);
    // The back end of this system is chosen, and started through the choice.
    EXPECT_EQ(&MidiBackEnds::InUse(), &Midi_OSX_Module::BackEnd());
    EXPECT_TRUE(Midi_OSX_Module::Running());
    EXPECT_FALSE(Midi_PC_Module::Running());
}

TEST_F(StartupTest, StoredModelSkipsTheChoiceAndDefaultsAreSet)
{
    Q_Declar::RUVKEY = 1;  // as read from the editor settings file
    App::Event_Open(11);   // a dialog here would never be answered
    EXPECT_EQ(Q_Declar::ROVOVEZ_TYPE, 11);
    EXPECT_EQ(Q_Declar::RUVKEY, 1);
    EXPECT_GT(Q_Declar::ScreenRes, 0);
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);
    EXPECT_EQ(Key_Piano_Module::octave, 48);
    const QColor defaults[6] = {QColor(64, 29, 13), QColor(0, 255, 255), Qt::black,
                                QColor(64, 29, 13), QColor(35, 255, 88), Qt::black};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Pref_Module::PrefColor[i], defaults[i]) << i;
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);
    EXPECT_EQ(cc_map_module::MapCCPar[74], -1);  // the fixed map was built
    EXPECT_EQ(CNtMapModule::CCCol[9], "CC# 09");
    // The knob frames are ready before any window that paints knobs exists.
    for (int k = 0; k <= 57; ++k) EXPECT_EQ(GraphicsMod::KNOBimg.Get()[k].size(), QSize(51, 51)) << k;
}

TEST_F(StartupTest, RecordsExistBeforeMidiStartsSoEarlyInputFindsThem)
{
    Q_Declar::RUVKEY = 1;
    App::Event_Open(11);
    for (int b = 0; b < 4; ++b)
        for (int n = 0; n < 128; ++n) {
            ASSERT_TRUE(Q_Declar::RVZ_PROG[b][n]) << b << "," << n;
            EXPECT_EQ(static_cast<bool>(Q_Declar::RVZ_COMB[b][n]), b < 3) << b << "," << n;
        }
}

TEST_F(StartupTest, SplashShowsVersionAndPolyMarkOnlyWithModel11)
{
    for (int model : {10, 11}) {
        intr* splash = Splash(model);
        splash->show();
        EXPECT_EQ(splash->StaticText1->isVisible(), model == 11) << model;
        EXPECT_EQ(splash->StaticText1->text(), "POLY");
        // Shown, the mark is as tall as its large type (it runs below its 20-pixel slot).
        if (model == 11) {
            EXPECT_EQ(splash->StaticText1->height(), splash->StaticText1->sizeHint().height());
        }
        EXPECT_EQ(splash->Labver->text(), QString("Version ") + RV_VERSION);
        EXPECT_EQ(splash->centralWidget()->size(), QSize(419, 302));
        EXPECT_EQ(splash->Timer3->interval(), 100);
        delete splash;
    }
}

TEST_F(StartupTest, TicksRunOneTwoThreeThenSevenAndBuildWhatEachOwns)
{
    const struct {
        int model;
        int windows;
        const char* mapFile;
    } cases[] = {{10, 1, "defult._cc"}, {11, 4, "defultp._cc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // Both default maps exist; each edition must take its own.
        // Every row on controller 10 (0x0A) or 11 (0x0B), channel 1, no targets, active.
        auto map = [](int controller) {
            Bytes image;
            for (int r = 0; r < 128; ++r) image += MakeBytes({controller, 0, 0, 0, 0, 0, 1});
            return image;
        };
        TestEnv::WriteFile(TestEnv::SettingsDir() + "/defult._cc", map(0x0A));
        TestEnv::WriteFile(TestEnv::SettingsDir() + "/defultp._cc", map(0x0B));
        CNtMapModule::CCMapNo.fill(0);
        Q_Declar::ClockDiv.fill(0);
        intr* splash = Splash(c.model);
        splash->show();
        EXPECT_EQ(splash->menuWidget(), nullptr);  // the splash carries no menu bar

        splash->Timer3_Action();
        EXPECT_EQ(splash->g3, 1);
        EXPECT_EQ(CNtMapModule::CCMapNo[127], c.model == 10 ? 0x0A : 0x0B);
        EXPECT_EQ(Q_Declar::ClockDiv[0], 0);  // not before tick 2

        splash->Timer3_Action();
        EXPECT_EQ(splash->g3, 2);
        EXPECT_EQ(Q_Declar::ClockDiv[0], 48);
        for (int i = 0; i < 128; ++i) ASSERT_EQ(Q_Declar::WSPIC[i].size(), QSize(42, 18)) << i;
        EXPECT_FALSE(ModPop::PrgWin[0]);  // not before tick 3

        splash->Timer3_Action();
        EXPECT_EQ(splash->g3, 6);
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(ModPop::PrgWin[v] != nullptr, v < c.windows) << v;
            if (ModPop::PrgWin[v]) {
                EXPECT_EQ(ModPop::PrgWin[v]->cc_x, v);
                EXPECT_FALSE(ModPop::PrgWin[v]->isVisible());
            }
        }
        ASSERT_TRUE(QMQ::existing());
        EXPECT_TRUE(QMQ::existing()->isVisible());
        EXPECT_TRUE(splash->isVisible());  // the main window comes first
        if (!AppMenuBar::IsGlobal()) {
            // The application menu bar's items are reached from the main window's own bar,
            // in its Edit menu.
            const QList<QAction*> menus = QMQ::existing()->menuBar()->actions();
            ASSERT_GE(menus.size(), 2);
            EXPECT_EQ(menus[1]->text().remove('&'), "Edit");
            ASSERT_TRUE(menus[1]->menu());
            for (QAction* item : MenuBarApp::get()->EditMenu->actions())
                EXPECT_TRUE(menus[1]->menu()->actions().contains(item)) << item->text().toStdString();
        }

        intr::Notices.clear();
        splash->Timer3_Action();
        EXPECT_EQ(splash->g3, 7);
        EXPECT_FALSE(splash->Timer3->isActive());
        EXPECT_FALSE(splash->isVisible());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(intr::existing(), nullptr);
        TearDown();
    }
}

TEST_F(StartupTest, MidiInputWaitsUntilTheBanksAndWindowsExistThenArrivesInOrder)
{
    delete QMQ::existing();
    Q_Declar::RUVKEY = 1;
    App::Event_Open(10);
    ASSERT_TRUE(MidiPlatform::InputHeld());
    // What a synthesizer port delivers while the splash is still loading.
    MidiPlatform::Input port("Startup Test", RtMidi::RTMIDI_DUMMY,
                             [](const Bytes& m) { Midi_Rovovez_Module::SysexFilter(m); });
    // A program chosen on its panel, and its name (a name comes only with its program).
    Bytes early;
    for (int i = 0; i < 192; ++i) early += ByteOf(i % 50);
    const Bytes dump = FromHex("F0 01 20 01 02 00 02") + RUV_Zip::PackData(early) + ByteOf(0xF7);
    const Bytes name = FromHex("F0 01 20 01 11 00 02") + Bytes("EARLY NAME      ") + ByteOf(0xF7);
    // The name the editor asks for after the program reaches the synthesizer, which answers it.
    PortTakingAll synthesizerPort;
    for (const Bytes& m : {FromHex("F0 01 20 01 12 F7"), dump, name})
        port.Receive(reinterpret_cast<const unsigned char*>(m.data()), m.size());
    QCoreApplication::processEvents();

    intr* splash = Splash(10);
    splash->Timer3_Action();
    splash->Timer3_Action();
    QCoreApplication::processEvents();
    EXPECT_EQ(QMQ::existing(), nullptr);
    const Bytes loaded = Q_Declar::RVZ_PROG[1][0]->Name;
    EXPECT_NE(Q_Declar::RVZ_PROG[0][2]->Name, "EARLY NAME      ");

    splash->Timer3_Action();
    EXPECT_FALSE(MidiPlatform::InputHeld());
    ASSERT_TRUE(QMQ::existing());
    // The lists show the loaded banks, and the held program landed on top of them with its name.
    EXPECT_FALSE(loaded.empty());
    EXPECT_EQ(QMQ::existing()->PRGX->PrgGrd[1]->Cell(0, 1), loaded);
    EXPECT_EQ(QMQ::existing()->PRGX->PrgGrd[0]->Cell(2, 1), "EARLY NAME      ");
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][2]->Name, "EARLY NAME      ");
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][2]->Data, early);
    const std::string heard = MIDISYS::Display_Excl(name.substr(0, 10));
    EXPECT_EQ(StatusLine::Text(), heard);
    EXPECT_TRUE(WaitUntil([&] { return QMQ::existing()->StatA->text().toStdString() == heard; }))
        << QMQ::existing()->StatA->text().toStdString();
}

// The main window and the program edit windows are made in the time between the second and the
// third tick, once the banks are loaded; until the third tick shows the main window and hands each
// program window to its voice, they stay hidden and nothing reaches them (a quit the user refuses
// or a second start coming forward would otherwise show the main window before the program
// windows; a voice's program would be drawn into a window no voice has yet).
TEST_F(StartupTest, TheWindowsAreMadeBeforeTheThirdTickAndOnlyShownOrHandedOutByIt)
{
    const auto windowsOf = [](auto* kind) {
        using Window = std::remove_pointer_t<decltype(kind)>;
        std::vector<Window*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(w)) windows.push_back(window);
        return windows;
    };
    const auto mainWindows = [&] { return windowsOf(static_cast<QMQ*>(nullptr)); };
    const auto programWindows = [&] { return windowsOf(static_cast<PRGS*>(nullptr)); };
    const struct {
        int model;
        std::size_t windows;
    } cases[] = {{10, 1}, {11, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        delete QMQ::existing();
        Q_Declar::RUVKEY = 1;
        App::Event_Open(c.model);
        intr* splash = Splash(c.model);
        splash->Timer3_Action();
        QCoreApplication::processEvents();
        EXPECT_TRUE(mainWindows().empty());  // not before the banks are loaded
        EXPECT_TRUE(programWindows().empty());

        splash->Timer3_Action();
        QCoreApplication::processEvents();
        const std::vector<QMQ*> made = mainWindows();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_FALSE(made[0]->isVisible());
        EXPECT_EQ(QMQ::existing(), nullptr);
        EXPECT_EQ(made[0]->PRGX->PrgGrd[1]->Cell(0, 1), Q_Declar::RVZ_PROG[1][0]->Name);
        const std::vector<PRGS*> programs = programWindows();
        ASSERT_EQ(programs.size(), c.windows);
        for (PRGS* window : programs) {
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(window->ShownVoice(), -1);  // no voice's window yet
        }
        for (PRGS* window : ModPop::PrgWin) EXPECT_EQ(window, nullptr);

        splash->Timer3_Action();
        EXPECT_EQ(QMQ::existing(), made[0]);
        EXPECT_TRUE(made[0]->isVisible());
        EXPECT_EQ(mainWindows().size(), 1u);
        // The windows made before are the voices' own, each told its voice; none made twice.
        EXPECT_EQ(programWindows().size(), c.windows);
        for (std::size_t v = 0; v < c.windows; ++v) {
            ASSERT_EQ(std::count(programs.begin(), programs.end(), ModPop::PrgWin[v]), 1) << v;
            EXPECT_EQ(ModPop::PrgWin[v]->cc_x, static_cast<int>(v));
            EXPECT_EQ(ModPop::PrgWin[v]->ShownVoice(), static_cast<int>(v));
            EXPECT_FALSE(ModPop::PrgWin[v]->isVisible());
        }
        // The splash closes on its last tick; the windows it handed out stay.
        const QPointer<PRGS> first = ModPop::PrgWin[0];
        intr::Notices.clear();
        splash->Timer3_Action();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(intr::existing(), nullptr);
        EXPECT_TRUE(first);
        TearDown();
    }
}

// A start that ends between the second and the third tick takes the program windows it made
// with it: none is left behind, reached by no voice.
TEST_F(StartupTest, ProgramWindowsMadeForAStartThatEndsBeforeTheThirdTickGoWithIt)
{
    Q_Declar::RUVKEY = 1;
    App::Event_Open(11);
    intr* splash = Splash(11);
    splash->Timer3_Action();
    splash->Timer3_Action();
    QCoreApplication::processEvents();
    std::vector<QPointer<QWidget>> made;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<PRGS*>(w)) made.emplace_back(w);
    ASSERT_EQ(made.size(), 4u);
    delete splash;
    for (const QPointer<QWidget>& window : made) EXPECT_FALSE(window);
}

TEST_F(StartupTest, OnTheEventLoopTheSplashClosesOnTheFourthTimerEvent)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    QElapsedTimer clock;
    clock.start();
    intr* splash = intr::get();
    int timerEvents = 0;
    QObject::connect(splash->Timer3, &QTimer::timeout, [&timerEvents] { ++timerEvents; });
    splash->show();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&loop] {
        intr::Notices.clear();  // start-up notices are another test's business
        if (!intr::existing()) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(intr::existing(), nullptr) << "the splash did not close";
    EXPECT_EQ(timerEvents, 4);
    // Four 100 ms periods; the framework's timers may fire a few percent early.
    EXPECT_GE(clock.elapsed(), 360);
    ASSERT_TRUE(QMQ::existing());
    EXPECT_TRUE(QMQ::existing()->isVisible());
}

TEST(UnhandledExceptionTest, ReportsOnStandardErrorAndCarriesOn)
{
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(App::Event_UnhandledException("index out of range"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("index out of range"), std::string::npos);
}

}  // namespace
