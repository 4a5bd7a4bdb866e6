// M_REC: the Receive window's controls, its request chain paced by the output queue, its
// watchdog and the stop when the synthesizer's port goes away.
#include "transfer/receive_window.h"

#include <QPointer>
#include <utility>

#include "core/global_state.h"
#include "core/message_box.h"
#include "core/single_instance.h"
#include "core/slot_label.h"
#include "midi/midi_send.h"
#include "midi/output_queue.h"
#include "sysex/dump_requests.h"
#include "sysex/status_line.h"
#include "sysex/transfer_state.h"
#include "sysex/wave_store.h"

namespace {

TransferWindow::Layout ReceiveLayout()
{
    TransferWindow::Layout l;
    l.size = QSize(423, 106);
    l.type = {8, 2, 405, 20};
    l.bar = {13, 28, 395, 20};
    // The status line ends at the bar rather than reaching 2 pixels into it, its text centred where
    // a line at 46 of 20 pixels centres it: each change of the status drawing a strip of the bar
    // would leave the rest of the bar's fill behind.
    l.status = {16, 48, 390, 16};
    l.slider = {6, 81, 100, 16};
    l.delay = {111, 81, 86, 13};
    l.close = {217, 78, 86, 20};
    l.start = {315, 78, 86, 20};
    l.sliderMin = 1;
    l.pageStep = 1;
    return l;
}

constexpr int kWatchdogMs = 1200;

std::string Bank(const char* kind, int bank)
{
    return std::string(kind) + " Bank " + static_cast<char>('A' + bank);
}

}  // namespace

M_REC::M_REC() : TransferWindow("Receive", ReceiveLayout())
{
    TimerREC = new QTimer(this);
    TimerREC->setSingleShot(true);
    TimerREC->setInterval(kWatchdogMs);
    connect(TimerREC, &QTimer::timeout, this, &M_REC::TimerREC_Action);
    // A reply lost on the way in is heard of at once, not at the next look.
    lostReceiveListener_ = Midi_Module::AddLostReceiveListener([this] { CheckLosses(); });
    connect(StartCom, &QPushButton::clicked, this, &M_REC::StartCom_Action);
    pace_ = new ScreenPace(this, [this] { ShowProgress(); });
    display_.Attach(this);
}

M_REC::~M_REC()
{
    Midi_Module::RemoveLostReceiveListener(lostReceiveListener_);
}

M_REC* M_REC::get()
{
    if (!InstanceSlot<M_REC>()) InstanceSlot<M_REC>() = new M_REC;
    return InstanceSlot<M_REC>();
}

M_REC* M_REC::existing()
{
    return InstanceSlot<M_REC>();
}

int* M_REC::DelayOf(int code) const
{
    return TransferState::ReceiveDelay(code);
}

void M_REC::Event_Activate()
{
    TransferState::RaiseReceiveDelays();
    const int code = Q_Declar::Receive_TYPE;
    if (!TransferState::Known(code)) return;
    shownCode_ = code;
    SType->setText(QString::fromStdString(TransferState::ReceiveCaption(code)));
    PresetDelay(*DelayOf(code));
}

void M_REC::Fire_Req(int type, int first, int second, std::chrono::steady_clock::time_point repliedAt)
{
    FireReq = type;
    FireHH = first;
    FireLL = second;
    TimerREC->stop();
    DropPacedRequest();
    // One request at a time: a new one takes the place of one still waiting.
    QPointer<M_REC> self(this);
    pacedRequest_ = kBeingPaced;
    // Where the synthesizer's port keeps time (JACK), the request is handed over ahead of its
    // time and leaves when due, without the event loop waking for it.
    const int id = OutputQueue::get().Transfer({{Period,
                                                 [self] {
                                                     if (self) self->Timer1_Action();
                                                 },
                                                 repliedAt, Midi_Module::SynthOutputKeepsTime()}});
    // A request already due goes out within the call: then nothing waits any more.
    if (pacedRequest_ == kBeingPaced) pacedRequest_ = id;
    requestTransfer_ = id;
}

bool M_REC::RequestWaiting() const
{
    return pacedRequest_ != 0;
}

void M_REC::DropPacedRequest()
{
    // Not sent yet, or handed to the port and not left yet: it never leaves. One taken back from
    // the port is lost, as its receipt says: nothing answers it, and the chain no longer notes it.
    if (requestTransfer_ > 0) OutputQueue::get().Cancel(requestTransfer_);
    requestTransfer_ = 0;
    pacedRequest_ = 0;
}

void M_REC::SetBar(int value)
{
    bar_ = value;
    pace_->Changed();
}

void M_REC::SetStatus(const std::string& text)
{
    status_ = text;  // turned into the label's text only when drawn
    pace_->Changed();
}

void M_REC::ShowStopped(const std::string& what)
{
    ShowStatusNow(QString::fromStdString(what.empty() ? "Stopped" : "Stopped: " + what));
    // The main window's status line showed the last message of the receive, which is no longer
    // what the link is doing: it says the receive stopped, and why, until something else is sent
    // or received.
    StatusLine::Set(what.empty() ? "Receive stopped" : "Receive stopped: " + what);
}

