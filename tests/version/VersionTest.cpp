#include "tests/support/Device.h"

namespace tests {
namespace {

constexpr auto kPlatform = u"HKLM\\Platform\\OS";

Rect ListRow(int index)
{
    return Box(220, 59 + 20 * index, 170, 20);
}

TEST(Version, ShowsThePlatformAndTheMainProgramsInOrder)
{
    Device device;
    device.BootBare();
    for (const char* name : {"MP3.exe", "Flick.exe", "DMB.exe", "Viewer.exe", "Playfold.exe"})
        fs::remove(device.System() / name);
    for (const char* name : {"VIEWER.EXE", "dmb.exe", "MP3.exe.old"})
        fs::copy_file(device.System() / "Version.exe", device.System() / name);
    fs::create_directory(device.System() / "Flick.exe");
    WriteFile(device.System() / "Playfold.exe", "no version here");
    device.Start("Version");

    for (const char* text : {"Version Information - Korvel", "NBOOT", "v1.02", "2026-11-09", "v1.05", "2026-11-23"})
        EXPECT_TRUE(device.Shows(text));
    EXPECT_TRUE(device.Shows("dmb.exe : ", ListRow(0)));
    EXPECT_TRUE(device.Shows("Homedeck.exe : ", ListRow(1)));
    EXPECT_TRUE(device.Shows("VIEWER.EXE : ", ListRow(2)));
    EXPECT_FALSE(device.Shows("exe", ListRow(3)));
    EXPECT_GT(device.Look().Count(kRestFill, ListRow(2)), 1000);

    device.Key("UP", 2);
    EXPECT_GT(device.Look().Count(kFocusFill, ListRow(1)), 1000);
    device.Tap(ListRow(0));
    EXPECT_GT(device.Look().Count(kFocusFill, ListRow(0)), 1000);
    device.Tap(300, 225);
    EXPECT_FALSE(device.Runs("Version"));
}

TEST(Version, CutsOverLongValuesToTheirFields)
{
    Device device;
    device.BootBare();
    device.Start("Version");
    const Screen usual = device.Look();
    device.Key("F1");

    for (const auto* name : {u"ModelName", u"Version", u"Date"})
        device.Registry().Set(kPlatform, name, {host::Registry::kText, ToWideBytes(CString(5000, u'W'))});
    device.Start("Version");
    EXPECT_THAT(device.Windows(), HasSubstr("Version Information - " + std::string(29, 'W')));
    EXPECT_THAT(device.Windows(), Not(HasSubstr(std::string(30, 'W'))));
    EXPECT_TRUE(device.Look().SameAs(usual, {212, 54, 480, 272}));
    device.Key("RETURN");
    EXPECT_FALSE(device.Runs("Version"));
}

}
}
