#include "appkit/Jpeg.h"
#include "base/UniqueFd.h"
#include "host/console/ControlClient.h"
#include "protocol/Hardware.h"
#include "tests/support/Device.h"

#include <csignal>
#include <fcntl.h>
#include <fmt/core.h>
#include <png.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {
namespace {

constexpr uid_t kNobody = 65534;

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
    ExpectOneLineRefusal(run + "--scale 0", "scale");
    ExpectOneLineRefusal(run + "--headless --sd /no/such/folder", "/no/such/folder");
    ExpectOneLineRefusal(run + "--headless --serial COM1=/dev/null", "serial device");
    ExpectOneLineRefusal(Tool("korvel-host", "/proc/korvel"), "/proc/korvel");
    ExpectOneLineRefusal(Tool("korvel-host", other.Path() / "a:b"), "neither");
    ExpectOneLineRefusal(Tool("korvel-host", device.State()), "in use");

    const std::string ctl = Tool("korvel-ctl", device.State());
    for (const auto& [command, reason] :
         std::map<std::string, std::string>{{"set volume 3", "reading"},
                                            {"get nosuch", "those that can be read are [^;]*, volume"},
                                            {"post Nobody 1 0 0", "no window"},
                                            {"start /bin/sh", "cannot start"},
                                            {"flash lend", "start-up lock is on"},
                                            {"screenshot /no/such/a.png", "cannot write"},
                                            {"screenshot /no/such/a.jpg", "cannot write"}})
        ExpectOneLineRefusal(ctl + command, reason);
    EXPECT_EQ(fs::status(device.State() / "control").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Only root can be someone else. The socket then lets the other in, so that the device itself must refuse one
// that does not ask as `korvel ctl` does, which refuses another's device before it sends a byte.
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
        if (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0)
            _exit(3);
        const UniqueFd folder(open(device.State().c_str(), O_PATH | O_DIRECTORY));
        const sockaddr_un address = ControlAddress(folder);
        const UniqueFd caller(socket(AF_UNIX, SOCK_STREAM, 0));
        if (connect(caller.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            _exit(4);
        send(caller.Get(), "ps", 3, MSG_NOSIGNAL); // the device may have refused it already
        shutdown(caller.Get(), SHUT_WR);
        char answer[64] = {};
        const ssize_t size = read(caller.Get(), answer, sizeof answer);
        _exit(std::string_view(answer, std::max<ssize_t>(size, 0)) == "-the device admits its owner only" ? 0 : 2);
    }
    int status = -1;
    waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);
    fs::permissions(device.State() / "control", fs::perms::others_all, fs::perm_options::remove);
    EXPECT_NO_THROW(device.Ctl({"ps"}));
}

// A socket in the owner's folder as someone else might have left it, and what `korvel ctl` says of it.
struct SocketCase {
    const char* what;
    uid_t socketOwner;
    uid_t listener;
    mode_t mode;
    const char* refusal;
    bool needsRoot; // to be someone else
};

// The socket that `korvel ctl` would speak to hears nothing when another could have put it there or listens.
TEST(Console, SendsNothingToASocketThatIsNotTheOwners)
{
    const uid_t owner = geteuid();
    const SocketCase cases[] = {
        {"one that others may change", owner, owner, 0622, "is not yours alone", false},
        {"one of another user's", kNobody, owner, 0600, "is not yours alone", true},
        {"one at which another user listens", owner, kNobody, 0600, "is another user's", true},
    };
    for (const SocketCase& test : cases) {
        if (test.needsRoot && owner != 0)
            continue;
        const TemporaryFolder state;
        const UniqueFd folder(open(state.Path().c_str(), O_PATH | O_DIRECTORY));
        const sockaddr_un address = ControlAddress(folder);
        const UniqueFd server(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ASSERT_EQ(bind(server.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        fchmodat(folder.Get(), "control", test.mode, 0);
        fchownat(folder.Get(), "control", test.socketOwner, test.socketOwner, 0);
        // The credentials of a socket are those of whoever made it listen.
        ASSERT_EQ(seteuid(test.listener), 0);
        listen(server.Get(), 1);
        ASSERT_EQ(seteuid(owner), 0);

        std::string refusal;
        try {
            Control(state.Path(), {"key", "1"});
        } catch (const std::exception& error) {
            refusal = error.what();
        }
        EXPECT_THAT(refusal, HasSubstr(test.refusal)) << test.what;
        EXPECT_THAT(refusal, HasSubstr("nothing was sent")) << test.what;
        const UniqueFd heard(accept(server.Get(), nullptr, nullptr));
        char byte = 0;
        EXPECT_TRUE(!heard || read(heard.Get(), &byte, 1) == 0) << test.what;
    }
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

// The build is up to date when the tests run, so the front door says no more than the host.
TEST(Console, ABuildWithNothingToDoSaysNothing)
{
    const std::string preset = BuildFolder().filename();
    const auto [status, said] =
        Shell(fmt::format("KORVEL_PRESET={} {}/korvel run --help", preset, SourceFolder().string()));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(said, Shell((BuildFolder() / "bin/korvel-host --help").string()).second);
}

// Ctrl+C is the power button, as its first lines say.
TEST(Console, CtrlCTurnsTheDeviceOffAndWhatWasStoredIsThereAtTheNextBoot)
{
    Device device;
    device.BootBare();
    EXPECT_THAT(device.Greeting(),
                HasSubstr(fmt::format("korvel: to turn the device off, press Ctrl+C here, or run ./korvel ctl --state "
                                      "{} poweroff\n",
                                      device.State().string())));
    ASSERT_TRUE(device.PassesChecks("PlatformChecks", "registry"));
    kill(device.HostId(), SIGINT);
    EXPECT_EQ(device.AwaitEnd(), 0);
    device.BootBare();
    EXPECT_EQ(device.Registry().GetNumber(u"HKCU\\Test\\Zulu", u"Value"), 9U);
}

// The screen's colours as a viewer gets them from the file, in the order of the screen's pixels.
std::vector<COLORREF> ReadPng(const fs::path& file)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    std::vector<std::uint8_t> rgb(kScreenWidth * kScreenHeight * 3);
    if (!png_image_begin_read_from_file(&image, file.c_str()) || image.width != kScreenWidth ||
        image.height != kScreenHeight)
        return {};
    image.format = PNG_FORMAT_RGB;
    png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
    std::vector<COLORREF> colours;
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        colours.push_back(RGB(rgb[i], rgb[i + 1], rgb[i + 2]));
    return colours;
}

std::vector<COLORREF> ReadJpeg(const fs::path& file)
{
    const CBitmap picture = DecodeJpeg(ReadBytes(file));
    std::vector<COLORREF> colours;
    for (int y = 0; picture.Size() == CSize(kScreenWidth, kScreenHeight) && y < kScreenHeight; ++y)
        for (const Pixel pixel : picture.Row(y))
            colours.push_back(ToColour(pixel));
    return colours;
}

double MeanDifference(const std::vector<COLORREF>& some, const std::vector<COLORREF>& others)
{
    double sum = 0;
    for (std::size_t i = 0; i < some.size(); ++i)
        for (const int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>(some[i] >> shift & 0xFF) - static_cast<int>(others[i] >> shift & 0xFF));
    return sum / static_cast<double>(some.size() * 3);
}

TEST(Console, AScreenshotIsWrittenInTheFormThatItsNameSays)
{
    Device device;
    device.Boot();
    const TemporaryFolder folder;
    for (const char* name : {"menu.png", "menu.JPG", "menu.jpeg"})
        device.Ctl({"screenshot", folder / name});

    const std::vector<COLORREF> png = ReadPng(folder / "menu.png");
    ASSERT_EQ(png.size(), kScreenWidth * kScreenHeight) << "not a whole screen's PNG";
    const Screen screen = device.Look();
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            ASSERT_EQ(png[y * kScreenWidth + x], screen.At({x, y})) << x << "," << y;
    EXPECT_GT(std::set(png.begin(), png.end()).size(), 10U) << "the menu is missing";

    for (const char* name : {"menu.JPG", "menu.jpeg"}) {
        const std::vector<COLORREF> jpeg = ReadJpeg(folder / name);
        ASSERT_EQ(jpeg.size(), png.size()) << name << " is no whole screen's JPEG";
        EXPECT_LT(MeanDifference(jpeg, png), 2.0) << name;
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
    // One that others may change is refused; one that they may read is closed to them.
    fs::permissions(device.State(), fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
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

    // The dump's header, of big-endian words, says where its pixels begin (after the header and the colour map, of
    // 12 bytes an entry) and how they lie: the server may pack them in 3 bytes or pad them to 4, blue first.
    static COLORREF At(Point point)
    {
        const std::string dump = Shell("xwd -root -silent").second;
        const auto word = [&](int index) {
            std::uint32_t value = 0;
            for (int i = 0; i < 4; ++i)
                value = value << 8 | static_cast<std::uint8_t>(dump.at(4 * index + i));
            return std::size_t{value};
        };
        const std::size_t at =
            word(kHeaderSize) + 12 * word(kColours) + point.y * word(kBytesPerLine) + point.x * word(kBitsPerPixel) / 8;
        const auto byte = [&](std::size_t offset) { return Pixel{static_cast<std::uint8_t>(dump.at(at + offset))}; };
        return ToColour(byte(2) << 16 | byte(1) << 8 | byte(0));
    }

private:
    static constexpr int kHeaderSize = 0, kBitsPerPixel = 11, kBytesPerLine = 12, kColours = 19;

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

// At the screen's own size the window draws only the rows that changed, and so must find each of them.
TEST(Console, AtTheScreensOwnSizeTheWindowShowsEachChange)
{
    const Display display;
    Device device;
    device.BootBare({"--scale", "1"});
    const Point window{240, 136}; // centred on the display
    device.Start("Puppet", "x=100 y=50 width=100 height=100 colour=0x00FF00");
    device.Start("Puppet", "caption=Front x=120 y=60 width=40 height=10 colour=0xFF0000");
    EXPECT_TRUE(Eventually([&] { return Display::At(window + Point{130, 65}) == 0xFF0000; }));
    EXPECT_EQ(Display::At(window + Point{130, 75}), 0x00FF00);
    device.Post("Front", 0x7002, 0); // hides itself
    EXPECT_TRUE(Eventually([&] { return Display::At(window + Point{130, 65}) == 0x00FF00; }));
    EXPECT_EQ(Display::At(window + Point{99, 65}), 0);
}

// On a machine without sound the audio libraries would tell of each device that they tried, in lines of their own.
TEST(Console, TheWindowSaysOnlyItsOwnLines)
{
    const Display display;
    unsetenv("SDL_AUDIODRIVER");
    const TemporaryFolder folder;
    Device device;
    const UniqueFd saved(dup(STDERR_FILENO));
    {
        const UniqueFd said(open((folder / "said").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        dup2(said.Get(), STDERR_FILENO);
    }
    device.BootBare({"--scale", "1"});
    dup2(saved.Get(), STDERR_FILENO);
    device.PowerOff();
    EXPECT_THAT(device.Greeting(), HasSubstr("to turn the device off, close its window, press Ctrl+C here"));
    const std::string said = ReadText(folder / "said");
    EXPECT_THAT(said, testing::MatchesRegex("(korvel: [^\n]*\n)*")) << said;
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
