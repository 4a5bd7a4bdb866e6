// "Initialprogram.rvp": the raw 192-byte initial program record.
#include "resgen.h"
#include "sysex/initial_program_data.h"

namespace {
const ResGen::Registrar initialProgram({
    "Initialprogram.rvp",
    "the 192-byte raw initial program record from the editor's built-in table",
    [] {
        const auto& r = InitialProgramData::Record();
        return QByteArray(reinterpret_cast<const char*>(r.data()), static_cast<int>(r.size()));
    },
});
}  // namespace
