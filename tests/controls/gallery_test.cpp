// Gallery: every control with the generated skin and the real tables, side by side
// in one picture. Set RV_GALLERY_PNG to a file name to keep the picture.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <set>
#include <vector>

#include "control_test_support.h"
#include "controls/arrow_button.h"
#include "controls/caption_labels.h"
#include "controls/combo_grid.h"
#include "controls/envelope_graph.h"
#include "controls/global_parameter_control.h"
#include "controls/group_panel.h"
#include "controls/horizontal_slider.h"
#include "controls/key_zone_editor.h"
#include "controls/led_check_boxes.h"
#include "controls/painted_list_box.h"
#include "controls/push_buttons.h"
#include "controls/sequencer_parameter_control.h"
#include "controls/velocity_zone_editor.h"
#include "controls/wheel_control.h"
#include "core/global_state.h"
#include "params/param_tables.h"
#include "skin/knob_frames.h"
#include "skin/skin_pictures.h"

using namespace ControlTest;

namespace {
struct Placed {
    QWidget* widget;
    const char* name;
};

template <class T>
T* Put(QWidget* parent, std::vector<Placed>& all, const char* name, int x, int y, int w, int h)
{
    auto* c = new T(parent);
    c->setGeometry(x, y, w, h);
    all.push_back({c, name});
    return c;
}
}  // namespace

