// RUV_Zip: 7-in-8 packing. Each group of up to 7 raw bytes becomes a byte of
// their top bits (bit i for byte i) followed by the bytes with bit 7 cleared.
#include "sysex/packing.h"

#include "app/global_state.h"
#include "combos/combo_display.h"

namespace RUV_Zip {

Bytes PackData(const Bytes& data)
{
    const std::size_t n = data.size();
    if (n != 80 && n != 192 && n != 256) return {};
    Bytes out;
    out.reserve(n + (n + 6) / 7);
    for (std::size_t start = 0; start < n; start += 7) {
        const std::size_t len = std::min<std::size_t>(7, n - start);
        int top = 0;
        for (std::size_t i = 0; i < len; ++i)
            if (U8(data, start + i) & 0x80) top |= 1 << i;
        out += ByteOf(top);
        for (std::size_t i = 0; i < len; ++i) out += ByteOf(U8(data, start + i) & 0x7F);
    }
    return out;
}

Bytes UnPackData(const Bytes& packed)
{
    const std::size_t n = packed.size();
    std::size_t rawLength = 0;
    if (n == 220)
        rawLength = 192;
    else if (n == 92)
        rawLength = 80;
    else if (n == 293)
        rawLength = 256;
    else
        return {};

    Bytes out;
    out.reserve(rawLength);
    for (std::size_t pos = 0; pos < n;) {
        const int top = U8(packed, pos++);
        for (int i = 0; i < 7 && pos < n && out.size() < rawLength; ++i, ++pos)
            out += ByteOf(U8(packed, pos) | ((top >> i) & 1 ? 0x80 : 0));
    }

    if (!Q_Declar::Receive_ON) {
        if (rawLength == 192) {
            const int v = Q_Declar::CUR_CHANNEL;
            for (int i = 0; i < 128; ++i) Q_Declar::PRG_PAR[v][i] = U8(out, i);
            for (int s = 0; s < 64; ++s) Q_Declar::SEQ_PAR[v][s] = U8(out, 128 + s);
        } else if (rawLength == 80) {
            for (int b = 0; b < 80; ++b) Q_Declar::CMB_PAR[b / 16][b % 16] = U8(out, b);
            RUV_Combo_Module::StartCmbTmr();
        }
    }
    return out;
}

}  // namespace RUV_Zip
