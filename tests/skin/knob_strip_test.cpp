// The knob strip resource: where its picture data lies.
#include <gtest/gtest.h>

#include "skin/additions_module.h"

namespace {

TEST(KnobStripTest, PictureDataFollowsTheHeaderAndIsCapped)
{
    auto file = [](std::size_t size) {
        Bytes b(size, '\0');
        for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<char>(i % 251);
        return b;
    };
    EXPECT_EQ(Additions_Module::KnobPictureData(file(4096)), "");
    EXPECT_EQ(Additions_Module::KnobPictureData(""), "");
    const Bytes shortFile = file(5000);
    EXPECT_EQ(Additions_Module::KnobPictureData(shortFile), shortFile.substr(4096));
    const Bytes exact = file(517388);
    const Bytes longer = file(600000);
    EXPECT_EQ(Additions_Module::KnobPictureData(exact), exact.substr(4096));
    const Bytes capped = Additions_Module::KnobPictureData(longer);
    EXPECT_EQ(capped.size(), 513292u);
    EXPECT_EQ(capped, longer.substr(4096, 513292));
}

}  // namespace
