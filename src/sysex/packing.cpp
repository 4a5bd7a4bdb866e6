// RUV_Zip: 7-in-8 packing. Each group of up to 7 raw bytes becomes a byte of
// their top bits (bit i for byte i) followed by the bytes with bit 7 cleared.
#include "sysex/packing.h"

#include <algorithm>
#include <iterator>

#include "core/bytes.h"

namespace RUV_Zip {
namespace {

constexpr std::size_t kRecordLengths[] = {80, 192, 256};  // combo, program, wave shape

constexpr std::size_t PackedLength(std::size_t raw)
{
    return raw + (raw + 6) / 7;
}

}  // namespace

Bytes PackData(const Bytes& data)
{
    const std::size_t n = data.size();
    if (std::find(std::begin(kRecordLengths), std::end(kRecordLengths), n) == std::end(kRecordLengths)) return {};
    Bytes out;
    out.reserve(PackedLength(n));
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
    const auto* raw = std::find_if(std::begin(kRecordLengths), std::end(kRecordLengths),
                                   [n](std::size_t r) { return PackedLength(r) == n; });
    if (raw == std::end(kRecordLengths)) return {};
    const std::size_t rawLength = *raw;

    // Written in place: every dump of a bank received passes here, on the main thread.
    Bytes out(rawLength, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(packed.data());
    std::size_t made = 0;
    for (std::size_t pos = 0; pos < n && made < rawLength;) {
        const unsigned top = in[pos++];
        for (unsigned i = 0; i < 7 && pos < n && made < rawLength; ++i, ++pos)
            out[made++] = static_cast<char>(in[pos] | (((top >> i) & 1U) << 7));
    }
    out.resize(made);
    return out;
}

}  // namespace RUV_Zip
