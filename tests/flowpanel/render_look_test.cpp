// Renders the flow panel with a known program to PNG files for a look by eye (RV_RENDER_DIR).
#include <QDir>

#include "flowpanel/flow_fixture.h"

namespace {

class RenderLook : public FlowTest::Base
{
};

TEST_F(RenderLook, PanelAtFullAndHalfSize)
{
    const QByteArray dir = qgetenv("RV_RENDER_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set RV_RENDER_DIR to write the pictures";
    FlowTest::LoadWaveThumbnails();
    FlowTest::FillVoice(0, 3);
    Paramflow panel;
    for (int k = 1; k <= 3; ++k) panel.EnvC[k]->SetEnvSnd(k == 1 ? 18 : (k == 2 ? 26 : 50));
    panel.set_AllValues(0);
    for (int s = 0; s < 64; ++s) panel.SetSlider(0, s);
    for (int width : {1647, 823, 411}) {
        panel.ScaleDown(width);
        const QImage shot = panel.grab().toImage();
        EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString("panel_%1.png").arg(width))));
        // The top-left quarter enlarged, to read the small texts.
        const QImage corner = shot.copy(0, 0, shot.width() / 2, shot.height() / 2);
        EXPECT_TRUE(corner.scaled(corner.size() * (1647 / width), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .save(QDir(QString::fromLocal8Bit(dir)).filePath(QString("corner_%1.png").arg(width))));
    }
}

}  // namespace
