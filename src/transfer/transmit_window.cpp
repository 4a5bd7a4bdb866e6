// M_TRN: the Transmit window's two modes, its sending of a set element by element through the
// output queue, the hand-over of an all-data transmit, and the stop when the port goes away.
#include "transfer/transmit_window.h"

#include <QMessageBox>
#include <QPointer>
#include <memory>
#include <set>

#include "core/global_state.h"
#include "core/single_instance.h"
#include "core/slot_label.h"
#include "files/os_update.h"
#include "midi/midi_send.h"
#include "midi/output_queue.h"
#include "midi/receipts.h"
#include "sysex/bank_queue.h"
#include "sysex/combo_display.h"
#include "sysex/program_functions.h"
#include "sysex/transfer_state.h"
#include "sysex/wave_store.h"

namespace {

TransferWindow::Layout TransmitLayout()
{
    TransferWindow::Layout l;
    l.size = QSize(425, 107);
    l.type = {15, 4, 395, 22};
    l.bar = {15, 32, 395, 20};
    l.status = {15, 52, 395, 17};
    l.slider = {7, 81, 100, 16};
    l.delay = {118, 81, 86, 13};
    l.close = {215, 82, 86, 20};
    l.start = {315, 82, 86, 20};
    l.sliderMin = 0;
    l.pageStep = 5;
    return l;
}

QString LoadedText()
{
    return QString("Loaded - Sysex (%1 bytes.)").arg(static_cast<qulonglong>(Q_Declar::SYSEXSTR.size()));
}

std::string Letter(int bank)
{
    return std::string(1, static_cast<char>('A' + bank));
}

// At least three digits, with leading zeros.
std::string Three(int n)
{
    std::string text = std::to_string(n);
    return text.size() < 3 ? std::string(3 - text.size(), '0') + text : text;
}

std::string EndText(int code)
{
    using namespace ReceiveType;
    if (code >= ProgramBankA && code <= ProgramBankD) return "Program Bank " + Letter(code - ProgramBankA) + " Sent!";
    if (code >= ComboBankA && code <= ComboBankC) return "Combo Bank " + Letter(code - ComboBankA) + " Sent!";
    if (code == UserWaves) return "Wave Shape Bank Sent!";
    if (code == AllProgramBanks || code == AllData) return "Program Banks A - B - C - D Sent!";
    if (code == AllComboBanks) return "Combo Banks A - B - C  Sent!";
    return {};
}

// The synthesizer holds the element now: so does the editor, under the name the list shows (a
// program's slot, a combo's list row, a user wave no longer marked not sent).
void MarkSent(const Bytes& element)
{
    const RUV_Format::QueuedItem item = RUV_Format::Describe(element);
    using Kind = RUV_Format::QueuedItem::Kind;
    if (item.kind == Kind::Program && item.bank < 4 && item.number < 128)
        Program_Functions::ProgramSent(item.bank, item.number, item.data, item.name);
    else if (item.kind == Kind::Combo && item.bank < 3 && item.number < 128)
        ComboDisplay::SetBankListName(item.bank, item.number, item.name);
    else if (item.kind == Kind::Wave)
        WaveStore::Left(item.number, item.data);
}

// What a set element is, as the user knows it.
std::string SetName(const RUV_Format::QueuedItem& item)
{
    using Kind = RUV_Format::QueuedItem::Kind;
    if (item.kind == Kind::Program) return "Program Bank " + Letter(item.bank);
    if (item.kind == Kind::Combo) return "Combo Bank " + Letter(item.bank);
    if (item.kind == Kind::Wave) return "User Wave Shapes";
    return "other data";
}

}  // namespace

M_TRN::M_TRN() : TransferWindow("Transmit", TransmitLayout())
{
    connect(StartCom, &QPushButton::clicked, this, &M_TRN::StartCom_Click);
}

M_TRN* M_TRN::get()
{
    return OpenedInstance<M_TRN>([] { return new M_TRN; });
}

M_TRN* M_TRN::existing()
{
    return InstanceSlot<M_TRN>();
}

int* M_TRN::DelayOf(int code) const
{
    return TransferState::TransmitDelay(code);
}

void M_TRN::Event_Open()
{
    if (Q_Declar::Update_ON > 0) SType->setText(LoadedText());
}

void M_TRN::Event_Activate()
{
    const bool update = Q_Declar::Update_ON > 0 || updating_;
    HScroll1->setVisible(!update);
    SSPanel1->setVisible(!update);
    PBar->setVisible(!update);
    if (update) {
        // Start stays off while the update goes out: a second press would send something else.
        StartCom->setEnabled(!updating_);
        return;
    }
    TransferState::RaiseTransmitDelays();
    const int code = Q_Declar::Receive_TYPE;
    if (!TransferState::Known(code)) return;
    SType->setText(QString::fromStdString(TransferState::TransmitCaption(code)));
    PresetDelay(*DelayOf(code));
}

