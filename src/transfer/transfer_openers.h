// TransferWindows: the openers of the Receive and Transmit windows for the menus and buttons.
#pragma once

namespace TransferWindows {
// Sets the transfer code (Q_Declar::Receive_TYPE: 1-4 a program bank, 6 the user wave shapes,
// 7 all program banks, 8 all data, 9-11 a combo bank, 12 all combo banks) and shows the Receive
// window; nothing is asked before Start.
void OpenReceive(int code);
// Sets the code, puts the set into the transmit queue from the editor's banks and shows the
// Transmit window; nothing is sent before Start.
void OpenTransmit(int code);
}  // namespace TransferWindows
