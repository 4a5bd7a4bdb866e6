// Files: program banks and single programs saved to and loaded from a folder of the run's own
// (a file that cannot be written, one that cannot be read, a dialog cancelled), the quit with
// each of its answers and the end of the desktop session, with what they leave on disk.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/quit_sequence.h"
#include "commands/commands.h"
#include "core/global_state.h"
#include "core/snapshots.h"
#include "files/working_set.h"
#include "mainwin/main_window.h"
#include "support/test_env.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_store.h"

namespace Commands {
namespace {

// The files of the run: "file0.syx" ... "file3.syx"; 4 a path whose folder is a file (it cannot
// be written), 5 a folder (it cannot be read), 6 the dialog cancelled.
constexpr int kFiles = 4;
constexpr int kUnwritable = 4, kUnreadable = 5, kCancel = 6;

using Saved = Model::SavedFile;

std::string PathOf(Driver& d, int f)
{
    if (f == kUnwritable) {
        TestEnv::WriteFile(d.FilePath("blocker"), "a file where a folder would be");
        return d.FilePath("blocker/file.syx");
    }
    if (f == kUnreadable) {
        QDir().mkpath(QString::fromStdString(d.FilePath("folder.syx")));
        return d.FilePath("folder.syx");
    }
    return d.FilePath("file" + std::to_string(f) + ".syx");
}

void AnswerWith(Driver& d, int f)
{
    const std::string path = f == kCancel ? std::string() : PathOf(d, f);
    d.AnswerFileDialogsWith([path](int) -> std::optional<std::string> {
        if (path.empty()) return std::nullopt;
        return path;
    });
}

// The user is told of a file that could not be written or read.
void ExpectTold(Driver& d, const std::string& what)
{
    d.Then([&d, what](const State&) {
        if (d.Boxes().empty()) d.Fail("file-told", what + " failed without a word to the user");
    });
}

Bytes Fitted(const Bytes& name)
{
    return name.size() >= 16 ? name.substr(name.size() - 16) : name + Bytes(16 - name.size(), ' ');
}

const char* Letter(int b)
{
    static const char* letters[] = {"A", "B", "C", "D"};
    return letters[b & 3];
}

// The file a dialog is answered with: now and then one that cannot be written or read, or Cancel.
int DrawFile(Driver& d)
{
    return Draw(d, 0, 8) == 0 ? Draw(d, kUnwritable, kCancel) : Draw(d, 0, kFiles - 1);
}

void AddFiles(std::vector<Command>& all)
{
    // Save Program Bank: the bank to a file.
    all.push_back({"file.savebank", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!Shown(QMQ::existing())) return std::nullopt;
                       return Args{Draw(d, 0, 3), DrawFile(d)};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.size() < 2) return;
                       const int b = a[0] & 3, f = std::clamp(a[1], 0, kCancel);
                       AnswerWith(d, f);
                       if (!ChooseMain(QString("SaveProgramBankProgramBank") + Letter(b))) return;
                       if (f == kCancel) return;
                       if (f == kUnwritable || f == kUnreadable) return ExpectTold(d, "saving a bank");
                       Saved saved{true, {}, {}};
                       for (int n = 0; n < 128; ++n) {
                           saved.programs.push_back(d.Before().at("ed.prog." + Slot(b, n)));
                           saved.names.push_back(d.Before().at("ed.name." + Slot(b, n)));
                       }
                       const std::string path = PathOf(d, f);
                       d.Then([&d, path, f, saved](const State&) {
                           if (TestEnv::ReadFile(path).size() != 128 * 252) {
                               d.Fail("file-written", "the bank was not written whole to " + path);
                               return;
                           }
                           d.Expected().files[f] = saved;
                       });
                   }});

    // Load Program Bank To: a file into a bank.
    all.push_back({"file.loadbank", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!Shown(QMQ::existing())) return std::nullopt;
                       return Args{Draw(d, 0, 3), DrawFile(d)};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.size() < 2) return;
                       const int b = a[0] & 3, f = std::clamp(a[1], 0, kCancel);
                       AnswerWith(d, f);
                       const auto& files = d.Expected().files;
                       const auto found = files.find(f);
                       if (found != files.end() && found->second.bank) {
                           for (int n = 0; n < 128; ++n) {
                               d.Expect("ed.prog." + Slot(b, n), found->second.programs[static_cast<std::size_t>(n)]);
                               d.Expect("ed.name." + Slot(b, n), found->second.names[static_cast<std::size_t>(n)]);
                           }
                       } else if (f != kCancel) {
                           ExpectTold(d, "loading a bank from a file that holds none");
                       }
                       ChooseMain(QString("LoadProgramBankToProgramBank") + Letter(b));
                   }});

    // Save Single Program: the current voice's program to a file.
    all.push_back({"file.saveprog", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!MainItem("ProgramSaveSingleProgram")) return std::nullopt;
                       return Args{DrawFile(d), DrawProgramFirst(d)};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.empty()) return;
                       ProgramFirst(d, a, 1);
                       const int f = std::clamp(a[0], 0, kCancel), v = Q_Declar::CUR_CHANNEL;
                       AnswerWith(d, f);
                       const std::string path = PathOf(d, f);
                       const Bytes before = TestEnv::ReadFile(path);
                       if (!d.Expected().held[v]) {
                           d.Then([&d, path, before](const State&) {
                               if (TestEnv::ReadFile(path) != before)
                                   d.Fail("empty-program-taken",
                                          "Save Single Program wrote an edit buffer that holds "
                                          "no program to " +
                                              path);
                           });
                       } else if (f < kFiles) {
                           d.Allow("ed.voice." + std::to_string(v));  // steps above their maximum are lowered
                           d.Then([&d, path, f, v](const State& after) {
                               if (TestEnv::ReadFile(path).size() != 226) {
                                   d.Fail("file-written", "the program was not written to " + path);
                                   return;
                               }
                               const QString base = QFileInfo(QString::fromStdString(path)).completeBaseName();
                               d.Expected().files[f] = {
                                   false, {after.at("ed.voice." + std::to_string(v))}, {Fitted(base.toStdString())}};
                           });
                       } else if (f == kUnwritable || f == kUnreadable) {
                           ExpectTold(d, "saving a program");
                       }
                       ChooseMain("ProgramSaveSingleProgram");
                   }});

    // Load Single Program: a file into the current slot (and the synthesizer's).
    all.push_back({"file.loadprog", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!MainItem("ProgramLoadSingleProgram")) return std::nullopt;
                       return Args{DrawFile(d)};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.empty()) return;
                       const int f = std::clamp(a[0], 0, kCancel);
                       AnswerWith(d, f);
                       const std::string slot = CurrentSlot();
                       const auto& files = d.Expected().files;
                       const auto found = files.find(f);
                       if (found != files.end() && !found->second.bank && !d.Expected().plugged) {
                           // The synthesizer cannot get it: refused with the reason, nothing changes.
                           ExpectSlotsWritten(d, "Load Single Program", {{slot, false, std::nullopt, std::nullopt}});
                       } else if (found != files.end() && !found->second.bank) {
                           const Bytes program = found->second.programs.front();
                           d.Expect("ed.prog." + slot, program);
                           d.Allow("ed.name." + slot);
                           d.Allow("syn.name." + slot);
                           if (d.Expected().plugged) d.Expect("syn.prog." + slot, program);
                       } else if (f != kCancel && found == files.end()) {
                           ExpectTold(d, "loading a program from a file that holds none");
                       }
                       ChooseMain("ProgramLoadSingleProgram");
                   }});
}

