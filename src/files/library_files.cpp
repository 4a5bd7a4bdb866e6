// Library and snapshot files: 15-byte name, category byte, 192 program bytes per record.
#include "files/library_files.h"

#include <array>

#include "core/global_state.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/library_commands.h"
#include "files/load_notices.h"
#include "files/plain_message.h"
#include "files/program_files.h"
#include "files/record_defaults.h"
#include "files/text_lines.h"

namespace {

// The program a record holds; the category byte above 31 means category 0.
Rovovez_Program FromRecord(const Bytes& data, std::size_t at)
{
    Rovovez_Program p;
    p.Name = data.substr(at, 15);
    const int cat = U8(data, at + 15);
    p.Cat = cat > 31 ? 0 : cat;
    p.SetData(data.substr(at + 16, 192));
    return p;
}

// Adds a copy of a program to category c; false when the category is full.
bool AddToLibrary(int c, const Rovovez_Program& program)
{
    return Dude_Lib_Module::AddPresetToLibLg(program, c) != Dude_Lib_Module::AddResult::Full;
}

void TellCategoryFull(int c, std::size_t notLoaded)
{
    Dude_Lib_Module::TellCategoryFull(c, static_cast<int>(notLoaded), "loaded");
}

void RedrawLibrary()
{
    Dude_Lib_Module::Libra_DispNumsInCat();
    Dude_Lib_Module::Libra_DisplayCat(Dude_Lib_Module::Cur_Cat);
}

}  // namespace

namespace LibRecord {

Bytes Of(const Bytes& name, int cat, const Bytes& data)
{
    return RecordDefaults::FittedName(name).substr(0, 15) + ByteOf(cat) + data;
}

}  // namespace LibRecord

namespace Save_Module {

Bytes Save_Library()
{
    Bytes image;
    for (int c = 0; c < 32; ++c) {
        const int size = std::min(Dude_Lib_Module::LIB_SIZE[c], Dude_Lib_Module::kCategoryCapacity);
        for (int i = 0; i < size; ++i) {
            const auto& entry = Dude_Lib_Module::LIB_PRG[c][i];
            // An entry without a whole program would shift every later record.
            if (entry && entry->OK()) image += LibRecord::Of(entry->Name, entry->Cat, entry->Data);
        }
    }
    if (image.empty()) PlainBox::Show("Nothing to save.");
    return image;
}

Bytes Save_SnapPrg()
{
    Bytes image;
    for (int i = 0; i < QSnapShots::SnapPrgCount && i < static_cast<int>(QSnapShots::SnapPrg.size()); ++i) {
        const auto& entry = QSnapShots::SnapPrg[i];
        if (entry && entry->OK()) image += LibRecord::Of(entry->Name, entry->Cat, entry->Data);
    }
    if (image.empty()) PlainBox::Show("Nothing to save.");
    return image;
}

}  // namespace Save_Module

namespace Load_Module {

void Filter_Library(const Bytes& data)
{
    if (data.size() == 128 * 192)
        RUV_FileL_Module::Load_LibraryBank_File(data);
    else if (data.size() == 128 * 252) {
        if (LoadNotice::SysexDataOnly(data, "Rovovez Program Bank")) RUV_FileL_Module::Load_LibraryBank_File(data);
    } else
        RUV_FileL_Module::Load_Library_File(data);
}

void Load_ProgramSnaps(const Bytes& data)
{
    if (data.size() < LibRecord::kSize) LoadNotice::NothingFound("snapshot", "Rovovez Program Library");
    for (std::size_t at = 0; at + LibRecord::kSize <= data.size(); at += LibRecord::kSize)
        QSnapShots::AddSnapShot(FromRecord(data, at));
}

}  // namespace Load_Module

namespace RUV_FileL_Module {

void Load_Library_File(const Bytes& data)
{
    if (data.empty()) return;
    // Records of a full category are passed over, the others still go into theirs; each full
    // category is told once with what it could not take.
    std::array<std::size_t, 32> notLoaded{};
    for (std::size_t at = 0; at + LibRecord::kSize <= data.size(); at += LibRecord::kSize) {
        const Rovovez_Program program = FromRecord(data, at);
        if (!AddToLibrary(program.Cat, program)) ++notLoaded[static_cast<std::size_t>(program.Cat)];
    }
    RedrawLibrary();
    for (int c = 0; c < 32; ++c)
        if (notLoaded[static_cast<std::size_t>(c)] > 0) TellCategoryFull(c, notLoaded[static_cast<std::size_t>(c)]);
    if (data.size() < LibRecord::kSize) LoadNotice::NothingFound("program", "Rovovez Program Library");
}

void Load_LibraryBank_File(const Bytes& data)
{
    if (data.empty()) return;
    const int cat = Dude_Lib_Module::Cur_Cat >= 0 && Dude_Lib_Module::Cur_Cat < 32 ? Dude_Lib_Module::Cur_Cat : 0;
    const SysexScan::ProgramSlots found = ProgramBankFile::Read(
        data, [](int p) { return RecordDefaults::FittedName("SYSEX PROG" + TextLines::ThreeDigits(p + 1)); });
    int added = 0, toAdd = 0;
    for (int p = 0; p < 128; ++p) toAdd += found.slot[p].OK() ? 1 : 0;
    for (int p = 0; p < 128; ++p) {
        if (!found.slot[p].OK()) continue;
        if (!AddToLibrary(cat, found.slot[p])) {
            TellCategoryFull(cat, toAdd - added);
            break;
        }
        ++added;
    }
    RedrawLibrary();
    if (toAdd == 0) LoadNotice::NothingFound("program", "Rovovez Program Bank");
}

}  // namespace RUV_FileL_Module
