#include "protocol/Messages.h"
#include "tests/support/Device.h"

#include <csignal>

namespace tests {
namespace {

enum Order : unsigned {
    kAnswer = 0x7000,
    kSendToPeer,
    kHide,
    kSpin,
    kCrash,
    kAsk,
    kComeFront,
    kSetTimers,
    kPaintAndSleep
};

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00FF00;

class Programs : public testing::Test {
protected:
    Programs()
    {
        device.BootBare();
        device.Start("Puppet", "caption=Back colour=0x0000FF peer=Front");
        device.Start("Puppet", "caption=Front colour=0x00FF00 x=100 y=50 width=100 height=100 peer=Back");
        device.NewLog();
    }

    Device device;
};

TEST_F(Programs, CoverEachOtherAndGetTheTouchesAndKeysThatAreTheirs)
{
    EXPECT_EQ(device.Look().Count(kGreen), 100 * 100);
    device.Press(110, 52);
    device.Release(90, 52);
    device.Tap(5, 0);
    device.Key("F7");
    device.Slide("right", -3);
    EXPECT_EQ(device.NewLog(), "Front: 513 0 131082\nFront: 514 0 196598\nBack: 513 0 5\nBack: 514 0 5\n"
                               "Front: 256 118 1\nFront: 257 118 1\nFront: 1101 1 3\n");

    device.Post("Front", kHide);
    EXPECT_EQ(device.Look().Count(kRed), kScreenWidth * kScreenHeight);
    EXPECT_THAT(device.NewLog(), testing::ContainsRegex("Back: 6 1 .*Back: 7 "));
}

TEST_F(Programs, ATopmostWindowStaysInFrontOfNewOnes)
{
    device.Start("Puppet", "caption=Top topmost=1 width=10 height=10 colour=0x00FF00");
    device.Start("Puppet", "caption=New colour=0");
    EXPECT_EQ(device.Look().Count(kGreen), 100);
    EXPECT_THAT(device.Windows(), testing::ContainsRegex("Top.* topmost\n.*New.* foreground\n.*Front.*\n.*Back"));
}

TEST_F(Programs, ADialogStaysInFrontOfItsOwnerAndKeepsTheKeys)
{
    device.Post("Back", kAsk);
    for (const bool topmost : {false, true}) {
        device.Post("Back", kComeFront, topmost);
        EXPECT_THAT(device.Windows(), testing::MatchesRegex("[^\n]*Question[^\n]* foreground\n.*Back.*Front.*"));
    }
    device.Key("RETURN");
    EXPECT_THAT(device.Windows(), testing::MatchesRegex("[^\n]*Back[^\n]* foreground\n.*"));
}

TEST_F(Programs, OneThatEndsHiddenInTheForegroundPassesTheKeysOn)
{
    for (const unsigned message : {+kHide, +kComeFront, WM_CLOSE})
        device.Post("Front", message);
    device.Key("F7");
    EXPECT_THAT(device.NewLog(), HasSubstr("Back: 256 118 1"));
}

TEST_F(Programs, OneThatHoardsTimersLeavesTheOthersTheirs)
{
    for (const char* caption : {"A", "B", "C", "D", "E"}) {
        device.Start("Puppet", std::string("caption=") + caption);
        EXPECT_EQ(device.Ctl({"send", caption, std::to_string(kSetTimers), "250", "0"}), "1");
    }
}

TEST_F(Programs, NobodyElseRunsAWindowsSetUpOrCleanUp)
{
    device.Post("Back", WM_CREATE);
    device.Ctl({"send", "Back", std::to_string(WM_DESTROY), "0", "0"});
    EXPECT_EQ(device.NewLog(), "");
}

TEST_F(Programs, ASenderServesWhatIsSentBackWhileItWaits)
{
    EXPECT_EQ(device.Ctl({"send", "Back", std::to_string(kSendToPeer), std::to_string(kSendToPeer), "0"}),
              std::to_string(kAnswer + 1));
    device.Ctl({"post", "*", "Some registered name", "1", "2"});
    EXPECT_THAT(device.NewLog(), testing::AllOf(HasSubstr("Back: 49152 1 2"), HasSubstr("Front: 49152 1 2")));
}

TEST_F(Programs, OneThatDiesLeavesNoWindowAndReleasesItsSender)
{
    device.expectsCrash = true;
    device.Post("Back", kSendToPeer, kAnswer, 60'000);
    EXPECT_THAT(device.NewLog(), Not(HasSubstr("got the answer")));
    kill(device.ProcessIds("Puppet").at(1), SIGSEGV);
    while (device.ProcessIds("Puppet").size() > 1) {
    }
    EXPECT_THAT(device.NewLog(), HasSubstr("Back got the answer 0"));
    EXPECT_EQ(device.Look().Count(kGreen), 0);
    EXPECT_THAT(device.Windows(), testing::MatchesRegex("Puppet.exe \"Back\" .* foreground\n"));
}

TEST_F(Programs, OneThatHangsStopsNeitherTheClockNorTheOthers)
{
    device.expectsCrash = true;
    device.Set("patience", 200);
    device.Post("Front", kSpin);
    device.Set("patience", 60'000);
    device.Post("Back", kAnswer, 0, 5000);
    device.Advance(5000);
    EXPECT_EQ(device.Ctl({"send", "Back", std::to_string(kAnswer), "1", "0"}), "2");
    EXPECT_THAT(device.Log(), HasSubstr("Puppet.exe is stuck"));
}

TEST_F(Programs, OneThatSendsNonsenseIsDropped)
{
    device.expectsCrash = true;
    const char* const kPackets[] = {
        "ff ff ff ff",                         // no such request
        "00 00 00 00 01",                      // cut short
        "15 00 00 00 ff ff ff ff ff ff ff 7f", // a text of absurd length
        "02 00 00 00 63 00 00 00",             // a handle that it does not hold
        "00 00 00 00 00 00 00 00 ...",         // requests without end, and it reads no reply
    };
    for (const char* packet : kPackets) {
        device.Start("Vandal", packet);
        while (device.Runs("Vandal")) {
        }
    }
    EXPECT_EQ(device.Ctl({"send", "Back", std::to_string(kAnswer), "1", "0"}), "2");
}

TEST_F(Programs, HearOfStorageThatComesAndGoes)
{
    device.InsertStick();
    device.Ctl({"usb", "eject"});
    EXPECT_THAT(device.NewLog(), testing::ContainsRegex("Back: 537 32768 0.*Back: 537 32772 0"));
}

// On the real clock a thread sleeps on its own, without a call that would tell the host what it drew; it tells it
// before it sleeps.
TEST(Clock, WhatAThreadDrewBeforeItSleepsOnTheRealClockIsShown)
{
    Device device;
    device.BootBare({"--clock", "real"});
    device.Start("Puppet", "colour=0x0000FF");
    ASSERT_EQ(device.Look().At({240, 136}), kRed);
    device.Post("Puppet", kPaintAndSleep, kGreen, 600'000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (device.Look().At({240, 136}) != kGreen && std::chrono::steady_clock::now() < deadline) {
    }
    EXPECT_EQ(device.Look().At({240, 136}), kGreen);
}

TEST(Clock, AnHourPassesAndNothingIsComposedForIt)
{
    Device device;
    device.Boot();
    device.Start("Localepick");
    device.Advance(1000);
    const int frames = std::stoi(device.Get("frames"));
    device.Advance(1999);
    EXPECT_EQ(std::stoi(device.Get("frames")), frames);
    device.Advance(3'600'000 - 2999);
    EXPECT_TRUE(device.Shows("15:05"));
}

}
}