TEST(Gallery, EveryControlDrawsWithTheGeneratedSkin)
{
    ResetEditor();
    SkinPictures::ClearCache();
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
    Knob_module::LoadKnob();
    Q_Declar::PRG_PAR[0][26] = 20;
    Q_Declar::PRG_PAR[0][27] = 70;
    Q_Declar::PRG_PAR[0][28] = 90;
    Q_Declar::PRG_PAR[0][29] = 50;

    QWidget window;
    window.resize(1260, 900);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(0x1E376D));
    window.setPalette(pal);
    std::vector<Placed> all;

    // Sequencer window: a group panel holding its controls.
    auto* panel = Put<MoonPanelClass>(&window, all, "group panel", 6, 7, 819, 148);
    panel->Caption = "Sequence 1";
    panel->CapLeft = 10;
    panel->CapTop = 20;
    auto* dest = Put<Parameter_SEQ>(panel, all, "destination box", 12, 45, 97, 18);
    dest->Index = 56;
    dest->CntType = Parameter_SEQ::MenuBox;
    dest->ValueLabWidth = 97;
    auto* tempo = Put<Parameter_SEQ>(panel, all, "tempo knob", 704, 50, 86, 64);
    tempo->Index = 66;
    tempo->CntType = Parameter_SEQ::KnobType;
    tempo->ValueLabWidth = 50;
    auto* divide = Put<Parameter_SEQ>(panel, all, "clock divide", 585, 80, 107, 32);
    divide->Index = 67;
    divide->CntType = Parameter_SEQ::MenuBox;
    divide->ValueLabWidth = 100;

    // The other faces of the sequencer control.
    struct Face {
        int type, x, y, w, h, labelWidth;
    } faces[] = {
        {Parameter_SEQ::LedSwitch, 840, 10, 30, 20, 0},     {Parameter_SEQ::LedSwitchCentred, 880, 10, 40, 20, 0},
        {Parameter_SEQ::HSliderType, 930, 10, 200, 36, 40}, {Parameter_SEQ::VSliderType, 1150, 10, 50, 180, 40},
        {Parameter_SEQ::GradientBox, 840, 60, 60, 18, 60},  {Parameter_SEQ::DisplayLabel, 910, 60, 80, 18, 80}};
    std::vector<Parameter_SEQ*> others;
    for (const auto& f : faces) {
        auto* c = Put<Parameter_SEQ>(&window, all, "sequencer face", f.x, f.y, f.w, f.h);
        c->Index = 20;
        c->CntType = f.type;
        c->ValueLabWidth = f.labelWidth;
        others.push_back(c);
    }

    // Global Settings window controls.
    auto* g0 = Put<ParameterCLass>(&window, all, "global slider", 10, 170, 300, 18);
    g0->Index = 0;
    g0->CntType = ParameterCLass::HSliderLook;
    g0->ValueLabWidth = 36;
    auto* g4 = Put<ParameterCLass>(&window, all, "global tempo slider", 10, 196, 300, 18);
    g4->Index = 4;
    g4->CntType = ParameterCLass::HSliderLook;
    g4->ValueLabWidth = 72;
    auto* g2 = Put<ParameterCLass>(&window, all, "global vertical slider", 320, 170, 39, 179);
    g2->Index = 2;
    g2->CntType = ParameterCLass::VSliderLook;
    g2->ValueLabWidth = 36;

    // Labels.
    auto* plate = Put<LabelNClass>(&window, all, "name plate", 380, 170, 184, 25);
    plate->Bold = true;
    plate->setCaption("Init Program");
    auto* spc = Put<LabelValueClass>(&window, all, "value label", 380, 205, 100, 18);
    spc->Centered = true;
    spc->setCaption("127");
    auto* sd = Put<LabelValueClass>(&window, all, "bordered value label", 490, 205, 119, 18);
    sd->HasBorder = true;
    sd->BackColor = QColor(0x303030);
    sd->ForeColor = QColor(0xE4B147);
    sd->setCaption("Voice 2");
    auto* stat = Put<LabelClass>(&window, all, "status label", 380, 232, 195, 17);
    stat->ForeColor = QColor(0xB9C1FD);
    stat->BackColor = QColor(0x00002F);
    stat->setCaption("Program sent");

    // Sliders, wheels, buttons, LEDs.
    auto* hs = Put<HSlider>(&window, all, "horizontal slider", 380, 260, 184, 20);
    hs->setMin(0);
    hs->setMax(4);
    hs->setValue(2);
    auto* mod = Put<ParameterP>(&window, all, "modulation wheel", 620, 170, 19, 90);
    mod->CntType = ParameterP::ModWheel;
    mod->Max = 127;
    auto* pitch = Put<ParameterP>(&window, all, "pitch wheel", 650, 170, 18, 90);
    pitch->CntType = ParameterP::PitchWheel;
    pitch->Max = 127;
    auto* reset = Put<ButtonClass>(&window, all, "push button", 690, 170, 80, 17);
    auto* edit = Put<ButtonClass>(&window, all, "wide push button", 690, 195, 126, 20);
    auto* held = Put<ButtonClass>(&window, all, "held push button", 690, 225, 80, 17);
    for (ButtonClass* b : {reset, edit, held}) {
        b->RC = 50;
        b->GC = 100;
        b->BC = 150;
    }
    reset->setCaption("RESET");
    edit->FontSize = 12;
    edit->Bold = true;
    edit->setCaption("EDIT PROGRAM");
    held->setCaption("Copy");
    held->mDown = true;
    Put<ButtonArr>(&window, all, "picture button", 690, 250, 28, 14);
    auto* barr1 = Put<ButtonArr>(&window, all, "picture button (1)", 725, 250, 28, 14);
    barr1->SetValue(1);
    auto* toLib = Put<ArrowButton>(&window, all, "arrow button", 830, 200, 34, 140);
    toLib->Facing = 1;
    auto* toBank = Put<ArrowButton>(&window, all, "arrow button (left)", 870, 200, 34, 140);
    toBank->Facing = 0;
    auto* ledOn = Put<LedCheckClass>(&window, all, "LED", 920, 200, 136, 13);
    ledOn->SetValue(true);
    Put<LedCheckClass>(&window, all, "LED (off)", 920, 218, 136, 13);
    auto* audition = Put<LedCheckClassLb>(&window, all, "LED with caption", 920, 240, 116, 16);
    audition->Caption = "Auto Audition";
    audition->tSize = 10;

    // Combo editor controls.
    auto* grid = Put<GridClass>(&window, all, "combo grid", 10, 360, 790, 80);
    grid->Rows = 4;
    grid->Cols = 33;
    grid->BackSelColor = QColor(0x6B6B6B);
    const int widths[] = {16, 16, 28, 126, 0,  28, 0,  42, 0,  56, 0,  26, 0,  26, 0,  60, 0,
                          68, 0,  84, 0,   30, 0,  26, 0,  38, 0,  38, 0,  37, 0,  37, 0};
    for (int c = 0; c < 33; ++c) grid->ColWidth[static_cast<std::size_t>(c)] = widths[c];
    for (int r = 0; r < 4; ++r) {
        auto& row = grid->Cell[static_cast<std::size_t>(r)];
        row[0] = std::to_string(r + 1) + ".";
        row[1] = "A";
        row[2] = std::to_string(r * 17);
        row[3] = "Program " + std::to_string(r + 1);
        for (int c = 5; c < 33; c += 2) row[static_cast<std::size_t>(c)] = std::to_string(c * 3 + r);
    }
    grid->Initialize();
    auto* keys = Put<KeyZoneClass>(&window, all, "key zone editor", 10, 450, 600, 100);
    keys->Open();
    keys->SetValueR(0, 59);
    keys->SetValueL(1, 60);
    keys->SetValueL(2, 36);
    keys->SetValueR(2, 96);
    keys->SetValueL(3, 64);
    keys->SetValueR(3, 64);
    auto* vel = Put<VelZoneClass>(&window, all, "velocity zone editor", 640, 450, 100, 169);
    vel->Open();
    vel->SetValueT(0, 63);
    vel->SetValueB(1, 64);
    vel->SetValueB(2, 30);
    vel->SetValueT(2, 100);

    // Lists.
    auto* list = Put<List_BoxClass>(&window, all, "painted list box", 10, 640, 260, 150);
    list->SetColumnCount(2);
    list->setColumnWidth(0, 36);
    list->setColumnWidth(1, 200);
    for (int i = 0; i < 5; ++i) {
        list->AddRow(std::to_string(i));
        list->SetCell(i, 1, "Program " + std::to_string(i));
    }
    list->SetListIndex(2);

    // Envelope graph (shown the way the flow panel shows it).
    EnvFlowClass env;
    env.TypeX = 0;
    env.InitializeE(200, 58);
    env.SetEnvSnd(26);
    auto* envView = Put<QLabel>(&window, all, "envelope graph", 300, 640, 200, 58);
    envView->setPixmap(QPixmap::fromImage(env.SLF));

    window.show();
    for (auto* c : {dest, tempo, divide}) c->Open();
    dest->SetValue(10);
    tempo->SetValue(140);
    divide->SetValue(5);
    for (auto* c : others) {
        c->Open();
        c->SetValue(1);
    }
    g0->SetValue(64);
    g4->SetValue(120);
    g2->SetValue(50);

    QImage shot(window.size(), QImage::Format_ARGB32);
    shot.fill(Qt::black);
    window.render(&shot);
    if (const QByteArray path = qgetenv("RV_GALLERY_PNG"); !path.isEmpty()) shot.save(QString::fromLocal8Bit(path));

    // Every control drew something of its own: more than one colour in its area.
    for (const auto& p : all) {
        const QRect r(p.widget->mapTo(&window, QPoint(0, 0)), p.widget->size());
        std::set<QRgb> colours;
        for (int y = r.top(); y <= r.bottom() && colours.size() < 2; ++y)
            for (int x = r.left(); x <= r.right() && colours.size() < 2; ++x) colours.insert(shot.pixel(x, y));
        EXPECT_GE(colours.size(), 2u) << p.name;
    }
}
