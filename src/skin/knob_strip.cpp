// Additions_Module: where the knob film strip's picture lies inside its resource file.
#include "skin/additions_module.h"

namespace Additions_Module {

Bytes KnobPictureData(const Bytes& resource)
{
    constexpr std::size_t kHeader = 4096;
    constexpr std::size_t kPictureMax = 513292;
    if (resource.size() <= kHeader) return {};
    return resource.substr(kHeader, kPictureMax);
}

}  // namespace Additions_Module
