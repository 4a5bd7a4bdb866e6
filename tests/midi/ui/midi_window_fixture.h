// The transport tests of the window suite: MidiTest, with no MIDI Setup window left from the test before.
#pragma once
#include "midi/midi_test_support.h"
#include "midi/ui/midi_setup_window.h"

class MidiWindowTest : public MidiTest
{
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        if (auto* window = MIDI_IO::existing()) delete window;
    }
    void TearDown() override
    {
        MidiTest::TearDown();
        if (auto* window = MIDI_IO::existing()) delete window;
    }
};
