// PRGS: the program edit window of one voice, and the list of them (ModPop::PrgWin).
#pragma once
#include <QLabel>
#include <QMainWindow>
#include <array>
#include <string>

#include "core/display_registry.h"
#include "sysex/program_display.h"

class Paramflow;

class PRGS : public QMainWindow, public ProgramDisplay::Voice
{
    Q_OBJECT
public:
    explicit PRGS(QWidget* parent = nullptr);

    int cc_x = 0;                 // the voice whose edit buffers the window shows
    Paramflow* PRKC = nullptr;    // its flow panel
    QLabel* SlotLabel = nullptr;  // top bar: slot ("A001")
    QLabel* NameLabel = nullptr;  // top bar: program name

    // Redraws the whole window from the edit buffers of its voice.
    void Disp_Sound() override;
    // A non-empty label becomes the slot label, a non-empty name the voice's program name.
    void SetName(const std::string& label, const std::string& name) override;

    // The window's place in ModPop::PrgWin.
    int ShownVoice() const override;
    void ShowStep(int step) override;
    void ShowParameter(int n, int value) override;
    void ShowVoiceProgram(int voice, const Bytes& name) override;

private:
    DisplayLink<ProgramDisplay::Voice> display_;
};

namespace ModPop {
inline std::array<PRGS*, 4> PrgWin{};  // created at start-up, one per voice
}
