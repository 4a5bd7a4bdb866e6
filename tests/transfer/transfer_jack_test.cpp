// End to end on JACK: banks and all data received from and transmitted to the simulated
// synthesizer, a lost reply asked for again, a stray dump, a request taken back by Close, a port
// going away or disconnected mid-transfer, messages that could not leave, and writes into chosen
// slots.
#include <QApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <semaphore>
#include <set>
#include <thread>

#include "app/message_box_window.h"
#include "core/slot_label.h"
#include "midi/codec_link.h"
#include "midi/midi_link.h"
#include "midi/receipts.h"
#include "support/edit_buffer_testing.h"
#include "sysex/bank_queue.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/edit_buffer.h"
#include "sysex/receive_chain.h"
#include "sysex/sysex_messages.h"
#include "transfer_jack_fixture.h"

namespace {

// All data of the four-voice model: every program, its name and every combo, with the hand-over
// from the program banks to the combo banks, over JACK. The sequencing of both models' sets is
// followed request by request without JACK in tests/integration/receiver_test.cpp. A suite of its
// own, run by ctest beside the others (transfer/alldata).
using TransferJackAllData = TransferJackTest;

TEST_F(TransferJackAllData, ReceivesAllDataOfTheFourVoiceModel)
{
    Model(11, 1);
    synth->ClearReceived();
    StartReceive(ReceiveType::AllData);
    ASSERT_TRUE(Ends(240000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(M_REC::existing(), nullptr);
    EXPECT_EQ(Q_Declar::Receive_TYPE, 0);
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p) {
            ASSERT_EQ(Q_Declar::RVZ_PROG[b][p]->Data, synth->Program(b, p)) << b << " " << p;
            ASSERT_EQ(Q_Declar::RVZ_PROG[b][p]->Name, SimSynth::ProgramName(b, p)) << b << " " << p;
        }
    for (int b = 0; b < 3; ++b)
        for (int n = 0; n < 128; ++n) {
            ASSERT_TRUE(Q_Declar::RVZ_COMB[b][n]);
            ASSERT_EQ(Q_Declar::RVZ_COMB[b][n]->Data, SimSynth::Combo(b, n)) << b << " " << n;
        }
    // One request per item (programs: dump and name), none twice, none beyond the set.
    EXPECT_EQ(Distinct().size(), 4u * 256u + 3u * 128u);
}

TEST_F(TransferJackTest, TransmitsWhatTheSynthesizerReceivesByteForByte)
{
    for (int b = 0; b < 3; ++b)
        for (int n = 0; n < 128; ++n) {
            auto combo = std::make_shared<Rovovez_Combis>();
            combo->SetData(SysexTest::Pattern(64, b * 128 + n) + "EDITOR COMBO " + std::to_string(b) + "  ");
            Q_Declar::RVZ_COMB[b][n] = combo;
        }
    auto image = [](const std::function<void()>& format) {
        format();
        return RUV_Format::QueueImage();
    };
    const Bytes bankC = image([] { RUV_Format::Format_Program_Bank(2, true); });
    const Bytes combos = image([] {
        for (int b = 0; b < 3; ++b) RUV_Format::Format_Combo_Bank(b, b == 0);
    });
    const struct {
        int model, code;
        Bytes expected;
        const char* endText;  // nullptr: the window closes at the end
    } cases[] = {{10, 3, bankC, "Program Bank C Sent!"}, {11, 12, combos, "Combo Banks A - B - C  Sent!"}};
    // A transmit gets no acknowledgement, and a JACK server starved by a loaded machine drops
    // what arrives in a cycle its client missed. So: the editor hands over the whole set in
    // order (its bytes are the set's image), and every message the synthesizer hears is one of
    // them, whole and in order; a message that did not arrive is counted, not failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", code " << c.code);
        Model(c.model, 1);
        synth->ClearReceived();
        sent.clear();
        const QPointer<M_TRN> w = StartTransmit(c.code);
        ASSERT_TRUE(RunUntil([&] { return !w || (!w->Sending() && !Q_Declar::Receive_ON); }, 120000));
        Bytes handedOver;
        for (const Bytes& m : sent.messages) handedOver += m;
        ASSERT_TRUE(handedOver == c.expected)
            << handedOver.size() << " bytes handed over, " << c.expected.size() << " in the set";
        RunUntil([&] { return synth->Received().size() >= sent.messages.size(); });
        Pause(50);  // nothing more arrives
        const std::vector<Bytes> heard = synth->Received();
        std::size_t next = 0;
        for (const Bytes& m : heard) {
            while (next < sent.messages.size() && sent.messages[next] != m) ++next;
            ASSERT_LT(next, sent.messages.size())
                << "heard a message the editor did not send in this place: " << Hex(m);
            ++next;
        }
        if (heard.size() < sent.messages.size())
            std::cout << sent.messages.size() - heard.size() << " of " << sent.messages.size()
                      << " messages lost by the JACK server" << std::endl;
        // At least most of the set came through: the ports were connected all along.
        EXPECT_GE(heard.size() * 2, sent.messages.size());
        if (c.endText) {
            ASSERT_TRUE(w);
            EXPECT_EQ(w->Stat->text().toStdString(), c.endText);
            EXPECT_TRUE(w->StartCom->isEnabled());
            w->close();
        } else {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(w);
        }
        EXPECT_EQ(Q_Declar::Receive_TYPE, 0);
    }
}

// The first requests of a receive of bank A, through the program dump request of slot n: each
// slot's dump request and then its name request.
std::vector<Bytes> BankARequestsThrough(int n)
{
    std::vector<Bytes> out;
    for (int p = 0; p < n; ++p) {
        out.push_back(MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x05, 0, p, 0xF7}));
        out.push_back(MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x10, 0, p, 0xF7}));
    }
    out.push_back(MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x05, 0, n, 0xF7}));
    return out;
}