// The working set on disk holds the editor's programs, names and user waves (those given
// replacing the stored waves); with `marks`, the file beside it marks exactly those waves as
// holding drawing the synthesizer has not got.
void ExpectWorkingSet(Driver& d, const std::map<int, Bytes>& waves, const std::string& after,
                      std::optional<std::set<int>> marks = std::nullopt)
{
    d.Then([&d, waves, after, marks](const State& now) {
        const Bytes set = TestEnv::ReadFile(Save_Module::Rovovez_Set_Path());
        if (set.size() != 145408) {
            d.Fail("disk", "after " + after + " the working set is " + std::to_string(set.size()) +
                               " bytes, not written whole");
            return;
        }
        for (int b = 0; b < 4; ++b)
            for (int n = 0; n < 128; ++n) {
                const std::size_t i = static_cast<std::size_t>(b * 128 + n);
                if (set.substr(i * 192, 192) != now.at("ed.prog." + Slot(b, n)) ||
                    set.substr(106496 + i * 16, 16) != now.at("ed.name." + Slot(b, n))) {
                    d.Fail("disk", "after " + after + " the working set's " + Slot(b, n) + " is not the editor's");
                    return;
                }
            }
        for (int w = WaveStore::kFirstUserWave; w < 128; ++w) {
            const auto given = waves.find(w);
            const Bytes want = given != waves.end() ? given->second : now.at("ed.wave." + std::to_string(w));
            if (set.substr(98304 + static_cast<std::size_t>(w - 96) * 256, 256) != want) {
                d.Fail(given != waves.end() ? "drawing-kept" : "disk",
                       "after " + after + " the working set's " + WaveStore::WaveName(w) +
                           (given != waves.end() ? " is not the drawing on the canvas"
                                                 : " is not what the user chose to keep"));
                return;
            }
        }
        if (!marks) return;
        std::set<int> marked;
        std::istringstream lines(TestEnv::ReadFile(Save_Module::Unsent_Marks_Path()));
        for (std::string line; std::getline(lines, line);)
            if (const int w = WaveStore::WaveNumber(line); w >= 0) marked.insert(w);
        if (marked != *marks) {
            auto list = [](const std::set<int>& s) {
                std::string t;
                for (int w : s) t += WaveStore::WaveName(w) + " ";
                return t.empty() ? std::string("none") : t;
            };
            d.Fail("marks-kept", "after " + after + " the working set's marks name " + list(marked) +
                                     "; the synthesizer has not got the drawing of " + list(*marks));
        }
    });
}

