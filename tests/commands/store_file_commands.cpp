// Files of the other stores: combo banks and single combos, the user wave shape bank and the wave
// templates, all data; each saved to a file of the run's (or one that cannot be written, or the
// dialog cancelled) and loaded back, a file holding what the editor held when it was saved.
#include <QAction>

#include "combos/combo_banks_panel.h"
#include "commands/commands.h"
#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "support/test_env.h"
#include "sysex/wave_store.h"
#include "waves/wave_window.h"

namespace Commands {
namespace {

WavTab* ShownWaves()
{
    WavTab* w = WavTab::existing();
    return w && w->isVisible() ? w : nullptr;
}

QAction* WaveItem(const char* name)
{
    WavTab* w = ShownWaves();
    if (!w) return nullptr;
    QAction* item = w->findChild<QAction*>(name);
    return item && item->isEnabled() ? item : nullptr;
}

// A kind of file: its menu items (of the main window, or of the Wave Shape window), its
// extension, the editions that have it, and the places of the editor it keeps (for a bank).
struct Kind {
    std::string name;
    std::string save, load;
    std::string extension;
    int editions;
    bool waveWindow;
    std::function<std::vector<std::string>(int bank)> places;
    int banks = 1;
};

std::vector<std::string> ComboBank(int bank)
{
    std::vector<std::string> places;
    for (int n = 0; n < 128; ++n) places.push_back("ed.combo." + Slot(bank, n));
    return places;
}

std::vector<std::string> UserWaves(int)
{
    std::vector<std::string> places;
    for (int w = WaveStore::kFirstUserWave; w < 128; ++w) places.push_back("ed.wave." + std::to_string(w));
    return places;
}

std::vector<std::string> AllData(int)
{
    std::vector<std::string> places = UserWaves(0);
    for (int b = 0; b < 4; ++b)
        for (int n = 0; n < 128; ++n) {
            places.push_back("ed.prog." + Slot(b, n));
            places.push_back("ed.name." + Slot(b, n));
        }
    if (Q_Declar::ROVOVEZ_TYPE == 11)
        for (int b = 0; b < 3; ++b)
            for (const std::string& p : ComboBank(b)) places.push_back(p);
    return places;
}

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"combobank", "SaveComboBankComboBank", "LoadComboBankToComboBank", ".rbc", 2, false, ComboBank, 3},
        {"wavebank", "FileSaveWaveShapeBank", "FileLoadWaveShapeBank", ".rwb", 3, true, UserWaves},
        {"alldata", "FileSaveAllRovovezData", "FileLoadAllRovovezData", ".rvl", 3, false, AllData},
    };
    return kinds;
}

std::string ItemName(const Kind& k, bool save, int bank)
{
    std::string name = save ? k.save : k.load;
    if (k.banks > 1) name += static_cast<char>('A' + bank);
    return name;
}

QAction* ItemOf(const Kind& k, bool save, int bank)
{
    const std::string name = ItemName(k, save, bank);
    return k.waveWindow ? WaveItem(name.c_str()) : MainItem(QString::fromStdString(name));
}

// Files 0-2 of a kind; 3 a path that cannot be written (or read), 4 the dialog cancelled.
std::string PathOf(Driver& d, const Kind& k, int f)
{
    if (f == 3) {
        TestEnv::WriteFile(d.FilePath("blocker"), "a file where a folder would be");
        return d.FilePath("blocker/" + k.name + k.extension);
    }
    if (f == 4) return {};
    return d.FilePath(k.name + std::to_string(f) + k.extension);
}

