// PlainBox: the tests' recorder, or the installed box.
#include "files/plain_message.h"

#include <cstdio>

#include "core/test_reset.h"

namespace PlainBox {
namespace {
Recorder& TheRecorder()
{
    static Recorder recorder;
    return recorder;
}
Recorder& TheBox()
{
    static Recorder box;
    return box;
}
}  // namespace

void Show(const std::string& text)
{
    if (TheRecorder()) {
        TheRecorder()(text);
        return;
    }
    if (TheBox()) {
        TheBox()(text);
        return;
    }
    std::fprintf(stderr, "Rovovez Pelvarin: %s\n", text.c_str());
}

void SetRecorder(Recorder recorder)
{
    TheRecorder() = std::move(recorder);
}

void InstallBox(Recorder box)
{
    TheBox() = std::move(box);
}

}  // namespace PlainBox

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { PlainBox::SetRecorder(nullptr); });
}  // namespace
