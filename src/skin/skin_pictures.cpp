// SkinPictures: cache of decoded resource pictures.
#include "skin/skin_pictures.h"

#include <map>

#include "core/app_folders.h"

namespace SkinPictures {
namespace {
std::map<std::string, QImage>& Cache()
{
    static std::map<std::string, QImage> cache;
    return cache;
}
int generation = 0;
}  // namespace

const QImage& Get(const std::string& fileName)
{
    auto it = Cache().find(fileName);
    if (it == Cache().end()) {
        const std::string path = AppFolders::Join(AppFolders::ResourcesFolder(), fileName);
        it = Cache().emplace(fileName, QImage(QString::fromStdString(path))).first;
    }
    return it->second;
}

void ClearCache()
{
    Cache().clear();
    ++generation;
}

int Generation()
{
    return generation;
}
}  // namespace SkinPictures
