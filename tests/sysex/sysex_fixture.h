// Shared fixture of the codec tests: a fresh editor, the record of sent messages, and a
// scripted synthesizer that answers requests from its own memory.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <deque>
#include <functional>

#include "core/global_state.h"
#include "midi/midi_send.h"
#include "support/edit_buffer_testing.h"
#include "support/port_taking_all.h"
#include "support/test_env.h"
#include "sysex/dispatcher.h"
#include "sysex/edit_buffer.h"
#include "sysex/packing.h"
#include "sysex/status_line.h"

namespace SysexTest {

inline Bytes Pattern(std::size_t n, int seed)
{
    Bytes b;
    for (std::size_t i = 0; i < n; ++i) b += ByteOf(static_cast<int>((i * 31 + seed * 7 + 3) % 100));
    return b;
}

// The global dump F0 01 20 01 0F with parameters 0-15 as nibble pairs, low nibble first.
inline Bytes GlobalDump(const std::array<int, 16>& values)
{
    Bytes m = FromHex("F0 01 20 01 0F");
    for (int v : values) m += MakeBytes({v % 16, v / 16});
    return m + ByteOf(0xF7);
}

// A program record whose bytes stay below 101 (within every parameter's range for the tests).
inline std::shared_ptr<Rovovez_Program> MakeProgram(int seed, const Bytes& name)
{
    auto p = std::make_shared<Rovovez_Program>();
    p->SetData(Pattern(192, seed));
    p->Name = name;
    return p;
}

// Whether each of voices 0-3 holds a program, as the test wants it.
inline void HoldVoices(const std::array<bool, 4>& held)
{
    for (int v = 0; v < 4; ++v) {
        if (held[static_cast<std::size_t>(v)]) {
            EditBufferTesting::Hold(v);
        } else {
            EditBuffer::Of(v).Release();
        }
    }
}

// Fresh editor state: header built, banks of complete programs, main window present.
class SysexTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Q_Declar::ResetAll();
        Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
        Q_Declar::ROVOVEZ_TYPE = 10;
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p) Q_Declar::RVZ_PROG[b][p] = MakeProgram(b * 128 + p, "OLD");
        StatusLine::Set("");
    }
    SentLog sent;
};

// Answers the editor's requests the way the synthesizer does, from its own memory.
// Replies are delivered from Pump(), never from inside a send.
class FakeSynth
{
public:
    std::array<std::array<Bytes, 128>, 4> programs;
    std::array<std::array<Bytes, 128>, 4> names;
    std::array<std::array<Bytes, 128>, 3> combos;
    std::array<Bytes, 128> waves;
    std::vector<Bytes> received;
    std::function<Bytes(const Bytes&)> alter;  // changes a reply before it goes out (or drops it: "")

    FakeSynth()
    {
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p) {
                programs[b][p] = Pattern(192, 1000 + b * 128 + p);
                char n[17];
                std::snprintf(n, sizeof n, "SYNTH %c%03d      ", 'A' + b, p + 1);
                names[b][p] = Bytes(n, 16);
            }
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 128; ++c) combos[b][c] = Pattern(64, 5000 + b * 128 + c) + Bytes("COMBO           ");
        for (int w = 0; w < 128; ++w) waves[w] = Pattern(256, 9000 + w);
        id_ = MidiTap::AddListener([this](const Bytes& m, bool) { OnSend(m); });
    }
    ~FakeSynth() { MidiTap::RemoveListener(id_); }

    // Runs the event loop and delivers replies until done() or the time is up.
    bool Pump(const std::function<bool()>& done, int timeoutMs = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > timeoutMs) return false;
            if (!pending_.empty()) {
                Bytes reply = pending_.front();
                pending_.pop_front();
                if (alter) reply = alter(reply);
                if (!reply.empty()) RUV_Midi_Module::MidiExclRec(reply);
                continue;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    // Whether every request heard so far has been answered (its reply delivered or dropped).
    bool Idle() const { return pending_.empty(); }

private:
    static Bytes Frame(std::initializer_list<int> head, const Bytes& body)
    {
        return MakeBytes({0xF0, 0x01, 0x20, 0x01}) + MakeBytes(head) + body + ByteOf(0xF7);
    }

    void OnSend(const Bytes& m)
    {
        received.push_back(m);
        if (m.size() < 6 || U8(m, 2) != 0x20) return;
        const int cmd = U8(m, 4);
        const int a = m.size() > 6 ? U8(m, 5) : 0, b = m.size() > 7 ? U8(m, 6) : 0;
        if (cmd == 0x05 && a < 4 && b < 128)
            pending_.push_back(Frame({0x02, a, b}, RUV_Zip::PackData(programs[a][b])));
        else if (cmd == 0x10 && a < 4 && b < 128)
            pending_.push_back(Frame({0x11, a, b}, names[a][b]));
        else if (cmd == 0x21 && a < 3 && b < 128)
            pending_.push_back(Frame({0x22, a, b}, RUV_Zip::PackData(combos[a][b])));
        else if (cmd == 0x0B && a < 128)
            pending_.push_back(Frame({0x0A, a}, RUV_Zip::PackData(waves[a])));
    }

    std::deque<Bytes> pending_;
    int id_ = 0;
};

}  // namespace SysexTest