void AddStores(std::vector<Command>& all)
{
    for (std::size_t i = 0; i < Kinds().size(); ++i)
        for (const bool save : {true, false}) {
            const Kind& k = Kinds()[i];
            all.push_back(
                {"file." + std::string(save ? "save" : "load") + k.name, k.editions, 1,
                 [i, save](Driver& d) -> std::optional<Args> {
                     const Kind& k = Kinds()[i];
                     const int bank = Draw(d, 0, k.banks - 1);
                     if (!ItemOf(k, save, bank)) return std::nullopt;
                     return Args{bank, Draw(d, 0, 6) == 0 ? Draw(d, 3, 4) : Draw(d, 0, 2)};
                 },
                 [i, save](Driver& d, const Args& a) {
                     const Kind& k = Kinds()[i];
                     if (a.size() < 2) return;
                     const int bank = std::clamp(a[0], 0, k.banks - 1), f = std::clamp(a[1], 0, 4);
                     QAction* item = ItemOf(k, save, bank);
                     if (!item) return;
                     const std::string path = PathOf(d, k, f);
                     d.AnswerFileDialogsWith([path](int) -> std::optional<std::string> {
                         if (path.empty()) return std::nullopt;
                         return path;
                     });
                     const std::vector<std::string> places = k.places(bank);
                     auto& files = d.Expected().storeFiles;
                     const std::string key = k.name + std::to_string(f);
                     // A file keeps its places by their order: a bank file loaded into another bank
                     // fills that bank's places.
                     auto nth = [](std::size_t n) { return std::to_string(n); };
                     if (save) {
                         std::map<std::string, Bytes> kept;
                         for (std::size_t n = 0; n < places.size(); ++n) kept[nth(n)] = d.Before().at(places[n]);
                         d.Then([&d, f, path, kept, key, k](const State&) {
                             if (f == 3 && d.Boxes().empty())
                                 d.Fail("file-told",
                                        "saving " + k.name + " to a file that cannot be written said nothing");
                             if (f > 2) return;
                             if (TestEnv::ReadFile(path).empty()) {
                                 d.Fail("file-written", k.name + " was not written to " + path);
                                 return;
                             }
                             d.Expected().storeFiles[key] = kept;
                         });
                     } else {
                         // Loaded: each place holds what the file kept (drawing the synthesizer has
                         // not got is the standing rules' business: asked about, or kept).
                         for (const std::string& p : places) d.Allow(p);
                         const auto found = files.find(key);
                         if (found != files.end()) {
                             const std::map<std::string, Bytes> kept = found->second;
                             d.Then([&d, kept, k, places, nth](const State& after) {
                                 int wrong = 0;
                                 std::string first;
                                 for (std::size_t n = 0; n < places.size(); ++n) {
                                     const std::string& p = places[n];
                                     const auto value = kept.find(nth(n));
                                     if (value == kept.end()) continue;
                                     const bool drawing = p.rfind("ed.wave.", 0) == 0 &&
                                                          d.Expected().drawings.count(std::stoi(p.substr(8)));
                                     if (after.at(p) != value->second && !drawing && !wrong++)
                                         first = Describe(p, d.Before().at(p), after.at(p));
                                 }
                                 if (wrong)
                                     d.Fail("wrong-value", std::to_string(wrong) + " place(s) loaded from " + k.name +
                                                               " do not hold what the file kept: " + first);
                             });
                         } else if (f == 3 || (f < 3 && TestEnv::ReadFile(path).empty())) {
                             d.Then([&d, k](const State&) {
                                 if (d.Boxes().empty())
                                     d.Fail("file-told",
                                            "loading " + k.name + " from a file that holds none said nothing");
                             });
                         }
                         if (k.name == "alldata") {
                             d.Allow("ed.voice.");
                             d.Allow("ed.vname.");
                             d.Allow("ed.held.");
                             d.Allow("ed.cedit");
                         }
                     }
                     if (k.waveWindow)
                         Activate(WavTab::existing());
                     else
                         Activate(QMQ::existing());
                     item->trigger();
                 }});
        }
}

