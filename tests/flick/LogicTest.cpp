#include "flick/ListPosition.h"
#include "flick/PlayBar.h"
#include "flick/VideoConfig.h"
#include "flick/VideoList.h"
#include "tests/support/Device.h"

namespace tests {
namespace {

using namespace flick;
using namespace std::string_view_literals;

TEST(VideoSkins, AreComplete)
{
    for (const SkinTable& skin : {kListSkin, kPlaySkin, kAvInSkin})
        EXPECT_TRUE(SkinIsComplete(skin));
}

TEST(VideoConfig, ClampsWhatItReadsWhateverTheMagic)
{
    const struct {
        std::string_view file;
        bool recognised;
        int video, avIn;
    } kCases[] = {
        {"QV_FLICK\0\0v1.0\0\0\0\0\0\0\x09\0\0\0\x02\0\0\0\x09\0\0\0\x07\0\0\0"sv, true, 2, 7},
        {"QV_OTHER\0\0v9.9\0\0\0\0\0\0\0\0\0\0\x03\0\0\0\0\0\0\0\x0C\0\0\0"sv, false, 3, 10},
        {"QV_FLICK\0\0v1.0\0\0\0\0\0\0\0\0\0\0\xFF\xFF\xFF\xFF"sv, true, 0, 5},
        {"", false, 5, 5},
    };
    for (const auto& [file, recognised, video, avIn] : kCases) {
        VideoConfig config;
        EXPECT_EQ(config.Decode(AsBytes(file)), recognised);
        EXPECT_EQ(std::pair(config.GetVideoVolume(), config.GetAvInVolume()), std::pair(video, avIn));
    }
}

TEST(VideoList, TakesFiveHundredVideosWithPathsThatFit)
{
    VideoList list;
    EXPECT_FALSE(list.Add(CString(495, u'x'), u"a.wmv", VideoSource::Card));
    ASSERT_TRUE(list.Add(CString(250, u'x'), CString(245, u'y') + u".wmv", VideoSource::Card));
    EXPECT_EQ(list[0].name.size(), 201);
    EXPECT_TRUE(list[0].path.ends_with(u"y.wmv"));
    for (int i = 0; i < 600; ++i)
        list.Add(u"\\USB DISK", u"a.wmv", VideoSource::Stick);
    EXPECT_EQ(list.Count(), 500);
}

TEST(ListPosition, SizesItsThumbByTheCount)
{
    EXPECT_FALSE(ListPosition(5).Thumb());
    for (const auto& [count, height] : {std::pair{6, 143}, {12, 71}, {100, 13}, {500, 13}}) {
        ListPosition position(count);
        EXPECT_EQ(position.Thumb(), Box(450, 42, 10, height));
        position.MoveSelection(count);
        EXPECT_EQ(position.Thumb()->bottom, 214);
    }
}

TEST(ListPosition, PagesTowardsTheTap)
{
    constexpr int kAbove = 30, kBelow = 225;
    const struct {
        int start, selected, y, newStart, newSelected;
    } kCases[] = {{0, 1, kBelow, 5, 6},   {5, 9, kBelow, 10, 11}, {10, 11, kBelow, 10, 11}, {7, 7, kBelow, 7, 11},
                  {10, 11, kAbove, 5, 6}, {2, 6, kAbove, 0, 1},   {0, 3, kAbove, 0, 0}};
    for (const auto& [start, selected, y, newStart, newSelected] : kCases) {
        ListPosition position(12);
        position.start = start;
        position.selected = selected;
        position.PageTowards(y);
        EXPECT_EQ(std::pair(position.start, position.selected), std::pair(newStart, newSelected));
    }
}

TEST(PlayBar, MapsTapsToSeconds)
{
    for (const auto& [x, second] : {std::pair{80, 0}, {90, 0}, {91, 2}, {243, 306}, {395, 610}, {400, 612}})
        EXPECT_EQ(CPlayBar::SecondAt(x, 612), second);
}

TEST(OverlayBar, ObeysTheDisplaysStretchAndAlignment)
{
    const auto place = [](const DDCAPS& caps) { return COverlayBar::Destination(caps, {480, 41}, {0, 231}); };
    EXPECT_EQ(place({.minOverlayStretch = 500}), Box(0, 231, 480, 41));
    EXPECT_EQ(place({.minOverlayStretch = 1500}), Box(0, 231, 720, 61));
    EXPECT_EQ(place({.alignSizeDest = 64}), Box(0, 231, 512, 41));
}

}
}
