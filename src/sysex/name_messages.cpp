// Program names: fitting to 16 bytes and writing a slot's name into the synthesizer.
#include "sysex/name_messages.h"

#include "midi/midi_send.h"
#include "sysex/program_entry.h"
#include "sysex/status_line.h"
#include "sysex/sysex_messages.h"

namespace RUV_Midi_Module {

Bytes Format_Name(const Bytes& name)
{
    if (name.size() >= 16) return name.substr(name.size() - 16);
    return name + Bytes(16 - name.size(), ' ');
}

Bytes SendableName(const Bytes& name)
{
    Bytes out = Format_Name(name);
    for (char& c : out) {
        const int b = static_cast<uint8_t>(c);
        if (b < 0x20 || b > 0x7E) c = ' ';
    }
    return out;
}

Receipts::Ticket Send_Write_Name(const Bytes& name, int bank, int number)
{
    if (bank < 0 || bank > 3 || number < 0 || number > 127) {
        StatusLine::ShowRejected("name for slot " + std::to_string(bank) + "/" + std::to_string(number));
        return 0;
    }
    return Midi_Module::Send_sysex(true, RUV_SysexMessage::NameMessage(bank, number, SendableName(Format_Name(name))));
}

}  // namespace RUV_Midi_Module
