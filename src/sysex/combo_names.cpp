// The combo record with its name, as sent and stored by the combo senders.
#include "sysex/combo_names.h"

#include "sysex/name_messages.h"

namespace ComboNames {

Bytes Record(const Bytes& data, const Bytes& name)
{
    return data.substr(0, 64) + RUV_Midi_Module::SendableName(name);
}

}  // namespace ComboNames
