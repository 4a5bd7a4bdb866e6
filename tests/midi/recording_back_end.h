// A MIDI back end of the tests' own: its endpoints are names in two lists, and it records what
// reaches it, so that a test sees which of its operations the editor's callers and the shared
// start, shut-down and port watch reach.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "midi/backends/midi_osx_backend.h"
#include "midi/midi_backends.h"
#include "midi/midi_state.h"
#include "midi/output_queue.h"
#include "support/test_env.h"

class RecordingBackEnd final : public MidiBackEnd
{
public:
    RecordingBackEnd() { current = this; }
    ~RecordingBackEnd() override { current = nullptr; }

    // What reached it, in order: "open", "close", "list", "output 0", "input 1", "keyboard 2",
    // "keyboard off", "sysex F0 .. F7 copy", "short 90 3C 64", "virtual F8", "missing?",
    // "closed?", "connected? output", "watched".
    std::vector<std::string> calls;
    // The endpoints there are now, in the platform's order.
    std::vector<std::string> outputs, inputs;
    // Whether a port opened on a listed endpoint is connected to it.
    bool connects = true;
    // The endpoint each port is open on (empty: none) and whether it is connected there.
    std::string outAt, inAt, kbdAt;
    bool outLinked = false, inLinked = false, kbdLinked = false;
    bool outMissing = false, inMissing = false, kbdMissing = false;
    std::string synthPortClosed = "closed, as the back end says";
    // Where set, the output keeps time as a JACK port does: each sysex is recorded and then goes
    // to this port through the output queue, as the platform's output hands it on. Otherwise what
    // reaches it leaves as the platform's send call returns, unless `loses` it (a send call that
    // failed), or it does not deliver at all (as a back end with no port).
    std::shared_ptr<OutputPort> timedOutput;
    bool delivers = true;
    std::function<bool(const Bytes& message)> loses;

    bool Running() const override { return running_; }
    void ListPorts() override
    {
        calls.push_back("list");
        List();
    }
    void ActivateOutput() override { Open("output", Midi_Module::MIDI_OUT_NUMBER, listedOutputs_, outAt, outLinked); }
    void ActivateInput() override { Open("input", Midi_Module::MIDI_IN_NUMBER, listedInputs_, inAt, inLinked); }
    void ActivateKeyboard() override
    {
        Open("keyboard", Midi_Module::MIDI_KBD_NUMBER, listedInputs_, kbdAt, kbdLinked);
    }
    void DeactivateKeyboard() override
    {
        calls.push_back("keyboard off");
        kbdAt.clear();
        kbdLinked = false;
    }
    void SendSysex(bool copy, const Bytes& message, Receipts::Ticket ticket) override
    {
        calls.push_back("sysex " + Hex(message) + (copy ? " copy" : ""));
        if (timedOutput)
            OutputQueue::get().Write(timedOutput, message, ticket);
        else
            Settle(message, ticket);
    }
    void SendShort(bool copy, const Bytes& message, Receipts::Ticket ticket) override
    {
        calls.push_back("short " + Hex(message) + (copy ? " copy" : ""));
        Settle(message, ticket);
    }
    void PassToVirtualOutput(const Bytes& message) override { calls.push_back("virtual " + Hex(message)); }
    std::string MissingSynthPort() override
    {
        calls.push_back("missing?");
        return "missing, as the back end says";
    }
    std::string SynthPortClosed() override
    {
        calls.push_back("closed?");
        return synthPortClosed;
    }
    bool PortConnected(bool output) override
    {
        calls.push_back(std::string("connected? ") + (output ? "output" : "input"));
        return output ? outLinked : inLinked;
    }
    bool OutputKeepsTime() const override { return timedOutput && timedOutput->KeepsTime(); }
    bool OffersVirtualPorts() const override { return false; }

private:
    void OpenClients() override
    {
        calls.push_back("open");
        running_ = true;
        List();
    }
    void CloseClients() override
    {
        calls.push_back("close");
        running_ = false;
        outAt.clear();
        inAt.clear();
        kbdAt.clear();
        outLinked = inLinked = kbdLinked = false;
    }
    WatchedPorts Watched() override
    {
        calls.push_back("watched");
        return {
            outputs,
            inputs,
            listedOutputs_,
            listedInputs_,
            outputs != listedOutputs_ || inputs != listedInputs_,
            {outAt, outMissing, [] { return current->outLinked; }, [] { current->ActivateOutput(); }},
            {inAt, inMissing, [] { return current->inLinked; }, [] { current->ActivateInput(); }},
            {kbdAt, kbdMissing, [] { return current->kbdLinked; }, [] { current->ActivateKeyboard(); }},
        };
    }
    void RelistForWatch() override { ListPorts(); }
    std::string ShownName(const std::string& endpoint) const override { return endpoint; }

    void Settle(const Bytes& message, Receipts::Ticket ticket) const
    {
        if (delivers && !(loses && loses(message)))
            Receipts::Left(ticket, Receipts::Clock::now());
        else
            Receipts::Lost(ticket);
    }

    // The listing the ports are numbered by, and the name lists shown.
    void List()
    {
        using namespace Midi_Module;
        listedOutputs_ = outputs;
        listedInputs_ = inputs;
        MIDIPORT_OUT_COUNT = static_cast<int>(outputs.size());
        for (std::size_t k = 0; k < outputs.size(); ++k) MIDIPORT_OUT_NAME[k + 1] = outputs[k];
        MIDIPORT_IN_COUNT = static_cast<int>(inputs.size());
        for (std::size_t k = 0; k < inputs.size(); ++k) MIDIPORT_IN_NAME[k + 1] = inputs[k];
    }
    void Open(const std::string& port, int number, const std::vector<std::string>& listed, std::string& at,
              bool& linked)
    {
        calls.push_back(port + " " + std::to_string(number));
        at.clear();
        linked = false;
        if (number < 0 || number >= static_cast<int>(listed.size())) return;
        at = listed[static_cast<std::size_t>(number)];
        linked = connects;
    }

    static inline RecordingBackEnd* current = nullptr;
    bool running_ = false;
    std::vector<std::string> listedOutputs_, listedInputs_;
};

// For a test whose messages must reach the synthesizer (a write into its slots, say): a back end
// whose ports can carry them and that hands each on as it comes, as a platform's send call that
// returned (its `loses` makes one lost), for the scope; the one in use before comes back after it.
class DeliveringBackEnd
{
public:
    DeliveringBackEnd() : previous_(&MidiBackEnds::InUse())
    {
        backEnd.synthPortClosed.clear();
        MidiBackEnds::Use(backEnd);
    }
    ~DeliveringBackEnd() { MidiBackEnds::Use(*previous_); }
    DeliveringBackEnd(const DeliveringBackEnd&) = delete;
    DeliveringBackEnd& operator=(const DeliveringBackEnd&) = delete;
    RecordingBackEnd backEnd;

private:
    MidiBackEnd* previous_;
};

// Makes a back end the one in use for a scope; the one with virtual ports after it.
class UsingBackEnd
{
public:
    explicit UsingBackEnd(MidiBackEnd& backEnd) { MidiBackEnds::Use(backEnd); }
    ~UsingBackEnd() { MidiBackEnds::Use(Midi_OSX_Module::BackEnd()); }
    UsingBackEnd(const UsingBackEnd&) = delete;
    UsingBackEnd& operator=(const UsingBackEnd&) = delete;
};
