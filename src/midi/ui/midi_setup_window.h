// MIDI_IO: the "MIDI Setup" window (ports, filters, play options, connection status).
#pragma once
#include <RtMidi.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "controls/listbox.h"
#include "core/display_registry.h"
#include "midi/midi_setup_reach.h"

class MIDI_IO : public QWidget, public MidiSetupReach::View
{
    Q_OBJECT
public:
    // The single instance, created hidden on first use.
    static MIDI_IO* get();
    static MIDI_IO* existing();

    // Status line
    QLabel* Stat = nullptr;
    QTabBar* TabPanel1 = nullptr;
    // "MIDI PORT CONNECTIONS"
    Listbox* cbi = nullptr;
    std::array<Listbox*, 1> Cbo{};
    QComboBox* MidiBox = nullptr;
    QLabel* LabVol = nullptr;
    QSlider* SliderVol = nullptr;
    std::array<QLabel*, 9> Captions{};  // members 0, 5, 6, 7, 8
    std::array<QLabel*, 2> CaptionsM{};
    // "MIDI IN CONTROLLER"
    Listbox* cbk = nullptr;
    QCheckBox* MCEnable = nullptr;
    QCheckBox *MCChkNotes = nullptr, *MCChkCC = nullptr, *MCChkPRG = nullptr, *MCChkSysex = nullptr,
              *MCChkClk = nullptr;
    // "VIRTUAL MIDI PORTS"
    QCheckBox *VChkNotes = nullptr, *VChkCC = nullptr, *VChkPrg = nullptr, *VChkSysex = nullptr, *VChkClk = nullptr,
              *VChkUpdate = nullptr;
    QCheckBox *VOChkMI = nullptr, *VOChkNotes = nullptr, *VOChkCC = nullptr, *VOChkSysex = nullptr, *VOChkClk = nullptr;
    // Outside the tabs
    QCheckBox* CheckMS = nullptr;
    QPushButton* Welcl = nullptr;
    // The transport's timers this window hosts.
    QTimer* PArMIDITimer = nullptr;
    QTimer* TimerNote = nullptr;
    QTimer* WinMidiTimer = nullptr;

    // Empties and refills the three port lists and selects the stored ports.
    void DisplayDevices();
    // Opens the controller port on input row n, or closes it.
    void SetMidiControlPort(int n);
    // What the window does each time it becomes the active window.
    void Event_Activate();
    // The note under "Midi System:": the one of the MIDI system in use, or why there is none.
    void ShowMidiSystem();
    // What the window says of a MIDI system: the status line's first text (on a system with
    // virtual ports) and the note under "Midi System:".
    struct SystemNotes {
        std::string status, caption;
    };
    static SystemNotes NotesOn(RtMidi::Api api);
    // Selects tab 0-2 (as a click on it does).
    void SelectTab(int index);
    // The status label.
    void ShowStatus(const std::string& text) override;
    // The port lists changed under the window (the port watch relisted them): an open window
    // shows them anew.
    void PortsChanged() override;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    MIDI_IO();
    void Event_Open();
    void BuildControls();
    void ApplyTabVisibility();
    void cbi_Change();
    void Cbo_Change(int index);
    void cbk_Change();
    void MCEnable_Action();
    // A click on a row whose port is not open on it (it went away and came back, say) opens it,
    // although the selection did not change.
    void RowClicked(Listbox* list, int row);

    std::array<std::vector<QWidget*>, 3> pages_;
    std::vector<QWidget*> hiddenByLayer_;
    DisplayLink<MidiSetupReach::View> display_;
};

namespace Midi_Module {
// Shows the MIDI Setup window.
void Show_Midi_Setup();
}  // namespace Midi_Module
