// TransferWindow: what the Receive and Transmit windows share: the kind caption, progress bar,
// status line, delay slider with its millisecond label, Close and Start, the activation that
// presets the delay, and the watch on the synthesizer's ports while a transfer runs.
#pragma once
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/progress_bar.h"
#include "controls/status_text.h"

class TransferWindow : public QDialog
{
    Q_OBJECT
public:
    QLabel* SType = nullptr;  // kind of transfer
    ProgressBar* PBar = nullptr;
    StatusLabel* Stat = nullptr;         // status of the transfer
    QSlider* HScroll1 = nullptr;         // delay, steps of 10 ms
    QLabel* SSPanel1 = nullptr;          // the delay in milliseconds
    QPushButton* PushButton1 = nullptr;  // "Close"
    QPushButton* StartCom = nullptr;     // "Start", pressed by Return

    // The pause between items (the request or transmit period): slider value x 10 + 1 ms. The
    // slider's change handler sets it; tests may shorten it.
    int Period = 10;

    // Stores the slider's value as the delay of the running code, shows it and takes its period.
    void HScroll1_ValueChanged();
    void PushButton1_Action();
    // The notice shown when the synthesizer's port is closed at Start or went away mid-transfer,
    // while it is open.
    QMessageBox* PortNotice() const { return portNotice_; }

    struct Place {
        int x, y, w, h;
    };
    struct Layout {
        QSize size;
        Place type, bar, status, slider, delay, close, start;
        int sliderMin, pageStep;
    };

protected:
    TransferWindow(const char* title, const Layout& layout);

    // Where the slider's value is kept for a transfer code (a TimeIntR*/TimeIntT* delay); null
    // for a code that has none.
    virtual int* DelayOf(int code) const = 0;
    virtual void Event_Activate() = 0;
    // Sets the slider and runs its change handler even when the value stays, so the period
    // always follows the slider.
    void PresetDelay(int value);

    // While on, checks the synthesizer's ports every half second; LinkFailed runs once when
    // messages can no longer pass (the watch is off by then), with the reason as
    // Midi_Module::SynthPortClosed gives it. Turning it on also starts the count of messages to
    // the synthesizer that could not leave (SendsLost).
    void WatchPorts(bool on);
    // The transfer stops, or ends, with parts of it that never passed: why, as a sentence
    // without its full stop (a port gone, messages lost).
    virtual void LinkFailed(const std::string& why) = 0;
    // After each check that found the ports there.
    virtual void PortsPresent() {}
    // Messages to the synthesizer that could not leave since the watch was last turned on; 0
    // while no MIDI back end runs.
    std::uint64_t SendsLost() const;
    // Why messages of that kind ("message", "request") did not all pass since the watch was
    // turned on: a port gone or the server's end, as Midi_Module::SynthPortClosed says it (what
    // could not leave then went nowhere for that reason), else how many could not leave; empty
    // when everything passed. The reason for LinkFailed.
    std::string NotPassedText(const char* what) const;
    // Why messages of that kind did not all pass when `lost` of them were lost (their receipts
    // said so): a port gone or the server's end, as Midi_Module::SynthPortClosed says it, else how
    // many could not leave.
    static std::string LostText(std::uint64_t lost, const char* what);
    // Tells the user, without waiting for the answer, that the transfer stopped because messages
    // did not pass, what it had done (a sentence without its full stop; none when empty) and which
    // parts it left incomplete.
    void TellStopped(const std::string& why, const std::string& what, const std::vector<std::string>& incomplete,
                     const std::string& done = {});
    // Whether messages can pass to and from the synthesizer now. When they cannot, Start says so
    // in the status line and in a notice that offers MIDI Setup, and nothing is sent.
    bool PortsReady();

    // Runs once when the window closes, however it is closed (Close, the close box, Escape, the
    // code); the window is then gone for its openers.
    virtual void Event_Close() = 0;
    // False while the window must stay (an update going out).
    virtual bool MayClose() const { return true; }

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void CloseOnce();
    // The notice of a port problem: its text, OK, and a button that opens MIDI Setup.
    void ShowPortNotice(const std::string& text);
    bool closed_ = false;
    QTimer* portWatch_ = nullptr;
    QPointer<QMessageBox> portNotice_;
    std::uint64_t lostSendsAtWatch_ = 0;
};
