// Initial records and name fitting, taken from the codec.
#include "files/record_defaults.h"

#include "core/combo_record.h"
#include "core/program_record.h"
#include "sysex/initial_data.h"
#include "sysex/name_messages.h"

namespace RecordDefaults {

Bytes InitialProgramData()
{
    Rovovez_Program program;
    RUV_Initial_Module::Initial_PRG(program);
    Bytes data = program.Data;
    data.resize(192, '\0');  // the codec always has a whole record; keep the image aligned regardless
    return data;
}

Bytes InitialProgramName()
{
    Rovovez_Program program;
    RUV_Initial_Module::Initial_PRG(program);
    return FittedName(program.Name);
}

Bytes InitialComboData()
{
    Rovovez_Combis combo;
    RUV_Initial_Module::Initial_CMB(combo);
    Bytes data = combo.Data;
    data.resize(80, ' ');
    return data;
}

Bytes FittedName(const Bytes& name)
{
    return RUV_Midi_Module::Format_Name(name);
}

}  // namespace RecordDefaults
