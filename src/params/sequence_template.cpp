// SeqTemplateRecord: reading, limiting and building 86-byte sequence template records.
#include "params/sequence_template.h"

#include <algorithm>

#include "params/program_limits.h"

namespace SeqTemplateRecord {
namespace {

constexpr std::size_t kSteps = 16;
constexpr std::size_t kParameters = 80;

// Offset of program parameter n in a record, 0 when it has none.
std::size_t ParameterOffset(int n)
{
    if (n >= 56 && n <= 59) return kParameters + static_cast<std::size_t>(n - 56);
    if (n == 66) return kParameters + 4;
    if (n == 67) return kParameters + 5;
    return 0;
}

void Limit(Bytes& record, std::size_t at, int n)
{
    const int v = std::clamp<int>(U8(record, at), ProgramLimits::Min(n), ProgramLimits::Max(n));
    record[at] = static_cast<char>(v);
}

}  // namespace

Bytes Name(const Bytes& record)
{
    return record.size() < kSize ? Bytes() : record.substr(0, kNameSize);
}

int Step(const Bytes& record, int step)
{
    if (record.size() < kSize || step < 0 || step > 63) return -1;
    return U8(record, kSteps + static_cast<std::size_t>(step));
}

int Parameter(const Bytes& record, int parameter)
{
    const std::size_t at = ParameterOffset(parameter);
    if (record.size() < kSize || at == 0) return -1;
    return U8(record, at);
}

Bytes Clamped(const Bytes& record)
{
    if (record.size() < kSize) return record;
    Bytes r = record.substr(0, kSize);
    for (int s = 0; s < 64; ++s) Limit(r, kSteps + static_cast<std::size_t>(s), 128 + s);
    for (int n : {56, 57, 58, 59, 66, 67}) Limit(r, ParameterOffset(n), n);
    return r;
}

}  // namespace SeqTemplateRecord
