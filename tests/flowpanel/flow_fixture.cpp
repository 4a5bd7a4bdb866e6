// Flow-panel test set-up and input helpers.
#include "flowpanel/flow_fixture.h"

#include <QMenu>
#include <cstdio>

#include "files/wave_files.h"
#include "params/param_tables.h"
#include "skin/additions_module.h"
#include "skin/flow_graphics.h"
#include "skin/knob_frames.h"
#include "skin/section_menu.h"
#include "support/ui/modal_answer.h"
#include "sysex/wave_thumbnails.h"

namespace FlowTest {

void BuildStartupTables()
{
    static bool built = false;
    if (built) return;
    built = true;
    Q_Declar::ROVOVEZ_TYPE = 10;
    Q_Declar::RUVKEY = 1;
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
    Flow_Graf_Module::MakeFlow();
    Flow_Graf_Module::MakeSeqBack();
    Additions_Module::LoadKnobFilmImage();
    Knob_module::LoadAllControlSupport();
}

void LoadWaveThumbnails()
{
    RUV_FileL_Module::PreLoadRomWaves();
    RUV_Wave_Module::LittleWavesAll();
}

void FillVoice(int voice, int seed)
{
    for (int n = 0; n < 128; ++n) {
        const int lo = Q_Declar::SP_Min[n], hi = Q_Declar::SP_Max[n];
        const int span = hi - lo + 1;
        Q_Declar::PRG_PAR[voice][n] = span > 0 ? lo + (n * 7 + seed * 13) % span : lo;
    }
    for (int s = 0; s < 64; ++s) Q_Declar::SEQ_PAR[voice][s] = (s * 9 + seed) % 101;
    Q_Declar::SEQ_PAR[voice][5] = 101;
    Q_Declar::SEQ_PAR[voice][6] = 102;
}

namespace {
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}  // namespace

void Press(QWidget* w, QPoint at, Qt::MouseButton button)
{
    SendMouse(w, QEvent::MouseButtonPress, at, button, button);
}

void DragTo(QWidget* w, QPoint at, Qt::MouseButton button)
{
    SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, button);
}

void Release(QWidget* w, QPoint at, Qt::MouseButton button)
{
    SendMouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void MoveTo(QWidget* w, QPoint at)
{
    SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

void Wheel(QWidget* w, QPoint at, bool towardUser)
{
    // The framework counts a notch away from the user as positive.
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, towardUser ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void Key(QWidget* w, int qtKey, const QString& text, Qt::KeyboardModifiers mods)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(w, &press);
}

void ChooseInMenu(std::vector<QString> path, QStringList* shown)
{
    ModalAnswer::Next([path, shown](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        ASSERT_NE(menu, nullptr) << "a pop-up menu was expected";
        if (shown)
            for (QAction* a : menu->actions()) shown->push_back(a->text());
        auto press = [menu](int key) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(menu, &e);
        };
        if (path.empty()) {
            press(Qt::Key_Escape);
            return;
        }
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (!item && a->text() == path.front()) item = a;
        ASSERT_NE(item, nullptr) << path.front().toStdString();
        menu->setActiveAction(item);
        if (path.size() == 1) {
            press(Qt::Key_Return);
            return;
        }
        ChooseInMenu(std::vector<QString>(path.begin() + 1, path.end()));
        press(Qt::Key_Right);
    });
}

QPoint Centre(const Paramflow& panel, int slot)
{
    const double s = panel.ScaleD;
    return QPoint(static_cast<int>((panel.LeftX[slot] + panel.WidthX[slot] / 2.0) * s),
                  static_cast<int>((panel.TopX[slot] + panel.HeightX[slot] / 2.0) * s));
}

std::vector<std::string> HexOf(const std::vector<Bytes>& messages)
{
    std::vector<std::string> out;
    for (const Bytes& m : messages) out.push_back(Hex(m));
    return out;
}

std::string ParameterChange(int n, int v)
{
    char text[64];
    std::snprintf(text, sizeof text, "F0 01 20 01 01 %02X %02X %02X F7", n, v & 0x0F, v >> 4);
    return text;
}

void Base::SetUp()
{
    Q_Declar::ResetAll();
    Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
    Q_Declar::ROVOVEZ_TYPE = 10;
    Pref_Module::Pref_Control[0] = 1;
    Pref_Module::Pref_Control[1] = 0;
    Flow_Graf_Module::Win_Flash = 0;
}

void Base::TearDown()
{
    Flow_Graf_Module::Win_Flash = 0;
}

}  // namespace FlowTest