void M_TRN::StartCom_Click()
{
    if (updating_) return;
    if (Q_Declar::Update_ON > 0)
        StartUpdate();
    else
        StartSet();
}

// The receipts of one set, element by element. The receipts' callbacks hold it: one that comes
// once the window is gone (a message that left as it closed) still makes the editor hold what the
// synthesizer got.
struct M_TRN::SetReceipts {
    std::vector<Bytes> set;
    std::vector<std::size_t> parts;  // messages of each element
    std::vector<std::size_t> left;   // of those, the ones whose receipt says they left
    std::size_t waiting = 0;         // messages handed over whose receipt is still to come
    std::size_t lost = 0;
    std::size_t sent = 0;  // elements every message of which left
    QPointer<M_TRN> window;
    // Once the window is gone: runs when the last receipt is in.
    std::function<void()> whenSettled;

    static void Told(const std::shared_ptr<SetReceipts>& s, std::size_t element, const Receipts::Receipt& receipt)
    {
        --s->waiting;
        if (receipt.fate == Receipts::Fate::Left) {
            if (++s->left[element] == s->parts[element]) {
                ++s->sent;
                MarkSent(s->set[element]);
            }
        } else {
            ++s->lost;
        }
        if (s->window && s->window->state_ == s) return s->window->Settled();
        if (s->waiting == 0 && s->whenSettled) std::exchange(s->whenSettled, {})();
    }
    std::size_t FirstUnsent() const
    {
        std::size_t e = 0;
        while (e < set.size() && left[e] == parts[e]) ++e;
        return e;
    }
    // Some messages of the first element not sent left, not all (a dump without its name).
    bool HalfSent() const
    {
        const std::size_t e = FirstUnsent();
        return e < set.size() && left[e] > 0;
    }
    std::string SentSoFar() const
    {
        if (set.empty()) return {};
        using Kind = RUV_Format::QueuedItem::Kind;
        const std::size_t first = FirstUnsent();
        const RUV_Format::QueuedItem item = RUV_Format::Describe(set[std::min(first, set.size() - 1)]);
        const char* items = item.kind == Kind::Program ? "programs"
                            : item.kind == Kind::Combo ? "combos"
                            : item.kind == Kind::Wave  ? "wave shapes"
                                                       : "items";
        std::string text = std::to_string(sent) + " of " + std::to_string(set.size()) + " " + items + " sent";
        if (first >= set.size()) return text;
        const std::string label = item.kind == Kind::Wave      ? WaveStore::WaveName(item.number)
                                  : item.kind == Kind::Unknown ? "item " + std::to_string(first + 1)
                                                               : BankLists::SlotLabel(item.bank, item.number);
        return text + "; " + label + (HalfSent() ? "'s name not sent" : " not sent");
    }
};

void M_TRN::StartUpdate()
{
    SType->setText(LoadedText());
    // The file stays loaded for a Start once the synthesizer is connected.
    if (!PortsReady()) return;
    Stat->setText("Transmiting... DO NOT TURN OFF YOUR ROVOVEZ!");
    StartCom->setEnabled(false);
    Q_Declar::Update_ON = 0;
    updating_ = true;
    WatchLink(true);
    QPointer<M_TRN> self(this);
    const int generation = ++generation_;
    // Done once every message of the file has left, as their receipts say; one lost stops it.
    const int id = RUV_FileL_Module::SendBigSysex([self, generation](bool completed) {
        if (!self || self->generation_ != generation) return;
        self->sending_ = 0;
        if (!completed) {
            self->LinkFailed(Midi_Module::LossReason());
            return;
        }
        self->WatchLink(false);
        self->updating_ = false;
        self->close();
    });
    if (updating_) sending_ = id;
}

