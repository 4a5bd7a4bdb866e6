// RUV_Initial_Module: initial program and combo records and the bank initialisation.
#include "sysex/initial_data.h"

#include <QFile>
#include <memory>
#include <optional>

#include "core/app_folders.h"
#include "core/global_state.h"
#include "core/user_notice.h"
#include "sysex/initial_program_data.h"
#include "sysex/name_messages.h"
#include "sysex/program_display.h"
#include "sysex/status_line.h"

namespace RUV_Initial_Module {
namespace {

std::optional<Bytes> record;

Bytes BuiltIn()
{
    const auto& r = InitialProgramData::Record();
    return Bytes(reinterpret_cast<const char*>(r.data()), r.size());
}

Bytes ReadResource()
{
    QFile f(QString::fromStdString(AppFolders::Join(AppFolders::ResourcesFolder(), "Initialprogram.rvp")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

}  // namespace

const Bytes& InitialRecord()
{
    if (!record) {
        const Bytes content = ReadResource();
        if (content.size() >= 192) {
            record = content.substr(0, 192);
        } else {
            // A missing or cut resource must never give programs without data.
            record = BuiltIn();
            UserNotice::Tell(
                "The initial program file \"Initialprogram.rvp\" is missing or damaged; "
                "the editor's built-in initial program is used instead.");
        }
    }
    return *record;
}

void ResetForTests()
{
    record.reset();
}

bool Initial_PRG(Rovovez_Program& program)
{
    program.SetData(InitialRecord());
    program.Name = RUV_Midi_Module::Format_Name("INITIAL PRG");
    return false;
}

bool Initial_CMB(Rovovez_Combis& combo)
{
    static const int voice0[16] = {4, 0, 0, 3, 0, 0, 120, 0, 0, 36, 50, 100, 0, 127, 0, 127};
    Bytes data;
    for (int v = 0; v < 4; ++v)
        for (int p = 0; p < 16; ++p) data += ByteOf(p == 0 && v > 0 ? 0 : voice0[p]);
    combo.Name = "INITIAL COMBO   ";
    combo.SetData(data + combo.Name);
    return false;
}

void initial_PRG_bank(int bank, bool rename)
{
    if (bank < 0 || bank > 3) return;
    Rovovez_Program initial;
    Initial_PRG(initial);
    for (int slot = 0; slot < 128; ++slot) {
        auto program = std::make_shared<Rovovez_Program>();
        program->CopyFrom(initial);
        Q_Declar::RVZ_PROG[bank][slot] = program;
    }
    if (!rename) return;
    for (int row = 0; row < 128; ++row) ProgramDisplay::SetBankListName(bank, row, initial.Name);
}

}  // namespace RUV_Initial_Module
