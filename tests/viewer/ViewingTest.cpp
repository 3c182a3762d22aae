#include "tests/viewer/ViewerFixture.h"
#include "viewer/Skin.h"

namespace tests {
namespace {

using Viewing = ViewerFixture;

constexpr Rect kPreviousCorner{0, 216, 73, 272};
constexpr Rect kNextCorner{407, 216, 480, 272};

TEST(Skin, IsComplete)
{
    EXPECT_TRUE(SkinIsComplete(viewer::kSkin));
}

TEST_F(Viewing, StartsWithNoImagesAndShowsThePreviewAfterTheWaits)
{
    device.BootBare({"--sd", device.Card()});
    device.Start("Viewer");
    EXPECT_TRUE(IsOnMainScreen());
    EXPECT_TRUE(device.Shows("NO images", kPreview));
    device.Advance(1099);
    EXPECT_TRUE(device.Shows("1/3", kPosition));
    EXPECT_TRUE(device.Shows("Alps", kNames));
    EXPECT_TRUE(device.Shows("1 red.jpg", kNames));
    EXPECT_EQ(Colour(kPreview), 'K');
    device.Advance(1);
    EXPECT_EQ(Colour(kPreview), 'R');
    EXPECT_EQ(device.Look().Count(RGB(255, 0, 255)), 0);
}

TEST_F(Viewing, ThePadStepsWithoutWrappingAndNotWhileLoading)
{
    Open();
    device.Press(38, 151);
    EXPECT_TRUE(Has(kPressFill, kLeft));
    device.Release(38, 151);
    EXPECT_TRUE(Has(kFocusFill, kLeft));

    device.Tap(kRight);
    TapAndLoad(kRight);
    EXPECT_EQ(Colour(kPreview), 'G');
    for (const auto& [arrow, colour] :
         {std::pair{kRight, 'B'}, {kRight, 'B'}, {kLeft, 'G'}, {kDown, 'W'}, {kDown, 'W'}, {kUp, 'R'}, {kUp, 'R'}}) {
        TapAndLoad(arrow);
        EXPECT_EQ(Colour(kPreview), colour);
    }
}

TEST_F(Viewing, TheKeysWalkTheFocusRoundAndEnterActsOnIt)
{
    Open();
    KeyAndLoad("RETURN");
    EXPECT_EQ(Colour(kPreview), 'G');
    const Screen first = device.Look();
    for (const Rect& item : {kBack, kMiddle, kMore, kPreview.Deflated(-1, -1), kUp, kDown, kLeft, kRight}) {
        device.Key("RIGHT");
        EXPECT_TRUE(Has(kFocusFill, item));
        EXPECT_EQ(device.Look().Count(kFocusFill), device.Look().Count(kFocusFill, item.Deflated(-5, -5) & kScreen));
    }
    EXPECT_TRUE(device.Look().SameAs(first));

    device.Key("UP", 4);
    KeyAndLoad("RETURN");
    EXPECT_EQ(Colour(kScreen), 'G');
    device.Key("RETURN");
    EXPECT_TRUE(IsOnMainScreen());
}

TEST_F(Viewing, AButtonActsOnlyOnItsFace)
{
    Open();
    device.Tap(1, 233);
    device.Press(40, 250);
    EXPECT_TRUE(Has(kPressFill, kBack));
    device.Release(40, 100);
    EXPECT_FALSE(Has(kPressFill, kBack));
    device.Tap(kBack);
    EXPECT_FALSE(device.Runs("Viewer"));
}

TEST_F(Viewing, TheFullScreenShowsAPhotographUprightAndReturnsAfterALoad)
{
    Put("Alps/1 red.jpg", Jpeg({640, 480}, Quarters({640, 480}), 6));
    Open();
    TapAndLoad(kPreview);
    const Screen screen = device.Look();
    const Painter pixelAt = [&](Point at) { return screen.At(at); };
    EXPECT_EQ(Corners(Box(138, 0, 204, 272), pixelAt), "BRWG");
    EXPECT_EQ(Corners(Box(137, 0, 206, 272), pixelAt), "KKKK");
    EXPECT_LT(screen.Count(0, Box(427, 224, 36, 36)), 500);

    TapAndLoad(kNextCorner);
    KeyAndLoad("RIGHT");
    EXPECT_EQ(Colour(kScreen), 'B');
    TapAndLoad(kPreviousCorner);
    EXPECT_EQ(Colour(kScreen), 'G');

    device.Key("DOWN");
    device.Tap(kScreen);
    EXPECT_FALSE(IsOnMainScreen());
    device.Advance(kLoadTime);
    EXPECT_TRUE(IsOnMainScreen());
    device.Advance(kLoadTime);
    EXPECT_EQ(Colour(kPreview), 'W');
}

TEST_F(Viewing, TheSlideShowGoesRoundItsFolderUntilItIsLeft)
{
    Open();
    TapAndLoad(kMiddle);
    for (const char* colours : {"RG", "GB", "BR"}) {
        device.Advance(4999);
        EXPECT_EQ(Colour(kScreen), colours[0]);
        device.Advance(1);
        EXPECT_EQ(Colour(kScreen), colours[1]);
    }

    // A step by hand gets a whole period.
    device.Advance(3000);
    KeyAndLoad("RIGHT");
    device.Advance(4999);
    EXPECT_EQ(Colour(kScreen), 'G');
    device.Advance(1);
    KeyAndLoad("F1");
    device.Advance(20000);
    EXPECT_TRUE(device.Shows("3/3", kPosition));
}

TEST_F(Viewing, ATickDuringALoadWaitsForItsPicture)
{
    Open();
    TapAndLoad(kMiddle);
    TapAndLoad(kNextCorner);
    KeyAndLoad("DOWN");
    device.Advance(3800);
    KeyAndLoad("UP");
    EXPECT_EQ(Colour(kScreen), 'R');
    device.Advance(kLoadTime);
    EXPECT_EQ(Colour(kScreen), 'G');
    device.Advance(5000);
    EXPECT_EQ(Colour(kScreen), 'B');
}

TEST_F(Viewing, ANoticeTakesThePlaceOfOnePictureOnly)
{
    Put("Alps/2 green.bmp", Claiming({65000, 65000}, Bmp({8, 8}, Plain(kGreen))));
    Put("Alps/3 blue.JPEG", Claiming({4000, 3000}, Jpeg({8, 8}, Plain(kBlue))));
    Put("Beach/white.jpg", {});
    Open({"--memory", "36"});
    for (int picture = 2; picture <= 3; ++picture) {
        TapAndLoad(kRight);
        EXPECT_TRUE(device.Shows("File is too large to display", kPreview));
    }
    TapAndLoad(kDown);
    EXPECT_TRUE(device.Shows("Invalid file", kPreview));
    TapAndLoad(kPreview);
    EXPECT_TRUE(device.Shows("Invalid file"));
    KeyAndLoad("UP");
    EXPECT_EQ(Colour(kScreen), 'R');
}

TEST_F(Viewing, TheClockAndTheBatteryKeepUp)
{
    constexpr Rect kBattery = Box(354, 11, 27, 14);
    Open();
    const Screen charging = device.Look();
    device.Set("ac", 0);
    device.Set("battery", 20);
    device.Advance(60000);
    EXPECT_TRUE(device.Shows("14:06", {386, 8, 470, 28}));
    EXPECT_GT(device.Look().Count(RGB(0xFF, 0x6B, 0x6B), kBattery), 0);
    device.Set("ac", 1);
    device.Advance(3000);
    EXPECT_TRUE(device.Look().SameAs(charging, kBattery));
}

}
}