void M_TRN::StartSet()
{
    StopSending();
    code_ = Q_Declar::Receive_TYPE;
    Stat->setText("Check Midi Communication");
    if (!TransferState::Known(code_)) return;
    // A set that cannot leave is not started: the user is told why, and nothing reports it sent.
    if (!PortsReady()) return;
    Q_Declar::Receive_ON = true;
    TRNINcR = 1;
    ended_ = stopping_ = false;
    stopWhy_.clear();
    set_ = Q_Declar::Q_BANK_Q ? *Q_Declar::Q_BANK_Q : std::vector<Bytes>();
    PBar->setMaximum(static_cast<int>(set_.size()) + 1);
    PBar->setValue(0);
    StartCom->setEnabled(false);
    WatchLink(true);

    // One message per step: an element's first message shows it (Timer1_Action), the others
    // follow it. Each step sets the pause before the next: the message's wire time, and after an
    // element's last message the period, read as it goes, so that a change of the slider applies
    // to the following elements.
    parts_.clear();
    state_ = std::make_shared<SetReceipts>();
    state_->set = set_;
    state_->window = this;
    QPointer<M_TRN> self(this);
    std::vector<OutputQueue::Step> steps;
    for (std::size_t i = 0; i < set_.size(); ++i) {
        // Message by message, as a MIDI driver takes SysEx best.
        const auto messages = OsUpdate::Messages(set_[i]);
        parts_.push_back(messages ? *messages : std::vector<Bytes>{set_[i]});
        state_->parts.push_back(parts_.back().size());
        steps.push_back({0, [self] {
                             if (self) self->Timer1_Action();
                         }});
        for (std::size_t j = 1; j < parts_.back().size(); ++j)
            steps.push_back({0, [self, i, j] {
                                 if (self) self->SendPart(i, j);
                             }});
    }
    state_->left.assign(set_.size(), 0);
    if (!steps.empty()) steps.front().pauseBeforeMs = Period;
    const int generation = ++generation_;
    const int id = OutputQueue::get().Transfer(
        std::move(steps), {},
        [self, generation](bool completed) {
            if (!self || self->generation_ != generation) return;
            self->sending_ = 0;
            if (completed) self->EndOfSet();
        },
        set_.empty() ? Period : 0);
    // The set may have ended (and handed over) within the call.
    if (generation_ == generation && TRNINcR <= static_cast<int>(set_.size())) sending_ = transfer_ = id;
}

void M_TRN::Timer1_Action()
{
    if (TRNINcR < 1 || TRNINcR > static_cast<int>(set_.size())) return;
    const int number = TRNINcR++;
    // The element leaves first, as soon as it is due: what the window shows of it follows, so that
    // the display's work never holds it (nor, through the pause after it, any element after it).
    SendPart(static_cast<std::size_t>(number - 1), 0);
    if (stopping_) return;
    const RUV_Format::QueuedItem item = RUV_Format::Describe(set_[number - 1]);
    using Kind = RUV_Format::QueuedItem::Kind;
    // What is shown is what this element carries: its slot and its name.
    if (item.kind == Kind::Program && item.bank < 4 && item.number < 128) {
        Stat->setText(QString::fromLatin1("Transmiting Program: " + Letter(item.bank) + Three(item.number + 1) + " " +
                                          item.name));
    } else if (item.kind == Kind::Combo && item.bank < 3 && item.number < 128) {
        Stat->setText(
            QString::fromLatin1("Transmiting Combo: " + Letter(item.bank) + Three(item.number + 1) + " " + item.name));
    } else if (item.kind == Kind::Wave) {
        Stat->setText(QString::fromStdString("Transmiting User Wave - " + Three(number)));
    }
    PBar->setValue(PBar->value() + 1);
}

void M_TRN::SendPart(std::size_t element, std::size_t part)
{
    if (element >= parts_.size() || part >= parts_[element].size() || !state_) return;
    const Bytes& message = parts_[element][part];
    const Receipts::Ticket ticket = Midi_Module::Send_sysex(true, message);
    ++state_->waiting;
    Receipts::WhenSettled(
        ticket, [s = state_, element](const Receipts::Receipt& receipt) { SetReceipts::Told(s, element, receipt); });
    const bool last = part + 1 == parts_[element].size();
    // The next message leaves when this one has passed a MIDI cable, from when it left, and after
    // an element the period is over too: the synthesizer gets the whole period to store what it
    // received.
    OutputQueue::get().PauseAfterWire(
        ticket, PaceByWire ? TransferState::WireTime(message.size()) : std::chrono::microseconds(0),
        last ? std::chrono::milliseconds(Period) : std::chrono::milliseconds(0));
    if (last && !Q_Declar::Receive_ON && !stopping_) Halt({});
}

void M_TRN::EndOfSet()
{
    ended_ = true;
    transfer_ = 0;
    Settled();
}

void M_TRN::Settled()
{
    if (!state_) return;
    // A message lost: what follows it is not handed over any more (the stop comes back here).
    if (state_->lost && !stopping_ && (sending_ || ended_)) return Halt({});
    if (state_->waiting) return;
    if (stopping_) return ReportStop();
    if (!ended_) return;
    ended_ = false;
    SetSent();
}

void M_TRN::SetSent()
{
    using namespace ReceiveType;
    WatchLink(false);
    StartCom->setEnabled(true);
    Stat->setText(QString::fromStdString(EndText(code_)));
    PBar->setValue(0);
    if (code_ == AllData && Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev) {
        // All data goes on with the combo banks on the four-voice model; the user wave shapes
        // are never part of it.
        Q_Declar::Receive_TYPE = AllComboBanks;
        for (int b = 0; b < 3; ++b) RUV_Format::Format_Combo_Bank(b, b == 0);
        StartSet();
        return;
    }
    if (code_ == UserWaves) {
        close();
        return;
    }
    // The transmit is over: dumps that arrive now are ordinary answers again.
    Q_Declar::Receive_ON = false;
}

