#include "tests/device/Changes.h"
#include "tests/device/Settings.h"
#include "tests/support/Device.h"
#include "tests/support/Disk.h"

#include <algorithm>
#include <csignal>
#include <fmt/format.h>
#include <random>
#include <thread>

// The power fails while a program stores a change of the owner's, at each sync that the storing makes, and also
// after the program has said that the change is stored. Every other cut loses the disk's write cache; the rest
// only kill the processes. After each, the change is either not made or made, and the device boots from it; once
// acknowledged, it is made.
namespace tests {
namespace {

class ProgramPowerCuts : public testing::TestWithParam<Change> {};

std::vector<Change> PowerCutChanges()
{
    std::vector<Change> changes;
    std::ranges::copy_if(Changes(), std::back_inserter(changes), &Change::inPowerCuts);
    return changes;
}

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

INSTANTIATE_TEST_SUITE_P(Programs, ProgramPowerCuts, testing::ValuesIn(PowerCutChanges()),
                         [](const auto& info) { return info.param.name; });

}
}
