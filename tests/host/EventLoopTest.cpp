#include "host/kernel/EventLoop.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Delays ring in the order of their moments. One that is dropped never rings, also when an earlier one's action
// drops it as both are due, and an action may drop its own.
TEST(EventLoop, RingsDelaysInTurnAndNeverOneThatWasDropped)
{
    host::EventLoop loop;
    std::vector<std::string> rung;
    host::EventLoop::Subscription first, second, last, dropped;
    last = loop.After(3ms, [&] {
        rung.emplace_back("last");
        last.reset();
        loop.Stop();
    });
    second = loop.After(2ms, [&] { rung.emplace_back("second"); });
    first = loop.After(1ms, [&] {
        rung.emplace_back("first");
        second.reset();
    });
    dropped = loop.After(0ms, [&] { rung.emplace_back("dropped"); });
    dropped.reset();
    loop.Run();
    EXPECT_EQ(rung, (std::vector<std::string>{"first", "last"}));
}

}
