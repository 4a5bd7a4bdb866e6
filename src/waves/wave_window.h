// WavTab: the "Wave Shape" window (wave list, user-wave label).
#pragma once
#include <QLabel>
#include <QWidget>

#include "controls/listbox.h"
#include "core/display_registry.h"
#include "sysex/program_display.h"

class WavTab : public QWidget, public ProgramDisplay::Waves
{
    Q_OBJECT
public:
    static WavTab* get();
    static WavTab* existing();

    Listbox* PFGrid = nullptr;  // one row per wave number 0-127, column 1 the wave's name
    QLabel* UserW = nullptr;    // name of the user wave in use, "---" for a ROM wave

    // The user-wave label: the user wave's name, "---" for a ROM wave.
    void ShowWaveName(int waveNumber) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    WavTab();
    DisplayLink<ProgramDisplay::Waves> display_;
};
