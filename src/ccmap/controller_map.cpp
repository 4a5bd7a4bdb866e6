// Controller mapping.
#include "ccmap/controller_map.h"

namespace cc_map_module {
void SetCCMap() { MapCCPar.fill(-1); }
void LoadCnt(const std::string&) {}
}  // namespace cc_map_module