// Save Single Combo and Load Single Combo: the current combo slot to a file, and a file into the
// current combo slot (written into the synthesizer's too).
void AddSingleCombos(std::vector<Command>& all)
{
    all.push_back({"file.savecombo", 2, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!MainItem("ComboSaveSingleCombo")) return std::nullopt;
                       return Args{Draw(d, 0, 6) == 0 ? Draw(d, 3, 4) : Draw(d, 0, 2)};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.empty() || !MainItem("ComboSaveSingleCombo")) return;
                       const int f = std::clamp(a[0], 0, 4);
                       const std::string path = f == 4   ? std::string()
                                                : f == 3 ? d.FilePath("blocker/combo.rvc")
                                                         : d.FilePath("combo" + std::to_string(f) + ".rvc");
                       if (f == 3) TestEnv::WriteFile(d.FilePath("blocker"), "a file where a folder would be");
                       d.AnswerFileDialogsWith([path](int) -> std::optional<std::string> {
                           if (path.empty()) return std::nullopt;
                           return path;
                       });
                       const Bytes combo = d.Before().at("ed.combo." + Slot(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr));
                       d.Then([&d, f, path, combo](const State&) {
                           if (f == 3 && d.Boxes().empty())
                               d.Fail("file-told", "saving a combo to a file that cannot be written said nothing");
                           if (f < 3 && combo.size() == 80 && !TestEnv::ReadFile(path).empty())
                               d.Expected().storeFiles["combo" + std::to_string(f)] = {{"combo", combo}};
                       });
                       ChooseMain("ComboSaveSingleCombo");
                   }});

    all.push_back({"file.loadcombo", 2, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!MainItem("ComboLoadSingleCombo")) return std::nullopt;
                       return Args{Draw(d, 0, 2)};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.empty() || !MainItem("ComboLoadSingleCombo")) return;
                       const int f = std::clamp(a[0], 0, 2);
                       const std::string path = d.FilePath("combo" + std::to_string(f) + ".rvc");
                       d.AnswerFileDialogsWith([path](int) -> std::optional<std::string> { return path; });
                       const auto found = d.Expected().storeFiles.find("combo" + std::to_string(f));
                       const std::string slot = Slot(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
                       if (found != d.Expected().storeFiles.end())
                           ExpectSlotsWritten(d, "Load Single Combo", {{slot, true, {}, {}}});
                       else
                           d.Then([&d](const State&) {
                               if (d.Boxes().empty())
                                   d.Fail("file-told", "loading a combo from a file that is not there said nothing");
                           });
                       ChooseMain("ComboLoadSingleCombo");
                   }});
}

// The wave templates: the canvas added as a template (the list's header), and the list saved to
// a file and loaded back.
void AddWaveTemplates(std::vector<Command>& all)
{
    all.push_back({"wave.addtemplate", 3, 1, WhileShown(ShownWaves), [](Driver&, const Args&) {
                       if (WavTab* w = ShownWaves()) {
                           Activate(w);
                           w->LBGrid_HeaderPressed(0);
                       }
                   }});
    auto list = [] {
        std::vector<Bytes> templates;
        if (Q_Declar::RVZ_WLIB)
            for (const Q_Declar::WaveTemplate& t : *Q_Declar::RVZ_WLIB) templates.push_back(t.Wave);
        return templates;
    };
    for (const bool save : {true, false})
        all.push_back(
            {save ? "wave.savetemplates" : "wave.loadtemplates", 3, 1,
             [save](Driver& d) -> std::optional<Args> {
                 if (!WaveItem(save ? "TemplateSaveWaveShapeTemplateFile" : "TemplateLoadWaveShapeTemplateFile"))
                     return std::nullopt;
                 return Args{Draw(d, 0, 1)};
             },
             [save, list](Driver& d, const Args& a) {
                 QAction* item =
                     WaveItem(save ? "TemplateSaveWaveShapeTemplateFile" : "TemplateLoadWaveShapeTemplateFile");
                 if (!item || a.empty()) return;
                 const int f = std::clamp(a[0], 0, 1);
                 const std::string path = d.FilePath("waves" + std::to_string(f) + ".rwt");
                 d.AnswerFileDialogsWith([path](int) -> std::optional<std::string> { return path; });
                 const std::vector<Bytes> before = list();
                 if (save) {
                     d.Then([&d, f, path, before](const State&) {
                         if (before.empty()) {
                             if (d.Boxes().empty()) d.Fail("file-told", "saving no wave templates said nothing");
                             return;
                         }
                         if (TestEnv::ReadFile(path).empty()) {
                             d.Fail("file-written", "the wave templates were not written to " + path);
                             return;
                         }
                         d.Expected().waveTemplates[f] = before;
                     });
                 } else {
                     const auto found = d.Expected().waveTemplates.find(f);
                     if (found != d.Expected().waveTemplates.end()) {
                         const std::vector<Bytes> file = found->second;
                         d.Then([&d, before, file, list](const State&) {
                             const std::vector<Bytes> now = list();
                             const bool appended = now.size() == before.size() + file.size() &&
                                                   std::equal(file.begin(), file.end(),
                                                              now.begin() + static_cast<std::ptrdiff_t>(before.size()));
                             if (!appended && now != file)
                                 d.Fail("wrong-value", "the wave templates loaded are not those saved to the file");
                         });
                     }
                 }
                 Activate(WavTab::existing());
                 item->trigger();
             }});
}

}  // namespace

void AddStoreFileCommands(std::vector<Command>& all)
{
    AddStores(all);
    AddSingleCombos(all);
    AddWaveTemplates(all);
}

}  // namespace Commands
