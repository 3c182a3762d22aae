#include "bench/support/Figures.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {
namespace {

using tests::Device;

const Device::Words kRealClock{"--clock", "real"};

// What a test program printed after the word.
double Printed(const Device& device, const std::string& word)
{
    std::string log;
    while ((log = device.Log()).find(word + ' ') == log.npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return std::stod(log.substr(log.rfind(word + ' ') + word.size()));
}

double SocketRoundTripMicroseconds()
{
    constexpr int kRounds = 20'000;
    int ends[2] = {};
    socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends);
    char packet[32] = {};
    const pid_t echo = fork();
    if (echo == 0) {
        close(ends[0]);
        while (read(ends[1], packet, sizeof packet) > 0 && write(ends[1], packet, sizeof packet) > 0) {
        }
        _exit(0);
    }
    const double seconds = SecondsFor([&] {
        for (int round = 0;
             round < kRounds && write(ends[0], packet, sizeof packet) > 0 && read(ends[0], packet, sizeof packet) > 0;)
            ++round;
    });
    close(ends[0]);
    close(ends[1]);
    waitpid(echo, nullptr, 0);
    return seconds * 1e6 / kRounds;
}

FIGURES(Messages)
{
    const double bare = SocketRoundTripMicroseconds();
    Device device;
    device.BootBare();
    device.Start("Rally", "serve");
    device.Start("Rally", "play");
    Report({"SendMessage to another process", Printed(device, "rally"), "us", "socket pair round trip", bare, 4});
}

// From outside, so the figure also holds the trips of the command and of the screenshot.
FIGURES(Touch)
{
    Device device;
    device.Boot(kRealClock);
    device.Start("ListScreen");
    std::vector<double> times;
    std::string before;
    for (int touch = 0; touch < 1000; ++touch) {
        std::string after;
        times.push_back(SecondsFor([&] {
            device.Press(100, 50 + touch % 5 * 37);
            after = device.Ctl({"screenshot", "-"});
        }));
        if (std::exchange(before, after) == after)
            throw std::runtime_error("a touch changed nothing");
        device.Release(100, 50);
    }
    std::ranges::sort(times);
    Report({"touch to changed pixels, 99th percentile", times[times.size() * 99 / 100] * 1000, "ms", "budget", 16});
}

FIGURES(Lists)
{
    Device device;
    device.BootBare();
    device.Start("ListScreen", "measure");
    Report({"full redraw of a list screen", Printed(device, "redraw") / 1000, "ms", "budget", 2});
    Report({"scrolling 10,000 items", Printed(device, "scroll10000"), "us", "100 items", Printed(device, "scroll100"),
            1.5});
}

FIGURES(MainMenu)
{
    Device device;
    const double seconds = SecondsFor([&] { device.Boot(kRealClock); });
    if (!device.Shows("Multimedia"))
        throw std::runtime_error("the menu is not drawn");
    Report({"power-on to the drawn main menu", seconds, "s", "budget", 0.4});

    const auto all = AllProcessIds(device);
    const int frames = std::stoi(device.Get("frames"));
    Report({"at the menu: the host's share of a core", CpuPercentOver(6, {device.HostId()}), "%", "budget", 0.5});
    Report({"at the menu: all processes' share of a core", CpuPercentOver(6, all), "%", "budget", 1});
    Report({"at the menu: all processes' memory", MemoryMegabytes(all), "MB", "budget", 32});
    Report({"at the menu: frames composed in 12 s", std::stod(device.Get("frames")) - frames, "", "any at all", 1, 0});
}

}
}
