// A port of the tests' own for the synthesizer's output.
#pragma once
#include "midi/midi_send.h"
#include "midi/receipts.h"

// The synthesizer's port, for a test that plays the synthesizer's answers itself: every message
// handed over leaves at once, as a port that takes it does. Without one nothing the editor asks
// reaches the synthesizer, so nothing it answers is taken as asked for.
class PortTakingAll
{
public:
    PortTakingAll()
        : id_(MidiTap::AddListener(
              [](const Bytes&, bool) { Receipts::Left(Receipts::LastIssued(), Receipts::Clock::now()); }))
    {
    }
    ~PortTakingAll() { MidiTap::RemoveListener(id_); }
    PortTakingAll(const PortTakingAll&) = delete;
    PortTakingAll& operator=(const PortTakingAll&) = delete;

private:
    int id_ = 0;
};
