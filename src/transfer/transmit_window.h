// M_TRN: the "Transmit" window: sends a prepared queue of messages (a bank, all banks, the user
// wave shapes or all data) one element at a time, or an operating-system update file whole.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "transfer/transfer_window.h"

class M_TRN : public TransferWindow
{
    Q_OBJECT
public:
    // The window, created on first use (and then opened); closing destroys it.
    static M_TRN* get();
    static M_TRN* existing();

    int TRNINcR = 0;  // number of the next queue element to send, from 1
    // Each element waits for the one before to pass a MIDI cable (3,125 bytes a second) before
    // its period starts; tests of the sequence alone turn it off.
    bool PaceByWire = true;

    // Start: the update in update mode (Q_Declar::Update_ON), else the set.
    void StartCom_Click();
    // Sends the loaded update file whole, then closes the window.
    void StartUpdate();
    // Sends the queue (Q_Declar::Q_BANK_Q) under the code from its first element, one element
    // per period through the output queue. What it reports sent is what the receipts of the
    // messages say left (midi/receipts.h): an element once every message of it left, the set's
    // "Sent!" once every message did; a message lost stops it, and the notice names what did not
    // go. The hand-over of all data starts the next set here.
    void StartSet();
    // One element: status, list row, the send, progress. Run by the output queue in its turn.
    void Timer1_Action();
    void Event_Open();
    void Event_Activate() override;
    // Whether elements of a set still wait to go out.
    bool Sending() const { return sending_ != 0; }

protected:
    void Event_Close() override;
    bool MayClose() const override { return !updating_; }
    int* DelayOf(int code) const override;
    void LinkFailed(const std::string& why) override;

private:
    M_TRN();
    struct SetReceipts;
    // Stops the set where it is: what a port still holds is taken back (and lost); what had left
    // stays sent. True when the set was running.
    bool StopSending();
    // Told by the receipts of the running set: once every message handed over has its receipt,
    // a set that ended (or stopped) is reported from them.
    void Settled();
    // The set's last element went and the pause after it ran: reported once every message has
    // its receipt.
    void EndOfSet();
    // Every message of the set left: end text, progress back to 0, the next set of an all-data
    // transmit.
    void SetSent();
    // Sends message part of the element (numbered from 0), then sets the pause before the next.
    void SendPart(std::size_t element, std::size_t part);
    std::vector<std::string> Incomplete() const;
    // What of the set has left and what not: "3 of 128 programs sent; A004's name not sent"; empty
    // before Start.
    std::string SentSoFar() const;
    // The first element of which not every message left, and whether some of its messages did (a
    // dump without its name); the set's size when every one left.
    std::size_t FirstUnsent() const;
    bool HalfSent() const;
    // Stops handing the set over (why: the reason, empty when the transfer state was cleared
    // elsewhere, or a loss its receipts tell); what left is reported once every message handed
    // over has its receipt.
    void Halt(const std::string& why);
    // The stop is reported: the status line and, for what never reached the synthesizer, a notice
    // of why and what.
    void ReportStop();
    // Listens to the synthesizer's ports while a set or the update runs: once messages can no
    // longer pass, nothing more is handed over.
    void WatchLink(bool on);

    std::vector<Bytes> set_;                 // the queue as Start found it
    std::vector<std::vector<Bytes>> parts_;  // the messages of each element
    std::shared_ptr<SetReceipts> state_;     // the receipts of the set running or run last
    int sending_ = 0;                        // the output queue's transfer of the running set
    int generation_ = 0;                     // the set that a finished transfer belongs to
    int code_ = 0;                           // the transfer code the set was started under
    int transfer_ = 0;                       // the output queue's transfer of the set, also once it is done
    int linkListener_ = 0;
    bool ended_ = false;     // the set's steps all ran: waiting for its receipts
    bool stopping_ = false;  // stopped: waiting for its receipts to say what left
    std::string stopWhy_;    // why it stopped (empty: Receive_ON cleared elsewhere)
    bool updating_ = false;  // the update is going out: the window stays until it is sent
};
