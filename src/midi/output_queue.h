// OutputQueue: the one paced queue every message to a MIDI output leaves through, in the order handed in.
#pragma once
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/bytes.h"
#include "midi/receipts.h"

// A platform output port as the queue writes to it. The queue shares ownership of the port
// while messages for it wait, so a port closed meanwhile still lets them out before it goes.
class OutputPort
{
public:
    using Clock = std::chrono::steady_clock;
    virtual ~OutputPort() = default;
    // Hands the message over with the ticket its receipt names (0: none), to leave at `at` where
    // the port keeps time (Clock::time_point{}: at once), as the queue does with every message.
    // A port that learns by itself what became of a message (a JACK port from its process
    // callback; a platform port whose send can fail) tells its fate under the ticket; for any
    // other the call that returned is the receipt, as here.
    virtual void Send(const Bytes& message, Clock::time_point at, Receipts::Ticket ticket)
    {
        if (at == Clock::time_point{})
            Write(message);
        else
            WriteAt(message, at);
        Receipts::Left(ticket, std::max(Clock::now(), at));
    }
    // Hands the message to the platform at once.
    virtual void Write(const Bytes& message) = 0;
    // Closes the platform port (after the queue let everything for it leave).
    virtual void Close() = 0;

    // Whether the port takes a message before it is due and lets it leave at its time (a JACK
    // port places it in the cycle that time falls in).
    virtual bool KeepsTime() const { return false; }
    // Hands the message over to leave at `at`: at once where the port does not keep time.
    virtual void WriteAt(const Bytes& message, std::chrono::steady_clock::time_point) { Write(message); }

    // A port that holds what it was handed until it leaves (a JACK port, until its cycle) can take
    // a message back until then. LastHanded names the message Write or WriteAt handed over last
    // (0: the port holds none, as one that hands each on at once); Holds says whether the port
    // still holds it; TakeBack takes it back: true when it never leaves, false when it has left
    // (or leaves in the cycle running now).
    virtual std::uint64_t LastHanded() const { return 0; }
    // A port that copies what goes to the synthesizer for other applications (a virtual port):
    // what a transfer hands it is taken back with the rest, but not counted (see Cancel and Held).
    virtual bool CopiesForOthers() const { return false; }
    virtual bool Holds(std::uint64_t) const { return false; }
    virtual bool TakeBack(std::uint64_t) { return false; }

    std::chrono::steady_clock::time_point lastWrite{};  // set by the queue at each write
};

// Main thread only; driven by its own timers, so nothing ever sleeps or waits in a nested
// event loop for pacing. A message handed in while nothing waits before it is written at
// once, inside the call; otherwise it waits its turn.
class OutputQueue : public QObject
{
public:
    using Clock = std::chrono::steady_clock;

    static OutputQueue& get();

    // One message to a port, after everything queued before it, with the ticket its receipt names
    // (0: none). A port that keeps time is given the moment the message was due (when the queue
    // reached it, or when the pause before it ended). Dropped from the queue (Cancel, Clear), the
    // message is lost.
    void Write(std::shared_ptr<OutputPort> port, const Bytes& message, Receipts::Ticket ticket = 0);
    // The next message leaves no earlier than this long after this point of the queue is
    // reached (after the message before it left), to the microsecond.
    void Pause(int ms);
    void Pause(std::chrono::microseconds length);
    // After the message of that ticket (handed over just before, or by the step running now): the
    // next message leaves once this one has passed a MIDI cable and the cable has then been idle
    // for `after`. The queue waits for the message's receipt, which says when it went on the wire:
    // it starts on the cable then, or when the cable is done with the message before, whichever is
    // later, and takes `wire` there. So no gap after it is shorter than `wire` + `after`, whatever
    // stalled, and one that went late moves what follows by its own lateness, once. A message lost
    // took no time on the cable: nothing waits for it.
    void PauseAfterWire(Receipts::Ticket message, std::chrono::microseconds wire, std::chrono::microseconds after);
    // Closes the port once every message queued so far has left and settleMs have passed since
    // the last one written to it (the time a platform needs to hand it on). Later messages do
    // not wait for the close. Nothing queued is sent from inside this call.
    void CloseWhenDrained(std::shared_ptr<OutputPort> port, int settleMs);
    // Whether a message for the port still waits in the queue.
    bool Holds(const OutputPort* port) const;

    // A long transfer: each step's send runs when the queue reaches it, after its pause, and
    // what it sends goes out at that moment. progress(sent, total) follows each step;
    // done(true) follows the last one and the pause after it, done(false) a cancel. Returns
    // the transfer's number.
    struct Step {
        int pauseBeforeMs = 0;
        std::function<void()> send;
        // When set, the pause runs from this moment (the arrival of the reply the step answers)
        // instead of from when the queue reaches it.
        Clock::time_point pauseFrom{};
        // The step may run up to kAhead before its pause ends, if what it sends goes to ports
        // that keep time: handed over at once, it leaves when the pause ends, and the event loop
        // need not wake for it. A step whose own work must happen when it is due says false; so
        // does every step of a transfer with progress or done (nothing is reported sent before
        // it leaves).
        bool ahead = false;
    };
    // How long before its time a step that may run ahead does.
    static constexpr std::chrono::milliseconds kAhead{50};
    using Progress = std::function<void(std::size_t sent, std::size_t total)>;
    using Done = std::function<void(bool completed)>;
    int Transfer(std::vector<Step> steps, Progress progress = {}, Done done = {}, int pauseAfterLastMs = 0);
    // Stops the transfer: drops its steps not run yet (its done(false) follows at once, unless it
    // is done), and takes back every message its steps handed to a port that still holds it (see
    // OutputPort::TakeBack), also after the transfer is done. Returns how many it took back: they
    // never leave; every other message its steps handed to a port has left (or was lost there).
    // Copies for other applications are not counted: a message counts once, for the synthesizer.
    std::size_t Cancel(int transfer);
    // How many messages the transfer's steps handed to a port that still holds them (they have not
    // left yet, and Cancel would take them back); copies for other applications not counted.
    std::size_t Held(int transfer) const;

