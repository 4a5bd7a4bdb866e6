// RV_FileTypes: the editor's document types, which the Open and Save dialogs use as filters.
#pragma once
#include <QString>
#include <string>
#include <vector>

struct FileType {
    std::string Name;
    std::string Extensions;  // each with its dot, separated by ";"
    std::string MacCreator;  // meaningful on macOS only; empty for some types

    std::vector<std::string> ExtensionList() const;
    // The first extension: what the Save dialog appends to a bare name.
    std::string DefaultExtension() const;
    // "Name (*.ext1 *.ext2)", upper-case spellings included so files named on
    // other systems are offered too.
    QString DialogFilter() const;
};

// The file kinds of the load/save dispatcher (FILEMANKind): every window that loads or saves
// calls Files_Module::F_LOAD / F_SAVE with one of these.
namespace FileKind {
inline constexpr int ComboBank = 3;
inline constexpr int SingleCombo = 4;
inline constexpr int AllData = 6;
inline constexpr int PhantomBank = 8;
inline constexpr int ProgramBank = 9;
inline constexpr int Library = 10;
inline constexpr int SingleProgram = 11;
inline constexpr int SequenceTemplates = 12;  // load and save
inline constexpr int SnapshotsLoad = 13;
inline constexpr int SnapshotsSave = 14;
inline constexpr int SysexUpdate = 15;  // only the file type of the update files' dialogs
inline constexpr int WaveBank = 16;
inline constexpr int WaveTemplates = 17;
inline constexpr int ControllerMapLoad = 90;
inline constexpr int ControllerMapSave = 91;
}  // namespace FileKind

namespace RV_FileTypes {

// Builds the fourteen types; accessors also build them on first use.
void _Initialize();

const FileType& ApplicationRuvRvp();
const FileType& ApplicationRuvRbp();
const FileType& ApplicationRuvRls();
const FileType& ApplicationRuvRwt();
const FileType& ApplicationRuvRsq();
const FileType& ApplicationRuvRwb();
const FileType& ApplicationRuvRvz();
const FileType& ApplicationRuvSyx();
const FileType& ApplicationRuvRbc();
const FileType& ApplicationRuvRvc();
const FileType& ApplicationRuvCc();
const FileType& CubasePatchnameFile();
const FileType& CreateCakewalkInstrument();
const FileType& ApplicationRuvRvm();

// All fourteen, in the order they are built.
const std::vector<FileType>& All();

// The type of a load/save dispatcher code; nullptr for a code without one.
const FileType* ForKind(int kind);

}  // namespace RV_FileTypes
