// Every top-level window of both editions opens inside the available area of the screen, on the
// screen the suite runs on (RV_TEST_SCREEN; ctest runs this test on several, down to the smallest
// the editor is made for, 1366 x 768), and where its place fits, it keeps that place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/about_window.h"
#include "app/application.h"
#include "app/message_box_window.h"
#include "app/model_choice_window.h"
#include "bankmgr/bank_manager_window.h"
#include "bankmgr/rename_window.h"
#include "bankmgr/transfer_status_window.h"
#include "ccmap/mapping_window.h"
#include "ccmap/pickers.h"
#include "ccmap/sliders_window.h"
#include "combos/rename_dialog.h"
#include "controls/refusal_box.h"
#include "core/global_state.h"
#include "files/ui/patch_view_window.h"
#include "files/ui/preferences_window.h"
#include "flowpanel/flow_layout.h"
#include "flowpanel/value_picker.h"
#include "flowpanel/zoom_window.h"
#include "genetics/genetics_window.h"
#include "genetics/morpher_window.h"
#include "keyboard/status_popup.h"
#include "keyboard/transparency_popup.h"
#include "keyboard/vpiano_window.h"
#include "midi/ui/midi_setup_window.h"
#include "phantom/phantom_window.h"
#include "phantom/snapshots_window.h"
#include "sequencer/sequencer_edit_window.h"
#include "sequencer/sequencer_functions_window.h"
#include "sequencer/sequencer_window.h"
#include "startup_fixture.h"
#include "support/edit_buffer_testing.h"
#include "support/test_env.h"
#include "support/ui/screen_area.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/edit_buffer.h"
#include "sysex/program_entry.h"
#include "transfer/global_settings_window.h"
#include "transfer/receive_window.h"
#include "transfer/transmit_window.h"
#include "transfer/write_combo_dialog.h"
#include "transfer/write_program_dialog.h"
#include "waves/wave_window.h"

namespace {

std::string Name(const QWidget* w)
{
    const QString title = w->windowTitle();
    return (title.isEmpty() ? QString(w->metaObject()->className()) : title).toStdString();
}

// The windows a person sees: every shown top-level window but pop-up menus and tool tips.
std::vector<QWidget*> ShownWindows()
{
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop) shown.push_back(w);
    }
    return shown;
}

class WindowPlacement : public StartupFixture, public ::testing::WithParamInterface<int>
{
protected:
    void TearDown() override
    {
        // Hidden, not closed: the last window closed would ask whether to quit. The reset before
        // the next test takes them away.
        std::vector<QPointer<QWidget>> shown;
        for (QWidget* w : ShownWindows()) shown.emplace_back(w);
        for (const auto& w : shown)
            if (w) w->hide();
        StartupFixture::TearDown();
    }

    // The editor as it starts: splash, main window and program edit windows.
    void Start(int model)
    {
        Q_Declar::RUVKEY = 1;  // the keyboard models have the widest Global Settings
        App::Event_Open(model);
        intr* splash = intr::get();
        splash->Timer3->stop();
        splash->show();
        CheckAll("splash");
        for (int tick = 0; tick < 7; ++tick) splash->Timer3_Action();
    }

    // Every shown window lies inside the area; the one just opened is among them.
    void CheckAll(const std::string& opened, const QWidget* expected = nullptr)
    {
        QApplication::processEvents();
        const QRect area = ScreenArea::Available();
        const std::vector<QWidget*> shown = ShownWindows();
        bool found = expected == nullptr;
        for (QWidget* w : shown) {
            found = found || w == expected;
            const QRect frame = w->frameGeometry();
            EXPECT_TRUE(area.contains(frame))
                << "after opening " << opened << ": \"" << Name(w) << "\" at " << ScreenArea::Text(frame)
                << ", the screen's area " << ScreenArea::Text(area);
            seen_.insert(Name(w));
        }
        EXPECT_TRUE(found) << opened << " did not open";
        const std::string size = std::to_string(area.width()) + "x" + std::to_string(area.height());
        std::string file = "screen_" + size + "_" + std::to_string(GetParam()) + "_" + opened;
        for (char& c : file)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') c = '_';
        Screenshot::Screen(file);
    }

