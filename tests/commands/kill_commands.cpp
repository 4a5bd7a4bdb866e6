// The editor killed: it ends without its session end, writing nothing, as a process killed or
// crashed does; the next step starts it again in the same folders (restart). It then holds what its
// files kept when it last wrote them (its start, a checkpoint): the working set's slots, names,
// combos and user waves, the waves marked not sent, the work no file keeps that the checkpoint
// carried (named again by the next quit), and the controller map as its window's close or the
// checkpoint wrote it. What came after may be lost: nothing promised to keep it.
#include "commands/commands.h"
#include "mainwin/main_window.h"

namespace Commands {

std::map<std::string, Bytes> CarriedWork(Driver& d, const State& s)
{
    const Model& m = d.Expected();
    std::map<std::string, Bytes> carried;
    if (m.libraryUnsaved && s.at("ed.library").find('|') != Bytes::npos) carried["ed.library"] = s.at("ed.library");
    if (m.snapshotsUnsaved) carried["ed.snapshots"] = s.at("ed.snapshots");
    for (int bank : m.phantomChanged) {
        const std::string key = "ed.phantom." + std::to_string(bank);
        if (s.count(key)) carried[key] = s.at(key);
    }
    return carried;
}

void Driver::NoteKept(const State& s)
{
    Model::Kept kept;
    for (const auto& [key, value] : s)
        for (const char* place : {"ed.prog.", "ed.name.", "ed.wave.", "ed.combo."})
            if (key.rfind(place, 0) == 0) kept.places[key] = value;
    for (int w : model_.Unsent()) kept.marks[w] = model_.DrawingOf(w);
    kept.carried = CarriedWork(*this, s);
    kept.phantomFiles = model_.phantomFiles;
    model_.kept = std::move(kept);
    model_.mapRowsKept = MapRows(s.at("ed.ccmap"));
}

namespace {

void AddKill(std::vector<Command>& all)
{
    all.push_back({"editor.kill", 3, 1,
                   [](Driver&) -> std::optional<Args> {
                       if (!Shown(QMQ::existing())) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       if (d.Ended()) return;
                       Model& m = d.Expected();
                       // The work the last checkpoint carried comes back with the next start, each
                       // phantom bank with the file it had then.
                       m.carried = m.kept.carried;
                       for (const auto& [key, value] : m.kept.carried) {
                           if (key.rfind("ed.phantom.", 0) != 0) continue;
                           const int bank = std::stoi(key.substr(11));
                           const auto file = m.kept.phantomFiles.find(bank);
                           if (file == m.kept.phantomFiles.end())
                               m.phantomFiles.erase(bank);
                           else
                               m.phantomFiles[bank] = file->second;
                       }
                       m.killed = true;
                       d.SetEnded();
                   }});
}

}  // namespace

void AddKillCommands(std::vector<Command>& all)
{
    AddKill(all);
}

}  // namespace Commands
