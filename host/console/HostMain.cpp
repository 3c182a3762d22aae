#include "host/console/ControlClient.h"
#include "host/console/ControlServer.h"
#include "host/console/Keyboard.h"
#include "host/console/Panel.h"
#include "host/console/Speaker.h"

#include <csignal>
#include <future>
#include <sys/stat.h>

namespace host {
namespace {

fs::path ImageFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "image";
}

void SayHowToStop(const Options& options)
{
    fmt::print("korvel: to turn the device off, {}press Ctrl+C here, or run {} poweroff\n",
               options.headless ? "" : "close its window, ", KorvelCommand("ctl", options.state));
}

// The programs are children of the thread that runs this, and die with it. A signal to end is the power button,
// which the loop serves in its turn.
void RunDevice(Device& device)
{
    std::vector<EventLoop::Subscription> interruptions;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        interruptions.push_back(device.loop.OnSignal(signal, [&] { device.PowerOff(); }));
    device.kernel.Boot();
    fmt::print("korvel: the device is on; its state is in {}\n", device.kernel.state.Path().string());
    std::fflush(stdout);
    device.loop.Run();
    device.kernel.processes.KillAll();
}

void RunInWindow(Device& device, const Options& options)
{
    Panel panel(device, options.scale);
    const Speaker speaker(device.board.mixer);
    SayHowToStop(options);
    fmt::print("{}", KeyboardMap());
    auto running = std::async(std::launch::async, [&] {
        const std::shared_ptr<void> closesPanel(nullptr, [&panel](void*) { panel.Close(); });
        RunDevice(device);
    });
    panel.Run();
    device.loop.Post([&device] { device.PowerOff(); });
    running.get();
}

void Run(const Options& options)
{
    // The default folder's parents are the owner's own to make; those of one that was asked for are not.
    const bool isDefault = options.state == DefaultStateFolder();
    const StateFolder state(options.state, ImageFolder(), isDefault ? Missing::CreateWithParents : Missing::Create);
    const SocketSweeper sweeper(state);
    Device device(options, state);
    const ControlServer control(device);
    if (options.headless) {
        SayHowToStop(options);
        RunDevice(device);
    } else {
        RunInWindow(device, options);
    }
}

}
}

int main(int argc, char** argv)
try {
    // Whatever the host or a program makes is its owner's alone: the state folder holds the PIN record.
    umask(S_IRWXG | S_IRWXO);
    if (const auto options = host::Options::Parse(argc, argv))
        host::Run(*options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "korvel: {}\n", error.what());
    return 1;
}
