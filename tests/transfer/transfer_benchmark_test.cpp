// Benchmark on JACK: a 128-program bank received from, and transmitted to, a synthesizer that
// talks at MIDI cable speed, timed against the wire time of its bytes plus the transfer's own
// pauses at the shortest delay. Not part of the ctest run (see tests/CMakeLists.txt); prints the ratios.
#include <QElapsedTimer>
#include <chrono>
#include <iostream>

#include "sysex/bank_queue.h"
#include "sysex/transfer_state.h"
#include "transfer_jack_fixture.h"

namespace {

constexpr double kMsPerByte = 10.0 * 1000.0 / 31250.0;  // 0.32 ms: ten bits a byte at 31,250 baud
constexpr double kBound = 1.05;

class TransferBenchmark : public TransferJackTest
{
protected:
    void SetUp() override
    {
        TransferJackTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        synth->SetWireSpeed(true);
    }
    static void Report(const char* what, double measuredMs, double boundMs)
    {
        const double ratio = measuredMs / boundMs;
        std::cout << what << ": " << measuredMs << " ms against " << boundMs << " ms of wire time and pauses, ratio "
                  << ratio << " (JACK period " << SmallPeriodServer::periodFrames << " frames)" << std::endl;
        ::testing::Test::RecordProperty(what, std::to_string(ratio));
        EXPECT_LE(ratio, kBound);
    }
};

TEST_F(TransferBenchmark, BankReceiveAtCableSpeed)
{
    // Each program: its request (8 bytes), the dump (228), the name request (8), the name (24);
    // a pause of one period before every request but the first.
    const double wire = 128.0 * (8 + 228 + 8 + 24) * kMsPerByte;
    const double pauses = 255.0 * 11.0;
    // A message that a starved JACK server loses leaves the receive waiting for the watchdog
    // (1200 ms, then the question answered OK): that run tells the loss and its time, and the
    // receive is timed again. The bound holds the first run in which nothing was lost.
    constexpr int kAttempts = 5;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        Q_Declar::TimeIntRP = 1;  // the shortest request delay: 11 ms
        questions = 0;
        synth->ClearReceived();
        TransferWindows::OpenReceive(ReceiveType::ProgramBankA);
        M_REC* w = M_REC::existing();
        QCoreApplication::processEvents();
        w->Event_Activate();
        ASSERT_EQ(w->Period, 11);
        QElapsedTimer clock;
        clock.start();
        w->StartCom->click();
        ASSERT_TRUE(RunUntil([] { return !Q_Declar::Receive_ON; }, 120000));
        const double measured = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        for (int p = 0; p < 128; ++p) ASSERT_EQ(Q_Declar::RVZ_PROG[0][p]->Data, synth->Program(0, p)) << p;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (questions == 0) return Report("bank receive", measured, wire + pauses);
        std::cout << "bank receive: " << measured << " ms, ratio " << measured / (wire + pauses) << ", with "
                  << questions << " message(s) lost by the JACK server and asked for again" << std::endl;
    }
    GTEST_SKIP() << "the JACK server lost messages in each of " << kAttempts << " runs: no run to time";
}

TEST_F(TransferBenchmark, BankTransmitAtCableSpeed)
{
    Q_Declar::TimeIntTP = 1;  // the shortest interval the slider keeps: 11 ms
    TransferWindows::OpenTransmit(ReceiveType::ProgramBankA);
    M_TRN* w = M_TRN::existing();
    QCoreApplication::processEvents();
    w->Event_Activate();
    ASSERT_EQ(w->Period, 11);
    ASSERT_TRUE(w->PaceByWire);
    const std::vector<Bytes> set = *Q_Declar::Q_BANK_Q;
    ASSERT_EQ(set.size(), 128u);
    const auto start = std::chrono::steady_clock::now();
    w->StartCom->click();
    ASSERT_TRUE(RunUntil([&] { return !w->Sending() && !Q_Declar::Receive_ON; }, 60000));
    // A starved JACK server may lose a message: the timing is still reported, the loss fails.
    EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= 256u; }, 5000))
        << synth->Received().size() << " of 256 messages heard";
    // When the synthesizer would have heard the last byte over a cable: each message takes the
    // line when it arrives or when the one before has passed, whichever is later.
    const auto heard = synth->Received();
    const auto at = synth->ReceivedAt();
    auto lineFree = start;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        lineFree = std::max(lineFree, at[i]) + std::chrono::microseconds(static_cast<long long>(heard[i].size()) * 320);
        bytes += heard[i].size();
    }
    Bytes all;
    for (const Bytes& m : heard) all += m;
    Bytes expected;
    for (const Bytes& e : set) expected += e;
    EXPECT_TRUE(all == expected);
    const double measured = std::chrono::duration<double, std::milli>(lineFree - start).count();
    // One period before each of the 128 elements.
    const double wire = static_cast<double>(bytes) * kMsPerByte;
    const double pauses = 128.0 * 11.0;
    Report("bank transmit", measured, wire + pauses);
}

}  // namespace
