// Receive and Transmit of whole banks, and Close pressed while they run.
#include <QPushButton>
#include <QSlider>
#include <memory>

#include "commands/commands.h"
#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "transfer/global_settings_window.h"
#include "transfer/receive_window.h"
#include "transfer/transmit_window.h"

namespace Commands {
namespace {

// The receive and transmit kinds the checker runs: the main menu's item, the banks it covers
// (program banks 0-3, combo banks 10-12), and the editions that have it.
struct Kind {
    const char* receive;
    const char* transmit;
    std::vector<int> banks;
    int editions;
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
};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

bool IsCombo(int bank)
{
    return bank >= 10;
}

// The places of one slot: data and name (a combo holds its name in its data).
std::vector<std::string> Places(const char* side, int bank, int n)
{
    if (IsCombo(bank)) return {std::string(side) + ".combo." + Slot(bank - 10, n)};
    return {std::string(side) + ".prog." + Slot(bank, n), std::string(side) + ".name." + Slot(bank, n)};
}

// Messages of the synthesizer's own of a command heard (to), or taken by the editor (from), in this step.
int Count(const std::vector<Bytes>& messages, int command)
{
    int n = 0;
    for (const Bytes& m : messages)
        if (m.size() > 5 && U8(m, 0) == 0xF0 && U8(m, 1) == 0x01 && U8(m, 4) == command) ++n;
    return n;
}

// Draws the arguments of a transfer: the kind, the delay slider, where Close is pressed (-1:
// never, the transfer runs to its end) and at which half of an item.
std::optional<Args> PickTransfer(Driver& d, bool receive)
{
    std::vector<int> kinds;
    for (int k = 0; k < kKindCount; ++k)
        if ((kKinds[k].editions & (d.FourVoices() ? 2 : 1)) &&
            MainItem(receive ? kKinds[k].receive : kKinds[k].transmit))
            kinds.push_back(k);
    if (kinds.empty()) return std::nullopt;
    const int kind = kinds[static_cast<std::size_t>(Draw(d, 0, static_cast<int>(kinds.size()) - 1))];
    const int delay = Draw(d, 0, 3) == 0 ? Draw(d, 4, 8) : Draw(d, 1, 3);
    // Whole transfers are long: most are stopped early.
    const int all = kKinds[kind].banks.size() > 1 ? 40 : 12;
    const int stop = Draw(d, 0, all) == 0 ? -1 : Draw(d, 0, 6);
    return Args{kind, delay, stop, Draw(d, 0, 1)};
}

// Slots of the banks: each as it was, or as the source holds it; all as the source when whole.
// Half of a program (its dump without its name) passes only where the editor said so, in the
// window's status line or a notice of the step ("A004's name not sent"), when `said` is given.
void ExpectBanks(Driver& d, const Kind& kind, const char* to, const char* from, std::shared_ptr<bool> whole,
                 const std::string& rule, const std::string& halfRule, std::shared_ptr<std::string> said = nullptr)
{
    for (int bank : kind.banks)
        for (int n = 0; n < 128; ++n)
            for (const std::string& place : Places(to, bank, n)) d.Allow(place);
    const std::string target = to, source = from;
    d.Then([&d, kind, target, source, whole, rule, halfRule, said](const State& after) {
        int wrong = 0;
        std::string first;
        for (int bank : kind.banks)
            for (int n = 0; n < 128; ++n) {
                const std::vector<std::string> mine = Places(target.c_str(), bank, n);
                const std::vector<std::string> theirs = Places(source.c_str(), bank, n);
                bool same = true, old = true;
                for (std::size_t i = 0; i < mine.size(); ++i) {
                    same = same && after.at(mine[i]) == after.at(theirs[i]);
                    old = old && after.at(mine[i]) == d.Before().at(mine[i]);
                }
                // Half of an item (a program without its name) must not pass for either.
                const bool half = !same && !old && mine.size() == 2 && after.at(mine[0]) == after.at(theirs[0]) &&
                                  after.at(mine[1]) == d.Before().at(mine[1]);
                if (half && said) {
                    std::string told = *said;
                    for (const std::string& box : d.Boxes()) told += "\n" + box;
                    if (told.find(Slot(bank, n) + "'s name not sent") != std::string::npos) continue;
                }
                if (half) {
                    d.Fail(halfRule, mine[0] + " holds the new program under its old name: " +
                                         Describe(mine[1], d.Before().at(mine[1]), after.at(mine[1])));
                    continue;
                }
                if ((*whole && !same) || (!same && !old)) {
                    if (!wrong++)
                        first = Describe(mine[0], d.Before().at(mine[0]), after.at(mine[0])) + "; the source holds " +
                                Describe(theirs[0], after.at(theirs[0]), after.at(theirs[0]));
                }
            }
        if (wrong)
            d.Fail(rule, std::to_string(wrong) + " slot(s) " +
                             (*whole ? "not received whole though the transfer "
                                       "said it was complete"
                                     : "hold neither what they held nor what was sent") +
                             ": " + first);
    });
}

void AddTransfers(std::vector<Command>& all)
{
    // Receive of a bank (or all program banks), stopped with Close at a moment or run to its end.
    all.push_back({"recv", 3, 1, [](Driver& d) { return PickTransfer(d, true); },
                   [](Driver& d, const Args& a) {
                       if (a.size() < 4 || a[0] < 0 || a[0] >= kKindCount) return;
                       const Kind& kind = kKinds[a[0]];
                       if (!(kind.editions & (d.FourVoices() ? 2 : 1)) || !ChooseMain(kind.receive)) return;
                       M_REC* w = M_REC::existing();
                       if (!w || !w->isVisible()) {
                           d.Fail("window-status", std::string(kind.receive) + " did not open the Receive window");
                           return;
                       }
                       Activate(w);
                       w->HScroll1->setValue(std::clamp(a[1], 1, 100));
                       auto whole = std::make_shared<bool>(false);
                       ExpectBanks(d, kind, "ed", "syn", whole, "transfer-incomplete", "half-received");
                       const bool combos = IsCombo(kind.banks.front());
                       const int dump = combos ? 0x22 : 0x02, name = 0x11;
                       const std::size_t boxes = d.Boxes().size();
                       const int stop = a[2], half = a[3];
                       w->StartCom->click();
                       // Runs until it ends by itself, until Close is due, or until it asks or says
                       // something (the synthesizer does not answer, a port went).
                       d.WaitWhileBusy(
                           [&] {
                               if (!Q_Declar::Receive_ON || !M_REC::existing() || d.Boxes().size() > boxes) return true;
                               if (stop < 0) return false;
                               // Close right after an item's dump came in (a program's name still to
                               // come), or right after its name.
                               const std::vector<Bytes> taken = d.TakenThisStep();
                               return Count(taken, combos || half == 0 ? dump : name) >= stop + 1;
                           },
                           "the receive to end or reach the point where Close is pressed");
                       M_REC* still = M_REC::existing();
                       *whole = !still || !still->isVisible();
                       if (still && still->isVisible()) still->PushButton1->click();
                   }});

    // Transmit of a bank (or all program banks), stopped with Close or run to its end.
    all.push_back({"send", 3, 1, [](Driver& d) { return PickTransfer(d, false); },
                   [](Driver& d, const Args& a) {
                       if (a.size() < 4 || a[0] < 0 || a[0] >= kKindCount) return;
                       const Kind& kind = kKinds[a[0]];
                       if (!(kind.editions & (d.FourVoices() ? 2 : 1)) || !ChooseMain(kind.transmit)) return;
                       M_TRN* w = M_TRN::existing();
                       if (!w || !w->isVisible()) return;  // refused: a bank that is not whole
                       Activate(w);
                       w->HScroll1->setValue(std::clamp(a[1], 1, 100));
                       auto whole = std::make_shared<bool>(false);
                       auto said = std::make_shared<std::string>();
                       ExpectBanks(d, kind, "syn", "ed", whole, "transfer-incomplete", "half-sent", said);
                       const bool combos = IsCombo(kind.banks.front());
                       const std::size_t boxes = d.Boxes().size();
                       const int stop = a[2];
                       w->StartCom->click();
                       d.WaitWhileBusy(
                           [&] {
                               M_TRN* t = M_TRN::existing();
                               if (!t || !t->Sending() || d.Boxes().size() > boxes) return true;
                               return stop >= 0 && Count(d.HeardThisStep(), combos ? 0x22 : 0x02) >= stop;
                           },
                           "the transmit to end or reach the point where Close is pressed");
                       M_TRN* still = M_TRN::existing();
                       // "Sent!" says the set reached the synthesizer whole.
                       *whole = still && still->Stat->text().contains("Sent!");
                       if (still) *said = still->Stat->text().toStdString();
                       if (still && still->isVisible()) still->PushButton1->click();
                   }});
}

void AddGlobals(std::vector<Command>& all)
{
    // Global Settings: the window asks the synthesizer for its global parameters as it comes to
    // the front; the sixteen of the dump take the synthesizer's values.
    all.push_back(
        {"globals.open", 3, 1,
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
