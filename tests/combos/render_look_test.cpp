// The combo editor and the combo banks panel drawn with a combo, saved as pictures (to
// RV_SHOT_DIR when set, to look at) and checked for where the marker and LEDs stand.
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "combo_fixture.h"
#include "sysex/combo_module.h"
#include "sysex/packing.h"
#include "sysex/sysex_messages.h"

namespace {

class ComboLookTest : public ComboTest
{
protected:
    QImage Save(QWidget* w, const std::string& name)
    {
        w->show();
        QApplication::processEvents();
        const QImage shot = w->grab().toImage();
        const QByteArray shots = qgetenv("RV_SHOT_DIR");
        shot.save(
            QString::fromStdString((shots.isEmpty() ? temp.path().toStdString() : shots.toStdString()) + "/" + name));
        return shot;
    }
    QTemporaryDir temp;
};

TEST_F(ComboLookTest, ComboEditorAndBanksWithAReceivedCombo)
{
    Bytes data(80, '\0');
    for (int v = 0; v < 4; ++v) {
        const char row[16] = {1,
                              static_cast<char>(v * 5),
                              static_cast<char>(v % 4),
                              0,
                              static_cast<char>(v + 1),
                              0,
                              120,
                              4,
                              0,
                              36,
                              50,
                              90,
                              static_cast<char>(v * 24),
                              static_cast<char>(v * 24 + 30),
                              1,
                              127};
        data.replace(v * 16, 16, Bytes(row, 16));
    }
    data.replace(64, 16, "Layered Split   ");
    RUV_Combo_Module::Combi_Dump(RUV_SysexMessage::ComboDumpMessage(0, 4, RUV_Zip::PackData(data)));
    QElapsedTimer redraw;
    redraw.start();
    while (redraw.elapsed() < 50) QApplication::processEvents();
    editor->CBGrid_Click(1, 25);  // "Key-L" on the parameter rows, voice 2 current
    editor->QSI_MouseDown(1);
    editor->QSI_MouseUp(1);
    const QImage shot = Save(editor.get(), "combo_editor.png");
    ASSERT_EQ(shot.size() / shot.devicePixelRatio(), QSize(828, 362));
    EXPECT_EQ(editor->InsIm->pos(), QPoint(15, 77));
    banks->CmbGrd_CellClick(0, 4, false);
    ASSERT_FALSE(Save(banks.get(), "combo_banks.png").isNull());
}

}  // namespace