// The receive runs on to a later slot, is checked there and closed: a whole bank over JACK is
// received by the all-data suite.
TEST_F(TransferJackTest, ALostReplyIsAskedForAgainWhenTheWatchdogIsAnsweredOK)
{
    synth->DropReplyOnce(ProgramRequest(0, 3));
    M_REC* w = StartReceive(1);
    ASSERT_TRUE(RunUntil([&] { return synth->Heard(ProgramRequest(0, 6)); }, 30000));
    EXPECT_GE(questions, 1);
    const auto heard = synth->Received();
    EXPECT_GE(std::count(heard.begin(), heard.end(), ProgramRequest(0, 3)), 2);
    const std::vector<Bytes> expected = BankARequestsThrough(6), distinct = Distinct();
    ASSERT_GE(distinct.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), distinct.begin()));
    for (int p = 0; p < 6; ++p) {
        ASSERT_EQ(Q_Declar::RVZ_PROG[0][p]->Data, synth->Program(0, p)) << p;
        ASSERT_EQ(Q_Declar::RVZ_PROG[0][p]->Name, SimSynth::ProgramName(0, p)) << p;
    }
    w->PushButton1->click();
    EXPECT_FALSE(Q_Declar::Receive_ON);
}

TEST_F(TransferJackTest, AStrayDumpDuringAReceiveIsNeitherStoredNorFollowed)
{
    const Bytes before = Q_Declar::RVZ_PROG[1][9]->Data;
    SimSynth* s = synth.get();
    bool strayed = false;
    synth->OnRequest([&, s](const Bytes& request) {
        if (strayed || request != ProgramRequest(0, 10)) return;
        strayed = true;
        // The user touches the synthesizer's panel meanwhile.
        s->Say(SimSynth::ProgramDump(1, 9, SysexTest::Pattern(192, 1)));
        s->Say(SimSynth::ProgramDump(0, 11, SysexTest::Pattern(192, 2)));
    });
    M_REC* w = StartReceive(1);
    ASSERT_TRUE(RunUntil([&] { return synth->Heard(ProgramRequest(0, 13)); }, 30000));
    EXPECT_TRUE(strayed);
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Data, before);
    for (int p = 0; p < 13; ++p) ASSERT_EQ(Q_Declar::RVZ_PROG[0][p]->Data, synth->Program(0, p)) << p;
    // Neither stray dump moved the chain: every request once, in order.
    const std::vector<Bytes> expected = BankARequestsThrough(13), distinct = Distinct();
    ASSERT_GE(distinct.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), distinct.begin()));
    w->PushButton1->click();
    EXPECT_FALSE(Q_Declar::Receive_ON);
}

// Every message the editor takes in, noted as it is handed on; the handlers before come back
// however the test ends.
struct ArrivalLog {
    std::shared_ptr<std::vector<Bytes>> arrived = std::make_shared<std::vector<Bytes>>();
    CodecLink::Handlers installed = CodecLink::Installed();
    ArrivalLog()
    {
        CodecLink::Handlers recording = installed;
        recording.Message = [arrived = arrived, take = installed.Message](const Bytes& m) {
            arrived->push_back(m);
            take(m);
        };
        CodecLink::Install(recording);
    }
    ~ArrivalLog() { CodecLink::Install(installed); }
    ArrivalLog(const ArrivalLog&) = delete;
    ArrivalLog& operator=(const ArrivalLog&) = delete;
};

// The user edits "MY EDIT", receives bank B and presses Close right after a request left: the
// synthesizer heard it, and answers once the window is closed. That answer is the closed
// receive's: the edit buffer, the slot, the current slot and the voice's name stay as they were,
// and no name request leaves. A program the user then chooses on the synthesizer's panel is
// taken as ever.
TEST_F(TransferJackTest, AnAnswerArrivingAfterCloseIsNeitherStoredNorFollowed)
{
    const ArrivalLog log;
    std::vector<Bytes>& arrived = *log.arrived;  // every message the editor took in
    const Bytes nameRequest = MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x10, 1, 5, 0xF7});
    for (const Bytes& request : {ProgramRequest(1, 5), nameRequest}) {
        SCOPED_TRACE(Hex(request));
        const TransferTest::LeftAsItWas before = TransferTest::LeftAsItWas::Prepare();
        EditBuffer& voice = EditBuffer::Of(0);
        // The synthesizer holds its answer back until the window is closed (on its own thread,
        // which may outlast this scope when a check fails: what it uses is its own).
        struct Gate {
            std::atomic<bool> heard{false};
            std::binary_semaphore closed{0};
        };
        const auto gate = std::make_shared<Gate>();
        synth->OnRequest([gate, request](const Bytes& r) {
            if (r != request || gate->heard) return;
            gate->heard = true;
            gate->closed.try_acquire_for(std::chrono::seconds(60));
        });
        arrived.clear();
        M_REC* w = StartReceive(ReceiveType::ProgramBankA + 1);
        const bool left = RunUntil([&] { return gate->heard.load(); }, 30000);
        const std::size_t sentAtClose = sent.messages.size();
        w->PushButton1->click();
        gate->closed.release();
        synth->OnRequest({});
        ASSERT_TRUE(left);
        const auto answer = [&](const Bytes& m) {
            return U8(m, 4) == (request == nameRequest ? 0x11 : 0x02) && U8(m, 5) == 1 && U8(m, 6) == 5;
        };
        ASSERT_TRUE(RunUntil([&] { return std::any_of(arrived.begin(), arrived.end(), answer); }));

        before.Expect();
        EXPECT_EQ(sent.messages.size(), sentAtClose);

        // The synthesizer's panel: a program dump no request asked for, then its name asked for.
        const Bytes chosen = SimSynth::WithinLimits(SysexTest::Pattern(192, 60));
        synth->Say(SimSynth::ProgramDump(2, 7, chosen));
        ASSERT_TRUE(RunUntil([] { return Q_Declar::Cur_SBn == 2 && Q_Declar::Cur_SPr == 7; }));
        EXPECT_EQ(voice.Program()->Data, chosen);
        EXPECT_TRUE(RunUntil([&] { return synth->Heard(MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x10, 2, 7, 0xF7})); }));
        ASSERT_TRUE(RunUntil([] { return Q_Declar::SoundName[0] == SimSynth::ProgramName(2, 7); }));
        // The slot takes the program with its name.
        EXPECT_EQ(Q_Declar::RVZ_PROG[2][7]->Data, chosen);
        EXPECT_EQ(Q_Declar::RVZ_PROG[2][7]->Name, SimSynth::ProgramName(2, 7));
        TransferTest::DropWindows();
    }
}

