#include "tests/device/Settings.h"
#include "tests/support/Device.h"

#include <csignal>
#include <random>

namespace tests {
namespace {

using testing::AnyOf;

// On the real clock, so that the cut falls wherever the writers happen to be, the host's own among them.
TEST(PowerCuts, LeaveEveryStoredThingOldOrNewAndTheDeviceBoots)
{
    Device device;
    std::mt19937 random(Setting("KORVEL_SEED", 0));
    const fs::path record = device.State() / "microcontroller";
    const Bytes kOdd{1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 0};
    const Bytes kEven{2, 2, 2, 2, 4, 4, 4, 4, 3, 3, 0};

    for (int cut = 0; cut < Setting("KORVEL_POWER_CUTS", 10) && !HasFailure(); ++cut) {
        device.Boot({"--clock", "real", "--set", "patience=60000"});
        ASSERT_TRUE(device.Runs("Homedeck"));
        if (cut > 0) {
            EXPECT_THAT(device.Get("backlight"), AnyOf("4", "9"));
        }
        device.Start("Scribe");
        for (const Bytes& next : {kEven, kOdd})
            while (ReadBytes(record) != next) {
            }
        for (unsigned looks = random() % 1000; looks > 0; --looks)
            ASSERT_THAT(ReadBytes(record), AnyOf(kOdd, kEven));
        kill(device.HostId(), SIGKILL);
        device.AwaitEnd();

        const std::string settings = ReadText(device.System() / "Scribe.cfg");
        EXPECT_TRUE(settings == std::string(100'000, 'a') || settings == std::string(100'000, 'b'));
        EXPECT_THAT(ReadText(device.System() / "language.ini"), testing::ContainsRegex("=(1031|2057)\r\n$"));
        EXPECT_THAT(ReadBytes(record), AnyOf(kOdd, kEven));
    }
    EXPECT_FALSE(fs::exists(device.State() / "registry.db.damaged"));
}

}
}
