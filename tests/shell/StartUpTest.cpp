#include "tests/support/Device.h"

namespace tests {
namespace {

constexpr auto kUpgradeNotice = ">> INSERT THE UPGRADE SD CARD <<";
constexpr auto kNoSystem = "System Folder does not exist";

class StartUp : public testing::Test {
protected:
    void PutInstallerOnCard() { device.Install("Witness", device.Card() / "InstallTavon.exe"); }

    Device device;
};

TEST_F(StartUp, EndsAtTheMenuWithTheWatcherRunningAndTheLibraryInPlace)
{
    device.Registry().SetNumber(u"HKCU\\Software\\QV\\Homedeck\\data", u"mtp", 2);
    device.Boot();
    EXPECT_THAT(device.Ctl({"ps"}), testing::MatchesRegex("[0-9]+ Storewatch.exe\n[0-9]+ Homedeck.exe\n"));
    EXPECT_TRUE(fs::exists(device.State() / "windows/korvel_api.dll"));
    EXPECT_TRUE(fs::exists(device.State() / "windows/Homedeck.txt"));
    EXPECT_EQ(device.Get("usb-function"), "Mass_Storage_Class");
    EXPECT_EQ(device.Registry().GetNumber(u"HKCU\\Software\\QV\\Homedeck\\data\\nls", u"DefaultLCID"), 2057);
}

TEST_F(StartUp, EntersFactoryModeByTheLineOrTheMarker)
{
    device.Install("Resident", device.System() / "Factory.exe");
    const struct {
        const char* marker;
        const char* line;
        const char* unmappable;
        bool factory;
    } kCases[] = {{"", "1", "0", true},
                  {"FACTORY line 3", "0", "0", true},
                  {"factory", "0", "0", false},
                  {"FACTOR", "0", "0", false},
                  {"", "1", "0xAB090000", false}};
    device.Boot();
    for (const auto& [marker, line, unmappable, factory] : kCases) {
        WriteFile(device.System() / "factory.txt", marker);
        device.Set("factory-line", line);
        device.Set("unmappable-block", unmappable);
        device.Ctl({"reboot"});
        device.Advance(1000);
        EXPECT_EQ(device.Runs("Factory"), factory) << marker << line;
        EXPECT_EQ(device.Runs("Homedeck"), !factory) << marker << line;
    }
}

TEST_F(StartUp, LooksForAnInstallerOnACardForAWhile)
{
    device.Boot({"--sd", device.Card()});
    device.Advance(3199);
    EXPECT_FALSE(device.Runs("Homedeck"));
    device.Advance(1);
    EXPECT_TRUE(device.Runs("Homedeck"));
}

TEST_F(StartUp, RunsAnUpgradeCardOnlyOnExternalPower)
{
    PutInstallerOnCard();
    device.Boot({"--sd", device.Card(), "--trust-cards", "--set", "ac=0"});
    device.Advance(5000);
    device.Key("RETURN");
    EXPECT_TRUE(device.Shows(kUpgradeNotice));
    EXPECT_FALSE(device.Shows(kNoSystem));
    device.Set("ac", 1);
    device.Advance(1000);
    EXPECT_THAT(device.Log(), HasSubstr("witness: [SYSTEM]"));
    EXPECT_TRUE(device.Runs("Homedeck"));
}

TEST_F(StartUp, DoesNotRunAFileThatIsOnlyNamedLikeTheInstaller)
{
    WriteFile(device.Card() / "installtavon.exe", "#!/bin/sh\ntouch " + (device.Card() / "ran").string() + "\n");
    fs::permissions(device.Card() / "installtavon.exe", fs::perms::owner_all);
    device.Boot({"--sd", device.Card()});
    device.Advance(1000);
    EXPECT_THAT(device.Log(), HasSubstr(R"(MainProgram: [0][\SDMMC Disk\installtavon.exe])"));
    EXPECT_FALSE(fs::exists(device.Card() / "ran"));
    EXPECT_TRUE(device.Runs("Homedeck"));
}

TEST_F(StartUp, DeletesALockThatCannotStartAndWaitsForAnUpgrade)
{
    WriteFile(device.System() / "Startguard.exe", "damaged");
    device.Boot();
    device.Advance(60'000);
    EXPECT_TRUE(device.Shows(kNoSystem));
    EXPECT_FALSE(fs::exists(device.System() / "Startguard.exe"));

    PutInstallerOnCard();
    device.InsertCard();
    device.Advance(2000);
    EXPECT_TRUE(device.Runs("Homedeck"));
}

TEST_F(StartUp, AsksForAnUpgradeWithoutASystemFolder)
{
    fs::remove_all(device.System());
    device.Boot();
    EXPECT_TRUE(device.Shows(kUpgradeNotice));
    EXPECT_TRUE(device.Shows("Don't Remove Power Cable"));
    EXPECT_TRUE(device.Shows(kNoSystem));
}

TEST_F(StartUp, StartsTheNavigationWhenThereIsNoMenu)
{
    fs::remove(device.System() / "Homedeck.exe");
    device.Install("Resident", device.Flash() / "Tavon/tavon.exe");
    device.Boot();
    EXPECT_THAT(device.Log(), HasSubstr("resident: [SYSTEM]"));

    WriteFile(device.Flash() / "Tavon/damaged", "");
    fs::rename(device.Flash() / "Tavon/damaged", device.Flash() / "Tavon/tavon.exe");
    device.Ctl({"reboot"});
    EXPECT_TRUE(device.Shows(kUpgradeNotice));
    device.Advance(1000);
    EXPECT_FALSE(device.Runs("Sysstart"));
}

TEST_F(StartUp, RestartsWithANoticeWhenTheFlashComesBack)
{
    device.Boot();
    device.Ctl({"flash", "lend"});
    device.Advance(2000);
    device.Ctl({"flash", "return"});
    EXPECT_FALSE(device.Runs("Replug"));
    device.Advance(2000);
    EXPECT_TRUE(device.Shows("The USB connection has ended.", {82, 53, 413, 163}));
    EXPECT_TRUE(device.Shows("The device will now restart."));
    device.NewLog();
    device.Advance(3000);
    EXPECT_THAT(device.NewLog(), HasSubstr("booting"));
    EXPECT_EQ(device.Foreground(), "Homedeck");
}

}
}