// A receive of bank B loses B006's first answer on the way. Either the watchdog is answered OK and
// the answer to the request asked again comes as Close is pressed, or the synthesizer's MIDI IN is
// unplugged (it never hears the request) and the watchdog is answered No. The closed receive's
// answer is not taken; B006 chosen on the synthesizer's panel afterwards is (stored with its
// name, loaded, made current) once no answer to a request of the receive could still come.
TEST_F(TransferJackTest, AProgramChosenOnThePanelAfterAReceiveAskedForItsSlotTwiceIsTaken)
{
    const ArrivalLog log;
    std::vector<Bytes>& arrived = *log.arrived;  // every message the editor took in
    const auto isB006 = [](const Bytes& m) {
        return m.size() == 228 && U8(m, 4) == 0x02 && U8(m, 5) == 1 && U8(m, 6) == 5;
    };
    const struct {
        const char* name;
        int model;
        bool unplugged;
    } cases[] = {
        {"asked again, answered as Close is pressed", 10, false},
        {"asked again, answered as Close is pressed", 11, false},
        {"MIDI IN unplugged, stopped at the question", 10, true},
        {"MIDI IN unplugged, stopped at the question", 11, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", model " << c.model);
        Model(c.model, 1);
        const TransferTest::LeftAsItWas before = TransferTest::LeftAsItWas::Prepare();
        synth->DropReplyOnce(ProgramRequest(1, 5));
        // The request asked again: the synthesizer holds its answer back until the window is closed
        // (on its own thread, which may outlast this scope when a check fails: what it uses is its own).
        struct Gate {
            std::atomic<bool> heard{false};
            std::binary_semaphore closed{0};
        };
        const auto gate = std::make_shared<Gate>();
        if (!c.unplugged)
            synth->OnRequest([gate, request = ProgramRequest(1, 5)](const Bytes& r) {
                if (r != request || gate->heard) return;
                gate->heard = true;
                gate->closed.try_acquire_for(std::chrono::seconds(60));
            });
        std::optional<ZZZZZ::OpenBoxHandler> okBox;
        if (c.unplugged)
            okBox = ZZZZZ::InstallOpenBox([this](QObject*, const std::string&, ZZZZZ::Answered answered) {
                ++questions;
                QTimer::singleShot(0, [answered] { answered(2); });
            });
        questions = 0;
        arrived.clear();
        M_REC* w = StartReceive(ReceiveType::ProgramBankA + 1);
        if (c.unplugged) {
            ASSERT_TRUE(RunUntil([&] { return questions > 0 && !Q_Declar::Receive_ON; }, 30000));
            ZZZZZ::InstallOpenBox(*okBox);
            w->PushButton1->click();
        } else {
            const bool repeated = RunUntil([&] { return gate->heard.load(); }, 30000);
            w->PushButton1->click();
            gate->closed.release();
            synth->OnRequest({});
            ASSERT_TRUE(repeated);
            EXPECT_GE(questions, 1);
            ASSERT_TRUE(RunUntil([&] { return std::any_of(arrived.begin(), arrived.end(), isB006); }));
        }
        before.Expect();

        // Once no answer can come any more (a dump before then may be one, the first request's late
        // answer where the repeat's came, and is not taken: see the Receive window's tests, whose
        // time no JACK cycle stretches).
        ReceiveChain::PassTimeForTests(ReceiveChain::AnswerBound());
        const Bytes chosen = SimSynth::WithinLimits(SysexTest::Pattern(192, 90 + c.model));
        // The synthesizer's panel: B006 chosen.
        synth->Say(SimSynth::ProgramDump(1, 5, chosen));
        ASSERT_TRUE(RunUntil([&] {
            return Q_Declar::Cur_SBn == 1 && Q_Declar::Cur_SPr == 5 && Q_Declar::RVZ_PROG[1][5]->Data == chosen;
        }));
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Name, SimSynth::ProgramName(1, 5));
        ASSERT_TRUE(EditBuffer::Of(0).Program());
        EXPECT_EQ(EditBuffer::Of(0).Program()->Data, chosen);
        EXPECT_EQ(Q_Declar::SoundName[0], SimSynth::ProgramName(1, 5));
        TransferTest::DropWindows();
    }
}

