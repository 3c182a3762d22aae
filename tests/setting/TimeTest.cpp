#include "platform/Format.h"
#include "setting/TimeZones.h"
#include "tests/setting/Settings.h"

namespace tests {
namespace {

constexpr auto kZoneRecord = u"HKLM\\Time";
constexpr Rect kClock = kClockLabel.rect;

class TimeSettings : public Settings {
protected:
    // From the manual clock's 1 June, 14:05.
    std::chrono::minutes ClockMoved()
    {
        const auto offset = device.Registry().Get(kZoneRecord, u"Offset").value_or(host::Registry::Value{});
        return std::chrono::round<std::chrono::minutes>(std::chrono::milliseconds(ReadAt<std::int64_t>(offset.bytes)));
    }
};

TEST(TimeZones, AreFoundByTheirNumberOrElseByTheirBias)
{
    const setting::TimeZoneRow kZones[] = {{300, u"a"}, {-60, u"b"}, {-330, u"c"}, {-330, u"d"}};
    const std::tuple<int, CString, int> kCases[] = {{-330, u"", 0},         {0, u"12", 12},    {-330, u"India", 2},
                                                    {-60, u"Paris", 30},    {45, u"Mars", -1}, {300, u"-2", 0},
                                                    {0, u"99999999999", -1}};
    for (const auto& [bias, name, row] : kCases)
        EXPECT_EQ(setting::FindZone(kZones, {bias, name}), row) << ToUtf8(name);

    for (const auto& [bias, text] : {std::pair{0, u"GMT"}, {-330, u"+05:30"}, {300, u"-05:00"}, {210, u"-03:30"}})
        EXPECT_EQ(setting::OffsetText(bias), text);
}

TEST_F(TimeSettings, AZoneAndSummerTimeMoveTheClockAcrossMidnight)
{
    using namespace std::chrono_literals;
    Start();
    Open(kTime);
    EXPECT_TRUE(device.Shows("Time zone: +01:00", Row(0)));
    Ok();
    EXPECT_TRUE(device.Shows("OK", kOkButtonRect, kGrey));

    device.Tap(Row(0));
    EXPECT_TRUE(device.Shows("(GMT+01:00) Amsterdam, Berlin, Rome, Stockholm", Row(4)));
    EXPECT_TRUE(HasFocus(Row(4)));
    device.Key("F10", 8);
    device.Key("F11");
    device.Tap(Row(4));
    Ok();
    EXPECT_TRUE(device.Shows("Time zone: +10:00", Row(0)));
    device.Tap(Row(1));
    EXPECT_TRUE(device.Shows("Summer time: On", Row(1)));
    Ok();
    EXPECT_TRUE(device.Shows("00:05", kClock));
    EXPECT_EQ(ClockMoved(), 10h);

    device.PowerOff();
    Start();
    Open(kTime);
    EXPECT_TRUE(device.Shows("Time zone: +10:00", Row(0)));
    Choose(0, -42);
    Ok();
    device.Tap(Row(1));
    Ok();
    EXPECT_TRUE(device.Shows("09:35", kClock));
    EXPECT_EQ(ClockMoved(), -270min);
}

TEST_F(TimeSettings, TheTwelveHourClockReachesOtherProgramsOnlyWhenApplied)
{
    device.Registry().SetNumber(kKey, u"time format", 9);
    Start();
    Open(kTime);
    device.Tap(Row(2));
    EXPECT_TRUE(device.Shows("Time format: 12h", Row(2)));
    device.Advance(60'000);
    Back();
    EXPECT_TRUE(device.Shows("14:06", kClock));

    Open(kTime);
    device.Tap(Row(2));
    Ok();
    EXPECT_TRUE(device.Shows("02:06 pm", kClock));
    Open(kProtection);
    EXPECT_EQ(device.Foreground(), "Pin");
    EXPECT_TRUE(device.Shows("02:06 pm", kClock));
}

TEST_F(TimeSettings, WithoutZonesOnlySummerTimeChanges)
{
    device.Boot();
    device.Registry().DeleteKey(u"HKLM\\Time Zones");
    device.Start("Setting");
    Open(kTime);
    EXPECT_FALSE(device.Shows("Time zone:", Row(0)));
    Choose(0, 1);
    Ok();
    Back();
    device.Tap(Row(1));
    Ok();
    EXPECT_TRUE(device.Shows("15:05", kClock));
    EXPECT_EQ(device.Registry().GetNumber(kZoneRecord, u"Bias"), -60U);
}

TEST_F(TimeSettings, ListsNoMoreThan79Zones)
{
    device.Boot();
    for (int zone = 0; zone < 30; ++zone)
        device.Registry().SetNumber(Format("HKLM\\Time Zones\\{}", zone), u"TZI", 5);
    device.Start("Setting");
    EXPECT_THAT(device.Log(), HasSubstr("Setting/ timezone num = 79"));
}

}
}
