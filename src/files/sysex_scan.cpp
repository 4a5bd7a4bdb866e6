// SysexScan: message spans of SysEx files and the program bank scan shared by the bank readers.
#include "files/sysex_scan.h"

#include "sysex/packing.h"

namespace SysexScan {

std::vector<Span> Spans(const Bytes& data)
{
    std::vector<Span> spans;
    const char f0 = static_cast<char>(0xF0), f7 = static_cast<char>(0xF7);
    std::size_t pos = 0;
    std::size_t nextF0 = data.find(f0);
    while (pos < data.size()) {
        const std::size_t end = data.find(f7, pos);
        if (nextF0 != Bytes::npos && nextF0 < pos) nextF0 = data.find(f0, pos);
        if (end == Bytes::npos || nextF0 == Bytes::npos) break;
        if (nextF0 < end) spans.push_back({nextF0, end - nextF0 + 1});
        pos = end + 1;
    }
    return spans;
}

ProgramSlots ScanProgramBank(const Bytes& data)
{
    ProgramSlots out;
    for (const Span& s : Spans(data)) {
        if (s.length != 228 && s.length != 24) continue;
        const int n = U8(data, s.start + 6);
        if (n > 127) continue;
        if (s.length == 228) {
            out.slot[n].SetData(RUV_Zip::UnPackData(data.substr(s.start + 7, 220)));
            out.gotProgram[n] = true;
        } else {
            out.slot[n].Name = data.substr(s.start + 7, 16);
            out.gotName[n] = true;
        }
    }
    return out;
}

}  // namespace SysexScan
