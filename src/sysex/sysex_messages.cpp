// RUV_SysexMessage: the synthesizer's message layouts, built byte by byte.
#include "sysex/sysex_messages.h"

#include "core/global_state.h"
#include "sysex/dump_requests.h"

namespace RUV_SysexMessage {

Bytes Header()
{
    if (Q_Declar::QHEAD.size() == 4) return Q_Declar::QHEAD;
    return MakeBytes({0xF0, 0x01, 0x20, 0x01});
}

Bytes Frame(int command, const Bytes& body)
{
    Bytes out = Header();
    out.reserve(out.size() + body.size() + 2);
    out += ByteOf(command & 0x7F);
    for (char c : body) out += ByteOf(static_cast<uint8_t>(c) & 0x7F);
    out += ByteOf(kEox);
    return out;
}

Bytes ParameterChange(int command, int number, int value)
{
    return Frame(command, MakeBytes({number, value % 16, value / 16}));
}

Bytes VoiceSelectMessage(int voice)
{
    return Frame(VoiceSelect, ByteOf(voice));
}

Bytes ModeMessage(int mode)
{
    return Frame(ProgramMode + mode, {});
}

Bytes ProgramDumpMessage(int bank, int number, const Bytes& packed)
{
    return Frame(ProgramDump, MakeBytes({bank, number}) + packed);
}

Bytes EditBufferDumpMessage(const Bytes& packed)
{
    return Frame(EditBufferDump, packed);
}

Bytes WaveDumpMessage(int number, const Bytes& packed)
{
    return Frame(WaveDump, ByteOf(number) + packed);
}

Bytes ComboDumpMessage(int bank, int number, const Bytes& packed)
{
    return Frame(ComboDump, MakeBytes({bank, number}) + packed);
}

Bytes ComboEditBufferDumpMessage(const Bytes& packed)
{
    return Frame(ComboEditBufferDump, packed);
}

Bytes NameMessage(int bank, int number, const Bytes& name16)
{
    return Frame(ProgramName, MakeBytes({bank, number}) + name16);
}

Bytes Request(int type, int first, int second)
{
    switch (type) {
        case DumpRequest::Program:
            return Frame(ProgramRequest, MakeBytes({first, second}));
        case DumpRequest::EditBuffer:
            return Frame(EditBufferRequest, {});
        case DumpRequest::WaveShape:
            return Frame(WaveRequest, ByteOf(second));
        case DumpRequest::Globals:
            return Frame(GlobalRequest, {});
        case DumpRequest::ProgramName:
            return Frame(NameRequest, MakeBytes({first, second}));
        case DumpRequest::Combo:
            return Frame(ComboRequest, MakeBytes({first, second}));
        default:
            return {};
    }
}

Bytes SequencerResetMessage()
{
    return Frame(SequencerReset, {});
}

Bytes SequencerStartStopMessage()
{
    return Frame(SequencerStartStop, {});
}

Bytes DeviceInquiry()
{
    return MakeBytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
}

Bytes WithEox(const Bytes& message)
{
    if (!message.empty() && U8(message, message.size() - 1) == kEox) return message;
    return message + ByteOf(kEox);
}

}  // namespace RUV_SysexMessage

namespace MIDISYS {

std::string Display_Excl(const Bytes& message)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(message.size() * 3);
    for (std::size_t i = 0; i < message.size(); ++i) {
        const int b = U8(message, i);
        if (i) text += ' ';
        if (b >= 16) text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

}  // namespace MIDISYS
