#include "base/UniqueFd.h"
#include "tests/factory/Tool.h"
#include "tests/support/Disk.h"

#include <fcntl.h>
#include <unistd.h>

namespace tests {
namespace {

using namespace std::string_view_literals;

constexpr Rect kStatus = Box(30, 45, 420, 20);
constexpr Rect kChart = Box(40, 73, 400, 85);
constexpr Rect kLatitude = Box(80, 170, 100, 18);
constexpr Rect kCold = Box(335, 170, 50, 30);
constexpr Rect kWarm = Box(387, 170, 50, 30);
constexpr Rect kHot = Box(335, 202, 50, 30);
constexpr Rect kExit = Box(387, 202, 50, 30);
constexpr Rect kMc = Box(1, 1, 50, 30);
constexpr Rect kAutoCold = Box(52, 1, 100, 30);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr std::string_view kWakeUp = "$PPLMN,1,1,1,1,0,1,1,0\r\n$PPLMC,80,4\r\n\0"sv;

class Satcheck : public Tool {
protected:
    void RunFor(int seconds)
    {
        device.Start("Satcheck");
        device.Advance(seconds * 1000);
    }

    testing::AssertionResult Says(std::string_view status) const { return device.Shows(status, kStatus); }
};

TEST_F(Satcheck, WakesTheReceiverAndFollowsItToAFix)
{
    RunFor(0);
    EXPECT_TRUE(Says("Initialize for searching..."));
    device.Advance(10'000);
    EXPECT_EQ(device.Get("COM1-sent"), Hex(kWakeUp));
    EXPECT_EQ(device.Get("COM1-baud"), "9600");
    EXPECT_EQ(device.Get("COM1-dtr") + device.Get("COM1-rts"), "00");
    EXPECT_EQ(device.Get("COM1-timeouts"), "4294967295 4294967295 5000 0 5000");
    EXPECT_TRUE(device.Shows("00.00.00", kLatitude, RGB(0, 255, 0)));
    EXPECT_EQ(device.Look().Count(kBlue, kChart), 0);
    const Screen before = device.Look();
    device.Advance(1000);
    EXPECT_TRUE(Says("Searching Satellites"));
    EXPECT_FALSE(device.Look().SameAs(before, kStatus));

    device.Advance(22'000);
    EXPECT_TRUE(Says("Ready to Navigate"));
    EXPECT_TRUE(device.Shows("59.19.45", kLatitude, 0));
    for (const char* text : {"018.04.06", "28.400", "1.100", "01/06/2026", "14:05:31", "Sat. 7 / Trk.10", "FW 2.14"})
        EXPECT_TRUE(device.Shows(text));
    EXPECT_EQ(device.Look().At({69, 130}), kBlue);
    EXPECT_EQ(device.Look().At({321, 130}), RGB(255, 0, 0));

    device.Key("F3");
    EXPECT_GT(device.Look().Count(kBlue, Box(5, 160, 120, 100)), 300);
    EXPECT_TRUE(device.Shows("59.19.45", Box(228, 170, 100, 18)));
    EXPECT_FALSE(device.Shows("28.400"));
    device.Tap(kExit);
    EXPECT_FALSE(device.Runs("Satcheck"));
}

TEST_F(Satcheck, TellsTheModelsApartAnewAfterEachColdStart)
{
    RunFor(2);
    device.Tap(kCold);
    EXPECT_THAT(device.NewLog(), Not(HasSubstr("COLDSTART")));
    device.Advance(2000);
    EXPECT_THAT(device.NewLog(), HasSubstr("HwType is N (60000)"));

    for (const std::string model : {"T", "K"}) {
        device.Set("gps-model", model);
        device.Key("F2");
        device.Advance(33'000);
        EXPECT_THAT(device.NewLog(), testing::AllOf(HasSubstr("GPS Restarted"), HasSubstr("HwType is " + model)));
        EXPECT_NEAR(device.Look().Count(kBlue, Box(69, 73, 1, 85)), 42, 3) << "bars are as high on either scale";
    }

    device.Set("gps-service", "silent");
    device.Tap(kCold);
    device.Advance(3000);
    EXPECT_THAT(device.NewLog(), testing::AllOf(HasSubstr("GPS Cold Start Fail"), Not(HasSubstr("HwType"))))
        << "sentences from before the start decide nothing";
}

TEST_F(Satcheck, StartsGoThroughTheControlPortOnlyWithoutMcMode)
{
    RunFor(32);
    device.Tap(kWarm);
    EXPECT_EQ(device.Get("gps"), "fix");
    device.Tap(kMc);
    EXPECT_TRUE(device.Shows("MC OFF", kMc));
    for (const auto& [button, start] : {std::pair(kWarm, "warm"), {kHot, "hot"}, {kCold, "cold"}}) {
        device.Tap(button);
        EXPECT_EQ(device.Get("gps"), "stopped");
        device.Advance(1000);
        EXPECT_EQ(device.Get("gps-start"), start);
    }

    WriteFile(device.Flash() / "gpspara3.bin", "almanac");
    device.Tap(230, 15);
    device.Advance(7000);
    EXPECT_FALSE(fs::exists(device.Flash() / "gpspara3.bin"));
    device.Tap(kHot);
    device.Advance(1000);
    EXPECT_EQ(device.Get("gps-start"), "cold");
}

TEST_F(Satcheck, CallsTheSignalWeakAfterOneMinuteWithoutSatellitesOrFiveWithoutAFix)
{
    device.Set("gps-sky", "blocked");
    RunFor(60);
    EXPECT_TRUE(Says("Tracking Satellites"));
    device.Advance(3000);
    EXPECT_TRUE(Says("Signal is weak"));
    device.Set("gps-sky", "weak");
    device.Advance(299'000);
    EXPECT_TRUE(Says("Searching Satellites"));
    device.Advance(4000);
    EXPECT_TRUE(Says("Signal is weak"));
}

TEST_F(Satcheck, GivesUpOnAReceiverThatIsAbsentSilentOrOnlyNoise)
{
    const struct {
        const char* port;
        int noise, seconds;
    } kCases[] = {{"absent", 0, 10}, {"silent", 0, 516}, {"silent", 1, 20}};
    for (const auto& [port, noise, seconds] : kCases) {
        device.Set("COM1", port);
        device.Set("COM1-noise", noise);
        RunFor(seconds * 2 / 3);
        EXPECT_TRUE(Says("Prepare for communication."));
        device.Advance(seconds * 1000 / 3 + 1000);
        EXPECT_TRUE(Says("GPS Module is not exist."));
        device.Tap(kExit);
    }

    device.Set("COM1-noise", 0);
    RunFor(1);
    device.Tap(kExit);
    EXPECT_FALSE(device.Runs("Satcheck")) << "it ends at once, also in the middle of a read";
}

TEST_F(Satcheck, WakesTheReceiverAgainAfterSilenceOrUnplugging)
{
    RunFor(5);
    for (const auto& [fault, milliseconds] : {std::pair("silent", 51'000), {"absent", 2500}}) {
        device.Set("COM1", fault);
        device.Advance(milliseconds);
        device.Get("COM1-sent");
        device.Set("COM1", "ok");
        device.Advance(90'000);
        EXPECT_EQ(device.Get("COM1-sent"), Hex(kWakeUp));
        EXPECT_TRUE(Says("Ready to Navigate"));
    }
    device.Set("COM1-noise", 1);
    device.Advance(10'000);
    EXPECT_TRUE(device.Shows("59.19.45", kLatitude));

    device.Tap(kExit);
    EXPECT_EQ(device.Get("COM1-timeouts"), "0 0 0 0 0") << "the port's own, not those of a later opening";
}

TEST_F(Satcheck, ListsTheLatestSentencesOnRequest)
{
    RunFor(2);
    device.Set("COM1", "silent");
    device.Tap(400, 231);
    EXPECT_TRUE(device.Shows("CreateCommPort"));
    std::string lines;
    for (int line = 1000; line < 1600; ++line)
        lines += fmt::format("L{}\r\n", line);
    Inject("COM1", lines);
    EXPECT_TRUE(device.Shows("L1599"));
    device.Key("0x33", 40);
    EXPECT_TRUE(device.Shows("L1100", {0, 0, 100, 16})) << "older lines are let go";

    device.Press(100, 200);
    device.Release(100, 80);
    EXPECT_TRUE(device.Shows("L1110", {0, 0, 100, 16}));
    device.Key("F6");
    device.Key("F5");
    Inject("COM1", "L1110\r\n");
    EXPECT_FALSE(device.Shows("L1110"));
    device.Key("F4");
    EXPECT_TRUE(device.Shows("COLD", kCold));
}

TEST_F(Satcheck, LogsAColdStartSeriesWhenThereIsACard)
{
    RunFor(0);
    device.Tap(kAutoCold);
    EXPECT_TRUE(device.Shows("Auto Cold Stop", kAutoCold, RGB(255, 0, 51)));
    device.InsertCard();
    device.Tap(kAutoCold);
    EXPECT_TRUE(fs::is_empty(device.Card()));

    device.Tap(kAutoCold);
    device.Advance(65'000);
    device.Tap(kAutoCold);
    EXPECT_EQ(
        ReadText(device.Card() / "AUTO_COLD_TEST_LOG_2026_6_1_14_5_0.txt"),
        "<<< Auto Cold Test Log >>>\r\nCold Start Time : 2026/6/1 14:5:0\r\nCold End Time   : 2026/6/1 14:6:5\r\n");
}

// A card that is full, read-only or failing keeps no log, and the button says so until the next series begins.
TEST(SatcheckOnAFailingCard, SaysThatTheLogIsNotWritten)
{
    for (const disk::Fault fault : {disk::Fault::kFull, disk::Fault::kReadOnly, disk::Fault::kSyncFails}) {
        Device device;
        fs::create_directories(device.Card());
        Disk card(device.Card());
        device.BootBare();
        device.Start("Satcheck");
        device.InsertCard();
        card.Refuse(fault);
        device.Tap(kAutoCold);
        device.Advance(1000);
        device.Tap(kAutoCold);
        EXPECT_TRUE(device.Shows("Log write Fail!", kAutoCold, kBlue)) << static_cast<char>(fault);
        device.PowerCut();
        card.Reload(true);
        EXPECT_TRUE(fs::is_empty(device.Card())) << static_cast<char>(fault);

        // The next series, on a healthy card, is kept.
        card.Refuse(disk::Fault::kNone);
        device.BootBare();
        device.Start("Satcheck");
        device.InsertCard();
        device.Tap(kAutoCold);
        EXPECT_TRUE(device.Shows("Auto Cold Stop", kAutoCold, RGB(255, 0, 51)));
        device.Tap(kAutoCold);
        device.PowerCut();
        card.Reload(true);
        EXPECT_FALSE(fs::is_empty(device.Card()));
    }
}

TEST(SatcheckOnATerminal, ReadsARealReceiver)
{
    const UniqueFd receiver(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(receiver && unlockpt(receiver.Get()) == 0);
    Device device;
    device.BootBare({"--serial", std::string("COM1=") + ptsname(receiver.Get())});
    device.Start("Satcheck");
    device.Advance(500);

    const std::string sentences = "$GPRMC,123519,A,4807.038,N,01131.000,E,22.4,30.5,230326,,*00\r\n"
                                  "$GPVTG,30.5,T,,M,22.4,N,41.9,K*00\r\n$GPGGA,123519,,,,,1,08,0.9,545.4,M,,,,*00\r\n";
    ASSERT_EQ(write(receiver.Get(), sentences.data(), sentences.size()), std::ssize(sentences));
    // The terminal passes the bytes on in the machine's time.
    for (int look = 0; look < 1000 && device.Log().find("$GPGGA") == std::string::npos; ++look) {
    }
    for (const char* text : {"Ready to Navigate", "48.07.02", "NNE(030)", "41", "545.400", "23/03/2026"})
        EXPECT_TRUE(device.Shows(text));
}

}
}