// The quit's name for a phantom bank with changes: "phantom bank 3", with the name of the file it
// was saved to, "phantom bank 3 (MYBANK)".
std::string PhantomCaption(Driver& d, int bank)
{
    std::string caption = "phantom bank " + std::to_string(bank + 1);
    const auto file = d.Expected().phantomFiles.find(bank);
    if (file == d.Expected().phantomFiles.end()) return caption;
    std::string name = QFileInfo(QString::fromStdString(file->second)).completeBaseName().toStdString().substr(0, 16);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return caption + " (" + name + ")";
}

}  // namespace

std::vector<std::string> UnsavedWorkNamed(Driver& d, const State& s)
{
    const Model& m = d.Expected();
    std::vector<std::string> pending;
    if (m.libraryUnsaved && s.at("ed.library").find('|') != Bytes::npos) pending.push_back("the program library");
    if (m.snapshotsUnsaved) pending.push_back("the snapshot list");
    for (int bank : m.phantomChanged) pending.push_back(PhantomCaption(d, bank));
    for (int w : m.Unsent()) pending.push_back("unsent drawing of " + WaveStore::WaveName(w));
    return pending;
}

namespace {

// The drawing on the canvas is kept in the wave it was made on (by a save, the session's end).
void KeepCanvasDrawing(Driver& d)
{
    Model& m = d.Expected();
    if (m.canvasWave < 0) return;
    m.drawings[m.canvasWave] = m.canvasDrawing;
    m.canvasWave = -1;
    m.canvasDrawing.clear();
}

// Every file of the run's folder, by name, with its bytes.
std::map<std::string, Bytes> UserFiles(Driver& d)
{
    std::map<std::string, Bytes> files;
    const QDir folder(QString::fromStdString(d.FilePath("")));
    for (const QString& name : folder.entryList(QDir::Files))
        files[name.toStdString()] = TestEnv::ReadFile(d.FilePath(name.toStdString()));
    return files;
}

// Whether the user has made work no file keeps (the library, the snapshot list, a phantom bank,
// drawing the synthesizer has not got): the quit, the session's end and a checkpoint must then
// keep it or name it, and are met more often.
bool PendingWork(Driver& d)
{
    const Model& m = d.Expected();
    return m.libraryUnsaved || m.snapshotsUnsaved || !m.phantomChanged.empty() || !m.Unsent().empty();
}

// File > Quit from inside the application's event loop, as the user chooses it. The loop run
// here ends either way; the editor's own ends only when the quit went through, and only then may
// the application say it is about to quit (windows write their settings then, and close for good
// from then on). A quit the user declined leaves the editor running as it was.
void QuitFromMenu(Driver& d)
{
    QAction* quit = MainItem("FileQuit");
    if (!quit) return;
    QTimer::singleShot(0, quit, [quit, &d] {
        quit->trigger();
        if (!d.Ended()) QCoreApplication::instance()->blockSignals(true);
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    QCoreApplication::instance()->blockSignals(false);
}

void AddQuit(std::vector<Command>& all)
{
    // Quit, and its answer: 0 stay (No), 1 quit saving the unsaved work (Yes), 2 quit without
    // saving it, 3 save and quit with the save dialog cancelled (No when nothing is unsaved).
    all.push_back({"quit", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!MainItem("FileQuit")) return std::nullopt;
                       // Most quits stay: a run goes on after them. With work no file keeps, more of
                       // them go on, and the new start must find it kept or named.
                       return Args{Draw(d, 0, PendingWork(d) ? 3 : 9) ? (Draw(d, 0, 1) ? 0 : 3) : Draw(d, 1, 2)};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.empty() || !MainItem("FileQuit")) return;
                       const int answer = std::clamp(a[0], 0, 3);
                       // What the question must name: the work no file and no synthesizer holds.
                       const std::vector<std::string> pending = UnsavedWorkNamed(d, d.Before());
                       std::string listed;
                       for (std::size_t i = 0; i < pending.size(); ++i) {
                           if (i > 0) listed += i + 1 == pending.size() ? " and " : ", ";
                           listed += pending[i];
                       }
                       const bool asks = !pending.empty();
                       // Without unsaved work the question is Yes or No: 3 (a save cancelled) stays.
                       d.AnswerBoxesWith(answer == 0   ? (asks ? "Stay in the Editor" : "No")
                                         : answer == 2 ? (asks ? "Quit Without Saving" : "Yes")
                                         : answer == 1 ? (asks ? "Save and Quit" : "Yes")
                                                       : (asks ? "Save and Quit" : "No"));
                       // Each save dialog the quit opens (the library's, then the snapshot list's) is
                       // answered with a file of its own, never one an earlier quit wrote.
                       std::string stem;
                       for (int k = 1; stem.empty(); ++k)
                           if (QDir(QString::fromStdString(d.FilePath("")))
                                   .entryList({QString("quit%1-*").arg(k)}, QDir::Files)
                                   .isEmpty())
                               stem = "quit" + std::to_string(k) + "-";
                       auto dialogs = std::make_shared<std::vector<std::string>>();
                       d.AnswerFileDialogsByType([answer, dialogs, stem, &d](
                                                     int, const std::string& extension) -> std::optional<std::string> {
                           if (answer == 3) return std::nullopt;
                           dialogs->push_back(d.FilePath(stem + std::to_string(dialogs->size() + 1) + extension));
                           return dialogs->back();
                       });
                       const bool libraryPending =
                           d.Expected().libraryUnsaved && d.Before().at("ed.library").find('|') != Bytes::npos;
                       const std::string library = d.FilePath(stem + "1.rls");
                       const std::string snapshots = d.FilePath(stem + (libraryPending ? "2.rls" : "1.rls"));
                       const int canvas = d.Expected().canvasWave;
                       const Bytes drawing = d.Expected().canvasDrawing;
                       const std::set<int> unsent = d.Expected().Unsent();
                       const bool snapshotsPending = d.Expected().snapshotsUnsaved;
                       d.Then([&d, listed, asks](const State&) {
                           const std::string expected = asks ? "Not saved yet: " + listed + "." : "";
                           bool named = false;
                           std::string asked = "no quit question";
                           for (const std::string& text : d.Boxes())
                               if (text.rfind("Are you sure you want to exit?", 0) == 0) {
                                   named = asks ? text.find("\n" + expected) != std::string::npos
                                                : text == "Are you sure you want to exit?";
                                   asked = "it asked: " + text;
                               }
                           if (qEnvironmentVariableIntValue("RV_FUZZ_VERBOSE"))
                               std::fprintf(stderr, "  the quit question: %s\n", asked.c_str());
                           if (!named)
                               d.Fail("quit-question", "the quit question does not name exactly the unsaved work (" +
                                                           (asks ? expected : std::string("nothing")) + "; " +
                                                           asked + ")");
                       });
                       // A save cancelled stops the quit; with nothing to save through a dialog (only
                       // drawing, kept in its wave) "Save and Quit" quits.
                       // A phantom bank not saved to a file yet is saved through a dialog too.
                       std::vector<int> unbound;
                       for (int bank : d.Expected().phantomChanged)
                           if (!d.Expected().phantomFiles.count(bank)) unbound.push_back(bank);
                       const bool unboundBank = !unbound.empty();
                       const bool dialogsNeeded = snapshotsPending || libraryPending || unboundBank;
                       const bool quits = answer == 1 || answer == 2 || (answer == 3 && asks && !dialogsNeeded);
                       const bool saved = answer == 1 || (answer == 3 && quits);
                       d.Then([&d, quits, saved, snapshots, snapshotsPending, library, libraryPending](const State&) {
                           if (d.Ended() != quits)
                               d.Fail("quit-answer", d.Ended()
                                                         ? "the editor ended though the user chose to stay"
                                                         : "the editor did not end though the user chose to quit");
                           const bool written = !TestEnv::ReadFile(snapshots).empty();
                           if (snapshotsPending && written != saved)
                               d.Fail("disk", written ? "the snapshot list was written though the user did not save it"
                                                      : "the snapshot list was not written though the user saved it");
                           const bool libraryWritten = libraryPending && !TestEnv::ReadFile(library).empty();
                           if (libraryPending && libraryWritten != saved)
                               d.Fail("disk", libraryWritten ? "the library was written though the user did not save it"
                                                             : "the library was not written though the user saved it");
                       });
                       // A bank saved through a dialog is that file's bank from then on, in the next
                       // run too: its changes are named with the file's name, and saved there.
                       if (saved)
                           d.Then([&d, dialogs, unbound](const State&) {
                               std::vector<std::string> bankFiles;
                               for (const std::string& path : *dialogs)
                                   if (QFileInfo(QString::fromStdString(path)).suffix() == "rbp" &&
                                       !TestEnv::ReadFile(path).empty())
                                       bankFiles.push_back(path);
                               for (std::size_t i = 0; i < bankFiles.size() && i < unbound.size(); ++i)
                                   d.Expected().phantomFiles[unbound[i]] = bankFiles[i];
                           });
                       std::map<int, Bytes> kept;
                       if (quits) {
                           if (saved && canvas >= 0) {
                               kept[canvas] = drawing;
                               KeepCanvasDrawing(d);
                           }
                           // Without saving, drawing stored already stays marked; the canvas's goes.
                           std::set<int> marks = unsent;
                           if (!saved && canvas >= 0 && !d.Expected().drawings.count(canvas)) marks.erase(canvas);
                           ExpectWorkingSet(d, kept, saved ? "Save and Quit" : "Quit", marks);
                       }
                       // A quit cancelled changes nothing; one that goes on lets the unsaved work go.
                       // Drawing stored already stays stored and marked: the next run names it again.
                       if (answer == 2) {
                           d.Expected().canvasWave = -1;
                           d.Expected().canvasDrawing.clear();
                       }
                       QuitFromMenu(d);
                   }});

