// VPiano: the "V-Piano" window: an on-screen piano with pitch and modulation wheels.
#pragma once
#include <QLabel>
#include <QSlider>
#include <QWidget>
#include <array>

#include "controls/canvas_control.h"
#include "controls/wheel_control.h"
#include "keyboard/grand_piano.h"

class VPiano : public QWidget
{
    Q_OBJECT
public:
    // The single instance, made visible on first use; closing it only hides it.
    static VPiano* get();
    static VPiano* existing();
    ~VPiano() override;

    // Lights or releases the key of a note sounding from elsewhere (typed keys, MIDI input); sends nothing.
    void NoteON(int note);
    void NoteOFF(int note);
    // Note On on the play channel, for notes up to 127.
    void FirePiano(int note, int velocity);
    // Lays the controls out for the window's width.
    void ResizeMe();
    // Sends the Note Off of every note the piano itself is sounding.
    void ReleasePlayedNotes();

    GrandPiano_Class* GrandP = nullptr;
    ParameterP* ModC11 = nullptr;
    ParameterP* WheelC11 = nullptr;
    QLabel* MIDIbox = nullptr;
    QLabel* LabVol = nullptr;
    CanvasControl* CTrans = nullptr;
    QLabel* LabOct = nullptr;
    QSlider* Slid = nullptr;
    QLabel* Stat = nullptr;

    int Transp = 0;  // note of the leftmost key, a multiple of 12 (0-72)
    int Adj = 0;     // what Slid edits: 0 nothing, 1 channel, 2 velocity, 3 octave

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    VPiano();
    void Event_Open();
    void RefreshLabels();
    void GrandP_Key_ON(int key);
    void GrandP_Key_OFF(int key);
    void PointSlider(int adj);
    void Slid_ValueChanged(int value);
    void ShowStatus(const QString& text);

    // The note and channel each piano key started, -1 while it sounds nothing of the piano's own.
    struct Played {
        int note = -1;
        int channel = 0;
    };
    std::array<Played, GrandPiano_Class::kKeys> played_{};
};
