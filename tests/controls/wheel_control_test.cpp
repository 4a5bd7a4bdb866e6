// ParameterP: the wheels' size, drag mapping, spring-back and drawing.
#include "controls/wheel_control.h"

#include <gtest/gtest.h>

#include <memory>

#include "control_test_support.h"

using namespace ControlTest;

namespace {
class WheelControl : public ::testing::Test
{
protected:
    void SetUp() override { ResetEditor(); }
    std::unique_ptr<ParameterP> Make(int type, QWidget* parent = nullptr)
    {
        auto w = std::make_unique<ParameterP>(parent);
        w->CntType = type;
        w->Min = 0;
        w->Max = 127;
        w->resize(18, 60);  // replaced by the track's size at open
        w->Open();
        return w;
    }
    SkinFixture skin;
};
}  // namespace

TEST_F(WheelControl, TakesTheTracksSizeAndScale)
{
    auto mod = Make(ParameterP::ModWheel);
    EXPECT_EQ(mod->size(), QSize(19, 90));
    EXPECT_EQ(mod->Range, 1.8142857551574707f);
    EXPECT_EQ(mod->Value, 0);
    EXPECT_EQ(mod->mValue, -99);
    auto pitch = Make(ParameterP::PitchWheel);
    EXPECT_EQ(pitch->Value, 64);
    EXPECT_EQ(pitch->mValue, 64);
    pitch->SetMinMax(0, 127);
    EXPECT_EQ(pitch->Value, 64);
}

TEST_F(WheelControl, DragMapsThePointerToValues)
{
    struct Case {
        int y, value;
    } cases[] = {{-20, 127}, {10, 127}, {11, 126}, {12, 124}, {45, 64}, {79, 2}, {80, 0}, {200, 0}};
    auto mod = Make(ParameterP::ModWheel);
    Press(mod.get(), 5, 5);
    for (const auto& k : cases) {
        Drag(mod.get(), 5, k.y);
        EXPECT_EQ(mod->Value, k.value) << "y " << k.y;
    }
}

TEST_F(WheelControl, FirstDragToZeroIsReportedAndBandsReportOnce)
{
    auto mod = Make(ParameterP::ModWheel);
    EventLog log;
    Record(log, mod.get(), &ParameterP::ValueChanged, "changed");
    Press(mod.get(), 5, 85);
    Drag(mod.get(), 5, 85);  // 0, although Value was 0 already: nothing was shown yet
    Drag(mod.get(), 5, 86);
    Drag(mod.get(), 5, 79);
    Drag(mod.get(), 5, 79);
    EXPECT_EQ(log, (EventLog{"changed -1", "changed -1"}));
    EXPECT_EQ(mod->Value, 2);
}

TEST_F(WheelControl, PitchWheelSpringsBackThroughTheWindow)
{
    auto pitch = Make(ParameterP::PitchWheel);
    EventLog log;
    Record(log, pitch.get(), &ParameterP::ValueChanged, "changed");
    Record(log, pitch.get(), &ParameterP::MouseUp, "up");
    QObject::connect(pitch.get(), &ParameterP::MouseUp, [&] { pitch->SetValue(64); });
    Press(pitch.get(), 5, 40);
    Drag(pitch.get(), 5, 0);
    EXPECT_EQ(pitch->Value, 127);
    Release(pitch.get(), 5, 0);
    EXPECT_EQ(pitch->Value, 64);
    EXPECT_EQ(log, (EventLog{"changed -1", "up -1 5 0"}));
    const QImage img = Render(pitch.get());
    const int top = static_cast<int>(63 / pitch->Range);
    EXPECT_EQ(At(img, 6, top + 1), Colour::WheelThumb);
    EXPECT_EQ(At(img, 6, top - 2), Colour::WheelTrack);
}

TEST_F(WheelControl, TakesNoKeysOrWheel)
{
    QWidget parent;
    auto mod = Make(ParameterP::ModWheel, &parent);
    mod.release();  // owned by parent
    auto* w = parent.findChild<ParameterP*>();
    w->SetValue(10);
    EXPECT_TRUE(!Key(w, Qt::Key_Up) && !Key(w, Qt::Key_Down));
    Wheel(w, 120);
    EXPECT_EQ(w->Value, 10);
    w->SetValue(-1);
    EXPECT_EQ(w->Value, -1);
    EXPECT_EQ(w->mValue, 10);
}

TEST_F(WheelControl, ThumbRunsFromTopAtMaximumToBottomAtMinimum)
{
    auto mod = Make(ParameterP::ModWheel);
    mod->SetValue(127);
    QImage img = Render(mod.get());
    EXPECT_EQ(At(img, 6, 0), Colour::WheelThumb);
    EXPECT_EQ(At(img, 2, 5), Colour::WheelTrack) << "the thumb lies 4 pixels in";
    EXPECT_EQ(At(img, 6, 21), Colour::WheelTrack);
    mod->SetValue(0);
    img = Render(mod.get());
    EXPECT_EQ(At(img, 6, 89), Colour::WheelThumb);
    EXPECT_EQ(At(img, 6, 69), Colour::WheelTrack);
}