void M_TRN::Halt(const std::string& why)
{
    if (stopping_) return;
    // Marked first: what the stop takes back is told lost, and comes back here.
    stopping_ = true;
    ended_ = false;
    stopWhy_ = why;
    StopSending();
    WatchLink(false);
    Q_Declar::Receive_ON = false;
    StartCom->setEnabled(true);
    Settled();
}

void M_TRN::ReportStop()
{
    stopping_ = false;
    std::string why = stopWhy_;
    if (why.empty() && state_ && state_->lost) why = LostText(state_->lost, "message");
    if (why.empty()) {
        // Stopped because the transfer state was cleared elsewhere: nothing was lost.
        Stat->setText(QString::fromStdString("Stopped: " + SentSoFar()));
        return;
    }
    Stat->setText(QString::fromStdString("Stopped: " + why));
    TellStopped(why, "transmit", Incomplete(), SentSoFar());
}

bool M_TRN::StopSending()
{
    const bool running = sending_ != 0;
    ++generation_;
    // What a port still holds never leaves (its receipt says it is lost); everything else handed
    // over has left, or is told by its receipt.
    if (transfer_) OutputQueue::get().Cancel(transfer_);
    transfer_ = 0;
    sending_ = 0;
    return running;
}

std::size_t M_TRN::FirstUnsent() const
{
    return state_ ? state_->FirstUnsent() : 0;
}

bool M_TRN::HalfSent() const
{
    return state_ && state_->HalfSent();
}

std::string M_TRN::SentSoFar() const
{
    return state_ ? state_->SentSoFar() : std::string();
}

std::vector<std::string> M_TRN::Incomplete() const
{
    std::vector<std::string> sets;
    auto add = [&](const std::string& name) {
        if (std::find(sets.begin(), sets.end(), name) == sets.end()) sets.push_back(name);
    };
    for (std::size_t i = FirstUnsent(); i < set_.size(); ++i) add(SetName(RUV_Format::Describe(set_[i])));
    // The combo banks that all data would still have queued on the four-voice model.
    if (code_ == ReceiveType::AllData && Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev)
        for (int b = 0; b < 3; ++b) add("Combo Bank " + Letter(b));
    return sets;
}

void M_TRN::WatchLink(bool on)
{
    if (linkListener_) Midi_Module::RemoveLinkListener(linkListener_);
    linkListener_ = 0;
    if (!on) return;
    QPointer<M_TRN> self(this);
    linkListener_ = Midi_Module::AddLinkListener([self] {
        if (!self) return;
        if (const std::string why = Midi_Module::SynthPortClosed(); !why.empty()) self->LinkFailed(why);
    });
}

void M_TRN::LinkFailed(const std::string& why)
{
    WatchLink(false);
    if (updating_) {
        const int id = sending_;
        ++generation_;
        updating_ = false;
        sending_ = 0;
        if (id) OutputQueue::get().Cancel(id);
        StartCom->setEnabled(false);
        Stat->setText(QString::fromStdString("Stopped: " + why));
        TellStopped(why, "update", {"the update file (send it again)"});
        return;
    }
    if (sending_ || ended_) Halt(why);
}

void M_TRN::Event_Close()
{
    WatchLink(false);
    // A program whose dump left without its name is in the synthesizer's slot under the name it
    // had there: the window goes, so a notice tells the user, once the receipts say so.
    const bool running = StopSending() || ended_ || stopping_;
    if (const std::shared_ptr<SetReceipts> sending = state_; sending && running) {
        const QString title = windowTitle();
        sending->window = nullptr;
        sending->whenSettled = [sending, title] {
            if (!sending->HalfSent()) return;
            const RUV_Format::QueuedItem item = RUV_Format::Describe(sending->set[sending->FirstUnsent()]);
            const std::string label = BankLists::SlotLabel(item.bank, item.number);
            auto* notice = new QMessageBox(
                QMessageBox::Warning, title,
                QString::fromStdString("The transmit was closed: " + sending->SentSoFar() + ".\nThe synthesizer's " +
                                       label +
                                       " holds the new program under the name it had there; transmit the bank again."),
                QMessageBox::Ok);
            notice->setAttribute(Qt::WA_DeleteOnClose);
            notice->setWindowModality(Qt::NonModal);  // a notice: it holds up nothing else
            notice->show();
        };
        if (sending->waiting == 0) std::exchange(sending->whenSettled, {})();
    }
    Q_Declar::Receive_ON = false;
    Q_Declar::Receive_TYPE = ReceiveType::None;
    Q_Declar::Update_ON = 0;
    if (InstanceSlot<M_TRN>() == this) InstanceSlot<M_TRN>() = nullptr;
}
