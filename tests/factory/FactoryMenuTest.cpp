#include "appkit/PinRecord.h"
#include "factory/Factory/MicomTest.h"
#include "tests/factory/Tool.h"
#include "tests/support/Disk.h"

namespace tests {
namespace {

constexpr Rect kGps = Units(96, 74, 79, 22);
constexpr Rect kShell = Units(185, 74, 79, 22);
constexpr Rect kSdUpgrade = Units(185, 100, 79, 23);
constexpr Rect kMicom = Units(96, 126, 79, 22);
constexpr Rect kExit = Units(185, 126, 79, 23);

class FactoryMenu : public testing::Test {
protected:
    void BootOnTheLine(Device::Words options = {})
    {
        options.insert(options.end(), {"--set", "factory-line=1"});
        device.Boot(options);
        ASSERT_TRUE(ReachesTheMenu());
    }

    bool ReachesTheMenu() const
    {
        device.Advance(5000);
        return device.Windows().find("QV_FACTORY") != std::string::npos;
    }

    bool HasFocus(const Rect& button) const { return device.Look().Count(kFocusFill, button) > 1000; }

    Device device;
};

struct ShippedProgram {
    std::string name; // as the executable is spelt
    Rect button;
    std::string text;     // on its first screen, unless that is all pictures
    int milliseconds = 0; // until that shows
};

const ShippedProgram kShippedPrograms[] = {
    {"Version", Units(224, 0, 39, 20), "Version Information - Korvel"},
    {"Touchcheck", Units(96, 23, 79, 22), "ISSP"},
    {"LCD", Units(7, 74, 79, 22), "Close"},
    {"Satcheck", kGps, "Searching Satellites", 5000},
    {"Jigcheck", Units(7, 100, 79, 23), "LINEOUT TEST"},
    {"Sound", Units(96, 100, 79, 23), "Sample wave file 4"},
    {"Beamcheck", Units(7, 126, 79, 23), ""},
    {"Tunerflash", Units(185, 22, 79, 23), "DMB 펌웨어 업데이트", 5000},
    {"DMB", Units(185, 48, 38, 23), "", 3200},
    {"MP3", Units(7, 48, 79, 22), "All Tracks", 500},
    {"Viewer", Units(96, 48, 79, 22), "NO images", 1000},
    {"Flick", Units(226, 48, 38, 23), "Demo.wmv"},
};

class FromTheMenu : public FactoryMenu, public testing::WithParamInterface<ShippedProgram> {};

TEST_P(FromTheMenu, StartsAndShowsItsScreen)
{
    const ShippedProgram& program = GetParam();
    BootOnTheLine();
    const Screen menu = device.Look();
    device.Tap(program.button);
    device.Advance(program.milliseconds);
    EXPECT_THAT(device.Foreground(), testing::StrCaseEq(program.name));
    EXPECT_FALSE(device.Look().SameAs(menu, {140, 40, 340, 70}));
    EXPECT_TRUE(program.text.empty() || device.Shows(program.text));
}

void PrintTo(const ShippedProgram& program, std::ostream* out)
{
    *out << program.name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, FromTheMenu, testing::ValuesIn(kShippedPrograms));

TEST_F(FactoryMenu, PreparesTheDeviceAndWorksByKeys)
{
    device.Registry().SetNumber(u"HKCU\\Software\\QV\\Homedeck\\data", u"vip format", 1);
    BootOnTheLine();
    EXPECT_EQ(device.Get("video-format"), "2");
    EXPECT_EQ(device.Get("usb-function"), "Serial_Class");
    EXPECT_EQ(device.Get("wave-volume"), "0xffff");

    device.Key("ESCAPE");
    device.Key("RIGHT");
    device.Key("DOWN", 2);
    EXPECT_TRUE(HasFocus(kGps));
    device.Key("RETURN");
    EXPECT_EQ(device.Foreground(), "Satcheck");
}

TEST_F(FactoryMenu, AButtonActsOnlyWhenReleasedInside)
{
    BootOnTheLine();
    device.Press(200, 130);
    EXPECT_GT(device.Look().Count(kPressFill, kGps), 1000);
    device.Release(200, 180);
    EXPECT_EQ(device.Look().Count(kPressFill), 0);
    EXPECT_FALSE(device.Runs("Satcheck") || device.Runs("Sound"));
}

TEST_F(FactoryMenu, StartsTheOutsidePrograms)
{
    BootOnTheLine({"--trust-cards"});
    device.Tap(kSdUpgrade);
    device.Advance(600);
    EXPECT_FALSE(device.Shows("Loading..."));

    device.Install("Witness", device.Card() / "Installtavon.exe");
    device.Install("Witness", device.Card() / "_Orvanta_/Navi.exe");
    device.Install("Witness", device.System() / "GPS.exe");
    device.InsertCard();
    device.Registry().Set(u"HKLM\\Platform\\OS", u"Type", {host::Registry::kText, ToWideBytes(u"SATCHECK")});
    device.Tap(Units(7, 23, 79, 22));
    device.Tap(kGps);
    device.Tap(kSdUpgrade);
    device.Advance(600);
    for (const char* started : {"Navi.exe started", "GPS.exe started", "Installtavon.exe started"})
        EXPECT_THAT(device.Log(), HasSubstr(started));
    EXPECT_TRUE(device.Shows("Loading..."));

    device.Tap(kShell);
    EXPECT_TRUE(device.Shows("Loading...")) << "the message box is modal";
    device.Key("RETURN");
    device.Tap(kShell);
    EXPECT_THAT(device.Windows(), Not(HasSubstr("QV_FACTORY")));
}

TEST_F(FactoryMenu, ComesBackAtEveryBootUntilTheAnswerIsNo)
{
    WriteFile(device.System() / "factory.txt", "FACTORY");
    device.Boot();
    ASSERT_TRUE(ReachesTheMenu());
    device.Tap(kExit);
    EXPECT_TRUE(device.Shows("Do you want to execute"));
    device.Key("RETURN");
    device.Ctl({"reboot"});
    ASSERT_TRUE(ReachesTheMenu());

    // The second time, a parked marker is in the way.
    for (const char* marker : {"FACTORY", "FACTORY again"}) {
        WriteFile(device.System() / "factory.txt", marker);
        device.Tap(kExit);
        device.Tap(288, 184);
        device.Advance(200);
        EXPECT_FALSE(fs::exists(device.System() / "factory.txt"));
        EXPECT_EQ(ReadText(device.System() / "factory2.txt"), "FACTORY");
        EXPECT_TRUE(device.Shows("GPS", kGps));
    }
    device.Ctl({"reboot"});
    EXPECT_FALSE(ReachesTheMenu());
    EXPECT_EQ(device.Foreground(), "Homedeck");
}

// The menu cannot be copied into \Windows, so it runs from the flash, and says why it comes without its marker.
TEST_F(FactoryMenu, RunsFromTheFlashAndSaysSoWhenWindowsHasNoRoom)
{
    const fs::path windows = device.State() / "windows";
    fs::create_directories(windows);
    Disk disk(windows);
    device.BootBare({"--set", "factory-line=1"});
    disk.Refuse(disk::Fault::kFull);
    device.Start("\\Windows\\Sysstart.exe");
    EXPECT_TRUE(ReachesTheMenu());
    device.Advance(1000);
    EXPECT_TRUE(device.Shows("No room in \\Windows!"));
    EXPECT_FALSE(fs::exists(windows / "factory.exe"));
    device.PowerOff();
}

TEST_F(FactoryMenu, TheMicomTestWantsABlankRecordAndNeverPrintsItsCodes)
{
    BootOnTheLine();
    const auto says = [&](const PinRecord& record, int readFailures, const char* verdict) {
        WriteFile(device.State() / "microcontroller", record.Encode());
        device.Set("mcu-read-failures", readFailures);
        device.Tap(kMicom);
        const auto shown = device.Shows(verdict);
        device.Key("RETURN");
        return shown;
    };
    EXPECT_TRUE(says(PinRecord::Blank(), 1, "Micom read success!"));
    EXPECT_TRUE(says(PinRecord::Blank(), 2, "Micom read Fail!"));
    WriteFile(device.Flash() / "tavon/info.txt", "EU_12 a_b_c");
    EXPECT_TRUE(says(PinRecord::Blank(), 0, "Micom Read success!"));

    device.NewLog();
    EXPECT_TRUE(says({u"9797", u"7979"}, 0, "Micom Init Error!"));
    const std::string log = device.NewLog();
    EXPECT_THAT(log, HasSubstr("Micom ret : 2"));
    EXPECT_THAT(log, HasSubstr("byGetPinNumber[8] : 3"));
    EXPECT_THAT(log, Not(testing::ContainsRegex("byGetPinNumber.[0-7]]|979|: [79]")));
}

TEST(MicomVerdict, ItsCapitalsCountThePartsOfTheFirstWord)
{
    const std::pair<std::string, CStringView> kCases[] = {
        {"", u"Micom read success!"},
        {" \r\n a_b\tc_d", u"Micom Read success!"},
        {"a_b_c", u"Micom Read Success!"},
        {"a_b_c_d", u""},
        {"a_" + std::string(125, 'x') + "___", u"Micom Read success!"},
    };
    for (const auto& [info, verdict] : kCases)
        EXPECT_TRUE(factory::MicomVerdict(factory::MicomResult::Blank, AsBytes(info)) == verdict) << info;
}

}
}
