#include "protocol/Messages.h"
#include "tests/support/Device.h"

namespace tests {
namespace {

using testing::ContainsRegex;

class DeviceApi : public testing::Test {
protected:
    DeviceApi() { device.BootBare(); }

    void ExpectGoodEnd()
    {
        EXPECT_THAT(device.Log(), testing::AllOf(HasSubstr("checks done"), Not(HasSubstr("FAILED"))));
    }

    Device device;
};

TEST_F(DeviceApi, ExportsWhatItsHeaderDeclaresAndNothingElse)
{
    const std::string exported = Shell("nm -DC --defined-only " + (device.System() / "korvel_api.dll").string() +
                                       " | cut -d' ' -f3 | cut -d'(' -f1 | sort")
                                     .second;
    const std::string declared =
        Shell("grep -E '^(int|void|HWND) ' " + (SourceFolder() / "API/KORVEL_API/KORVEL_API.h").string() +
              " | cut -d' ' -f2 | cut -d'(' -f1 | sort")
            .second;
    EXPECT_EQ(exported, declared);
    EXPECT_THAT(exported, HasSubstr("MP3_VoiceGuidenceBegin"));
}

TEST_F(DeviceApi, EveryFamilyReachesItsHardware)
{
    EXPECT_TRUE(device.PassesChecks("Navigator", "without-registers"));
    EXPECT_EQ(device.Get("backlight"), "4");
    EXPECT_EQ(device.Get("line-in"), "0xe505");

    device.Set("speed-pulse", 137);
    device.Set("touch-lock", 1);
    EXPECT_TRUE(device.PassesChecks("Navigator", "hardware"));
    for (const auto& [line, value] : std::map<std::string, std::string>{{"volume", "7"},
                                                                        {"mute", "1"},
                                                                        {"tuner-power", "1"},
                                                                        {"line-in", "0x6505"},
                                                                        {"video-window", "29 10 508 282"}})
        EXPECT_EQ(device.Get(line), value) << line;
}

TEST_F(DeviceApi, SilentOrAbsentHardwareIsReportedAfterItsTimeOut)
{
    for (const char* driver : {"audio-driver", "video-driver", "touch-sensor", "mcu"})
        device.Set(driver, "silent");
    device.Set("backlight-driver", "absent");
    device.Set("unmappable-block", "0xA7000000");
    EXPECT_TRUE(device.PassesChecks("Navigator", "silent-hardware"));
    EXPECT_THAT(device.Log(), HasSubstr("<LINE 0059> Korvel_API : ulVolumeSet = 0"));
}

TEST_F(DeviceApi, AFailedMappingLeavesNoViewAndIsTriedAgain)
{
    device.Set("unmappable-block", "0xAA050000");
    device.Start("Navigator", "mapping-retried");
    EXPECT_THAT(ReadText("/proc/" + std::to_string(device.ProcessIds("Navigator").at(0)) + "/maps"),
                Not(HasSubstr("memfd:registers")));
    device.Set("unmappable-block", "0");
    device.Advance(1000);
    ExpectGoodEnd();
}

TEST_F(DeviceApi, ACodecReadIsRepeatedUntilItIsAnsweredOrTimesOut)
{
    device.Set("codec", "silent");
    device.Start("CodecChecks", "late-codec");
    device.Advance(500);
    EXPECT_THAT(device.Log(), HasSubstr("Timeout in read ac97\nTimeout in write ac97"));
    device.Set("codec", "ok");
    device.Advance(500);
    ExpectGoodEnd();
}

TEST_F(DeviceApi, AddressesTheMusicPlayerAndTheNavigation)
{
    device.Start("Puppet", R"(caption=Player publish=Software\QV\MP3\data)");
    EXPECT_TRUE(device.PassesChecks("Navigator", "windows"));
    EXPECT_THAT(device.Log(),
                ContainsRegex("Player: 1325 9 0\nspeaking\nPlayer: 1326 0 0.*1335 1 0.*1336 0 0.*1226 0 0"));
    EXPECT_THAT(device.Log(), ContainsRegex("navigator: 1136.*navigator: 1135.*navigator: 1137"));
    EXPECT_THAT(device.Log(), Not(ContainsRegex("navigator: 1135.*navigator: 1136")));
}

TEST_F(DeviceApi, ADimmingChangeCountsOnItsSecondReading)
{
    device.Start("Navigator", "dimming");
    EXPECT_THAT(device.NewLog(), HasSubstr("navigator: 1145 0 0 at 0"));
    for (const int input : {1, 0, 1}) {
        device.Set("dimming", input);
        device.Advance(100);
    }
    EXPECT_EQ(device.NewLog(), "navigator: 1145 1 0 at 300\n");
    device.Post("Navigator", WM_CLOSE);
    ExpectGoodEnd();
}

}
}
