// Receive and Transmit of whole sets (a bank, all program or combo banks, the user wave shapes,
// all data), each run to its end or met at a point by the user or the synthesizer: Close, the
// synthesizer's ports going, its answer lost (the watchdog's question answered "request again" or
// not), its answer coming after Close; and the Global Settings window.
#include <QAction>
#include <QPushButton>
#include <QSlider>
#include <memory>
#include <regex>

#include "commands/commands.h"
#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "midi/jack_fixture.h"
#include "midi/midi_send.h"
#include "sysex/wave_store.h"
#include "transfer/global_settings_window.h"
#include "transfer/receive_window.h"
#include "transfer/transmit_window.h"
#include "waves/wave_window.h"

namespace Commands {
namespace {

// Where a set's items live: program banks 0-3, combo banks 10-12, the user wave shapes 20.
constexpr int kWaves = 20;

// The receive and transmit kinds the checker runs: the menu items (of the main window, or of the
// Wave Shape window), the banks they cover, and the editions that have them.
struct Kind {
    const char* receive;
    const char* transmit;
    std::vector<int> banks;
    int editions;
    bool waveWindow = false;
};
const Kind kKinds[] = {
    {"ReceiveBankProgramBankA", "TransmitBankProgramBankA", {0}, 3},
    {"ReceiveBankProgramBankB", "TransmitBankProgramBankB", {1}, 3},
    {"ReceiveBankProgramBankC", "TransmitBankProgramBankC", {2}, 3},
    {"ReceiveBankProgramBankD", "TransmitBankProgramBankD", {3}, 3},
    {"ReceiveBankAllProgramBanks", "TransmitBankAllProgramBanks", {0, 1, 2, 3}, 3},
    {"ReceiveBankComboBankA", "TransmitBankComboBankA", {10}, 2},
    {"ReceiveBankComboBankB", "TransmitBankComboBankB", {11}, 2},
    {"ReceiveBankComboBankC", "TransmitBankComboBankC", {12}, 2},
    {"ReceiveBankAllComboBanks", "TransmitBankAllComboBanks", {10, 11, 12}, 2},
    {"MidiReceiveUserWaveShapeBank", "MidiTransmitUserWaveShapeBank", {kWaves}, 3, true},
    {"meuReceiveALL", "mueTransmitALL", {0, 1, 2, 3, 10, 11, 12}, 3},
};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

// What meets a transfer at its point: the user's Close, the synthesizer's ports going (then
// Close), the synthesizer silent for the next request so that the watchdog asks (answered
// "request again", or "Cancel": the receive stops), the next request answered only after Close.
// The JACK server killed (or stopped answering, then killed) is met the same way.
enum How { kClose, kUnplug, kLostAgain, kLostStop, kLateAnswer, kServerKill, kServerStall, kHowCount };

bool IsCombo(int bank)
{
    return bank >= 10 && bank < kWaves;
}

// The banks of a kind in this edition (all data has combo banks only where there are combos).
std::vector<int> BanksOf(const Kind& kind, bool fourVoices)
{
    std::vector<int> banks;
    for (int b : kind.banks)
        if (!IsCombo(b) || fourVoices) banks.push_back(b);
    return banks;
}

// The items of a bank: 128 slots, or the 32 user waves.
std::vector<int> ItemsOf(int bank)
{
    std::vector<int> items;
    if (bank == kWaves)
        for (int w = WaveStore::kFirstUserWave; w < 128; ++w) items.push_back(w);
    else
        for (int n = 0; n < 128; ++n) items.push_back(n);
    return items;
}

// The places of one item: a program's data and name (a combo holds its name in its data), a wave.
std::vector<std::string> Places(const char* side, int bank, int n)
{
    if (bank == kWaves) return {std::string(side) + ".wave." + std::to_string(n)};
    if (IsCombo(bank)) return {std::string(side) + ".combo." + Slot(bank - 10, n)};
    return {std::string(side) + ".prog." + Slot(bank, n), std::string(side) + ".name." + Slot(bank, n)};
}

std::string ItemName(int bank, int n)
{
    if (bank == kWaves) return WaveStore::WaveName(n);
    return IsCombo(bank) ? "combo " + Slot(bank - 10, n) : Slot(bank, n);
}

// Messages of the synthesizer's own format of a command.
bool Is(const Bytes& m, int command)
{
    return m.size() > 5 && U8(m, 0) == 0xF0 && U8(m, 1) == 0x01 && U8(m, 4) == command;
}
int Count(const std::vector<Bytes>& messages, int command)
{
    int n = 0;
    for (const Bytes& m : messages)
        if (Is(m, command)) ++n;
    return n;
}
int CountAny(const std::vector<Bytes>& messages, std::initializer_list<int> commands)
{
    int n = 0;
    for (int c : commands) n += Count(messages, c);
    return n;
}

// The items whose messages the editor took in before the stop: (bank, n) of program dumps, names,
// combo dumps and wave dumps.
struct Taken {
    std::set<std::pair<int, int>> dumps, names;
};
Taken TakenItems(const std::vector<Bytes>& messages)
{
    Taken t;
    for (const Bytes& m : messages) {
        if (Is(m, 0x02) && m.size() > 7) t.dumps.insert({U8(m, 5), U8(m, 6)});
        if (Is(m, 0x11) && m.size() > 7) t.names.insert({U8(m, 5), U8(m, 6)});
        if (Is(m, 0x22) && m.size() > 7) t.dumps.insert({10 + U8(m, 5), U8(m, 6)});
        if (Is(m, 0x0A) && m.size() > 6) t.dumps.insert({kWaves, U8(m, 5)});
    }
    return t;
}

QAction* KindItem(const Kind& kind, bool receive)
{
    const char* name = receive ? kind.receive : kind.transmit;
    if (!kind.waveWindow) return MainItem(name);
    WavTab* w = WavTab::existing();
    if (!w || !w->isVisible()) return nullptr;
    QAction* item = w->findChild<QAction*>(name);
    return item && item->isEnabled() ? item : nullptr;
}

bool ChooseKind(const Kind& kind, bool receive)
{
    if (!kind.waveWindow) return ChooseMain(receive ? kind.receive : kind.transmit);
    QAction* item = KindItem(kind, true);
    if (!item) return false;
    Activate(WavTab::existing());
    KindItem(kind, receive)->trigger();
    return true;
}

// Draws the arguments of a transfer: the kind, the delay slider, the item at whose point the
// transfer is met (-1: never, it runs to its end), at which half of an item, and how it is met.
std::optional<Args> PickTransfer(Driver& d, bool receive, int how)
{
    // Conditions of the synthesizer's side need it plugged in and answering.
    if ((how == kUnplug || how == kServerKill || how == kServerStall) && !d.Expected().plugged) return std::nullopt;
    if ((how == kServerKill || how == kServerStall) && !ServerKills()) return std::nullopt;
    if ((how == kLostAgain || how == kLostStop || how == kLateAnswer) && !Answers(d)) return std::nullopt;
    std::vector<int> kinds;
    for (int k = 0; k < kKindCount; ++k)
        if ((kKinds[k].editions & (d.FourVoices() ? 2 : 1)) && KindItem(kKinds[k], receive)) kinds.push_back(k);
    if (kinds.empty()) return std::nullopt;
    const int kind = kinds[static_cast<std::size_t>(Draw(d, 0, static_cast<int>(kinds.size()) - 1))];
    const int delay = Draw(d, 0, 3) == 0 ? Draw(d, 4, 8) : Draw(d, 1, 3);
    // Whole transfers are long: most are met early.
    const int all = kKinds[kind].banks.size() > 1 ? 40 : 12;
    const int at = how == kClose && Draw(d, 0, all) == 0 ? -1 : Draw(d, 0, 6);
    Args args{kind, delay, at, Draw(d, 0, 1)};
    // A receive's Close comes at one of the moments of a request: once the item's answer was
    // taken (0), while the next request waits for its pause to pass (1), or once it has left and
    // its answer is on its way (2).
    if (receive && how == kClose) args.push_back(Draw(d, 0, 2));
    return args;
}

// Closes a transfer window that is still there, as the user's Close.
template <class W>
void CloseWindow(Driver& d, W* w)
{
    if (!w || !w->isVisible()) return;
    Activate(w);
    w->PushButton1->click();
    d.Stopped();
}

// After a receive: an item of the set changes only to what the synthesizer holds, and only once
// its every message was taken before the stop (a program's dump and name: half of one is never
// taken, nor an answer that came after Close); every item of a receive reported complete is the
// synthesizer's. Drawing the synthesizer has not got is never replaced without a question naming
// its wave.
void ExpectReceived(Driver& d, const std::vector<int>& banks, std::shared_ptr<bool> whole)
{
    for (int bank : banks)
        for (int n : ItemsOf(bank))
            for (const std::string& place : Places("ed", bank, n)) d.Allow(place);
    d.Then([&d, banks, whole](const State& after) {
        const Taken taken = TakenItems(d.TakenBeforeStop());
        int wrong = 0;
        std::string first;
        auto note = [&](const std::string& text) {
            if (!wrong++) first = text;
        };
        for (int bank : banks)
            for (int n : ItemsOf(bank)) {
                const std::vector<std::string> mine = Places("ed", bank, n), theirs = Places("syn", bank, n);
                bool same = true, old = true;
                for (std::size_t i = 0; i < mine.size(); ++i) {
                    same = same && after.at(mine[i]) == after.at(theirs[i]);
                    old = old && after.at(mine[i]) == d.Before().at(mine[i]);
                }
                if (*whole && !same)
                    note(Describe(mine[0], d.Before().at(mine[0]), after.at(mine[0])) +
                         " though the receive said it was complete");
                if (old) continue;
                const bool dataChanged = after.at(mine[0]) != d.Before().at(mine[0]);
                const bool nameChanged = mine.size() > 1 && after.at(mine[1]) != d.Before().at(mine[1]);
                if (mine.size() == 2 && dataChanged && !nameChanged && after.at(theirs[1]) != after.at(mine[1])) {
                    d.Fail("half-received", mine[0] + " holds the new program under its old name: " +
                                                Describe(mine[1], d.Before().at(mine[1]), after.at(mine[1])));
                    continue;
                }
                if (!same) {
                    note(Describe(mine[0], d.Before().at(mine[0]), after.at(mine[0])) +
                         ", neither what it held nor the synthesizer's");
                    continue;
                }
                const std::pair<int, int> item{bank, n};
                if ((dataChanged && !taken.dumps.count(item)) || (nameChanged && !taken.names.count(item)))
                    d.Fail("taken-after-stop", ItemName(bank, n) + " took the synthesizer's " +
                                                   (dataChanged ? "dump" : "name") +
                                                   ", which came after the receive was stopped");
            }
        if (wrong) d.Fail("transfer-incomplete", std::to_string(wrong) + " item(s) wrong: " + first);
    });
}

// After a transmit: an item reaches the synthesizer whole or not at all, unless the editor named
// the item half sent ("A004's name not sent"); "Sent!" only when the synthesizer holds the whole
// set, and a count of items sent ("3 of 128 programs sent") no more than its port received. An
// item counts as received by its messages heard (a program's dump and name), not by what the
// synthesizer holds: it may hold the same already, which says nothing of this transmit. Where
// the server went in the middle (its clients, and what they heard, start anew) an item the
// synthesizer holds counts too.
void ExpectSent(Driver& d, const std::vector<int>& banks, std::shared_ptr<bool> whole,
                std::shared_ptr<std::string> said, bool serverGoes)
{
    for (int bank : banks)
        for (int n : ItemsOf(bank))
            for (const std::string& place : Places("syn", bank, n)) d.Allow(place);
    d.Allow("ed.unsent");
    d.Then([&d, banks, whole, said, serverGoes](const State& after) {
        std::string told = *said;
        for (const std::string& box : d.Boxes()) told += "\n" + box;
        int wrong = 0, held = 0;
        std::string first;
        const Taken heard = TakenItems(d.HeardThisStep());
        bool counting = true;  // items reach the synthesizer in order: the count is of the first ones
        for (int bank : banks)
            for (int n : ItemsOf(bank)) {
                const std::vector<std::string> mine = Places("syn", bank, n), theirs = Places("ed", bank, n);
                bool same = true, old = true;
                for (std::size_t i = 0; i < mine.size(); ++i) {
                    same = same && after.at(mine[i]) == after.at(theirs[i]);
                    old = old && after.at(mine[i]) == d.Before().at(mine[i]);
                }
                const bool received = heard.dumps.count({bank, n}) && (mine.size() < 2 || heard.names.count({bank, n}));
                if (counting && same && (received || serverGoes)) ++held;
                if (!same || !(received || serverGoes)) counting = false;
                if (*whole && !same && !wrong++)
                    first = Describe(mine[0], d.Before().at(mine[0]), after.at(mine[0])) +
                            " though the transmit said \"Sent!\"";
                else if (*whole && same && !received && !serverGoes && !wrong++)
                    first = ItemName(bank, n) + " never reached the synthesizer though the transmit said \"Sent!\"";
                const bool half = !same && !old && mine.size() == 2 && after.at(mine[0]) == after.at(theirs[0]) &&
                                  after.at(mine[1]) == d.Before().at(mine[1]);
                if (half) {
                    if (told.find(Slot(bank, n) + "'s name not sent") == std::string::npos)
                        d.Fail("half-sent", mine[0] +
                                                " holds the new program under its old name, and the editor "
                                                "did not say so (it said \"" +
                                                told +
                                                "\"): " + Describe(mine[1], d.Before().at(mine[1]), after.at(mine[1])));
                    continue;
                }
                if (!same && !old && !wrong++)
                    first = Describe(mine[0], d.Before().at(mine[0]), after.at(mine[0])) +
                            ", neither what it held nor what was sent";
            }
        if (wrong) d.Fail("transfer-incomplete", std::to_string(wrong) + " item(s) wrong: " + first);
        // "n of m programs sent": no more than the synthesizer received from the set's start.
        static const std::regex kCount("([0-9]+) of ([0-9]+) (programs|combos|wave shapes) sent");
        for (std::sregex_iterator i(told.begin(), told.end(), kCount), end; i != end; ++i) {
            const int claimed = std::stoi((*i)[1]);
            if (claimed > held)
                d.Fail("sent-unreceived", "the editor says \"" + (*i)[0].str() +
                                              "\", the synthesizer received the first " + std::to_string(held));
        }
    });
}

// A receive's requests and the dumps that answer them, by kind.
int DumpsTaken(Driver& d, const std::vector<int>& banks, int half)
{
    const std::vector<Bytes> taken = d.TakenThisStep();
    if (banks.front() == kWaves) return Count(taken, 0x0A);
    if (IsCombo(banks.front())) return Count(taken, 0x22);
    // All data: programs, then combos.
    return half == 0 ? Count(taken, 0x02) + Count(taken, 0x22) : Count(taken, 0x11) + Count(taken, 0x22);
}

int RequestsHeard(Driver& d)
{
    return CountAny(d.HeardThisStep(), {0x05, 0x10, 0x0B, 0x21});
}

// A receive at its point, to be closed: waits for the moment of its next request the user's Close
// comes at (see PickTransfer), while it runs and says nothing.
void AwaitCloseMoment(Driver& d, const Args& a, std::size_t boxes)
{
    const int moment = a.size() > 4 ? a[4] : 0;
    auto running = [&] { return Q_Declar::Receive_ON && M_REC::existing(); };
    if (moment == 1)
        d.WaitWhileBusy([&] { return !running() || d.Boxes().size() > boxes || M_REC::existing()->RequestWaiting(); },
                        "the receive's next request to wait for its pause");
    if (moment != 2) return;
    const int heard = RequestsHeard(d);
    d.WaitWhileBusy([&] { return !running() || d.Boxes().size() > boxes || RequestsHeard(d) > heard; },
                    "the receive's next request");
}

void AddTransfers(std::vector<Command>& all)
{
    // A receive, met at a point by Close, the synthesizer's ports going, a lost answer or an answer
    // after Close, or run to its end. Each way a receive is met is a kind of fault of its own: a
    // Close (at any of the three moments of a request) and a late answer, which take a fraction of a
    // second, are drawn as often as the other kinds of command are; a lost answer, whose question
    // comes only after the watchdog's time and whose receive then runs to its end, and the port or
    // server going, less often.
    static const struct {
        const char* name;
        How how;
        int weight;
    } kReceives[] = {{"recv", kClose, 4},
                     {"recv.unplug", kUnplug, 1},
                     {"recv.lost", kLostAgain, 1},
                     {"recv.stop", kLostStop, 1},
                     {"recv.late", kLateAnswer, 2},
                     {"recv.kill", kServerKill, 1},
                     {"recv.stall", kServerStall, 1}};
    for (const auto& r : kReceives) {
        const How how = r.how;
        all.push_back({r.name, 3, r.weight, [how](Driver& d) { return PickTransfer(d, true, how); },
                       [how](Driver& d, const Args& a) {
                           if (a.size() < 4 || a[0] < 0 || a[0] >= kKindCount) return;
                           const Kind& kind = kKinds[a[0]];
                           if (!(kind.editions & (d.FourVoices() ? 2 : 1)) || !ChooseKind(kind, true)) return;
                           M_REC* w = M_REC::existing();
                           if (!w || !w->isVisible()) {
                               d.Fail("window-status", std::string(kind.receive) + " did not open the Receive window");
                               return;
                           }
                           Activate(w);
                           w->HScroll1->setValue(std::clamp(a[1], 1, 100));
                           const std::vector<int> banks = BanksOf(kind, d.FourVoices());
                           auto whole = std::make_shared<bool>(false);
                           ExpectReceived(d, banks, whole);
                           const std::size_t boxes = d.Boxes().size();
                           const int at = a[2], half = a[3];
                           const bool wasSlow = d.Expected().slow;
                           if (how == kLostStop) d.AnswerBoxesWith("Cancel");
                           w->StartCom->click();
                           auto running = [&] { return Q_Declar::Receive_ON && M_REC::existing(); };
                           // Runs until it ends by itself, until its point, or until it asks or says something
                           // (the synthesizer does not answer, a port went).
                           d.WaitWhileBusy(
                               [&] {
                                   if (!running() || d.Boxes().size() > boxes) return true;
                                   return at >= 0 && DumpsTaken(d, banks, half) >= at + 1;
                               },
                               "the receive to end or reach its point");
                           const bool atPoint = running() && d.Boxes().size() == boxes && at >= 0;
                           if (atPoint && how == kClose) AwaitCloseMoment(d, a, boxes);
                           if (atPoint && how == kUnplug) {
                               UnplugNow(d);
                               // The Receive window finds the ports gone and says so.
                               d.WaitWhileBusy([&] { return !running() || d.Boxes().size() > boxes; },
                                               "the receive to stop once the synthesizer's ports went");
                           } else if (atPoint && (how == kLostAgain || how == kLostStop) && Answers(d)) {
                               // The next request goes unanswered: the watchdog asks whether to request again.
                               d.Synth().SetSilent(true);
                               const int heard = RequestsHeard(d);
                               d.WaitWhileBusy([&] { return !running() || RequestsHeard(d) > heard; },
                                               "the receive's next request");
                               d.WaitWhileBusy([&] { return !running() || w->Asking() || d.Boxes().size() > boxes; },
                                               "the watchdog's question");
                               d.Synth().SetSilent(false);
                               // The question is answered as the user chose ("request again", or Cancel: the
                               // receive stops), and the receive goes on to its end, or until it asks again.
                               if (how == kLostStop) d.Stopped();
                               const std::size_t asked = d.Boxes().size();
                               d.WaitWhileBusy([&] { return !running() || d.Boxes().size() > asked; },
                                               "the receive to end once the question was answered");
                           } else if (atPoint && (how == kServerKill || how == kServerStall) && ServerKills()) {
                               // The server goes mid-set: the Receive window stops and says what came.
                               if (!d.KillServer(how == kServerStall))
                                   d.Fail("stalled", "the JACK server could not be killed and started again");
                               d.WaitWhileBusy([&] { return !running() || d.Boxes().size() > boxes; },
                                               "the receive to stop once the server went");
                           } else if (atPoint && how == kLateAnswer && Answers(d)) {
                               // The synthesizer answers at a cable's speed; Close as its next request reaches it.
                               d.Synth().SetWireSpeed(true);
                               const int heard = RequestsHeard(d);
                               d.WaitWhileBusy([&] { return !running() || RequestsHeard(d) > heard; },
                                               "the receive's next request");
                           }
                           M_REC* still = M_REC::existing();
                           // A receive that ran to its end closed its window.
                           *whole = !still || !still->isVisible();
                           CloseWindow(d, still);
                           if (how == kLateAnswer && !wasSlow) {
                               // The late answer arrives after Close, then the synthesizer answers at once again.
                               d.WaitFor([&] { return d.Synth().RepliesOut(); }, "the late answer to be said");
                               d.Synth().SetWireSpeed(false);
                           }
                       }});
    }

    // A transmit, met at a point by Close or by the synthesizer's ports going, or run to its end.
    for (const How how : {kClose, kUnplug, kServerKill, kServerStall})
        all.push_back({how == kClose        ? "send"
                       : how == kUnplug     ? "send.unplug"
                       : how == kServerKill ? "send.kill"
                                            : "send.stall",
                       3, how == kClose ? 2 : 1, [how](Driver& d) { return PickTransfer(d, false, how); },
                       [how](Driver& d, const Args& a) {
                           if (a.size() < 4 || a[0] < 0 || a[0] >= kKindCount) return;
                           const Kind& kind = kKinds[a[0]];
                           if (!(kind.editions & (d.FourVoices() ? 2 : 1)) || !ChooseKind(kind, false)) return;
                           M_TRN* w = M_TRN::existing();
                           if (!w || !w->isVisible()) return;  // refused: a bank that is not whole
                           Activate(w);
                           w->HScroll1->setValue(std::clamp(a[1], 1, 100));
                           const std::vector<int> banks = BanksOf(kind, d.FourVoices());
                           auto whole = std::make_shared<bool>(false);
                           auto said = std::make_shared<std::string>();
                           ExpectSent(d, banks, whole, said, how == kServerKill || how == kServerStall);
                           // Waves sent reach the synthesizer: their drawing is no longer unsent (checked against
                           // its memory by the unsent-mark rule).
                           const std::size_t boxes = d.Boxes().size();
                           const int at = a[2], half = a[3];
                           w->StartCom->click();
                           auto dumps = [&] {
                               const std::vector<Bytes> heard = d.HeardThisStep();
                               return CountAny(heard, {0x02, 0x22, 0x0A}) + (half ? Count(heard, 0x11) : 0);
                           };
                           auto sending = [] { return M_TRN::existing() && M_TRN::existing()->Sending(); };
                           d.WaitWhileBusy(
                               [&] {
                                   if (!sending() || d.Boxes().size() > boxes) return true;
                                   return at >= 0 && dumps() >= (half ? 2 * at + 1 : at + 1);
                               },
                               "the transmit to end or reach its point");
                           if (sending() && d.Boxes().size() == boxes && at >= 0 && how == kUnplug &&
                               d.Expected().plugged) {
                               UnplugNow(d);
                               d.WaitWhileBusy([&] { return !sending() || d.Boxes().size() > boxes; },
                                               "the transmit to stop once the synthesizer's ports went");
                           } else if (sending() && d.Boxes().size() == boxes && at >= 0 &&
                                      (how == kServerKill || how == kServerStall) && ServerKills()) {
                               if (!d.KillServer(how == kServerStall))
                                   d.Fail("stalled", "the JACK server could not be killed and started again");
                               d.WaitWhileBusy([&] { return !sending() || d.Boxes().size() > boxes; },
                                               "the transmit to stop once the server went");
                           }
                           // A stop's notice is the window's own: the user answers it before the window
                           // can be closed.
                           d.PollBoxes();
                           M_TRN* still = M_TRN::existing();
                           // "Sent!" says the set reached the synthesizer whole.
                           *whole = still && still->Stat->text().contains("Sent!");
                           if (still) *said = still->Stat->text().toStdString();
                           CloseWindow(d, still);
                           if (still && d.Synth().Plugged()) {
                               // What the editor says once closed (a notice) counts too.
                               if (M_TRN* again = M_TRN::existing()) {
                                   *said += '\n';
                                   *said += again->Stat->text().toStdString();
                               }
                           }
                       }});
}

// The Global Settings window asks the synthesizer for its global parameters as it comes to the
// front: the sixteen of the dump take the synthesizer's values, and globals 1 and 0 (the program
// it plays) the current slot. Before the window comes to the front, none has changed.
void GlobalsAsked(Driver& d, int except = -1)
{
    if (!Answers(d)) return;
    for (int j = 0; j < 16; ++j) {
        if (j == except) continue;
        const std::string n = std::to_string(j);
        d.Allow("ed.global." + n);
        d.Then([&d, n](const State& after) {
            const Bytes& mine = after.at("ed.global." + n);
            if (mine != d.Before().at("ed.global." + n) && mine != d.Before().at("syn.global." + n))
                d.Fail("wrong-value", "global " + n + " became " + mine + ", the synthesizer's is " +
                                          d.Before().at("syn.global." + n));
        });
    }
    d.Allow("ed.slot");
    d.Then([&d](const State& after) {
        const std::string played =
            Slot(std::stoi(d.Before().at("syn.global.1")) & 3, std::stoi(d.Before().at("syn.global.0")) & 127);
        if (after.at("ed.slot") != d.Before().at("ed.slot") && after.at("ed.slot") != played)
            d.Fail("wrong-value",
                   "the current slot became " + after.at("ed.slot") + ", the synthesizer plays " + played);
    });
}

void AddGlobals(std::vector<Command>& all)
{
    // Global Settings: the window asks the synthesizer for its global parameters as it comes to
    // the front; the sixteen of the dump take the synthesizer's values.
    all.push_back(
        {"globals.open", 3, 2,
         [](Driver&) -> std::optional<Args> {
             if (!MainItem("mueMainSet")) return std::nullopt;
             return Args{};
         },
         [](Driver& d, const Args&) {
             if (Answers(d)) {
                 for (int j = 0; j < 16; ++j)
                     d.Expect("ed.global." + std::to_string(j), d.Before().at("syn.global." + std::to_string(j)));
                 // Globals 1 and 0 are the program the synthesizer plays: the current slot.
                 d.Expect("ed.slot",
                          Slot(std::stoi(d.Before().at("syn.global.1")), std::stoi(d.Before().at("syn.global.0"))));
             }
             ChooseMain("mueMainSet");
             if (Glb* w = Glb::existing()) Activate(w);
         }});

    // A menu of the Global Settings window set: that global parameter, and only it, goes to the
    // synthesizer.
    all.push_back({"globals.set", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       Glb* w = Glb::existing();
                       if (!w || !w->isVisible()) return std::nullopt;
                       std::vector<int> menus;
                       for (int n = 0; n < static_cast<int>(w->qSc.size()); ++n)
                           if (w->qSc[static_cast<std::size_t>(n)] && w->qSc[static_cast<std::size_t>(n)]->isVisible())
                               menus.push_back(n);
                       if (menus.empty()) return std::nullopt;
                       return Args{menus[static_cast<std::size_t>(Draw(d, 0, static_cast<int>(menus.size()) - 1))],
                                   Draw(d, 0, 20)};
                   },
                   [](Driver& d, const Args& a) {
                       Glb* w = Glb::existing();
                       if (!w || !w->isVisible() || a.size() < 2 || a[0] < 0 || a[0] >= static_cast<int>(w->qSc.size()))
                           return;
                       QComboBox* menu = w->qSc[static_cast<std::size_t>(a[0])];
                       if (!menu || !menu->isVisible() || menu->count() == 0) return;
                       // Brought to the front first, it asks for the synthesizer's values: the
                       // answer comes before the user sets anything.
                       if (!w->isActiveWindow()) {
                           GlobalsAsked(d, a[0]);
                           Activate(w);
                           d.Settle();
                       }
                       const int row = a[1] % menu->count();
                       const std::string n = std::to_string(a[0]);
                       d.Allow("ed.global." + n);
                       if (d.Expected().plugged) d.Allow("syn.global." + n);
                       d.Then([&d, n](const State& after) {
                           if (d.Expected().plugged && after.at("syn.global." + n) != after.at("ed.global." + n))
                               d.Fail("wrong-value", "global " + n + " set in the window is " +
                                                         after.at("ed.global." + n) + ", the synthesizer's " +
                                                         after.at("syn.global." + n));
                       });
                       menu->setCurrentIndex(row);
                       w->qSc_Change(a[0]);
                   }});

    // The Global Settings window closed.
    all.push_back({"globals.close", 3, 1,
                   [](Driver&) -> std::optional<Args> {
                       Glb* w = Glb::existing();
                       if (!w || !w->isVisible()) return std::nullopt;
                       return Args{};
                   },
                   [](Driver&, const Args&) {
                       if (Glb* w = Glb::existing(); w && w->isVisible()) w->close();
                   }});
}

}  // namespace

void AddTransferCommands(std::vector<Command>& all)
{
    AddTransfers(all);
    AddGlobals(all);
}

}  // namespace Commands
