#include "tests/support/Device.h"

namespace tests {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kBeneath = RGB(0x40, 0x20, 0x10);

TEST(Overlay, LiesOverEveryWindowKeyedCutAndStretched)
{
    Device device;
    device.BootBare();
    device.Start("Overlayer");
    device.Start("Puppet", "topmost=1 colour=0x102040");
    const auto covered = [&] { return kScreenWidth * kScreenHeight - device.Look().Count(kBeneath); };
    const auto fills = [&](COLORREF colour, const Rect& rect) {
        return device.Look().Count(colour, rect) == rect.Width() * rect.Height();
    };

    EXPECT_TRUE(fills(kBlack, Box(10, 20, 50, 40)) && fills(kRed, Box(60, 20, 50, 40)));
    device.Tap(70, 30);
    EXPECT_THAT(device.NewLog(), HasSubstr("Puppet: 513 "));

    for (const Rect& red : {Box(60, 20, 50, 40), Box(85, 20, 25, 40), Box(200, 100, 50, 80)}) {
        device.Advance(1000);
        EXPECT_TRUE(fills(kRed, red));
        EXPECT_EQ(covered(), red.Width() * red.Height());
    }

    device.Advance(1000);
    EXPECT_TRUE(fills(RGB(0, 0, 0xC0), {420, 0, 480, 136})); // the last of the colour bars
    EXPECT_EQ(covered(), 480 * 136);
    EXPECT_EQ(device.Get("video-field"), "720x295");
    device.Advance(1000);
    EXPECT_EQ(covered(), 0);
}

}
}