    // Nothing queued, no pause running and no port waiting to close.
    bool Idle() const;
    std::size_t Pending() const { return items_.size(); }
    // When the next queued item may leave (a time already passed when nothing holds it back).
    Clock::time_point Due() const { return notBefore_; }
    // When the timer that lets the queue go on fires; Clock::time_point::max() while it is not set.
    Clock::time_point WakesAt() const
    {
        return pumpTimer_.isActive() || preciseArmed_ ? pumpWakes_ : Clock::time_point::max();
    }
    // Runs the event loop until the queue is idle and the ports closed meanwhile are closed (a
    // JACK client closes on the link thread), or maxMs have passed; true when all is done. Only
    // for the end of the run (after the inputs are closed) and for tests.
    bool WaitUntilIdle(int maxMs);
    // Back to an empty queue at once: transfers end cancelled, waiting ports close now (tests).
    void Clear();

private:
    OutputQueue();
    struct Item {
        enum Kind { Message, Wait, WireWait, Action } kind = Message;
        std::shared_ptr<OutputPort> port;
        Bytes message;
        Clock::duration wait{};    // Wait: its length; WireWait: the message's time on the cable
        Clock::duration after{};   // WireWait: the cable idle after it
        Clock::time_point from{};  // the wait runs from here; unset: from when it is reached
        Clock::time_point queued{};
        std::function<void()> action;
        int transfer = 0;
        bool ahead = false;           // may run before the pause before it ends (Step::ahead)
        bool step = false;            // Action: a transfer's step, counted sent once it ran
        Receipts::Ticket ticket = 0;  // Message: its receipt's; WireWait: the message it follows
    };
    struct TransferState {
        std::size_t sent = 0, total = 0;
        Progress progress;
        Done done;
    };
    struct Closing {
        std::shared_ptr<OutputPort> port;
        Clock::time_point at;
    };
    // A message a transfer's step handed to a port that holds it until it leaves.
    struct Handover {
        int transfer = 0;
        std::weak_ptr<OutputPort> port;
        OutputPort* at = nullptr;  // the port, while `port` has not expired
        std::uint64_t handed = 0;
        bool counts = true;  // not a copy for other applications
    };

    void Push(Item item);
    void Pump();
    // Hands a message to its port, at `at` (a step running ahead) or when it was due.
    void Hand(OutputPort& port, const Bytes& message, Receipts::Ticket ticket,
              Clock::time_point at = Clock::time_point{});
    // Keeps what a transfer's step just handed to the port, for Cancel, while the port holds it.
    void Keep(int transfer, const std::shared_ptr<OutputPort>& port);
    // The wait of PauseAfterWire once the message's receipt is in: when the next message may
    // leave; false while the receipt is still to come.
    bool AfterWire(const Item& wait, Clock::time_point& next);
    // Drops an item: a message in it never leaves.
    static void Drop(const Item& item);
    // Wakes the queue at `at` (see Arm); returns when it will.
    Clock::time_point WakeAt(Clock::time_point at);
    // Sets the timer to fire at `at`, or up to a millisecond before it (it counts whole ones),
    // never after it; returns when it fires.
    Clock::time_point Arm(QTimer& timer, Clock::time_point at);
    void CloseDue();
    // A step of the transfer ran: its progress is told.
    void StepRan(int transfer);
    void Finish(int transfer, bool completed);

    std::deque<Item> items_;
    std::vector<Closing> closing_;
    std::map<int, TransferState> transfers_;
    std::vector<Handover> handovers_;  // what ports hold of transfers' steps, oldest first
    Clock::time_point notBefore_{};
    Clock::time_point pumpWakes_{};
    Clock::time_point due_{};        // when the item running now was due
    Clock::time_point cableFree_{};  // when the cable is done with the messages waited for
    // The message whose receipt the queue waits for (PauseAfterWire), 0: none.
    Receipts::Ticket awaiting_ = 0;
    // Where the system has one (Linux): a timer to the microsecond that wakes the event loop
    // through a descriptor, so that nothing waits out the rest of a millisecond in a busy loop.
    int preciseTimer_ = -1;
    QSocketNotifier* preciseWake_ = nullptr;
    bool preciseArmed_ = false;
    bool pumping_ = false;
    bool inAction_ = false;
    int running_ = 0;  // the transfer whose step runs now (0: none)
    // While a step runs ahead: when its messages are due, and where in the queue one for a port
    // that does not keep time waits for it.
    Clock::time_point aheadTo_{};
    std::size_t aheadWaiting_ = 0;
    int nextTransfer_ = 1;
    QTimer pumpTimer_;
    QTimer closeTimer_;
};
