// SkinPictures: cache of decoded resource pictures.
#include "skin/skin_pictures.h"

#include <map>
#include <mutex>

#include "core/app_folders.h"
#include "skin/made_aside.h"

namespace SkinPictures {
namespace {
std::map<std::string, QImage>& Cache()
{
    static std::map<std::string, QImage> cache;
    return cache;
}
int generation = 0;
// The pictures made aside read the cache too. A picture is decoded outside the lock; of two
// threads that decode the same one, the first to be done is kept.
std::mutex cacheLock;
}  // namespace

const QImage& Get(const std::string& fileName)
{
    {
        const std::lock_guard lock(cacheLock);
        if (const auto it = Cache().find(fileName); it != Cache().end()) return it->second;
    }
    const std::string path = AppFolders::Join(AppFolders::ResourcesFolder(), fileName);
    QImage picture(QString::fromStdString(path));
    const std::lock_guard lock(cacheLock);
    return Cache().emplace(fileName, std::move(picture)).first->second;
}

void ClearCache()
{
    // Nothing made aside holds a picture that goes.
    Aside::FinishAll();
    const std::lock_guard lock(cacheLock);
    Cache().clear();
    ++generation;
}

int Generation()
{
    return generation;
}
}  // namespace SkinPictures
