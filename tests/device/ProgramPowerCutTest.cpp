#include "appkit/ScreenParts.h"
#include "platform/controls/Template.h"
#include "tests/device/Settings.h"
#include "tests/support/Device.h"
#include "tests/support/Disk.h"

#include <csignal>
#include <fmt/format.h>
#include <functional>
#include <random>
#include <thread>

// The power fails while a program stores a change of the owner's, at each sync that the storing makes, and also
// after the program has said that the change is stored. Every other cut loses the disk's write cache; the rest
// only kill the processes. After each, the change is either not made or made, and the device boots from it; once
// acknowledged, it is made.
namespace tests {
namespace {

// kBetween: a part of the change, from which the device starts as well (the language chosen, but not yet its
// record; some of the players' files deleted). kBroken: anything else.
enum class Stored { kOld, kBetween, kNew, kBroken };

struct Change {
    std::string name;
    std::function<void(Device&)> restore;  // puts the old state back, while the device is off
    std::function<void(Device&)> approach; // after the boot, up to the step that stores
    std::function<bool(Device&)> store;    // whether the device then says that the change is stored
    std::function<Stored(Device&)> judge;  // while the device is off
    std::function<bool(Device&, Stored)> boots = [](Device& device, Stored) { return device.Runs("Homedeck"); };
};

constexpr Rect kYes = Box(76, 209, 94, 37);
constexpr Rect kFactoryTile = Box(109, 133, 94, 75);
constexpr Rect kDisplayTile = Box(347, 33, 94, 75);
constexpr Rect kChangePinRow = Box(13, 79, 455, 37);
constexpr Rect kFactoryExit = MapDialogRect(Box(185, 126, 79, 23));
constexpr int kKeyPause = 2000;
constexpr auto kSharedKey = u"HKCU\\Software\\QV\\Homedeck\\data";

constexpr Rect Row(int row)
{
    return Box(13, 35 + 37 * row, 455, 37);
}

constexpr Rect Digit(char digit)
{
    const int place = (digit - '0' + 9) % 10;
    return Box(9 + 93 * (place % 5), 103 + 55 * (place / 5), 90, 52);
}

host::Registry RegistryOf(const Device& device)
{
    return host::Registry(device.State() / "registry.db");
}

std::optional<std::uint32_t> Number(const Device& device, std::u16string_view key, std::u16string_view name)
{
    return RegistryOf(device).GetNumber(key, name);
}

void OpenSettings(Device& device, const Rect& tile)
{
    device.Tap(371, 186);
    device.Advance(kKeyPause);
    device.Tap(tile);
}

void EnterCode(Device& device, std::string_view code)
{
    for (const char digit : code)
        device.Tap(Digit(digit));
    device.Tap(kOkButtonRect);
    device.Advance(600);
}

const std::string kEnglishIni = "[LANGUAGE]\r\nlanguage=2057\r\n";
const std::string kGermanIni = "[LANGUAGE]\r\nlanguage=1031\r\n";
const Bytes kOldRecord{1, 2, 3, 0, 9, 8, 7, 6, 3, 3, 0};
const Bytes kNewRecord{5, 0, 0, 5, 9, 8, 7, 6, 3, 3, 0};
const char* const kPlayerFiles[] = {"MP3.cfg", "Viewer.cfg", "FLICK.cfg"};

const Change kChanges[] = {
    {
        "Language",
        [](Device& device) {
            WriteFile(device.System() / "language.ini", kEnglishIni);
            RegistryOf(device).SetNumber(u"HKLM\\nls", u"DefaultLCID", 2057);
        },
        [](Device& device) {
            device.Start("Localepick", "/set");
            device.Tap(Row(2));
            device.Tap(kOkButtonRect);
        },
        [](Device& device) {
            device.Tap(kYes);
            device.Advance(7000);
            return device.Shows("Einstellungen");
        },
        [](Device& device) {
            const auto locale = Number(device, u"HKLM\\nls", u"DefaultLCID");
            const std::string ini = ReadText(device.System() / "language.ini");
            if (locale == 2057u && ini == kEnglishIni)
                return Stored::kOld;
            if (locale == 1031u)
                return ini == kGermanIni ? Stored::kNew : ini == kEnglishIni ? Stored::kBetween : Stored::kBroken;
            return Stored::kBroken;
        },
        [](Device& device, Stored stored) {
            return device.Shows(stored == Stored::kOld ? "Settings" : "Einstellungen");
        },
    },
    {
        "MultimediaReset",
        [](Device& device) {
            for (const char* name : kPlayerFiles)
                WriteFile(device.System() / name, "mine");
        },
        [](Device& device) {
            OpenSettings(device, kFactoryTile);
            device.Tap(Row(1));
        },
        [](Device& device) {
            device.Tap(kYes);
            return device.Shows("have been reset.", kPopupRect);
        },
        [](Device& device) {
            int left = 0;
            for (const char* name : kPlayerFiles)
                if (fs::exists(device.System() / name) && ReadText(device.System() / name) != "mine")
                    return Stored::kBroken;
                else
                    left += fs::exists(device.System() / name);
            return left == 3 ? Stored::kOld : left == 0 ? Stored::kNew : Stored::kBetween;
        },
    },
    {
        "FactoryExit",
        [](Device& device) {
            WriteFile(device.System() / "factory.txt", "FACTORY");
            fs::remove(device.System() / "factory2.txt");
        },
        [](Device& device) {
            device.Advance(5000);
            device.Tap(kFactoryExit);
        },
        [](Device& device) {
            device.Tap(288, 184); // No
            device.Advance(200);
            return !device.Shows("Do you want to execute");
        },
        [](Device& device) {
            const bool marker = fs::exists(device.System() / "factory.txt");
            const bool parked = ReadText(device.System() / "factory2.txt") == "FACTORY";
            return marker && !parked ? Stored::kOld : !marker && parked ? Stored::kNew : Stored::kBroken;
        },
        [](Device& device, Stored stored) {
            device.Advance(5000);
            return stored == Stored::kOld ? device.Runs("Factory") : device.Runs("Homedeck");
        },
    },
    {
        "PinChange",
        [](Device& device) { WriteFile(device.State() / "microcontroller", kOldRecord); },
        [](Device& device) {
            device.Start("Pin");
            device.Tap(kChangePinRow);
        },
        [](Device& device) {
            for (const char* code : {"1230", "5005", "5005"})
                EnterCode(device, code);
            return device.Shows("The PIN has been changed.", kPopupRect);
        },
        [](Device& device) {
            const Bytes record = ReadBytes(device.State() / "microcontroller");
            return record == kOldRecord ? Stored::kOld : record == kNewRecord ? Stored::kNew : Stored::kBroken;
        },
    },
    {
        "DisplayPage",
        [](Device& device) { RegistryOf(device).SetNumber(kSharedKey, u"day br", 8); },
        [](Device& device) {
            OpenSettings(device, kDisplayTile);
            device.Tap(Row(0));
            device.Slide("right", 3);
            device.Key("RETURN");
            device.Tap(kOkButtonRect);
        },
        [](Device& device) {
            device.Tap(kOkButtonRect);
            device.Advance(100);
            return device.Shows("1 / 2", Box(227, 1, 82, 20));
        },
        [](Device& device) {
            const auto level = Number(device, kSharedKey, u"day br");
            return level == 8u ? Stored::kOld : level == 5u ? Stored::kNew : Stored::kBroken;
        },
    },
    {
        "PlayerConfig",
        [](Device& device) { fs::remove(device.System() / "MP3.cfg"); },
        [](Device& device) {
            device.Start("MP3");
            device.Advance(2000);
            device.Key("F9");
        },
        [](Device& device) {
            device.Key("F1");
            device.Advance(1000);
            return !device.Runs("MP3");
        },
        [](Device& device) {
            const fs::path file = device.System() / "MP3.cfg";
            const Bytes config = ReadBytes(file);
            if (!fs::exists(file))
                return Stored::kOld;
            return config.size() == 16 && ReadAt<std::int32_t>(config) == 7 ? Stored::kNew : Stored::kBroken;
        },
    },
};

void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

class ProgramPowerCuts : public testing::TestWithParam<Change> {};

// Runs the storing steps while the disk may fail; whether the device said that the change is stored.
bool StoreUntilTheCut(Device& device, Disk& disk, const Change& change)
{
    std::jthread cutter([&] {
        disk.AwaitFailure();
        kill(device.HostId(), SIGKILL);
    });
    bool acknowledged = false;
    try {
        acknowledged = change.store(device);
    } catch (const std::runtime_error&) { // the power failed on the way
    }
    disk.Fail();
    cutter.join();
    device.AwaitEnd();
    return acknowledged;
}

TEST_P(ProgramPowerCuts, LeaveTheOldOrTheNewAndKeepWhatWasAcknowledged)
{
    const Change& change = GetParam();
    Device device;
    Disk disk(device.State());
    std::mt19937 random(Setting("KORVEL_SEED", 0));
    int syncs = 0; // that storing takes, as the first round counts them
    const int rounds = 1 + std::max(2, Setting("KORVEL_POWER_CUTS", 10) / 5);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        change.restore(device);
        disk.Reload(false);
        device.Boot();
        change.approach(device);
        const int before = disk.Syncs();
        const int failAt = round == 0 ? 0 : 1 + static_cast<int>(random() % (syncs + 1));
        if (failAt > 0)
            disk.FailAtSync(failAt);
        const bool acknowledged = StoreUntilTheCut(device, disk, change);
        if (round == 0) {
            ASSERT_TRUE(acknowledged) << "the change is never said to be stored";
            syncs = disk.Syncs() - before;
        }
        const bool loseCache = round % 2 == 0;
        disk.Reload(loseCache);
        SCOPED_TRACE(fmt::format("the power failed at sync {} of {}, {}", failAt, syncs,
                                 loseCache ? "and the write cache was lost" : "but the write cache was kept"));

        const Stored stored = change.judge(device);
        EXPECT_NE(stored, Stored::kBroken);
        if (acknowledged) {
            EXPECT_EQ(stored, Stored::kNew) << "an acknowledged change is lost";
        }
        device.Boot();
        EXPECT_TRUE(change.boots(device, stored));
        device.PowerOff();
    }
    EXPECT_FALSE(fs::exists(device.State() / "registry.db.damaged"));
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramPowerCuts, testing::ValuesIn(kChanges),
                         [](const auto& info) { return info.param.name; });

}
}