    // The end of the desktop session: written as a quit writes, nothing asked.
    all.push_back({"session.end", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!Shown(QMQ::existing()) || Draw(d, 0, PendingWork(d) ? 1 : 9)) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       const std::map<std::string, Bytes> before = UserFiles(d);
                       // Drawing on the canvas is kept in the wave it was made on, marked not sent,
                       // as the stored drawing the synthesizer has not got.
                       std::map<int, Bytes> kept;
                       if (d.Expected().canvasWave >= 0) kept[d.Expected().canvasWave] = d.Expected().canvasDrawing;
                       d.Then([&d, before](const State&) {
                           if (UserFiles(d) != before)
                               d.Fail("disk", "the session's end wrote over a file of the user's");
                       });
                       ExpectWorkingSet(d, kept, "the end of the session", d.Expected().Unsent());
                       KeepCanvasDrawing(d);
                       // The work no file keeps must be there again when the editor starts again.
                       d.Expected().carried = CarriedWork(d, d.Now());
                       Migration_Module::WriteForSessionEnd();
                       d.SetEnded();
                   }});

    // The session manager asks for the editor's data (a checkpoint): written as the session's end
    // writes it, nothing asked, and the editor goes on.
    all.push_back({"session.checkpoint", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!Shown(QMQ::existing()) || (!PendingWork(d) && Draw(d, 0, 1))) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       const std::map<std::string, Bytes> before = UserFiles(d);
                       std::map<int, Bytes> kept;
                       if (d.Expected().canvasWave >= 0) kept[d.Expected().canvasWave] = d.Expected().canvasDrawing;
                       d.Then([&d, before](const State&) {
                           if (UserFiles(d) != before) d.Fail("disk", "the checkpoint wrote over a file of the user's");
                       });
                       ExpectWorkingSet(d, kept, "a checkpoint", d.Expected().Unsent());
                       // What it wrote is what an editor killed from now on starts again with.
                       d.Then([&d](const State& after) { d.NoteKept(after); });
                       Migration_Module::WriteForCheckpoint();
                   }});

    // The editor started again after a quit or the session's end, in the same folders: it holds
    // what its working set kept (every slot, name and user wave as it was, the drawing the
    // synthesizer has not got marked again); its edit buffers hold nothing. Every other time (1) on a
    // crowded machine: the JACK server runs, yet its table of clients is full as the editor
    // starts, and it refuses the editor's client until a place comes free; the editor never says
    // that no server runs (the standing rules), asks again and gets in by itself.
    all.push_back({"restart", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!d.Ended()) return std::nullopt;
                       return Args{ServerKills() && Draw(d, 0, 1) == 0 ? 1 : 0};
                   },
                   [](Driver& d, const Args& a) {
                       if (!d.Ended()) return;
                       for (const char* place :
                            {"ed.voice.", "ed.held.", "ed.vname.", "ed.slot", "ed.global.", "ed.snapshots", "ed.clip",
                             "ed.cclip", "ed.library", "ed.mode", "ed.current", "ed.cedit", "ed.cslot", "ed.phantom.",
                             "syn.mode", "syn.voice"})
                           d.Allow(place);
                       // The user's controller map is there again as it was; killed, its rows as its
                       // file kept them (its window's close or a checkpoint wrote them).
                       d.Allow("ed.ccmap");
                       const bool killed = d.Expected().killed;
                       const Bytes rows = d.Expected().mapRowsKept;
                       d.Then([&d, killed, rows](const State& after) {
                           const Bytes& map = after.at("ed.ccmap");
                           // Told against what it is held to: killed, the rows its file kept, which
                           // the rows before the kill may differ from.
                           if (killed && MapRows(map) != rows)
                               d.Fail("settings-lost", "the new start lost the controller map: " +
                                                           Describe("the rows of ed.ccmap its file kept", rows,
                                                                    MapRows(map)));
                           if (!killed && map != d.Before().at("ed.ccmap"))
                               d.Fail("settings-lost", "the new start lost the controller map: " +
                                                           Describe("ed.ccmap", d.Before().at("ed.ccmap"), map));
                       });
                       // Killed, it starts from what its files held when it last wrote them: the
                       // working set's slots, names, combos and user waves, and the waves it
                       // marked not sent, with their drawing.
                       if (killed) {
                           for (const auto& [place, value] : d.Expected().kept.places) d.Expect(place, value);
                           d.Expected().drawings = d.Expected().kept.marks;
                       }
                       const std::string end = killed ? "the editor was killed" : "the session's end";
                       // The new start takes what the session's end carried as still unsaved.
                       const std::map<std::string, Bytes> carried = d.Expected().carried;
                       const bool started = d.Restart(ServerKills() && !a.empty() && a[0] == 1);
                       d.Expected().carried.clear();
                       if (!started) {
                           d.Fail("start", "the editor did not start again");
                           return;
                       }
                       // What no file kept when the session ended is there again.
                       for (const auto& [key, value] : carried)
                           if (d.Now().at(key) != value)
                               d.Fail("work-lost", "after " + end + " and a new start, " + key +
                                                       " no longer holds the work no file kept");
                   }});
}

}  // namespace

void AddFileCommands(std::vector<Command>& all)
{
    AddFiles(all);
    AddQuit(all);
}

}  // namespace Commands
