#include "base/UniqueFd.h"
#include "host/console/ControlClient.h"
#include "protocol/Hardware.h"
#include "tests/support/Device.h"

#include <csignal>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {
namespace {

std::string Tool(const std::string& name, const fs::path& state)
{
    return fmt::format("{} --state {} ", (BuildFolder() / "bin" / name).string(), state.string());
}

void ExpectOneLineRefusal(const std::string& command, const std::string& reason)
{
    const auto [status, output] = Shell(command);
    EXPECT_GT(status, 0) << command;
    EXPECT_THAT(output, testing::MatchesRegex("korvel: [^\n]*" + reason + "[^\n]*\n")) << command;
}

TEST(Console, RefusesWhatItCannotDoInOneLine)
{
    Device device;
    device.BootBare();
    const TemporaryFolder other;
    const std::string run = Tool("korvel-host", other.Path());
    ExpectOneLineRefusal(run + "--loud", "--loud");
    ExpectOneLineRefusal(run + "--scale 0", "scale");
    ExpectOneLineRefusal(run + "--headless --sd /no/such/folder", "/no/such/folder");
    ExpectOneLineRefusal(run + "--headless --set battery=full", "not a number");
    ExpectOneLineRefusal(run + "--headless --serial COM1=/dev/null", "serial device");
    ExpectOneLineRefusal(Tool("korvel-host", "/proc/korvel"), "cannot write");
    ExpectOneLineRefusal(Tool("korvel-host", other.Path() / "a:b"), "neither");
    ExpectOneLineRefusal(Tool("korvel-host", device.State()), "in use");
    ExpectOneLineRefusal(Tool("korvel-ctl", other.Path()) + "ps", "no device is running");

    const std::string ctl = Tool("korvel-ctl", device.State());
    for (const auto& [command, reason] :
         std::map<std::string, std::string>{{"dance", "unknown command"},
                                            {"tap 1", "usage: tap X Y"},
                                            {"tap 480 0", "0 to 479"},
                                            {"key F25", "no key"},
                                            {"set volume 3", "reading"},
                                            {"post Nobody 1 0 0", "no window"},
                                            {"start /bin/sh", "cannot start"},
                                            {"flash lend", "start-up lock is on"},
                                            {"screenshot /no/such/a.png", "cannot write"}})
        ExpectOneLineRefusal(ctl + command, reason);
    EXPECT_EQ(fs::status(device.State() / "control").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Only root can be someone else. The socket then lets the other in, so that the device itself must refuse.
TEST(Console, AnswersNoOtherUser)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can become another user";
    Device device;
    device.BootBare();
    for (const fs::path& folder : {device.State().parent_path(), device.State()})
        fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(device.State() / "control", fs::perms::others_all, fs::perm_options::add);
    const pid_t other = fork();
    if (other == 0) {
        constexpr uid_t kNobody = 65534;
        if (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0)
            _exit(3);
        try {
            Control(device.State(), {"ps"});
            _exit(1);
        } catch (const std::exception& error) {
            _exit(std::string_view(error.what()) == "the device admits its owner only" ? 0 : 2);
        }
    }
    int status = -1;
    waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_NO_THROW(device.Ctl({"ps"}));
}

TEST(Console, WithoutADisplayItNamesTheWayOut)
{
    const TemporaryFolder state;
    const auto [status, output] =
        Shell("SDL_VIDEODRIVER=x11 DISPLAY= " + Tool("korvel-host", state.Path()) + "--sd none");
    EXPECT_GT(status, 0);
    EXPECT_THAT(output, HasSubstr("--headless"));
}

TEST(Console, NoWayOfEndingLeavesAnythingBehind)
{
    for (const int signal : {SIGINT, SIGTERM, SIGKILL}) {
        Device device;
        device.Boot();
        const UniqueFd menu(static_cast<int>(syscall(SYS_pidfd_open, device.ProcessIds("Homedeck").at(0), 0)));
        kill(device.HostId(), signal);
        EXPECT_EQ(device.AwaitEnd(), signal == SIGKILL ? SIGKILL : 0);

        pollfd ended{menu.Get(), POLLIN, 0};
        EXPECT_EQ(poll(&ended, 1, 30'000), 1);
        const UniqueFd state(open(device.State().c_str(), O_DIRECTORY));
        flock(state.Get(), LOCK_EX);
        EXPECT_FALSE(fs::exists(device.State() / "control")) << signal;
    }
}

TEST(State, ADamagedRegistryIsSetAsideAndRebuilt)
{
    Device device;
    WriteFile(device.State() / "registry.db", std::string(8192, 'x'));
    device.Boot();
    EXPECT_TRUE(device.Runs("Homedeck"));
    EXPECT_EQ(ReadText(device.State() / "registry.db.damaged"), std::string(8192, 'x'));
}

TEST(State, ANewBuildRefreshesTheSystemsFilesAndKeepsTheOwners)
{
    Device device;
    WriteFile(device.System() / "info.txt", "of the old build");
    WriteFile(device.System() / "MP3.cfg", "the owner's");
    WriteFile(device.State() / "windows/left-over", "");
    fs::remove(device.State() / "flash.installed");
    device.Boot();
    EXPECT_THAT(ReadText(device.System() / "info.txt"), HasSubstr("Korvel"));
    EXPECT_EQ(ReadText(device.System() / "MP3.cfg"), "the owner's");
    EXPECT_FALSE(fs::exists(device.State() / "windows/left-over"));
}

TEST(State, IsTheOwnersAloneWhateverTheMaskOrTheFolderWere)
{
    Device device;
    fs::permissions(device.State(), fs::perms::all);
    fs::permissions(device.System() / "info.txt", fs::perms::all);
    const mode_t mask = umask(0);
    device.Boot();
    umask(mask);
    ASSERT_TRUE(fs::exists(device.State() / "windows/korvel_api.dll"));
    EXPECT_EQ(fs::status(device.State()).permissions(), fs::perms::owner_all);
    for (const auto& entry : fs::recursive_directory_iterator(device.State())) {
        if (!entry.is_symlink()) {
            EXPECT_EQ(entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
                << entry.path();
        }
    }
}

// A real X server, with real mouse and key events. It says on a pipe which display it has become.
class Display {
public:
    Display() : m_server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 960x544x24 -nolisten tcp 2>/dev/null", "re"))
    {
        int number = 0;
        if (std::fscanf(m_server, "%d %d", &m_id, &number) != 2)
            throw std::runtime_error("cannot start Xvfb");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1); // X11 and D-Bus keep their caches
    }

    ~Display()
    {
        kill(m_id, SIGTERM);
        pclose(m_server);
    }

    // The dump's pixels come last.
    static COLORREF At(Point point)
    {
        const std::string dump = Shell("xwd -root -silent").second;
        return ToColour(ReadAt<Pixel>(AsBytes(dump), dump.size() - 4 * (960 * (544 - point.y) - point.x)));
    }

private:
    FILE* m_server;
    int m_id = 0;
};

// The X server and the window run by the machine's clock.
bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition())
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    return true;
}

TEST(Console, TheWindowIsSharpAndIsWorkedByMouseAndKeyboardAtScaleTwo)
{
    const Display display;
    Device device;
    device.BootBare({"--scale", "2"});
    device.Start("Puppet", "x=100 y=50 width=100 height=100 colour=0x00FF00");
    EXPECT_TRUE(Eventually([] { return Display::At({200, 100}) == 0x00FF00; }));
    EXPECT_EQ(Display::At({199, 100}), 0);

    const auto hears = [&](const std::string& actions, const std::string& expected) {
        EXPECT_EQ(Shell("xdotool " + actions).first, 0);
        EXPECT_TRUE(Eventually([&] { return device.Log().find(expected) != std::string::npos; })) << actions;
    };
    hears("mousemove 221 101 click 1", "Puppet: 513 0 10\nPuppet: 514 0 10");
    hears("search --name Korvel windowfocus --sync key F7", "Puppet: 256 118 1");
    hears("key 1", "Puppet: 256 126 1");
    hears("key Next", "Puppet: 1101 1 1");
    hears("key p c", "Puppet: 537 32768 0");
    EXPECT_EQ(device.Get("ac"), "0");

    device.Start("Navigator", "without-registers"); // turns the backlight down
    EXPECT_TRUE(Eventually([] { return Display::At({200, 100}) < 0x00A000; }));
    EXPECT_EQ(device.Look().At({100, 50}), 0x00FF00);
}

// Through SDL's own path to a sound card, which its disk driver takes at a card's pace.
TEST(Console, TheWindowIsHeard)
{
    const Display display;
    const TemporaryFolder folder;
    const fs::path heard = folder / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    Device device;
    device.Registry().SetNumber(u"HKCU\\" + std::u16string(hw::kVolumeKey), hw::kClickValue, hw::kClickOnTap);
    device.BootBare({"--scale", "1"});
    device.Advance(100);
    device.Tap(100, 100);
    EXPECT_TRUE(Eventually([&] {
        device.Advance(10);
        const std::string sound = ReadText(heard);
        return std::ranges::any_of(sound, [](char byte) { return byte != 0; });
    }));
    setenv("SDL_AUDIODRIVER", "none", 1);
}

}
}
