// FactoryImages: reading and keeping the factory image files.
#include "files/factory_images.h"

#include <map>

#include "core/app_folders.h"
#include "files/all_data_image.h"
#include "files/file_dispatcher.h"
#include "files/plain_message.h"

namespace FactoryImages {
namespace {
std::map<std::string, Bytes>& Cache()
{
    static std::map<std::string, Bytes> cache;
    return cache;
}
}  // namespace

const Bytes& Image(const std::string& fileName)
{
    auto& cache = Cache();
    auto found = cache.find(fileName);
    if (found != cache.end()) return found->second;
    Bytes data = Files_Module::Load_File(AppFolders::Join(AppFolders::ResourcesFolder(), fileName));
    const bool complete =
        data.size() == AllDataLayout::kFullImage + 1 || data.size() == AllDataLayout::kShortImage + 1;
    if (!complete) {
        PlainBox::Show("The factory presets file \"" + fileName + "\" is missing or incomplete.");
        data.clear();
    }
    return cache[fileName] = data;
}

void Forget()
{
    Cache().clear();
}
}  // namespace FactoryImages
