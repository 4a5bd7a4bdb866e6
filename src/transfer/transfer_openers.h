// TransferWindows: the one opener of the Receive and Transmit windows for every menu, button and window.
#pragma once

namespace TransferWindows {
// Sets the transfer code (ReceiveType) and shows the Receive window; nothing is asked before
// Start. False, with nothing changed, for a code that names no transfer.
bool OpenReceive(int code);
// Checks that every record the code covers is whole: the program banks, the combo banks (in
// all data too, on the four-voice model) or the 32 user wave shapes. An incomplete set is
// refused with "Program Bank not complete!", "Combo Bank not complete!" or "Wave Bank not
// complete!", and nothing changes: no code, no queue, no window. Otherwise sets the code, puts
// the set into the transmit queue from the editor's banks and shows the Transmit window;
// nothing is sent before Start. False when refused.
bool OpenTransmit(int code);
// Shows the Transmit window for a set its caller has put into the transmit queue under a
// program bank's code: the programs of a phantom bank, where only the slots that hold a whole
// program are queued and the empty ones send nothing. False for another code.
bool OpenTransmitQueued(int code);
// Runs the Transmit window for one file of the operating-system update (Q_Declar::SYSEXSTR) and
// returns once it has closed: the update asks for its next file only then.
void RunUpdateTransmit();
}  // namespace TransferWindows
