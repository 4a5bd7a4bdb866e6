// Additions_Module: the knob film strip: where its picture lies inside its resource file, and loading it.
#include "core/app_folders.h"
#include "core/whole_file.h"
#include "skin/additions_module.h"

namespace Additions_Module {

namespace {
constexpr std::size_t kHeader = 4096;
constexpr std::size_t kPictureMax = 513292;
}  // namespace

Bytes KnobPictureData(const Bytes& resource)
{
    if (resource.size() <= kHeader) return {};
    return resource.substr(kHeader, kPictureMax);
}

void LoadKnobFilmImage()
{
    const std::string path = AppFolders::Join(AppFolders::ResourcesFolder(), "phknpack");
    KnobFilmImage_sm.Make([path] {
        const Bytes picture = KnobPictureData(ZZZZZ::Open_File(path, kHeader + kPictureMax));
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar*>(picture.data()), static_cast<int>(picture.size()));
        return image;
    });
}

}  // namespace Additions_Module
