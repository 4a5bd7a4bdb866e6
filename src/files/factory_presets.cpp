// FactoryPresets: reading the factory images once and loading them.
#include "files/factory_presets.h"

#include <map>

#include "core/app_folders.h"
#include "core/test_reset.h"
#include "core/whole_file.h"
#include "files/all_data_image.h"
#include "files/plain_message.h"

namespace FactoryPresets {
namespace {

std::map<std::string, Bytes>& Held()
{
    static std::map<std::string, Bytes> held;
    return held;
}

// The image after the leading byte when the file is one, else empty.
Bytes WholeImage(const Bytes& file)
{
    using namespace AllDataLayout;
    if (file.size() == kFullImage + 1 || file.size() == kShortImage + 1) return file.substr(1);
    return {};
}

const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { Held().clear(); });

}  // namespace

Bytes Image(const std::string& fileName)
{
    const auto held = Held().find(fileName);
    if (held != Held().end()) return held->second;
    const Bytes image = WholeImage(
        ZZZZZ::Open_File(AppFolders::Join(AppFolders::ResourcesFolder(), fileName), AllDataLayout::kFullImage + 1));
    // Only a whole image is kept: a file missing now may be there at the next use.
    if (!image.empty()) Held()[fileName] = image;
    return image;
}

void TellMissing(const std::string& fileName)
{
    PlainBox::Show("The factory presets \"" + fileName +
                   "\" are missing or incomplete in the Resources folder - nothing was loaded.");
}

bool Load(const std::string& fileName)
{
    const Bytes image = Image(fileName);
    if (image.empty()) {
        TellMissing(fileName);
        return false;
    }
    Load_Module::Load_Rovovez_Data(image, "The factory data");
    return true;
}

}  // namespace FactoryPresets
