// intr: splash picture, version, and the timed second half of the start-up.
#include "app/splash_window.h"

#include <QPainter>
#include <utility>

#include "app/app_menu_bar.h"
#include "app/session_end.h"
#include "app/splash_look.h"
#include "app/startup_data.h"
#include "core/clock_divide.h"
#include "core/controller_map.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "core/user_notice.h"
#include "files/startup_files.h"
#include "files/unsaved_work.h"
#include "mainwin/main_window.h"
#include "midi/midi_platform.h"
#include "midi/midi_send.h"
#include "progedit/program_window.h"
#include "skin/window_fonts.h"
#include "sysex/status_line.h"
#include "sysex/wave_thumbnails.h"

intr::intr()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("");
    panel_ = new QWidget(this);
    panel_->setFixedSize(SplashLook::kBackdropSize);
    setCentralWidget(panel_);

    Labver =
        SplashLook::Caption(panel_, {11, 246, 240, 20}, "", WindowFonts::System(10, true), Qt::white, Qt::AlignLeft);
    StaticText1 = SplashLook::PolyMark(panel_, {45, 72});
    Label5 = SplashLook::Caption(panel_, {-52, 277, 312, 17}, "Synthesizer Editor / Librarian",
                                 WindowFonts::System(12, true), Qt::white, Qt::AlignHCenter);

    Timer3 = new QTimer(this);
    Timer3->setInterval(100);
    // Each tick 100 ms after the last: a coarse timer may move each by up to 5 %, so that the
    // splash stood anywhere from 285 to 315 ms.
    Timer3->setTimerType(Qt::PreciseTimer);
    connect(Timer3, &QTimer::timeout, this, &intr::Timer3_Action);

    setFixedSize(sizeHint());
    SplashLook::CentreOnScreen(this);
}

intr::~intr()
{
    // The program edit windows of a start that ended before the third tick handed them out.
    for (const QPointer<PRGS>& window : madeWindows_) delete window.data();
}

intr* intr::get()
{
    return OpenedInstance<intr>([] { return new intr; });
}

intr* intr::existing()
{
    return InstanceSlot<intr>();
}

void intr::Event_Open()
{
    if (!MidiBackEnds::InUse().SplashKeepsMenuBar() && menuWidget()) setMenuWidget(nullptr);
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::Rovovez) StaticText1->hide();
    Labver->setText(QString("Version ") + RV_VERSION);
    Timer3->start();
}

void intr::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    SplashLook::PaintBackdrop(g, panel_->geometry().topLeft());
}

void intr::SetClockDiv()
{
    ClockDivide::Fill();
}

void intr::LittleWavesRR()
{
    RUV_Wave_Module::LittleWavesAll();
}

void intr::ReleaseHeldInput()
{
    if (const std::size_t dropped = MidiPlatform::ReleaseInput())
        StatusLine::Set(" MIDI DROPPED: " + std::to_string(dropped) + " messages that arrived during start-up");
}

void intr::MakeProgramWindows()
{
    const std::size_t windows = Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev ? 4 : 1;
    for (std::size_t voice = 0; voice < windows; ++voice)
        if (!madeWindows_[voice]) madeWindows_[voice] = new PRGS;
}

void intr::Timer3_Action()
{
    // The counter moves first, so a tick that fails is not run again.
    ++g3;
    const int model = Q_Declar::ROVOVEZ_TYPE;
    switch (g3) {
        case 1:
            if (const std::string map = StartupData::DefaultControllerMap(model); !map.empty()) {
                std::string notice;
                cc_map_module::LoadCnt(NewRejModule::app_App_Path() + map, &notice);
                if (!notice.empty()) Notices.push_back(notice);
            }
            break;
        case 2: {
            SetClockDiv();
            RUV_FileL_Module::PreLoadRomWaves();
            for (auto& notice : StartupData::LoadBanks(model)) Notices.push_back(notice);
            // The work no file kept when the last run ended, before anything may write its files.
            for (auto& notice : UnsavedWork::BringBack()) Notices.push_back(notice);
            LittleWavesRR();
            SessionEnd::StartupLoaded();
            // The main window and the program edit windows show what was just loaded: they are
            // made now, in the time left before the next tick, which then only hands them out.
            QTimer::singleShot(0, this, [this] {
                QMQ::Prepare();
                MakeProgramWindows();
            });
            break;
        }
        case 3: {
            MakeProgramWindows();
            for (std::size_t voice = 0; voice < madeWindows_.size(); ++voice) {
                if (!madeWindows_[voice]) continue;
                madeWindows_[voice]->cc_x = static_cast<int>(voice);
                ModPop::PrgWin[voice] = std::exchange(madeWindows_[voice], nullptr);
            }
            // Where menus belong to windows, the application menu bar's items join the main window's.
            if (!AppMenuBar::IsGlobal()) QMQ::get()->JoinApplicationItems(MenuBarApp::get()->EditMenu->actions());
            QMQ::get()->show();
            // The main window sent the mode it opens in: the start-up's messages are all handed over.
            Midi_Module::StartupHandedOver();
            ReleaseHeldInput();
            g3 = 6;
            break;
        }
        case 7: {
            Timer3->stop();
            close();
            if (!Notices.empty()) {
                QTimer::singleShot(0, [] {
                    const auto notices = std::move(Notices);
                    Notices.clear();
                    for (const auto& text : notices) UserNotice::Tell(text);
                });
            }
            break;
        }
        default:
            break;
    }
}
