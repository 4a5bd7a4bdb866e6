// Modal messages of the MIDI transport.
#include "midi/midi_notice.h"

#include <QByteArray>
#include <utility>

#include "core/test_reset.h"
#include "core/user_notice.h"
#include "midi/midi_platform.h"
#include "midi/midi_state.h"

namespace MidiNotice {
namespace {
std::function<void(const std::string&)>& Handler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

std::function<void(const std::string&)>& WithdrawHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

// The notice of a refused client told last, until it is withdrawn.
std::string& ToldNoClient()
{
    static std::string told;
    return told;
}
}  // namespace

void Show(const std::string& text)
{
    if (Handler()) return Handler()(text);
    // A notice with one button: there is nothing to choose, and nothing waits for it (MIDI
    // goes on meanwhile: a server may answer while it is open).
    UserNotice::Open(text);
}

void Withdraw(const std::string& text)
{
    if (Handler()) {
        if (WithdrawHandler()) WithdrawHandler()(text);
        return;
    }
    UserNotice::Close(text);
}

void SetHandler(std::function<void(const std::string&)> handler, std::function<void(const std::string&)> withdrawn)
{
    Handler() = std::move(handler);
    WithdrawHandler() = std::move(withdrawn);
}

std::string NoClientHint(RtMidi::Api api, bool asked)
{
    // JACK is the platform's own choice only where there is no ALSA sequencer; asked for by
    // name, it was tried whether or not there is one.
    if (api == RtMidi::UNIX_JACK && asked)
        return "Tried JACK, as RV_MIDI_API asks: start a JACK server (jackd), or load snd-seq and set "
               "RV_MIDI_API=alsa.";
    return MidiPlatform::NoClientHint(api);
}

std::string NoClientHint()
{
    const RtMidi::Api api = MidiPlatform::ChosenApi();
    const QByteArray wanted = qgetenv("RV_MIDI_API");
    return NoClientHint(api, !wanted.isEmpty() && RtMidi::getCompiledApiByName(wanted.toStdString()) == api);
}

void TellNoClient()
{
    Midi_Module::NoMidiSystem = NoClientHint();
    ToldNoClient() = std::string(kCouldntCreateClient) + "\n" + Midi_Module::NoMidiSystem;
    Show(ToldNoClient());
}

void WithdrawNoClient()
{
    if (ToldNoClient().empty()) return;
    Withdraw(std::exchange(ToldNoClient(), std::string()));
}

}  // namespace MidiNotice

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    MidiNotice::SetHandler(nullptr);
    MidiNotice::ToldNoClient().clear();
});
}  // namespace