// The watchdog's question answered "request again", and Close pressed at once: the request asked
// again goes with the receive, taken back from the port before it left, so the synthesizer never
// hears it after the Close. The request is paced as every other (handed to the port ahead of its
// time, which is OutputQueue::kAhead away at most): only a run where the Close came before that
// time shows anything, so a run where the machine held the main thread back longer is made again.
TEST_F(TransferJackTest, ARequestAskedAgainAndClosedAtOnceNeverReachesTheSynthesizer)
{
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds pace{40};
    static_assert(pace <= OutputQueue::kAhead);
    Model(10, 1);
    bool inTime = false;
    for (int attempt = 0; attempt < 5 && !inTime; ++attempt) {
        synth->ClearReceived();
        synth->DropReplyOnce(ProgramRequest(1, 5));
        Clock::time_point answeredAt{}, closedAt{};
        const ZZZZZ::OpenBoxHandler previous =
            ZZZZZ::InstallOpenBox([&](QObject*, const std::string&, ZZZZZ::Answered answered) {
                ++questions;
                QTimer::singleShot(0, [&, answered] {
                    answeredAt = Clock::now();
                    answered(1);
                    if (M_REC* w = M_REC::existing()) w->PushButton1->click();
                    closedAt = Clock::now();
                });
            });
        questions = 0;
        StartReceive(ReceiveType::ProgramBankA + 1)->Period = static_cast<int>(pace.count());
        const bool closed = RunUntil([&] { return questions > 0 && !Q_Declar::Receive_ON; }, 30000);
        ZZZZZ::InstallOpenBox(previous);
        ASSERT_TRUE(closed);
        // The request asked again is due no sooner than the pace after the answer.
        inTime = closedAt - answeredAt < pace;
        const std::uint64_t cycles = synth->Cycles();
        ASSERT_TRUE(
            RunUntil([&] { return OutputQueue::get().Idle() && synth->Cycles() >= cycles + 3 && synth->Settled(); }));
        const std::vector<Bytes> heard = synth->Received();
        if (inTime) {
            EXPECT_EQ(std::count(heard.begin(), heard.end(), ProgramRequest(1, 5)), 1);
        }
        TransferTest::DropWindows();
    }
    EXPECT_TRUE(inTime) << "the Close never came before the request asked again was due";
}

// The main thread stalls as a program's dump goes out (a screenshot, a slow disk), for longer than
// the dump takes on the cable. The name after it still reaches the synthesizer no sooner than the
// dump's wire time after the dump left, as the synthesizer's own cycles bound it.
TEST_F(TransferJackTest, AStalledMainThreadNeverHandsANameOverSoonerThanItsDumpTakesOnTheCable)
{
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    TransferWindows::OpenTransmit(ReceiveType::ProgramBankA);
    M_TRN* w = M_TRN::existing();
    RunUntil([w] { return w->isActiveWindow(); }, 500);
    w->PaceByWire = true;
    w->Period = 11;
    // The dumps of A003, A006 and A009: the main thread stalls 150 ms as each goes out, before it
    // is handed over.
    std::vector<std::pair<int, Clock::time_point>> stalls;  // the program, and when its stall ended
    const int tap = MidiTap::AddListener([&](const Bytes& m, bool) {
        if (m.size() != 228 || U8(m, 4) != 0x02 || U8(m, 6) % 3 != 2 || stalls.size() >= 3) return;
        std::this_thread::sleep_for(150ms);
        stalls.emplace_back(U8(m, 6), Clock::now());
    });
    w->StartCom->click();
    const auto nameOf = [](int program) { return MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x11, 0, program}); };
    const auto dumpOf = [](int program) { return MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x02, 0, program}); };
    const auto heardAs = [&](const Bytes& head) -> std::optional<std::size_t> {
        const std::vector<Bytes> heard = synth->Received();
        for (std::size_t i = 0; i < heard.size(); ++i)
            if (heard[i].compare(0, 7, head) == 0) return i;
        return std::nullopt;
    };
    // Until the program after the last stalled one has gone out (a message a starved server lost
    // is not waited for).
    const bool done = RunUntil([&] { return w->TRNINcR > 10; }, 60000);
    MidiTap::RemoveListener(tap);
    w->close();
    ASSERT_TRUE(done);
    ASSERT_EQ(stalls.size(), 3u);
    RunUntil([&] { return heardAs(nameOf(8)).has_value(); });
    int measured = 0;
    for (const auto& stall : stalls) {
        const int program = stall.first;
        const auto dump = heardAs(dumpOf(program)), name = heardAs(nameOf(program));
        if (!dump || !name) continue;
        ++measured;
        EXPECT_GE(synth->GapAtMost(*dump, *name), 72960us) << "A" << program + 1;
    }
    EXPECT_GE(measured, 1);
}

