#include "host/kernel/Scheduler.h"
#include "host/kernel/WallClock.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <thread>

namespace tests {
namespace {

using std::chrono::microseconds;

// Programs read the tick count on the real clock while the device is suspended and resumed over and over. A
// reading taken as the clock stops must not lie past the count that it stops at.
TEST(TickPage, NeverStepsBackAcrossASuspension)
{
    const TemporaryFolder folder;
    host::EventLoop loop;
    host::Clock clock{loop, host::Clock::Kind::Real};
    host::Log log;
    host::Scheduler scheduler{loop, clock, log};
    host::Registry registry{folder / "registry.db"};
    host::WallClock wallClock{scheduler, clock, registry};
    const wire::ClockPage& page = wallClock.TickPage();

    std::atomic<bool> done = false;
    std::atomic<std::size_t> readings = 0;
    const auto read = [&](std::atomic<int>& backwards) {
        for (microseconds latest{}; !done; ++readings) {
            const microseconds now = page.Read();
            backwards += now < latest;
            latest = std::max(latest, now);
        }
    };
    std::array<std::atomic<int>, 2> backwards{};
    std::vector<std::jthread> readers;
    for (std::atomic<int>& count : backwards)
        readers.emplace_back(read, std::ref(count));

    int wrongWhileStopped = 0;
    for (int stops = 0; stops < 20'000; ++stops) {
        // Each stop comes while they read.
        for (const std::size_t before = readings; readings < before + 20;) {
        }
        clock.SetRunning(false);
        wrongWhileStopped += page.Read() != clock.Now();
        clock.SetRunning(true);
    }
    done = true;
    readers.clear();
    EXPECT_EQ(backwards[0] + backwards[1], 0);
    EXPECT_EQ(wrongWhileStopped, 0);
}

}
}
