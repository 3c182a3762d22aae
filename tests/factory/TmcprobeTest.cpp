#include "factory/Tmcprobe/Tuner.h"
#include "tests/factory/Tool.h"

namespace tests {
namespace {

using namespace std::string_literals;

constexpr Point kOrigin{65, 53};
constexpr Rect kSeekDown = Units(10, 15, 20, 15) + kOrigin;
constexpr Rect kStepDown = Units(35, 15, 20, 15) + kOrigin;
constexpr Rect kStepUp = Units(145, 15, 20, 15) + kOrigin;
constexpr Rect kSeekUp = Units(170, 15, 20, 15) + kOrigin;
constexpr Rect kSensitivity = Units(115, 55, 75, 14) + kOrigin;

using Tmcprobe = Tool;

TEST_F(Tmcprobe, StepsRoundTheBand)
{
    device.Start("Tmcprobe", "0");
    EXPECT_TRUE(device.Shows("TMC Test (COM3)"));
    EXPECT_EQ(device.Get("COM3-baud"), "38400");
    EXPECT_EQ(device.Get("COM3-dtr") + device.Get("COM3-rts"), "00");
    EXPECT_EQ(device.Get("COM3-timeouts"), "4294967295 0 0 0 0");
    const struct {
        Rect button;
        const char *sent, *shown;
    } kSteps[] = {{kStepDown, "FF 73 CD 00 73", "108.0 MHz (0)"},
                  {kStepUp, "FF 73 00 00 73", "87.5 MHz (0)"},
                  {kStepUp, "FF 73 01 00 73", "87.6 MHz (0)"}};
    for (const auto& [button, sent, shown] : kSteps) {
        device.Tap(button);
        device.Advance(300);
        EXPECT_EQ(device.Get("COM3-sent"), sent);
        EXPECT_TRUE(device.Shows(shown));
    }
    device.Tap(240, 222);
    EXPECT_FALSE(device.Runs("Tmcprobe"));
}

TEST_F(Tmcprobe, SeeksStationsAtTheChosenSensitivityAndShowsTheirNames)
{
    device.Start("Tmcprobe");
    const auto seek = [&](const Rect& button) {
        device.Tap(button);
        device.Advance(3000);
        return device.Get("COM3-sent");
    };
    EXPECT_EQ(seek(kSeekUp), "FF 59 FE 00 59");
    EXPECT_TRUE(device.Shows("89.3 MHz (2)"));
    EXPECT_TRUE(device.Shows("TRAFFIC1"));

    device.Tap(kSensitivity);
    device.Tap(330, 228);
    EXPECT_EQ(seek(kSeekUp), "FF 59 FE 03 59");
    EXPECT_TRUE(device.Shows("COAST FM"));

    for (const char* key : {"DOWN", "RETURN", "UP", "ESCAPE", "RETURN", "UP", "UP", "RETURN"})
        device.Key(key);
    EXPECT_TRUE(device.Shows("High", kSensitivity));
    EXPECT_EQ(seek(kSeekDown), "FF 58 FE 01 58");
    EXPECT_TRUE(device.Shows("CLASSIC"));
}

TEST_F(Tmcprobe, WarnsOnceOfSilenceOrARefusalAndGoesOn)
{
    device.Start("Tmcprobe");
    device.Set("COM3", "silent");
    device.Tap(kStepUp);
    device.Advance(199);
    EXPECT_FALSE(device.Shows("Warning"));
    device.Advance(5000);
    EXPECT_TRUE(device.Shows("No reply from Fenra"));
    device.Key("RETURN");
    EXPECT_FALSE(device.Shows("Warning"));

    const std::string refusal = "?\0\0\0sErr\0?"s;
    device.Tap(kStepUp);
    Inject("COM3", refusal + refusal);
    device.Advance(100);
    Inject("COM3", refusal + "?\0\0f\x7D\x01U\0\0?"s);
    device.Advance(5000);
    EXPECT_TRUE(device.Shows("Fenra: Error processing command 's'!"));
    device.Key("RETURN");
    device.Advance(40);
    EXPECT_FALSE(device.Shows("Warning"));
    EXPECT_TRUE(device.Shows("100.0 MHz (2)"));

    device.Set("COM3-noise", 1);
    device.Advance(20'000);
    device.Set("COM3", "absent");
    device.Tap(kStepUp);
    device.Advance(200);
    EXPECT_TRUE(device.Shows("No reply from Fenra"));
}

TEST_F(Tmcprobe, TakesItsPortFromTheCommandLine)
{
    device.Start("Tmcprobe", "9");
    EXPECT_TRUE(device.Shows("Unable to access COM9!"));
    device.Key("RETURN");
    EXPECT_FALSE(device.Runs("Tmcprobe"));
    device.Start("Tmcprobe", "2");
    EXPECT_EQ(device.Get("COM2-baud"), "38400");
}

TEST(Rds, ANameNeedsItsFourSegmentsInOrder)
{
    const auto group = [](char segment, const char* letters, char type = 0, char end = '?') {
        return "?\xD3?"s + type + segment + "cd" + letters + end;
    };
    const std::string start = group(0, "AB") + group(1, "C?");
    const std::string rest = group(2, " E") + group(3, "  ");
    const std::pair<std::string, const char*> kCases[] = {
        {"noise" + start + group(0, "xx", 0x20) + group(0, "xx", 0x08) + rest, "ABC? E"},
        {start + group(3, "GH") + rest, "---"},
        {group(0, "  ") + group(1, "  ") + group(2, "  ") + group(3, "  "), " "},
        {start + group(2, "xx", 0, '!') + "?" + rest, "ABC? E"},
    };
    for (const auto& [bytes, name] : kCases) {
        tmcprobe::CTuner tuner;
        tuner.Receive(AsBytes(bytes));
        EXPECT_EQ(ToUtf8(tuner.StationName()), name);
    }
}

}
}