// Close pressed once the synthesizer has heard a program's dump and before its name is handed
// over: the name never leaves, so the synthesizer's slot holds the new program under the name it
// had. The editor takes that program for sent nowhere (its bank keeps what it held), while every
// program before it is; and as the window goes, a notice names the slot.
TEST_F(TransferJackTest, CloseBetweenADumpAndItsNameSendsNoNameTakesNothingForSentAndNamesTheSlot)
{
    TransferWindows::OpenTransmit(ReceiveType::ProgramBankA + 1);
    // The queue holds bank B as it is now; the editor's bank then holds those programs under
    // other names, which the programs reported sent take back.
    std::vector<Bytes> queuedNames;
    for (int n = 0; n < 128; ++n) {
        // As a name message carries it: 16 characters, blanks after the name.
        Bytes name = Q_Declar::RVZ_PROG[1][n]->Name;
        name.resize(16, ' ');
        queuedNames.push_back(name);
        auto before = std::make_shared<Rovovez_Program>(*Q_Declar::RVZ_PROG[1][n]);
        before->Name = "BEFORE          ";
        Q_Declar::RVZ_PROG[1][n] = before;
    }
    QPointer<M_TRN> w = M_TRN::existing();
    RunUntil([&] { return w->isActiveWindow(); }, 500);
    w->PaceByWire = true;  // the name follows its dump once the dump has passed the cable
    w->Period = 11;
    std::set<int> namesHanded;
    const int tap = MidiTap::AddListener([&](const Bytes& m, bool) {
        if (m.size() > 6 && U8(m, 4) == 0x11 && U8(m, 5) == 1) namesHanded.insert(U8(m, 6));
    });
    const auto dumpHeard = [&](int n) {
        for (const Bytes& m : synth->Received())
            if (m.size() == 228 && U8(m, 4) == 0x02 && U8(m, 5) == 1 && U8(m, 6) == n) return true;
        return false;
    };
    w->StartCom->click();
    // From the third program on, the first whose dump the synthesizer has heard while its name
    // is still to be handed over.
    int closedAt = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (closedAt >= 0) return true;
            const int n = w->TRNINcR - 2;  // the element sent last
            if (n < 2 || namesHanded.count(n) || !dumpHeard(n)) return false;
            closedAt = n;
            w->PushButton1->click();
            return true;
        },
        60000));
    MidiTap::RemoveListener(tap);
    // Until whatever was still due has had its time and the synthesizer has taken in all it heard.
    const std::uint64_t cycles = synth->Cycles();
    ASSERT_TRUE(
        RunUntil([&] { return OutputQueue::get().Idle() && synth->Cycles() >= cycles + 3 && synth->Settled(); }));
    EXPECT_EQ(namesHanded.count(closedAt), 0u);
    for (const Bytes& m : synth->Received())
        EXPECT_FALSE(m.size() > 6 && U8(m, 4) == 0x11 && U8(m, 5) == 1 && U8(m, 6) == closedAt)
            << "the name of B" << closedAt + 1 << " left after Close";
    for (int n = 0; n < closedAt; ++n)
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][n]->Name, queuedNames[n]) << "B" << n + 1 << " not reported sent";
    for (int n = closedAt; n < 128; ++n)
        ASSERT_EQ(Q_Declar::RVZ_PROG[1][n]->Name, "BEFORE          ") << "B" << n + 1 << " reported sent";
    // The notice of this Close (one an earlier transmit of the run left open names another slot).
    const std::string slot = BankLists::SlotLabel(1, closedAt);
    QMessageBox* notice = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top);
            box && box->isVisible() && box->text().contains(QString::fromStdString("The synthesizer's " + slot + " ")))
            notice = box;
    ASSERT_NE(notice, nullptr) << "no notice says what the Close left";
    EXPECT_EQ(notice->windowModality(), Qt::NonModal);
    const std::string text = notice->text().toStdString();
    EXPECT_NE(text.find(std::to_string(closedAt) + " of 128 programs sent; " + slot + "'s name not sent"),
              std::string::npos)
        << text;
    notice->close();
}

TEST_F(TransferJackTest, APortGoingAwayStopsAReceiveAndNamesTheBanksLeftIncomplete)
{
    Model(11, 1);
    M_REC* w = StartReceive(ReceiveType::AllComboBanks);
    ASSERT_TRUE(WaitFor([&] { return w->PBar->value() >= 5; }, 60000));
    synth.reset();
    ASSERT_TRUE(WaitFor([&] { return w->PortNotice() != nullptr; }));
    const std::string text = w->PortNotice()->text().toStdString();
    EXPECT_NE(text.find("\":SimSynth"), std::string::npos) << text;
    EXPECT_NE(text.find("Left incomplete: Combo Bank A, Combo Bank B, Combo Bank C."), std::string::npos) << text;
    // And what came before the stop.
    EXPECT_NE(text.find(" of 384 combos received; A"), std::string::npos) << text;
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_FALSE(w->RequestWaiting());
    EXPECT_FALSE(w->TimerREC->isActive());
    // Nothing hangs: the window answers and closes as usual.
    w->PortNotice()->close();
    w->PushButton1->click();
    EXPECT_EQ(Q_Declar::Receive_TYPE, 0);
}

TEST_F(TransferJackTest, APortGoingAwayStopsATransmitAndNamesTheBanksLeftIncomplete)
{
    M_TRN* w = StartTransmit(7);
    w->Period = 20;
    ASSERT_TRUE(WaitFor([&] { return w->TRNINcR > 150; }, 30000));
    Pause(600);  // a check of the ports has seen bank A out
    synth.reset();
    ASSERT_TRUE(WaitFor([&] { return w->PortNotice() != nullptr; }));
    const std::string text = w->PortNotice()->text().toStdString();
    EXPECT_NE(text.find("Left incomplete: Program Bank B, Program Bank C, Program Bank D."), std::string::npos) << text;
    EXPECT_FALSE(w->Sending());
    EXPECT_TRUE(w->StartCom->isEnabled());
    EXPECT_FALSE(Q_Declar::Receive_ON);
    const int stoppedAt = w->TRNINcR;
    Pause(100);
    EXPECT_EQ(w->TRNINcR, stoppedAt);
    w->PortNotice()->close();
    w->PushButton1->click();
    EXPECT_EQ(Q_Declar::Receive_TYPE, 0);
}

