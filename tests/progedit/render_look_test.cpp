// Renders the program edit window with a known program to PNG files, at full size and
// scaled down, for a look by eye: set RV_RENDER_DIR (run under xvfb-run for the real look).
#include <QDir>

#include "flowpanel/flow_panel.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window_fixture.h"

namespace {

class RenderLook : public ProgramTest::Base
{
};

TEST_F(RenderLook, ProgramEditWindowAtEveryZoomWorthLookingAt)
{
    const QByteArray dir = qgetenv("RV_RENDER_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set RV_RENDER_DIR to write the pictures";
    const QDir out(QString::fromLocal8Bit(dir));
    FlowTest::LoadWaveThumbnails();
    FlowTest::FillVoice(0, 3);
    Q_Declar::SoundName[0] = "GLASS BELLS     ";
    ModPop::SoundShow(0, true, "C017  ", Q_Declar::SoundName[0]);
    win->PRKBar->Stat->setCaption("OSC1 FREQ:  C3");
    for (const char* zoom : {"Resolution100", "Resolution75", "Resolution50", "Resolution25"}) {
        Choose(win, zoom);
        QApplication::processEvents();
        const QImage shot = win->grab().toImage();
        EXPECT_TRUE(shot.save(out.filePath(QString("window_%1.png").arg(zoom))));
        // The top-left quarter of the panel enlarged back to full size, to read small texts.
        const QImage panel = win->PRKC->grab().toImage();
        const QImage corner = panel.copy(0, 0, panel.width() / 2, panel.height() / 2);
        const double up = 1647.0 / panel.width();
        EXPECT_TRUE(corner.scaled(corner.size() * up, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .save(out.filePath(QString("corner_%1.png").arg(zoom))));
    }
}

}  // namespace
