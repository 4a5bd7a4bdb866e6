// TransferState: the transfer codes (Q_Declar::Receive_TYPE), their captions and pacing delays,
// and the return to idle that ends every bulk receive or transmit.
#pragma once
#include <chrono>
#include <cstddef>
#include <string>

// Codes: 1-4 program bank A-D, 6 user wave shapes, 7 all program banks, 8 all data,
// 9-11 combo bank A-C, 12 all combo banks; 0 and 5 (or anything else) mean no transfer.
namespace TransferState {

bool Known(int code);
// The Receive and Transmit windows' captions of a code; empty for an unknown code.
std::string ReceiveCaption(int code);
std::string TransmitCaption(int code);
// The pacing delay (steps of 10 ms) a code is paced by: Q_Declar::TimeIntR* / TimeIntT*;
// null for an unknown code.
int* ReceiveDelay(int code);
int* TransmitDelay(int code);
// Delays below 1 become 1 (each window's activation).
void RaiseReceiveDelays();
void RaiseTransmitDelays();
// A delay's period, delay x 10 + 1 ms, and its text, delay x 10 followed by " mS".
int PeriodMs(int delay);
std::string DelayText(int delay);

// How long bytes take on a MIDI cable (31,250 baud, ten bits a byte): 320 microseconds a byte.
std::chrono::microseconds WireTime(std::size_t bytes);

// Back to idle: no code, nothing busy, no reply awaited. A dump that arrives afterwards is an
// ordinary answer again.
void Idle();

}  // namespace TransferState
