// PRKBarCon: the top bar of a program edit window: slot label, program name, status label,
// Receive, Send and Write, and the sequencer's run/stop control and reset button.
#pragma once
#include <QLabel>
#include <QWidget>
#include <array>

#include "controls/caption_labels.h"
#include "controls/push_buttons.h"

class SeqOnOFFClass;

// The sequencer reset button: a picture that shows its pressed face while held, and sends
// the reset on the press.
class SeqResButton : public CanvasControl
{
    Q_OBJECT
public:
    explicit SeqResButton(QWidget* parent = nullptr);
    bool Down = false;

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(QPainter& g) override;
};

// Gives a drawn button of the bar its look: caption, small white text on the bar's blue face.
void BarButtonLook(ButtonClass* button, const std::string& caption);

// The bar keeps no state of its own: its buttons run the commands of the program edit window
// it belongs to, on that window's voice. Buttons 0-2 (Initial, Copy, Paste) stand above the
// bar's top edge, out of view; the status label takes their place.
class PRKBarCon : public QWidget
{
    Q_OBJECT
public:
    explicit PRKBarCon(QWidget* parent = nullptr);

    LabelNClass* CurSndT = nullptr;  // program name; a click renames the current program
    QLabel* CurSndN = nullptr;       // slot label, "A:000" until a program name arrives
    std::array<ButtonClass*, 6> ButC{};
    SeqResButton* SeqRes = nullptr;
    SeqOnOFFClass* SeqOnOFFClass1 = nullptr;
    LabelClass* Stat = nullptr;  // the flow panel's last status text

    void CurSndT_Click();
    void ButC_Click(int index);
};