// The synthesizer's ports go away during a receive and come back under their names. Start then
// either tells the user that nothing can pass (and sends nothing, reports nothing sent), or -
// once the editor has connected the returned ports by itself - really reaches the synthesizer.
// It never waits silently and never reports a set sent that did not arrive.
TEST_F(TransferJackTest, StartAfterThePortWentAwayAndCameBackTellsTheUserOrReallyReachesTheSynthesizer)
{
    M_REC* receive = StartReceive(ReceiveType::ProgramBankA);
    ASSERT_TRUE(WaitFor([&] { return receive->PBar->value() >= 3; }, 60000));
    synth.reset();
    ASSERT_TRUE(WaitFor([&] { return receive->PortNotice() != nullptr; }));
    receive->PortNotice()->close();
    synth = std::make_unique<SimSynth>();
    ASSERT_TRUE(synth->ok());
    ASSERT_TRUE(WaitFor([] { return Midi_Module::MissingSynthPort().empty(); }));  // listed again

    auto told = [](TransferWindow* w, const char* sentence) {
        return w->PortNotice() && w->PortNotice()->text().contains(sentence) &&
               w->Stat->text().startsWith("Nothing sent: ");
    };
    sent.clear();
    receive->StartCom->click();
    if (told(receive, "nothing was sent")) {
        EXPECT_TRUE(receive->PortNotice()->text().contains("went away and has not been connected again"));
        EXPECT_FALSE(Q_Declar::Receive_ON);
        EXPECT_FALSE(receive->TimerREC->isActive());
        EXPECT_TRUE(sent.messages.empty());
        // The notice offers MIDI Setup.
        bool offersSetup = false;
        for (QAbstractButton* b : receive->PortNotice()->buttons())
            offersSetup = offersSetup || b->text() == "MIDI Setup";
        EXPECT_TRUE(offersSetup);
        receive->PortNotice()->close();
    } else {
        // The request the receive begins with reaches the synthesizer.
        EXPECT_TRUE(WaitFor([&] { return synth->Heard(ProgramRequest(0, 0)); }));
    }
    receive->close();

    // A transmit now: told, or the set arrives; "Sent!" only for what the synthesizer heard.
    synth->ClearReceived();
    sent.clear();
    const QPointer<M_TRN> transmit = StartTransmit(ReceiveType::ProgramBankA + 1);
    if (told(transmit, "nothing was sent")) {
        EXPECT_FALSE(Q_Declar::Receive_ON);
        EXPECT_FALSE(transmit->Sending());
        EXPECT_TRUE(transmit->StartCom->isEnabled());
        EXPECT_TRUE(sent.messages.empty());
        transmit->PortNotice()->close();
    } else {
        ASSERT_TRUE(RunUntil([&] { return !transmit->Sending() && !Q_Declar::Receive_ON; }, 120000));
    }
    if (transmit->Stat->text() == "Program Bank B Sent!") {
        RunUntil([&] { return synth->Received().size() >= sent.messages.size(); });
        EXPECT_GE(synth->Received().size() * 2, sent.messages.size());
    }

    // Connected again as MIDI Setup connects the chosen ports: the same Start goes through.
    Midi_OSX_Module::GetDeviceNamesOSX();
    Midi_Module::FindSavedPorts();
    Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    ASSERT_TRUE(SynthPortsConnected());
    synth->ClearReceived();
    transmit->Period = 11;
    transmit->StartCom->click();
    EXPECT_TRUE(Midi_Module::SynthPortClosed().empty());
    ASSERT_TRUE(RunUntil([&] { return !transmit->Sending() && !Q_Declar::Receive_ON; }, 120000));
    EXPECT_EQ(transmit->Stat->text().toStdString(), "Program Bank B Sent!");
    RunUntil([&] { return synth->Received().size() >= 256; });
    EXPECT_GE(synth->Received().size(), 128u);
    transmit->close();
}

// The synthesizer stays silent, so the watchdog asks in the editor's own box; then its port goes
// away. The receive that stopped takes its question along: no box is left under the notice with
// an OK that could no longer do anything.
TEST_F(TransferJackTest, AReceiveThatStopsTakesItsWatchdogQuestionAlong)
{
    const ZZZZZ::OpenBoxHandler scripted = ZZZZZ::InstallOpenBox(&MesQ::Open);
    synth->SetSilent(true);
    M_REC* w = StartReceive(ReceiveType::ProgramBankA + 1);
    ASSERT_TRUE(RunUntil([&] { return w->Asking() && MesQ::existing() && MesQ::existing()->isVisible(); }, 30000));
    const QPointer<MesQ> question = MesQ::existing();
    synth.reset();
    ASSERT_TRUE(RunUntil([&] { return w->PortNotice() != nullptr; }));
    EXPECT_TRUE(w->PortNotice()->isVisible());
    EXPECT_FALSE(question);
    EXPECT_FALSE(w->Asking());
    EXPECT_FALSE(w->TimerREC->isActive());
    ZZZZZ::InstallOpenBox(scripted);
    w->PortNotice()->close();
    w->close();
}

