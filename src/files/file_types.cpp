// RV_FileTypes: the table of document types and the dispatcher codes that use them.
#include "files/file_types.h"

#include <QStringList>

std::vector<std::string> FileType::ExtensionList() const
{
    std::vector<std::string> out;
    std::string current;
    for (char c : Extensions) {
        if (c == ';') {
            if (!current.empty()) out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

std::string FileType::DefaultExtension() const
{
    const auto list = ExtensionList();
    return list.empty() ? std::string() : list.front();
}

QString FileType::DialogFilter() const
{
    QStringList patterns;
    for (const auto& ext : ExtensionList()) {
        const QString e = QString::fromStdString(ext);
        patterns << "*" + e;
        if (e.toUpper() != e) patterns << "*" + e.toUpper();
    }
    return QString::fromStdString(Name) + " (" + patterns.join(' ') + ")";
}

namespace RV_FileTypes {
namespace {
enum Index { Rvp, Rbp, Rls, Rwt, Rsq, Rwb, Rvz, Syx, Rbc, Rvc, Cc, Cubase, Cakewalk, Rvm };

const std::vector<FileType>& Table()
{
    static const std::vector<FileType> table = {
        {"Rovovez Program", ".rvp;.syx", "PR01"},
        {"Rovovez Program Bank", ".rbp;.syx", "PR00"},
        {"Rovovez Program Library", ".rls", "PR00"},
        {"Wave Shape Templates", ".rwt", "PR01"},
        {"Sequence Templates", ".rsq", "PR01"},
        {"Wave Shape Bank", ".rwb", "PR01"},
        {"Rovovez All Data", ".rvl", "PR01"},
        {"Raw Sysex Data", ".syx", "PR01"},
        {"Rovovez Combo Bank", ".rbc;.syx", "PR01"},
        {"Rovovez Combo", ".rvc", "PR01"},
        {"CC Map", "._cc", "PR01"},
        {"Create Cubase Patchname File", ".txt", ""},
        {"Create Cakewalk Instrument", ".txt", ""},
        {"Rovovez Main Setting", ".rvm;.syx", ""},
    };
    return table;
}
}  // namespace

void _Initialize()
{
    Table();
}

const FileType& ApplicationRuvRvp()
{
    return Table()[Rvp];
}
const FileType& ApplicationRuvRbp()
{
    return Table()[Rbp];
}
const FileType& ApplicationRuvRls()
{
    return Table()[Rls];
}
const FileType& ApplicationRuvRwt()
{
    return Table()[Rwt];
}
const FileType& ApplicationRuvRsq()
{
    return Table()[Rsq];
}
const FileType& ApplicationRuvRwb()
{
    return Table()[Rwb];
}
const FileType& ApplicationRuvRvz()
{
    return Table()[Rvz];
}
const FileType& ApplicationRuvSyx()
{
    return Table()[Syx];
}
const FileType& ApplicationRuvRbc()
{
    return Table()[Rbc];
}
const FileType& ApplicationRuvRvc()
{
    return Table()[Rvc];
}
const FileType& ApplicationRuvCc()
{
    return Table()[Cc];
}
const FileType& CubasePatchnameFile()
{
    return Table()[Cubase];
}
const FileType& CreateCakewalkInstrument()
{
    return Table()[Cakewalk];
}
const FileType& ApplicationRuvRvm()
{
    return Table()[Rvm];
}

const std::vector<FileType>& All()
{
    return Table();
}

const FileType* ForKind(int kind)
{
    switch (kind) {
        case FileKind::ComboBank:
            return &ApplicationRuvRbc();
        case FileKind::SingleCombo:
            return &ApplicationRuvRvc();
        case FileKind::AllData:
            return &ApplicationRuvRvz();
        case FileKind::PhantomBank:
        case FileKind::ProgramBank:
            return &ApplicationRuvRbp();
        case FileKind::Library:
        case FileKind::SnapshotsLoad:
        case FileKind::SnapshotsSave:
            return &ApplicationRuvRls();
        case FileKind::SingleProgram:
            return &ApplicationRuvRvp();
        case FileKind::SequenceTemplates:
            return &ApplicationRuvRsq();
        case FileKind::SysexUpdate:
            return &ApplicationRuvSyx();
        case FileKind::WaveBank:
            return &ApplicationRuvRwb();
        case FileKind::WaveTemplates:
            return &ApplicationRuvRwt();
        case FileKind::ControllerMapLoad:
        case FileKind::ControllerMapSave:
            return &ApplicationRuvCc();
        default:
            return nullptr;
    }
}

}  // namespace RV_FileTypes