void M_REC::ShowProgress()
{
    if (bar_) PBar->setValue(*std::exchange(bar_, std::nullopt));
    if (status_) Stat->setText(QString::fromStdString(*std::exchange(status_, std::nullopt)));
}

void M_REC::ShowStatusNow(const QString& text)
{
    pace_->Flush();
    Stat->setText(text);
}

void M_REC::CloseReceive()
{
    close();
}

void M_REC::AskNow(int type, int first, int second)
{
    FireReq = type;
    FireHH = first;
    FireLL = second;
    DropPacedRequest();
    ReceiveChain::Expect(type, first, second);
    Timer1_Action();
}

void M_REC::StartCom_Action()
{
    ShowStatusNow("Check Midi Communication");
    // The code is back to none once a receive has ended: Start begins the shown one again.
    if (!TransferState::Known(Q_Declar::Receive_TYPE) && TransferState::Known(shownCode_))
        Q_Declar::Receive_TYPE = shownCode_;
    using namespace ReceiveType;
    const int code = Q_Declar::Receive_TYPE;
    if (!TransferState::Known(code)) return;
    // A request that cannot leave is not made: the user is told why instead of a silent wait.
    if (!PortsReady()) return;
    Q_Declar::Receive_ON = true;
    PBar->setMaximum(128);
    WatchPorts(true);
    receivesLostSeen_ = Midi_Module::LostReceives();
    if (code >= ProgramBankA && code <= ProgramBankD) {
        ShowStatusNow(QString("Requesting Program Bank ") + QChar('A' + code - ProgramBankA));
        AskNow(DumpRequest::Program, code - ProgramBankA, 0);
    } else if (code == UserWaves) {
        ShowStatusNow("Requesting WaveShape Bank ");
        AskNow(DumpRequest::WaveShape, 0, 96);
    } else if (code == AllProgramBanks || code == AllData) {
        ShowStatusNow("Requesting All Program Banks ");
        AskNow(DumpRequest::Program, 0, 0);
    } else if (code >= ComboBankA && code <= ComboBankC) {
        ShowStatusNow(QString("Requesting Combo Bank ") + QChar('A' + code - ComboBankA));
        AskNow(DumpRequest::Combo, code - ComboBankA, 0);
    } else if (code == AllComboBanks) {
        ShowStatusNow("Requesting All Combo Banks ");
        AskNow(DumpRequest::Combo, 0, 0);
    }
}

void M_REC::Timer1_Action()
{
    pacedRequest_ = 0;
    TimerREC->start();
    ReceiveChain::Send(FireReq, FireHH, FireLL);
    StopIfRequestsLost();
}

void M_REC::TimerREC_Action()
{
    TimerREC->stop();
    if (StopIfRequestsLost()) return;
    // A question still open now stands for the request the receive waits for now.
    askedFor_ = ReceiveChain::Pending();
    if (question_) return;
    // The box belongs to a hidden widget of the window's own, so that a receive that stops takes
    // it along by deleting that widget, while the window stays.
    question_ = new QWidget(this);
    question_->hide();
    // The answer may come after the window is gone (it is made again on the next use), or after
    // the question was taken away.
    ZZZZZ::MOKBoxOpen(question_, "Data not received or received incomplete - request again?",
                      [self = QPointer<M_REC>(this), question = question_](int answer) {
                          if (self && question && self->question_ == question) self->WatchdogAnswered(answer);
                      });
}

void M_REC::WatchdogAnswered(int answer)
{
    // Called from the box as it closes: its owner goes once the box is done.
    if (question_) question_->deleteLater();
    question_ = nullptr;
    if (!Q_Declar::Receive_ON) return;
    // The reply may have come while the question was open, and the chain moved on.
    if (!(ReceiveChain::Pending() == askedFor_)) return;
    if (answer == 1)
        AskAgain();
    else
        Stop();
}

void M_REC::Stop()
{
    const std::string received = ReceivedSoFar();
    WatchPorts(false);
    EndRun();
    ShowStopped(received);
}

void M_REC::EndRun()
{
    // The bar shows the items of the bank that came whole: those before the one awaited.
    if (const ReceiveChain::Request pending = ReceiveChain::Pending(); pending.type != 0) {
        pace_->Flush();
        PBar->setValue(pending.second);
    }
    DropPacedRequest();
    TimerREC->stop();
    DropQuestion();
    // Nothing that still arrives is taken for part of this receive, nor is an answer to what it
    // asked last (the dispatcher knows that request).
    Q_Declar::Receive_ON = false;
    ReceiveChain::Clear();
}

void M_REC::AskAgain()
{
    const ReceiveChain::Request pending = ReceiveChain::Pending();
    if (pending.type == 0) return;
    // Paced as every request of the receive: a Stop or Close that follows takes it back from the
    // port while it has not left, so nothing asked again reaches the synthesizer after the end.
    Fire_Req(pending.type, pending.first, pending.second, std::chrono::steady_clock::now());
}

