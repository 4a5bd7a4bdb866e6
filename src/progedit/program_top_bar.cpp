// PRKBarCon: the top bar's controls and what its buttons do.
#include "progedit/program_top_bar.h"

#include <QPainter>

#include "controls/control_drawing.h"
#include "progedit/program_window.h"
#include "progedit/program_window_links.h"
#include "sequencer/sequencer_run_control.h"
#include "skin/system_font.h"
#include "sysex/sequencer_steps.h"

namespace {
struct ButtonPlace {
    const char* caption;
    int left, top;
};
constexpr ButtonPlace kButtons[] = {{"Initial", 265, -25}, {"Copy", 329, -25}, {"Paste", 393, -25},
                                    {"Receive", 479, 8},   {"Send", 543, 8},   {"Write", 607, 8}};
}  // namespace

void BarButtonLook(ButtonClass* button, const std::string& caption)
{
    button->bCaption = caption;
    button->FontSize = 10;
    button->Bold = false;
    button->NotCentered = false;
    button->TextColor = Qt::white;
    button->RC = 50;
    button->GC = 100;
    button->BC = 150;
    button->ButtonType = 0;
}

SeqResButton::SeqResButton(QWidget* parent) : CanvasControl(parent) {}

bool SeqResButton::Event_MouseDown(int, int)
{
    Down = true;
    repaint();
    RUV_Midi_Module::SEQ_COM_reset();
    return true;
}

void SeqResButton::Event_MouseUp(int, int)
{
    Down = false;
    update();
}

void SeqResButton::Event_Paint(QPainter& g)
{
    g.drawImage(0, 0, ControlDraw::Skin(Down ? "Seq_ResDn_But.png" : "Seq_Res_But.png"));
}

PRKBarCon::PRKBarCon(QWidget* parent) : QWidget(parent)
{
    resize(811, 33);
    setFocusPolicy(Qt::NoFocus);

    CurSndT = new LabelNClass(this);
    CurSndT->setGeometry(57, 4, 184, 25);
    CurSndT->TextColor = QColor(0, 255, 255);
    CurSndT->BackColor = QColor(0, 0, 0);
    CurSndT->Bold = true;
    CurSndT->FontSize = 16;
    CurSndT->HasBorder = false;
    CurSndT->Centered = false;
    CurSndT->setCaption("");
    connect(CurSndT, &LabelNClass::Click, this, [this](int) { CurSndT_Click(); });

    CurSndN = new QLabel("A:000", this);
    CurSndN->setGeometry(7, 7, 44, 20);
    CurSndN->setFont(SystemFont::At(CurSndN, 12, true));
    CurSndN->setStyleSheet("color: rgb(128, 255, 255); background: transparent;");
    CurSndN->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    for (int i = 0; i < 6; ++i) {
        auto* b = new ButtonClass(this);
        b->Index = i;
        b->setGeometry(kButtons[i].left, kButtons[i].top, 60, 17);
        BarButtonLook(b, kButtons[i].caption);
        connect(b, &ButtonClass::Click, this, [this](int index) { ButC_Click(index); });
        ButC[static_cast<std::size_t>(i)] = b;
    }

    SeqRes = new SeqResButton(this);
    SeqRes->setGeometry(732, 10, 17, 14);
    SeqRes->setToolTip("Seq Reset");

    SeqOnOFFClass1 = new SeqOnOFFClass(this);
    SeqOnOFFClass1->setGeometry(684, 10, 47, 14);
    SeqOnOFFClass1->setToolTip("Seq On/Off = letter Q");

    Stat = new LabelClass(this);
    Stat->setGeometry(253, 8, 195, 17);
    Stat->BackColor = QColor(0, 0, 47);
    Stat->ForeColor = QColor(185, 193, 253);
    Stat->FontSize = 11;
    Stat->setCaption("");
}

void PRKBarCon::CurSndT_Click()
{
    // The name label renames the program of the window's voice.
    if (auto* window = qobject_cast<PRGS*>(this->window())) window->RenameProgram();
}

void PRKBarCon::ButC_Click(int index)
{
    // The buttons are the window's own commands, on the window's voice.
    auto* window = qobject_cast<PRGS*>(this->window());
    if (!window) return;
    switch (index) {
        case 0:
            window->RunCommand("EditInit");
            break;
        case 1:
            window->RunCommand("EditCopy");
            break;
        case 2:
            window->RunCommand("EditPaste");
            break;
        case 3:
            window->ReceiveProgram();
            break;
        case 4:
            window->SendProgram();
            break;
        case 5:
            if (ProgramWindowLinks::Installed().ShowWriteProgram) {
                window->RunCommand("EditWrite");
            } else {
                Stat->setCaption("Write: not available");
            }
            break;
        default:
            break;
    }
}
