// intr: the splash window, which runs the second half of the start-up on its timer.
#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

class PRGS;

class intr : public QMainWindow
{
    Q_OBJECT
public:
    // The single instance, created (and opened) on first use.
    static intr* get();
    static intr* existing();
    ~intr() override;

    QLabel* Labver = nullptr;       // "Version ..."
    QLabel* StaticText1 = nullptr;  // "POLY", shown with model code 11 only
    QLabel* Label5 = nullptr;       // legend at the bottom
    QTimer* Timer3 = nullptr;       // 100 ms, drives the staged loader
    int g3 = 0;                     // tick counter: 1, 2, 3, then 7

    // What start-up had to tell the user, shown once the main window is up.
    static inline std::vector<std::string> Notices;

    void Event_Open();
    // One tick: 1 default controller map; 2 clock tables, wave shapes, banks,
    // thumbnails; 3 the program edit windows handed to their voices and the main window shown
    // (both made in the time before it), then what the MIDI inputs
    // received since MIDI started is handed on; 7 closes the splash.
    void Timer3_Action();
    static void SetClockDiv();
    static void LittleWavesRR();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    intr();
    static void ReleaseHeldInput();
    // The program edit windows (one; four with model code 11), made once the banks are loaded, in
    // the time before the third tick, which hands each to its voice: until then no voice has a
    // window, and nothing reaches them.
    void MakeProgramWindows();
    QWidget* panel_ = nullptr;
    std::array<QPointer<PRGS>, 4> madeWindows_{};
};