void M_REC::DropQuestion()
{
    delete question_.data();
    question_ = nullptr;
}

bool M_REC::StopIfRequestsLost()
{
    if (!Q_Declar::Receive_ON) return false;
    if (SendsLost() == 0) return false;
    // A port that went away is why: it is named (and marked gone until it is opened again).
    const std::string why = NotPassedText("request");
    WatchPorts(false);
    LinkFailed(why);
    return true;
}

void M_REC::CheckLosses()
{
    if (!Q_Declar::Receive_ON || StopIfRequestsLost()) return;
    const std::uint64_t received = Midi_Module::LostReceives();
    if (received == receivesLostSeen_) return;
    receivesLostSeen_ = received;
    // Only while a request is out and its reply awaited (the watchdog runs, or asks): a paced
    // request still to go means the reply it follows has come, so what was lost was something
    // else; and a receive the user left where it stopped stays there.
    if (RequestWaiting() || (!TimerREC->isActive() && !question_)) return;
    AskAgain();
}

std::vector<std::string> M_REC::Incomplete() const
{
    using namespace ReceiveType;
    const int code = Q_Declar::Receive_TYPE;
    const ReceiveChain::Request pending = ReceiveChain::Pending();
    const bool askingCombo = pending.type == DumpRequest::Combo;
    const bool askingProgram = pending.type == DumpRequest::Program || pending.type == DumpRequest::ProgramName;
    std::vector<std::string> banks;
    auto programsFrom = [&](int bank) {
        for (int b = bank; b < 4; ++b) banks.push_back(Bank("Program", b));
    };
    auto combosFrom = [&](int bank) {
        for (int b = bank; b < 3; ++b) banks.push_back(Bank("Combo", b));
    };
    if (code >= ProgramBankA && code <= ProgramBankD) {
        banks.push_back(Bank("Program", code - ProgramBankA));
    } else if (code == UserWaves) {
        banks.emplace_back("User Wave Shapes");
    } else if (code == AllProgramBanks) {
        programsFrom(askingProgram ? pending.first : 0);
    } else if (code == AllData) {
        if (askingCombo) {
            combosFrom(pending.first);
        } else {
            programsFrom(askingProgram ? pending.first : 0);
            if (Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev) combosFrom(0);
        }
    } else if (code >= ComboBankA && code <= ComboBankC) {
        banks.push_back(Bank("Combo", code - ComboBankA));
    } else if (code == AllComboBanks) {
        combosFrom(askingCombo ? pending.first : 0);
    }
    return banks;
}

std::string M_REC::ReceivedSoFar() const
{
    using namespace ReceiveType;
    const int code = Q_Declar::Receive_TYPE;
    const ReceiveChain::Request pending = ReceiveChain::Pending();
    // Each kind's items come in order, bank after bank from the first bank of the receive: what
    // the receive waits for says how many came before it.
    auto count = [](int received, int banks, const char* items) {
        return std::to_string(received) + " of " + std::to_string(banks * 128) + " " + items;
    };
    switch (pending.type) {
        case DumpRequest::Program:
        case DumpRequest::ProgramName: {
            const bool oneBank = code >= ProgramBankA && code <= ProgramBankD;
            const int firstBank = oneBank ? code - ProgramBankA : 0;
            return count((pending.first - firstBank) * 128 + pending.second, oneBank ? 1 : 4, "programs") +
                   " received; " + BankLists::SlotLabel(pending.first, pending.second) +
                   (pending.type == DumpRequest::ProgramName ? "'s name missing" : " missing");
        }
        case DumpRequest::Combo: {
            const bool oneBank = code >= ComboBankA && code <= ComboBankC;
            const int firstBank = oneBank ? code - ComboBankA : 0;
            const std::string combos =
                count((pending.first - firstBank) * 128 + pending.second, oneBank ? 1 : 3, "combos");
            // All data asks for the combos once every program has come.
            return (code == AllData ? "programs received, " + combos : combos + " received") + "; " +
                   BankLists::SlotLabel(pending.first, pending.second) + " missing";
        }
        case DumpRequest::WaveShape:
            return std::to_string(pending.second - WaveStore::kFirstUserWave) + " of 32 wave shapes received; " +
                   WaveStore::WaveName(pending.second) + " missing";
        default:
            return {};
    }
}

void M_REC::LinkFailed(const std::string& why)
{
    const std::vector<std::string> banks = Incomplete();
    const std::string received = ReceivedSoFar();
    EndRun();
    ShowStopped(why);
    TellStopped(why, "receive", banks, received);
}

void M_REC::Event_Close()
{
    pace_->Flush();
    DropPacedRequest();
    TimerREC->stop();
    DropQuestion();
    TransferState::Idle();
    // The closed window is gone for its users at once, the receivers included; the next use
    // makes a new one.
    InstanceSlot<M_REC>() = nullptr;
    display_.Detach();
}
