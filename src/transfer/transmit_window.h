// M_TRN: the "Transmit" window: sends a prepared queue of messages (a bank, all banks, the user
// wave shapes or all data) one element at a time, or an operating-system update file whole.
#pragma once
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
    // per period through the output queue. The hand-over of all data starts the next set here.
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
    void PortsPresent() override;

private:
    M_TRN();
    // Stops the set where it is: what a port still holds is taken back, what had left is reported
    // sent. True when the set was running.
    bool StopSending();
    // The tick after the last element: end text, progress back to 0, and the next set of an
    // all-data transmit.
    void EndOfSet();
    // Sends message part of the element (numbered from 0), then sets the pause before the next.
    void SendPart(std::size_t element, std::size_t part);
    std::vector<std::string> Incomplete() const;
    // Elements whose every message has left are reported sent: all that the set's transfer handed
    // to a port except the last `notLeft` (which a port still holds, or Cancel took back).
    void ReportLeft(std::size_t notLeft);
    // The synthesizer holds the element now: so does the editor's bank, under the name the list shows.
    void MarkSent(std::size_t element);
    // What of the set has left and what not: "3 of 128 programs sent; A004's name not sent"; empty
    // before Start.
    std::string SentSoFar() const;
    // An element of which some messages left but not all (a dump without its name).
    bool HalfSent() const;

    std::vector<Bytes> set_;                 // the queue as Start found it
    std::vector<std::vector<Bytes>> parts_;  // the messages of each element
    int sending_ = 0;                        // the output queue's transfer of the running set
    int generation_ = 0;                     // the set that a finished transfer belongs to
    int code_ = 0;                           // the transfer code the set was started under
    int confirmed_ = 0;                      // elements known to have reached a port that was still there
    int transfer_ = 0;                       // the output queue's transfer of the set, also once it is done
    std::vector<std::size_t> ends_;          // messages of the set up to the end of each element
    std::size_t handed_ = 0;                 // messages of the set handed over so far
    std::size_t left_ = 0;                   // of those, the messages known to have left
    std::size_t reported_ = 0;               // elements reported sent (every message left)
    bool updating_ = false;                  // the update is going out: the window stays until it is sent
};