// A receive hands its next request to the editor's JACK port up to OutputQueue::kAhead before it is
// due, to leave at its time. Close pressed meanwhile takes it back: the synthesizer never hears
// it. The window is closed at a moment when the queue shows the request handed over and not due
// yet, before which no message leaves the port.
TEST_F(TransferJackTest, ARequestWaitingInThePortForItsTimeNeverLeavesOnceTheReceiveIsClosed)
{
    TransferWindows::OpenReceive(ReceiveType::ProgramBankA);
    M_REC* w = M_REC::existing();
    RunUntil([w] { return w->isActiveWindow(); }, 500);
    // Longer than OutputQueue::kAhead: each request is handed to the port that long before its
    // time, however late the reply it follows was taken in.
    w->Period = 150;
    w->StartCom->click();
    OutputQueue& queue = OutputQueue::get();
    // The first request leaves at once; those after a reply are the ones handed over ahead.
    const ReceiveChain::Request first = ReceiveChain::Pending();
    std::vector<Bytes> heardAtClose;
    OutputQueue::Clock::time_point due{};
    bool closed = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (closed) return true;
            // A reply came and the request after it was handed over: nothing waits in the queue,
            // yet the queue's next time is still to come, and the synthesizer has not heard it.
            if (!Q_Declar::Receive_ON || ReceiveChain::Pending() == first || w->RequestWaiting() ||
                queue.Pending() != 0 || queue.Due() <= OutputQueue::Clock::now())
                return false;
            const ReceiveChain::Request asked = ReceiveChain::Pending();
            if (synth->Heard(RUV_SysexMessage::Request(asked.type, asked.first, asked.second))) return false;
            due = queue.Due();
            heardAtClose = synth->Received();
            w->PushButton1->click();
            closed = true;
            return true;
        },
        30000));
    EXPECT_FALSE(Q_Declar::Receive_ON);
    // Until the request, had it left, would have been heard: the first cycle that begins after
    // its time is over (the synthesizer's output has begun three cycles since), and the
    // synthesizer has taken in all it heard.
    std::uint64_t cyclesAfterDue = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (OutputQueue::Clock::now() <= due) return false;
        if (!cyclesAfterDue) cyclesAfterDue = synth->Cycles();
        return synth->Cycles() >= cyclesAfterDue + 3 && synth->Settled();
    }));
    const std::vector<Bytes> heard = synth->Received();
    ASSERT_GE(heard.size(), heardAtClose.size());
    EXPECT_EQ(std::vector<Bytes>(heard.begin() + static_cast<std::ptrdiff_t>(heardAtClose.size()), heard.end()),
              std::vector<Bytes>{})
        << "heard after the receive was closed";
}

// A patchbay takes the editor's output away from the synthesizer near the end of a bank, while
// both ports stay listed: what followed never arrived, so the bank is not reported sent and the
// user learns what to send again.
TEST_F(TransferJackTest, AnOutputDisconnectedMidTransmitIsNotReportedSentAndTheBankIsNamed)
{
    Patchbay patchbay;
    ASSERT_TRUE(patchbay.ok());
    synth->ClearReceived();
    const QPointer<M_TRN> w = StartTransmit(ReceiveType::ProgramBankA);
    ASSERT_TRUE(RunUntil([&] { return w->TRNINcR > 120; }, 60000));
    ASSERT_TRUE(patchbay.DisconnectAllInto("SimSynthIn:synth-in"));
    // The transmit stops at the first message lost, and tells how it ended once the receipts of
    // everything handed over are in: until the notice comes, or the bank is reported sent.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !w->Sending() && !Q_Declar::Receive_ON &&
                   (w->PortNotice() || w->Stat->text() == "Program Bank A Sent!");
        },
        60000));
    EXPECT_NE(w->Stat->text().toStdString(), "Program Bank A Sent!");
    EXPECT_TRUE(w->Stat->text().startsWith("Stopped: ")) << w->Stat->text().toStdString();
    ASSERT_TRUE(w->PortNotice());
    const std::string text = w->PortNotice()->text().toStdString();
    EXPECT_NE(text.find("Left incomplete: Program Bank A."), std::string::npos) << text;
    EXPECT_TRUE(w->StartCom->isEnabled());
    EXPECT_LT(synth->Received().size(), 256u);
    w->PortNotice()->close();
    w->close();
}

// The transport counts one message it could not send, as it does for a port it finds closed:
// in a receive that is a request, in a transmit a message of the set, in an update a message of
// the file. None of them is reported done; the user learns what to do again.
TEST_F(TransferJackTest, ARequestThatCouldNotLeaveStopsTheReceiveAndNamesWhatIsIncomplete)
{
    const Bytes request = ProgramRequest(2, 9);
    synth->DropReplyOnce(request);  // never heard, never answered
    const int tap = MidiTap::AddListener([&](const Bytes& m, bool) {
        if (m == request) Receipts::Lost(Receipts::LastIssued());
    });
    const QPointer<M_REC> w = StartReceive(ReceiveType::AllProgramBanks);
    const bool stopped = RunUntil([&] { return !w || w->PortNotice(); }, 60000);
    MidiTap::RemoveListener(tap);
    ASSERT_TRUE(stopped && w);
    EXPECT_EQ(w->Stat->text().toStdString(), "Stopped: 1 request to the synthesizer could not leave");
    const std::string text = w->PortNotice()->text().toStdString();
    EXPECT_NE(text.find("1 request to the synthesizer could not leave: the receive stopped."), std::string::npos)
        << text;
    EXPECT_NE(text.find("Left incomplete: Program Bank C, Program Bank D."), std::string::npos) << text;
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_FALSE(w->TimerREC->isActive());
    EXPECT_FALSE(w->RequestWaiting());
    w->PortNotice()->close();
    w->close();
}

