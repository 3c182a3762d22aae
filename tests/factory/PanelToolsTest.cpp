#include "tests/factory/Tool.h"

namespace tests {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

using Lcd = Tool;

TEST_F(Lcd, ShowsEachPatternInThePreviewAndFullScreen)
{
    const std::vector<std::pair<Point, COLORREF>> kPatterns[] = {
        {{{159, 0}, kRed}, {{160, 174}, kGreen}, {{319, 0}, kGreen}, {{320, 271}, kBlue}},
        {{{0, 0}, kRed}, {{86, 9}, RGB(252, 255, 0)}, {{260, 9}, RGB(0, 240, 255)}, {{479, 271}, RGB(252, 0, 255)}},
        {{{26, 72}, kFocusFill}, {{479, 150}, 0xFFFFFF}},
        {{{0, 0}, 0xFFFFFF}, {{479, 271}, 0xFFFFFF}},
        {{{0, 0}, 0}, {{240, 230}, 0}},
        {{{9, 0}, 0xFFFFFF}, {{9, 1}, 0}, {{9, 270}, 0xFFFFFF}},
    };
    device.Start("LCD");
    const Screen first = device.Look();
    for (const auto& pattern : kPatterns) {
        const Screen preview = device.Look();
        device.Tap(240, 174);
        const Screen full = device.Look();
        EXPECT_TRUE(full.SameAs(preview, {0, 0, 480, 175}));
        for (const auto& [point, colour] : pattern)
            EXPECT_EQ(full.At(point), colour) << point.x << ',' << point.y;
        device.Tap(300, 230);
        EXPECT_TRUE(device.Look().SameAs(preview));
        device.Key("RETURN");
    }
    EXPECT_TRUE(device.Look().SameAs(first));
    device.Tap(Units(10, 132, 50, 18));
    EXPECT_EQ(device.Look().Count(0xFFFFFF, {0, 0, 1, 174}), 87);
    device.Tap(Units(135, 132, 75, 18));
    EXPECT_FALSE(device.Runs("LCD"));
}

TEST_F(Lcd, StepsTheBacklightBetweenThreeAndTen)
{
    device.Start("LCD");
    device.Advance(500);
    const auto bar = [&] { return device.Look().Count(kLightFill, Box(105, 193, 262, 1)); };
    EXPECT_GT(bar(), 250);
    for (const char* level : {"9", "8", "7", "6", "5", "4", "3", "3"}) {
        device.Tap(Units(10, 110, 50, 18));
        EXPECT_EQ(device.Get("backlight"), level);
    }
    EXPECT_EQ(bar(), 0);
    device.Key("RIGHT");
    device.Key("RETURN", 5);
    EXPECT_EQ(device.Get("backlight"), "8");
    device.Tap(Units(135, 132, 75, 18));
    EXPECT_FALSE(device.Runs("LCD"));
    EXPECT_EQ(device.Get("backlight"), "10") << "the level that it found";
}

class Touchcheck : public Tool {
protected:
    Touchcheck() { device.Start("Touchcheck"); }

    void Hold(unsigned key, int rightSet) const { device.Post("QV_TOUCHCHECK", WM_KEYDOWN, key, rightSet); }
    bool Lit(COLORREF colour, const Rect& box) const { return device.Look().Count(colour, box) > 300; }

    std::pair<int, int> Levels() const
    {
        const Screen screen = device.Look();
        const auto level = [&](int x) {
            int found = 19;
            while (found >= 0 && screen.At({x, 44 + 9 * (19 - found)}) != 0)
                --found;
            return found;
        };
        return {level(200), level(260)};
    }
};

TEST_F(Touchcheck, LightsOnlyTheLastEventAndMovesTheLevels)
{
    EXPECT_EQ(Levels(), std::pair(0, 19));
    device.Slide("right", 3);
    EXPECT_TRUE(Lit(kGreen, {340, 89, 380, 109}));
    device.Slide("left", -1);
    EXPECT_TRUE(Lit(kGreen, {80, 134, 120, 154}) && !Lit(kGreen, {340, 89, 380, 109}));
    EXPECT_EQ(Levels(), std::pair(0, 19));

    device.Slide("left", 4);
    Hold(5, 0);
    EXPECT_TRUE(Lit(kRed, {130, 89, 170, 112}) && Lit(kRed, {130, 40, 170, 60}));
    Hold(2, 1);
    Hold(3, 1);
    EXPECT_TRUE(Lit(kRed, {290, 141, 330, 164}) && !Lit(kRed, {0, 0, 240, 272}));
    EXPECT_EQ(Levels(), std::pair(2, 18));

    Hold(VK_F6, 0);
    EXPECT_FALSE(Lit(kMagenta, kScreen));
    Hold(VK_F7, 1);
    EXPECT_TRUE(Lit(kMagenta, {240, 226, 330, 246}));
    device.Set("touch-lock", 1);
    device.Advance(1000);
    device.Key("F6");
    EXPECT_FALSE(Lit(kMagenta, kScreen));
    EXPECT_TRUE(Lit(kGreen, {25, 40, 70, 60}));
}

TEST_F(Touchcheck, StartsTheProgrammerAndCloses)
{
    device.Install("Witness", device.System() / "Program.exe");
    device.Tap(100, 240);
    EXPECT_THAT(device.Log(), HasSubstr("Program.exe started"));
    device.Tap(390, 230);
    EXPECT_FALSE(device.Runs("Touchcheck"));
}

}
}
