// PRGS: the program edit window: top bar labels and the flow panel it redraws.
#include "progedit/program_window.h"

#include <QVBoxLayout>

#include "core/global_state.h"
#include "core/test_reset.h"
#include "flowpanel/flow_panel.h"
#include "sysex/key_entry.h"
#include "sysex/sequencer_steps.h"

PRGS::PRGS(QWidget* parent) : QMainWindow(parent)
{
    // The program edit windows join the tests' reset with the first of them.
    static const bool joined = TestReset::Join(TestReset::Phase::Windows, [] {
        for (PRGS*& window : ModPop::PrgWin) {
            delete window;
            window = nullptr;
        }
    });
    (void)joined;
    setWindowTitle("Program Edit");
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    SlotLabel = new QLabel(central);
    NameLabel = new QLabel(central);
    PRKC = new Paramflow(central);
    layout->addWidget(SlotLabel);
    layout->addWidget(NameLabel);
    layout->addWidget(PRKC, 1);
    setCentralWidget(central);
    // Letter keys the flow panel does not take play the synthesizer.
    KeyPianoEntry::PlayKeysOf(this);
    display_.Attach(this);
}

int PRGS::ShownVoice() const
{
    for (int v = 0; v < 4; ++v)
        if (ModPop::PrgWin[v] == this) return v;
    return -1;
}

void PRGS::ShowStep(int step)
{
    PRKC->SetSlider(ShownVoice(), step);
    PRKC->refresh_SEQ(step / 16);
}

void PRGS::ShowParameter(int n, int value)
{
    PRKC->ShowParameter(n, value);
}

void PRGS::ShowVoiceProgram(int voice, const Bytes& name)
{
    cc_x = voice;
    PRKC->EnvVoice = voice;
    Disp_Sound();
    SetName("", name);
}

void PRGS::Disp_Sound()
{
    if (cc_x < 0 || cc_x > 3) return;
    for (int n = 0; n < 128; ++n) PRKC->SetValue(n, Q_Declar::PRG_PAR[cc_x][n]);
    for (int s = 0; s < 64; ++s) PRKC->SetSlider(cc_x, s);
    PRKC->EnvVoice = cc_x;
    for (int k = 1; k <= 3; ++k) PRKC->refresh_ENV(200 + k);
    NameLabel->setText(QString::fromLatin1(Q_Declar::SoundName[cc_x].data(), Q_Declar::SoundName[cc_x].size()));
    RUV_Seq_Module::SetClockRes(cc_x);
}

void PRGS::SetName(const std::string& label, const std::string& name)
{
    if (!label.empty()) SlotLabel->setText(QString::fromLatin1(label.data(), label.size()));
    if (!name.empty()) {
        if (cc_x >= 0 && cc_x < 4) Q_Declar::SoundName[cc_x] = name;
        NameLabel->setText(QString::fromLatin1(name.data(), name.size()));
    }
}
