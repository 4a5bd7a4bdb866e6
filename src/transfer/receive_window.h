// M_REC: the "Receive" window that fetches a whole set from the synthesizer, item by item.
#pragma once
#include <optional>

#include "controls/screen_pace.h"
#include "core/display_registry.h"
#include "sysex/receive_chain.h"
#include "sysex/receive_progress.h"
#include "transfer/transfer_window.h"

class M_REC : public TransferWindow, public ReceiveProgress::View
{
    Q_OBJECT
public:
    // The window, created on first use; closing destroys it.
    static M_REC* get();
    ~M_REC() override;
    static M_REC* existing();

    QTimer* TimerREC = nullptr;  // watchdog, 1200 ms after each chained request

    // The pending request, as Dump_Reqest numbers it.
    int FireReq = 0, FireHH = 0, FireLL = 0;

    // Stores the next request and sends it through the output queue once the pause (Period) has
    // passed since the reply arrived; the watchdog is stopped until it goes out.
    void Fire_Req(int type, int first, int second, std::chrono::steady_clock::time_point repliedAt) override;
    // Sends the request at once and starts the watchdog: the first request of a chain, and a
    // hand-over from one chain to the next.
    void AskNow(int type, int first, int second) override;
    // The bar and the status line follow the receive at the screen's pace (ScreenPace): each
    // shows the latest value told, and whatever waits is shown before the window writes its own
    // text and as it closes.
    void SetBar(int value) override;
    void SetStatus(const std::string& text) override;
    void CloseReceive() override;
    // Start: sends the first request of the receive chosen by Q_Declar::Receive_TYPE, or of the
    // one the window was shown for when the code has been reset since. Nothing is busy and
    // nothing is sent for a code that names no receive, or while the synthesizer's ports cannot
    // carry it (the user is told).
    void StartCom_Action();
    // The paced request goes out: the watchdog starts, then the request is sent.
    void Timer1_Action();
    // Asks whether to request again, without waiting for the answer: a reply that comes
    // meanwhile goes on as usual, and OK sends the request again only if the receive still
    // waits for that same reply. A receive that stops takes its open question with it.
    void TimerREC_Action();
    // The watchdog question's answer, while the receive still waits for the reply it asked about:
    // OK asks again for it; Cancel or No stops the receive (Stop).
    void WatchdogAnswered(int answer);
    // The receive stops where it is: nothing more is asked for or taken for part of it (an answer
    // to what it asked last included), and the status line says what was received and what was
    // not ("Stopped: 1 of 128 programs received; B002's name missing"). Start begins anew.
    void Stop();
    bool Asking() const { return question_ != nullptr; }
    // While a receive runs, whenever the transport counts a message from the synthesizer lost: a
    // request that could not leave stops it (as StopIfRequestsLost); a message from the
    // synthesizer lost on the way in may have been the reply, so the request it waits for goes
    // out again at once, without the watchdog's wait and question.
    void CheckLosses();
    // A request that could not leave stops a running receive, what is incomplete named as when
    // the port goes away (and the port named as the reason when it is closed); true when it
    // stopped. Looked at as each request is handed over (most
    // are found lost there and then), and when the watchdog runs out, before it asks: a request
    // lost later on the way out never got a reply.
    bool StopIfRequestsLost();
    // Whether a paced request waits in the output queue.
    bool RequestWaiting() const;
    void Event_Activate() override;

protected:
    void Event_Close() override;
    int* DelayOf(int code) const override;
    void LinkFailed(const std::string& why) override;

private:
    M_REC();
    void DropPacedRequest();
    // The request the receive waits for goes out again and the watchdog starts anew.
    void AskAgain();
    // The watchdog's question, unanswered, goes away.
    void DropQuestion();
    // The banks of the running receive not wholly received yet, from the request it waits for.
    std::vector<std::string> Incomplete() const;
    // What the running receive has received and what not, from the request it waits for: "1 of
    // 128 programs received; B002's name missing". A program whose name did not arrive is not
    // received: its slot keeps the program it had.
    std::string ReceivedSoFar() const;
    // The run ends where it is (a stop): no request waits or is watched, no reply is awaited, and
    // the bar shows what came of the bank.
    void EndRun();
    // The status line's own text, shown at once after whatever the receive told before it.
    void ShowStatusNow(const QString& text);
    // A stop, in the window's status line and the main window's: what was received and what not,
    // or why the receive stopped.
    void ShowStopped(const std::string& what);
    void ShowProgress();
    DisplayLink<ReceiveProgress::View> display_;
    ScreenPace* pace_ = nullptr;
    std::optional<int> bar_;  // told, not shown yet
    std::optional<std::string> status_;
    // While the watchdog's question is open: the owner of its box, which goes with it.
    QPointer<QWidget> question_;
    int lostReceiveListener_ = 0;         // Midi_Module's lost-receive listener: CheckLosses
    std::uint64_t receivesLostSeen_ = 0;  // Midi_Module::LostReceives() as last looked at
    int shownCode_ = 0;                   // the receive the window was last shown for
    ReceiveChain::Request askedFor_;
    // The output queue's transfer of the paced request; 0 when none waits, kBeingPaced while it
    // is handed to the queue.
    static constexpr int kBeingPaced = -1;
    int pacedRequest_ = 0;
    // The transfer of the last paced request, also once it has run: a request it handed to the
    // port ahead of its time may still be taken back.
    int requestTransfer_ = 0;
};
