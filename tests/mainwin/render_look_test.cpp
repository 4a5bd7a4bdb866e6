// Renders the main window of both editions in every view to PNG files for a look by eye: set
// RV_RENDER_DIR (run under xvfb-run for the real look).
#include <QDir>

#include "combos/combo_banks_panel.h"
#include "mainwin/main_window_fixture.h"
#include "sysex/program_display.h"

namespace {

class RenderLook : public MainTest::Base
{
};

TEST_F(RenderLook, MainWindowInBothEditionsAndEveryView)
{
    const QByteArray dir = qgetenv("RV_RENDER_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set RV_RENDER_DIR to write the pictures";
    const QDir out(QString::fromLocal8Bit(dir));
    for (const int model : {10, 11}) {
        Open(model);
        w->PRGX->SelectPrg(1, 4);
        w->resize(w->width(), 720);
        const std::vector<int> views = model == 11 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0};
        for (const int view : views) {
            w->Switch_Mode(view);
            QApplication::processEvents();
            const QImage shot = w->grab().toImage();
            EXPECT_TRUE(shot.save(out.filePath(QString("main_%1_view%2.png").arg(model).arg(view))));
        }
        delete QMQ::existing();
    }
}

}  // namespace
