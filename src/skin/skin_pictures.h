// SkinPictures: the pictures of the Resources folder, loaded once and cached.
#pragma once
#include <QImage>
#include <string>

namespace SkinPictures {
// The picture file of that name in the Resources folder (decoded once, then
// served from the cache); a null image when the file is missing or unreadable.
// Also for the pictures made aside (MadeAside), on their threads.
const QImage& Get(const std::string& fileName);
// Forgets the cache (tests that point the Resources folder elsewhere), once what is being made
// aside is made.
void ClearCache();
// Counts the cache clearings, so that pictures composed from the cached ones can tell
// when they were made from pictures that are gone.
int Generation();
}  // namespace SkinPictures