    // A window whose code centres it on the screen stays centred where it fits.
    static void ExpectCentred(const QWidget* w)
    {
        const QRect frame = w->frameGeometry(), area = ScreenArea::Available();
        if (frame.width() > area.width() || frame.height() > area.height()) return;
        // Within the frame's width: a window's code may centre its inside or its frame.
        EXPECT_LE((frame.center() - area.center()).manhattanLength(), 8)
            << Name(w) << " at " << ScreenArea::Text(frame) << " is not centred in " << ScreenArea::Text(area);
    }

    std::set<std::string> seen_;
    int model_ = 0;
};

}  // namespace

TEST_P(WindowPlacement, EveryWindowOpensInsideTheScreen)
{
    const int model = GetParam();
    Start(model);
    QMQ* main = QMQ::get();
    CheckAll("main window", main);
    PRGS* program = ModPop::PrgWin[0];
    ASSERT_TRUE(program);

    struct Opener {
        std::string name;
        std::function<QWidget*()> open;
    };
    EditBuffer::Of(0).Release();
    const QRect area = ScreenArea::Available();
    std::vector<Opener> openers;
    for (int voice = 0; voice < (model == 11 ? 4 : 1); ++voice)
        openers.push_back({"program edit window " + std::to_string(voice + 1), [voice] {
                               ModPop::PrgWin[voice]->show();
                               return static_cast<QWidget*>(ModPop::PrgWin[voice]);
                           }});
    auto menuItem = [main](const char* item, std::function<QWidget*()> window) {
        return Opener{item, [main, item, window] {
                          EXPECT_TRUE(main->Route(item)) << item;
                          return window();
                      }};
    };
    auto programItem = [program](const char* item, std::function<QWidget*()> window) {
        return Opener{item, [program, item, window] {
                          EXPECT_TRUE(program->RunCommand(item)) << item;
                          return window();
                      }};
    };
    openers.push_back(programItem("ProgramSequencer", [] { return SeqF::existing(); }));
    openers.push_back({"Sequencer Functions", [] {
                           SeqFun::get()->ShowOn(0);
                           return SeqFun::existing();
                       }});
    openers.push_back({"Sequencer Edit", [] {
                           SeqEdit::get()->ShowOn(0);
                           return SeqEdit::existing();
                       }});
    openers.push_back(programItem("ProgramWaveShapes", [] { return WavTab::existing(); }));
    openers.push_back(menuItem("mueMainSet", [] { return Glb::existing(); }));
    openers.push_back(menuItem("meuMidiSet", [] { return MIDI_IO::existing(); }));
    openers.push_back(menuItem("FilePreferences", [] { return PrefWin::existing(); }));
    openers.push_back(menuItem("FilePatchView", [] { return PatchView::existing(); }));
    openers.push_back(menuItem("FileProgramPhantomBanks", [] { return MBANK::get(); }));
    openers.push_back({"transfer status", [] {
                           MsgTr* status = MsgTr::get(MBANK::get());
                           status->show();
                           return status;
                       }});
    openers.push_back({"rename", [main] {
                           renwin::RenameProgramSlot(0, 0, main);
                           return renwin::existing();
                       }});
    openers.push_back(menuItem("FilePhantomBanks", [] { return PhanSnd::existing(); }));
    openers.push_back(menuItem("SnapShotViewSnapShots", [] { return SNAP::existing(); }));
    openers.push_back(menuItem("OptionsProgramGenetics", [] { return SndMut::existing(); }));
    openers.push_back(menuItem("OptionsMorpher", [] { return Morpher::existing(); }));
    openers.push_back(menuItem("OptionsVPiano", [] { return VPiano::get(); }));
    openers.push_back({"transparency", [] {
                           TransWin::get()->ShowMe(VPiano::get(), 9);
                           return TransWin::existing();
                       }});
    openers.push_back({"key status", [] {
                           StatWin::ShowText("C 4");
                           return StatWin::get();
                       }});
    openers.push_back(menuItem("OptionsCCCliders", [] { return CCEmu::existing(); }));
    openers.push_back(menuItem("OptionsControllerMap", [] { return CntSetup::existing(); }));
    openers.push_back({"controller picker", [] {
                           ControlSel::get()->ShowPicker();
                           return ControlSel::existing();
                       }});
    openers.push_back({"parameter picker", [] {
                           ParSelect::get()->ShowPicker();
                           return ParSelect::existing();
                       }});
    for (int section = 1; section <= static_cast<int>(FlowLayout::Sections().size()); ++section)
        openers.push_back({"zoom " + std::to_string(section), [section] {
                               Flash::get()->ShowMe(section);
                               return Flash::existing();
                           }});
    // Popped up by a click in the screen's bottom right corner.
    openers.push_back({"value picker", [area] {
                           ComboWin::get()->ShowMe("S", 0, area.right(), area.bottom());
                           return ComboWin::existing();
                       }});
    openers.push_back(menuItem("AppleAbout", [] { return About::existing(); }));
    openers.push_back({"message box", [main] {
                           MesQ::Open(main, "A message", [](int) {});
                           return QApplication::activeModalWidget();
                       }});
    openers.push_back({"Write Program refused", [] {
                           writesnd::Open();  // with nothing in the edit buffer
                           return RefusalBox::Shown();
                       }});
    openers.push_back({"ProgramWriteProgram", [main] {
                           EditBufferTesting::Hold(Q_Declar::CUR_CHANNEL);
                           EXPECT_TRUE(main->Route("ProgramWriteProgram"));
                           return writesnd::existing();
                       }});
    if (model == 11) {
        openers.push_back({"Write Combo", [] {
                               ComboEditBuffer::Load(Bytes(64, '\x01') + "A COMBO         ");
                               WriteCmb::Open();
                               return WriteCmb::existing();
                           }});
        openers.push_back({"combo rename", [main] {
                               renEV::get()->Set_Rename("CB", "COMBO", main);
                               return renEV::existing();
                           }});
    }
    openers.push_back(menuItem("meuReceiveALL", [] { return M_REC::existing(); }));
    openers.push_back(menuItem("mueTransmitALL", [] { return M_TRN::existing(); }));

    for (const Opener& o : openers) {
        QWidget* opened = o.open();
        ASSERT_TRUE(opened) << o.name;
        EXPECT_TRUE(opened->isVisible()) << o.name;
        CheckAll(o.name, opened);
    }
    // Where each of these is centred on the main screen, it stays centred.
    for (QWidget* w : {static_cast<QWidget*>(M_REC::existing()), static_cast<QWidget*>(M_TRN::existing()),
                       static_cast<QWidget*>(About::existing()), static_cast<QWidget*>(writesnd::existing())})
        ExpectCentred(w);

    // The model choice, shown modally at the first start.
    ModalAnswer::Next([this](QWidget* w) {
        CheckAll("model choice", w);
        ModalAnswer::Click(w, model_ == 11 ? "Zodo Vavi" : "Rovovez Desktop");
    });
    model_ = model;
    SelectRVZ::get()->exec();

    // The windows of the edition were all there.
    for (const char* title : {"Global Settings", "MIDI Setup", "Preferences", "Receive", "Transmit"})
        EXPECT_TRUE(seen_.count(title)) << title;
}

INSTANTIATE_TEST_SUITE_P(BothEditions, WindowPlacement, ::testing::Values(10, 11),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 11 ? std::string("DadiRazazev") : std::string("Rovovez");
                         });
