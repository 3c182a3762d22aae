#include "base/UniqueFd.h"
#include "tests/support/Device.h"

#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tests {
namespace {

class Platform : public testing::Test {
protected:
    void Begin(const std::string& scenario)
    {
        device.BootBare({"--sd", device.Card()});
        device.Start("PlatformChecks", scenario);
    }

    void ExpectGoodEnd()
    {
        device.Advance(60'000);
        EXPECT_THAT(device.Log(), testing::AllOf(HasSubstr("checks done"), Not(HasSubstr("FAILED"))));
    }

    Device device;
};

TEST_F(Platform, PathsIgnoreCaseAndNeverLeaveTheirVolume)
{
    const fs::path outside = device.Card().parent_path();
    WriteFile(device.Card() / "Music/Čau.txt", "hello");
    WriteFile(device.Card() / ".hidden", "");
    WriteFile(device.Card() / "caf\xE9", "latin");
    WriteFile(outside / "secret", "secret");
    fs::create_symlink(outside / "secret", device.Card() / "link");
    fs::create_symlink(outside, device.Card() / "out");
    mkfifo((device.Card() / "pipe").c_str(), 0600);
    Begin("files");
    ExpectGoodEnd();
    EXPECT_EQ(ReadText(outside / "secret"), "secret");
}

TEST_F(Platform, AFileDiesWithItsCard)
{
    WriteFile(device.Card() / "song", "la la");
    Begin("pulled-card");
    device.Ctl({"sd", "eject"});
    device.InsertCard();
    ExpectGoodEnd();
}

TEST_F(Platform, RegistryThreadsAndProcessesKeepTheirRules)
{
    device.Install("Resident", device.System() / "Resident.exe");
    device.BootBare();
    for (const char* scenario : {"registry", "threads", "processes"})
        EXPECT_TRUE(device.PassesChecks("PlatformChecks", scenario));
    EXPECT_THAT(device.Log(), HasSubstr("resident: [two words]"));
    device.Set("flash-full", 1);
    EXPECT_TRUE(device.PassesChecks("PlatformChecks", "full-flash"));
}

// A sleep that ignored the stop would hold the join for ten minutes.
TEST_F(Platform, SleepsOnTheRealClockEndAtTheirTimeOrAtAStop)
{
    device.BootBare({"--clock", "real"});
    device.Start("PlatformChecks", "real-clock-sleeps");
    while (device.Runs("PlatformChecks")) {
    }
    EXPECT_THAT(device.Log(), testing::AllOf(HasSubstr("checks done"), Not(HasSubstr("FAILED"))));
}

TEST_F(Platform, ARingCountsItsSoundByTheDevicesTimeAlsoAfterARestart)
{
    device.BootBare();
    device.Advance(5000);
    EXPECT_TRUE(device.PassesChecks("PlatformChecks", "sound-clock"));
    device.Ctl({"reboot"});
    EXPECT_TRUE(device.PassesChecks("PlatformChecks", "sound-clock"));
}

TEST_F(Platform, SerialReadsKeepTheirTimeOuts)
{
    Begin("serial");
    device.Advance(1000);
    device.Set("COM4-inject", "01 02 03");
    ExpectGoodEnd();
}

TEST(PlatformOnATerminal, AWriteWaitsForRoomUntilItsTimeOut)
{
    const UniqueFd far(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(far && unlockpt(far.Get()) == 0);
    Device device;
    device.BootBare({"--serial", std::string("COM4=") + ptsname(far.Get())});
    EXPECT_TRUE(device.PassesChecks("PlatformChecks", "serial-writes"));

    std::string arrived;
    char buffer[4096];
    for (ssize_t count; (count = read(far.Get(), buffer, sizeof buffer)) > 0;)
        arrived.append(buffer, static_cast<std::size_t>(count));
    // The far end's own buffer keeps what it had taken in before the purge, as a wire keeps what is on it.
    const std::string afterPurge(2048, '\xAA');
    EXPECT_TRUE(arrived.ends_with(afterPurge));
    EXPECT_LE(arrived.find('\xAA'), 4096U) << "the rest of what waited was dropped";
}

TEST_F(Platform, TheClockThatWasSetSurvivesAPowerCut)
{
    Begin("clock");
    ExpectGoodEnd();
    device.PowerCut();
    Begin("clock-after-power-cut");
    ExpectGoodEnd();
}

TEST_F(Platform, SuspensionStopsTheProgramsButNotTheTimeOfDay)
{
    Begin("suspension");
    device.Ctl({"suspend"});
    device.Advance(3'600'000);
    EXPECT_THAT(device.Log(), Not(HasSubstr("checks done")));
    device.Ctl({"resume"});
    ExpectGoodEnd();
}

TEST_F(Platform, AWaveLoopsOnItsOwnSideAtTheWaveVolume)
{
    Sound tone(kSampleRate / 10);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i].right =
            static_cast<std::int16_t>(20000 * std::sin(2 * M_PI * 1000 * static_cast<double>(i) / kSampleRate));
    WriteFile(device.Card() / "tone.wav", EncodeWave(tone));
    Begin("chime");
    const Sound heard = device.Listen(1000);
    EXPECT_EQ(heard.size(), kSampleRate);
    EXPECT_NEAR(LevelAt(heard, 1000, Ear::Right), 10000, 50);
    EXPECT_EQ(Loudness(heard, Ear::Left), 0);
    ExpectGoodEnd();
}

}
}
