#include "tests/setting/Settings.h"

namespace tests {
namespace {

constexpr const char* kFailed = "The settings could not be reset.";

class Resets : public Settings {
protected:
    static constexpr int kNavigationRow = 0;
    static constexpr int kMultimediaRow = 1;

    Resets()
    {
        for (const char* name : {"MP3.cfg", "Viewer.cfg", "DMB.cfg"})
            WriteFile(device.System() / name, "mine");
        WriteFile(Preferences(), "mine");
    }

    fs::path Preferences() const { return device.Flash() / "tavon/prefs.ini"; }

    void Reset(int row) const
    {
        device.Tap(Row(row));
        device.Tap(kYes);
    }

    testing::AssertionResult Acknowledge(std::string_view message) const
    {
        auto shown = device.Shows(message, kPopupRect);
        device.Tap(kMessageOk);
        return shown;
    }

    // A music player that takes that long to get round to closing.
    void StartWithBusyPlayer(int milliseconds)
    {
        constexpr unsigned kSleep = 0x7000;
        device.Install("Puppet", device.System() / "MP3.exe");
        device.Boot();
        device.Start("MP3", R"(caption=Player publish=Software\QV\MP3\data)");
        device.Start("Setting");
        Open(kFactory);
        device.Post("Player", kSleep, 0, milliseconds);
    }
};

TEST_F(Resets, TheNavigationGetsItsDefaultsWhenThereAreAny)
{
    Start();
    Open(kFactory);
    Reset(kNavigationRow);
    EXPECT_TRUE(Acknowledge(kFailed));

    WriteFile(device.Flash() / "tavon/defaults.ini", "defaults");
    device.Tap(Row(kNavigationRow));
    EXPECT_TRUE(device.Shows("Reset the navigation settings"));
    device.Key("RETURN");
    EXPECT_EQ(ReadText(Preferences()), "mine");
    Reset(kNavigationRow);
    EXPECT_TRUE(Acknowledge("have been reset."));
    EXPECT_EQ(ReadText(Preferences()), "defaults");
    EXPECT_TRUE(device.Shows("Reset multimedia settings", Row(1)));
}

TEST_F(Resets, ARunningNavigationIsLeftAlone)
{
    WriteFile(device.Flash() / "tavon/defaults.ini", "defaults");
    Start();
    Open(kFactory);
    device.Tap(Row(kNavigationRow));
    device.Start("Puppet", "caption=TrelvaneTavon width=1 height=1");
    device.Tap(kYes);
    EXPECT_TRUE(Acknowledge("The navigation is still running."));
    device.Tap(Row(kNavigationRow));
    EXPECT_TRUE(Acknowledge("The navigation is still running."));
    EXPECT_EQ(ReadText(Preferences()), "mine");
}

TEST_F(Resets, TheMultimediaFilesGoOnceTheMusicPlayerHas)
{
    StartWithBusyPlayer(1500);
    Reset(kMultimediaRow);
    device.Advance(1400);
    EXPECT_TRUE(fs::exists(device.System() / "MP3.cfg"));
    device.Advance(300);
    EXPECT_FALSE(device.Runs("MP3"));
    EXPECT_TRUE(Acknowledge("have been reset."));
    EXPECT_FALSE(fs::exists(device.System() / "MP3.cfg"));
    EXPECT_FALSE(fs::exists(device.System() / "Viewer.cfg"));
    EXPECT_TRUE(fs::exists(device.System() / "DMB.cfg"));
}

TEST_F(Resets, APlayerThatStaysOrAFileThatStaysIsAFailure)
{
    StartWithBusyPlayer(6000);
    Reset(kMultimediaRow);
    device.Advance(5000);
    EXPECT_TRUE(Acknowledge(kFailed));
    EXPECT_TRUE(fs::exists(device.System() / "MP3.cfg"));

    device.Advance(1000);
    fs::create_directory(device.System() / "FLICK.cfg");
    Reset(kMultimediaRow);
    EXPECT_TRUE(Acknowledge(kFailed));
}

}
}