TEST_F(TransferJackTest, AMessageThatCouldNotLeaveEndsAllDataUnsentBeforeTheCombos)
{
    Model(11, 1);
    for (int b = 0; b < 3; ++b)
        for (int n = 0; n < 128; ++n) {
            auto combo = std::make_shared<Rovovez_Combis>();
            combo->SetData(SimSynth::Combo(b, n));
            Q_Declar::RVZ_COMB[b][n] = combo;
        }
    int handed = 0;
    const int tap = MidiTap::AddListener([&](const Bytes&, bool) {
        if (++handed == 200) Receipts::Lost(Receipts::LastIssued());
    });
    sent.clear();
    const QPointer<M_TRN> w = StartTransmit(ReceiveType::AllData);
    const bool ended = RunUntil([&] { return !w->Sending() && !Q_Declar::Receive_ON; }, 120000);
    MidiTap::RemoveListener(tap);
    ASSERT_TRUE(ended);
    // It stopped there: no combo, nor the rest of the program banks.
    EXPECT_LT(sent.messages.size(), 2u * 512u);
    for (const Bytes& m : sent.messages) EXPECT_NE(U8(m, 4), 0x22);
    // The one counted here, and any a starved server would not take.
    EXPECT_TRUE(w->Stat->text().startsWith("Stopped: ") &&
                w->Stat->text().endsWith("to the synthesizer could not leave"))
        << w->Stat->text().toStdString();
    ASSERT_TRUE(w->PortNotice());
    const std::string text = w->PortNotice()->text().toStdString();
    EXPECT_NE(text.find("Left incomplete: Program Bank A, Program Bank B, Program Bank C, Program Bank D, Combo Bank "
                        "A, Combo Bank B, Combo Bank C."),
              std::string::npos)
        << text;
    EXPECT_TRUE(w->StartCom->isEnabled());
    w->PortNotice()->close();
    w->close();
}

TEST_F(TransferJackTest, AnUpdateOfWhichAMessageCouldNotLeaveIsNotTakenForDone)
{
    auto message = [](int command, int length) {
        return MakeBytes({0xF0, 0x01, 0x20, 0x01, command}) + Bytes(static_cast<std::size_t>(length), '\x11') +
               ByteOf(0xF7);
    };
    Q_Declar::SYSEXSTR = message(0x40, 60) + message(0x41, 40);
    Q_Declar::Update_ON = 1;
    const QPointer<M_TRN> w = M_TRN::get();
    const int tap = MidiTap::AddListener([](const Bytes&, bool) { Receipts::Lost(Receipts::LastIssued()); });
    w->StartCom->click();
    const bool told = RunUntil([&] { return !w || w->PortNotice(); });
    MidiTap::RemoveListener(tap);
    ASSERT_TRUE(told && w);
    EXPECT_EQ(w->Stat->text().toStdString(), "Stopped: A message to the synthesizer could not leave");
    const std::string text = w->PortNotice()->text().toStdString();
    EXPECT_NE(text.find("Left incomplete: the update file (send it again)."), std::string::npos) << text;
    // The window may close now.
    w->PortNotice()->close();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
}

// Ports that go away and come back while nothing runs: a receive started then never waits
// silently - its first request is guarded by the watchdog, or it goes through.
TEST_F(TransferJackTest, AReceiveStartedAfterThePortsCameBackWhileIdleNeverStallsSilently)
{
    synth.reset();
    Pause(100);
    synth = std::make_unique<SimSynth>();
    ASSERT_TRUE(synth->ok());
    ASSERT_TRUE(WaitFor([] { return Midi_Module::MissingSynthPort().empty(); }));
    M_REC* receive = StartReceive(ReceiveType::ProgramBankA + 2);
    EXPECT_TRUE(RunUntil([&] { return questions > 0 || receive->PBar->value() > 0 || receive->PortNotice(); }));
    receive->close();
}

TEST_F(TransferJackTest, WritesAProgramAndAComboIntoTheChosenSlots)
{
    Q_Declar::CUR_CHANNEL = 0;
    for (int i = 0; i < 128; ++i) Q_Declar::PRG_PAR[0][i] = (i * 3) % 90;
    for (int i = 0; i < 64; ++i) Q_Declar::SEQ_PAR[0][i] = i % 40;
    Bytes edit;
    for (int i = 0; i < 128; ++i) edit += ByteOf(Q_Declar::PRG_PAR[0][i]);
    for (int i = 0; i < 64; ++i) edit += ByteOf(Q_Declar::SEQ_PAR[0][i]);
    EditBufferTesting::Hold(0);  // a program to write
    writesnd::Open();
    writesnd* p = writesnd::existing();
    p->Event_Activate();
    p->sper->setText("JACK WRITE");
    p->Combo2->setCurrentIndex(3);
    p->BankCombo->SetListIndex(100);
    p->oks->click();
    const Bytes name = "JACK WRITE      ";
    const std::vector<Bytes> program = {SimSynth::ProgramDump(3, 100, edit),
                                        MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x11, 3, 100}) + name + ByteOf(0xF7)};
    ASSERT_TRUE(WaitFor([&] { return synth->Received().size() >= 2; }));
    EXPECT_EQ(synth->Received(), program);

    Model(11, 2);
    for (int b = 0; b < 3; ++b)
        for (int n = 0; n < 128; ++n) Q_Declar::RVZ_COMB[b][n] = std::make_shared<Rovovez_Combis>();
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 16; ++i) Q_Declar::CMB_PAR[r][i] = (r * 16 + i) % 100;
    Bytes combo;
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 16; ++i) combo += ByteOf(Q_Declar::CMB_PAR[r][i]);
    ComboEditBuffer::Load(combo + "OLD NAME        ");  // the combo to write
    synth->ClearReceived();
    WriteCmb::Open();
    WriteCmb* c = WriteCmb::existing();
    c->Event_Activate();
    c->sper->setText("JACK COMBO");
    c->Combo2->setCurrentIndex(1);
    c->BankCombo->SetListIndex(40);
    c->oks->click();
    ASSERT_TRUE(WaitFor([&] { return !synth->Received().empty(); }));
    EXPECT_EQ(synth->Received(), std::vector<Bytes>{SimSynth::ComboDump(1, 40, combo + "JACK COMBO      ")});
}

}  // namespace
