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
    void StopSending();
    // The tick after the last element: end text, progress back to 0, and the next set of an
    // all-data transmit.
    void EndOfSet();
    // Sends message part of the element (numbered from 0), then sets the pause before the next.
    void SendPart(std::size_t element, std::size_t part);
    std::vector<std::string> Incomplete() const;

    std::vector<Bytes> set_;                 // the queue as Start found it
    std::vector<std::vector<Bytes>> parts_;  // the messages of each element
    int sending_ = 0;                        // the output queue's transfer of the running set
    int generation_ = 0;                     // the set that a finished transfer belongs to
    int code_ = 0;                           // the transfer code the set was started under
    int confirmed_ = 0;                      // elements known to have reached a port that was still there
    bool updating_ = false;                  // the update is going out: the window stays until it is sent
};
