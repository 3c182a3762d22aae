#include "tests/viewer/ViewerFixture.h"

namespace tests {
namespace {

using viewer::Rotation;
using viewer::Settings;

class Lists : public ViewerFixture {
protected:
    testing::AssertionResult Highlights(const std::string& text, int row) const
    {
        return Has(kFocusFill, Row(row)) ? device.Shows(text, Row(row))
                                         : testing::AssertionFailure() << "row " << row << " is not highlighted";
    }
};

TEST_F(Lists, LeadThroughAFolderToAPictureAndBackToTheSettings)
{
    Open();
    OpenFolderList();
    EXPECT_TRUE(Highlights("Alps", 0));
    device.Tap(Row(2));
    EXPECT_TRUE(device.Shows("Beach", Row(1)));
    device.Tap(Row(0));
    EXPECT_TRUE(Highlights("1 red.jpg", 0));
    TapAndLoad(Row(2));
    EXPECT_EQ(Colour(kPreview), 'B');

    OpenFolderList();
    device.Key("DOWN");
    device.Key("RETURN");
    EXPECT_TRUE(Highlights("white.jpg", 0));
    device.Key("LEFT");
    device.Key("RETURN");
    EXPECT_TRUE(Highlights("Beach", 1));
    device.Key("F1");
    EXPECT_TRUE(Highlights("Browser", 0));
    device.Key("F1");
    EXPECT_TRUE(device.Shows("3/3", kPosition));
    EXPECT_EQ(Colour(kPreview), 'B');
}

TEST_F(Lists, ScrollByKeySliderAndBar)
{
    for (int number = 12; number < 22; ++number)
        Put("Day " + std::to_string(number) + "/a.jpg", {});
    Open();
    OpenFolderList();
    device.Tap(465, 200);
    EXPECT_TRUE(Highlights("Day 15", 2));
    device.Key("F10");
    device.Slide("right", -3);
    device.Slide("left", -1);
    device.Ctl({"key", "F10", "0"});
    device.Ctl({"key", "RETURN", "0"});
    EXPECT_TRUE(Highlights("Day 17", 2));
    device.Tap(465, 220);
    EXPECT_TRUE(Highlights("Day 21", 4));
    EXPECT_EQ(device.Look().At({460, 200}), kLightFill);
    device.Tap(465, 40);
    device.Key("F11", 3);
    device.Tap(465, 40);
    EXPECT_TRUE(Highlights("Alps", 0));
}

TEST_F(Lists, SettingsTakeEffectAndAreSavedByOkOnly)
{
    Put("Alps/1 red.jpg", Jpeg({64, 48}, Quarters({64, 48})));
    Open();
    const Screen before = device.Look();
    for (const Rect& leave : {kBack, kMiddle}) {
        EXPECT_TRUE(device.Look().SameAs(before));
        EXPECT_FALSE(fs::exists(ConfigFile()));
        device.Tap(kMore);
        for (int row = 1;
             const auto& [from, to] : {std::pair{"5 seconds", "10 seconds"}, {"yes", "no"}, {"no", "left"}}) {
            EXPECT_TRUE(device.Shows(from, Row(row)));
            device.Tap(Row(row));
            EXPECT_TRUE(Highlights(to, row++));
        }
        TapAndLoad(leave);
    }
    EXPECT_EQ(Saved().settings, (Settings{10, Rotation::Left, false}));
    EXPECT_FALSE(device.Shows("Alps", kNames));
    EXPECT_EQ(Corners(Box(303, 98, 48, 64), [screen = device.Look()](Point at) { return screen.At(at); }), "GWRB");

    TapAndLoad(kMiddle);
    device.Advance(9999);
    EXPECT_NE(Colour(kScreen), 'G');
    device.Advance(1);
    EXPECT_EQ(Colour(kScreen), 'G');
}

TEST_F(Lists, TheSettingsPageIsWorkedByKeys)
{
    Open();
    device.Tap(kMore);
    device.Key("UP");
    device.Key("RETURN", 2);
    EXPECT_TRUE(Highlights("right", 3));
    for (const Rect& next : {kBack, kMiddle, Row(3)}) {
        device.Key("RIGHT");
        EXPECT_TRUE(Has(kFocusFill, next));
        EXPECT_EQ(device.Look().Count(kFocusFill), device.Look().Count(kFocusFill, next));
    }
    device.Key("DOWN");
    EXPECT_TRUE(Highlights("Browser", 0));
    device.Key("LEFT");
    device.Key("RETURN");
    EXPECT_TRUE(IsOnMainScreen());
    EXPECT_EQ(Saved().settings.rotation, Rotation::Right);
}

TEST_F(Lists, AFolderWithFewerPicturesIsSafeToLeaveCurrent)
{
    Open();
    TapAndLoad(kRight);
    device.Tap(kMore);
    device.Tap(Row(3));
    device.Tap(Row(0));
    device.Key("DOWN");
    device.Post("QV_JPEG", viewer::UM_VIEWER_LIST_ROW, 4);
    device.Key("F1");
    KeyAndLoad("F1");
    EXPECT_TRUE(device.Shows("1/1", kPosition));
    EXPECT_EQ(Colour(kPreview), 'W');
}

}
}
