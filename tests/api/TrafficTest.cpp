#include "API/KORVEL_API/tmc/TmcProtocol.h"
#include "protocol/Messages.h"
#include "tests/support/Device.h"

namespace tests {
namespace {

using testing::ContainsRegex;
using Kind = TmcFrame::Kind;

TEST(TrafficFrames, AreEchoedAndDecodedOnceEach)
{
    const struct {
        TmcWords words;
        bool baudChanged;
        std::size_t echoed;
        std::vector<Kind> frames;
    } kCases[] = {
        {{0x17C, 1, 0x48, 2, 0x14F}, true, 4, {Kind::BaudRequest}},
        {{0x180, 0x48, 2, 0x14F}, false, 0, {Kind::BaudFrame}},
        {{0x180, 0x48, 2, 0x14F}, true, 0, {}},
        {{0x17C, 1, 0xE0, 1, 0x14F, 0x17C, 1, 0xE0, 0x80, 0x14F}, true, 8, {Kind::HardwareOk, Kind::HardwareOff}},
        {{9, 9, 0x17C, 8, 0xE4, 1, 2, 3, 4, 5, 6, 7, 8, 0x14F}, true, 11, {Kind::TrafficData}},
        {{0x17C, 8, 0xE4, 1, 2, 3, 4, 5, 6, 7, 0x14F}, true, 10, {}},
        {{0x17C, 8, 0xE4, 1, 2, 3, 0x1FF, 5, 6, 7, 8, 0x14F}, true, 6, {}},
    };
    for (const auto& [words, baudChanged, echoed, frames] : kCases) {
        CTmcFramer framer;
        std::size_t echoes = 0;
        std::vector<Kind> decoded;
        for (const WORD word : words) {
            const auto step = framer.Take(word, baudChanged);
            echoes += step.echo;
            if (step.frame.kind != Kind::Other)
                decoded.push_back(step.frame.kind);
        }
        EXPECT_EQ(echoes, echoed) << testing::PrintToString(words);
        EXPECT_EQ(decoded, frames) << testing::PrintToString(words);
    }
}

class Traffic : public testing::Test {
protected:
    void Begin(const std::string& line)
    {
        device.BootBare({"--set", line});
        device.Start("Navigator", "traffic");
    }

    void TearDown() override
    {
        device.Post("Navigator", WM_CLOSE);
        device.Advance(100);
        EXPECT_THAT(device.Log(), testing::AllOf(HasSubstr("checks done"), Not(HasSubstr("FAILED"))));
    }

    Device device;
};

TEST_F(Traffic, NegotiatesDeliversGroupsAndStartsAfreshAfterPowerOrSleep)
{
    Begin("COM2=ok");
    device.Advance(500);
    EXPECT_EQ(device.Get("COM2-baud"), "4800");
    EXPECT_EQ(device.Get("COM2-dtr") + device.Get("COM2-rts"), "00");
    EXPECT_EQ(device.Get("COM2-timeouts"), "0 0 0 0 0");
    device.Advance(3000);
    EXPECT_EQ(device.Get("COM2-baud"), "9600");
    EXPECT_THAT(device.Get("COM2-sent"),
                testing::StartsWith("7C 01 01 00 48 00 02 00 74 01 02 00 E0 00 01 00 01 00 4F 01"));
    EXPECT_THAT(device.NewLog(), ContainsRegex("navigator: 1125 .*navigator: 1129 880c2d3 1306500 "));

    for (const Device::Words& away : {Device::Words{"suspend"}, {"set", "ac", "0"}}) {
        device.Ctl(away);
        device.Advance(1000);
        device.Ctl({"resume"});
        device.Set("ac", 1);
        device.Advance(100);
        EXPECT_EQ(device.Get("COM2-baud"), "4800");
        device.Advance(8000);
        EXPECT_THAT(device.NewLog(), ContainsRegex("navigator: 1125 .*navigator: 1129 "));
    }
}

TEST_F(Traffic, ASilentModuleIsReportedEveryTenSecondsAndCommandsNeverMix)
{
    Begin("COM2=silent");
    device.Advance(25'000);
    EXPECT_THAT(device.NewLog(),
                ContainsRegex("\nnavigator: 1126 0 0 at 1[01]...\nnavigator: 1126 0 0 at 2[012]...\n$"));
    device.Post("Navigator", WM_KEYDOWN);
    device.Advance(100);
    const std::string on = "74 01 01 00 E1 00 01 00 4F 01";
    const std::string stop = "74 01 01 00 E1 00 00 00 4F 01";
    EXPECT_THAT(device.Get("COM2-sent"), testing::AnyOf(on + " " + stop, stop + " " + on));
}

TEST_F(Traffic, WithoutThePortItSaysSoOnce)
{
    Begin("COM2=absent");
    device.Advance(25'000);
    device.Post("Navigator", WM_KEYDOWN);
    EXPECT_THAT(device.Log(), testing::EndsWith("Tmc_Init\nnavigator: 1126 0 0 at 0\nsent 0 present 0\n"));
}

TEST_F(Traffic, NoiseDoesNoHarm)
{
    Begin("COM2-noise=1");
    device.Advance(30'000);
    EXPECT_TRUE(device.Runs("Navigator"));
}

}
}
