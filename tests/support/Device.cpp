#include "tests/support/Device.h"

#include "host/console/ControlClient.h"
#include "host/kernel/StateFolder.h"

#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {
namespace {

constexpr auto kInitKey = u"HKLM\\Init";

class Evidence : public testing::EmptyTestEventListener {
public:
    explicit Evidence(const Device& device) : m_device(device) {}

    void OnTestPartResult(const testing::TestPartResult& result) override
    try {
        if (!result.failed())
            return;
        const std::string source = fs::path(result.file_name() ? result.file_name() : "exception").stem();
        const std::string name = BuildFolder() / "test-failures" / fmt::format("{}-{}", source, result.line_number());
        WriteFile(name + ".log", m_device.Log());
        m_device.Look().Save(name + ".png");
        fmt::print("The screen and the log are in {}.png and .log\n", name);
    } catch (const std::exception&) { // the device is off
    }

private:
    const Device& m_device;
};

[[noreturn]] void BecomeHost(Device::Words words, int output)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    // A sanitizer's report must show as a crash. A library that a test preloads comes before the sanitizer's.
    for (const char* options : {"UBSAN_OPTIONS", "TSAN_OPTIONS"})
        setenv(options, "abort_on_error=1:halt_on_error=1", 0);
    setenv("ASAN_OPTIONS", "abort_on_error=1:halt_on_error=1:verify_asan_link_order=0", 0);
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execv(arguments[0], arguments.data());
    _exit(127);
}

}

Device::Device() : m_evidence(std::make_unique<Evidence>(*this))
{
    host::StateFolder(State(), BuildFolder() / "image").RefreshFlash();
    fs::create_directory(Card());
    fs::create_directory(Stick());
    WriteFile(System() / "language.ini", "[LANGUAGE]\r\nlanguage=2057\r\n");
    testing::UnitTest::GetInstance()->listeners().Append(m_evidence.get());
}

Device::~Device()
{
    EXPECT_NO_THROW(PowerOff());
    testing::UnitTest::GetInstance()->listeners().Release(m_evidence.get());
}

host::Registry& Device::Registry()
{
    if (!m_registry)
        m_registry = std::make_unique<host::Registry>(State() / "registry.db");
    return *m_registry;
}

void Device::Install(const std::string& testProgram, const fs::path& target) const
{
    fs::create_directories(target.parent_path());
    fs::remove(target);
    fs::copy_file(BuildFolder() / "test-programs" / (testProgram + ".exe"), target);
}

void Device::Boot(const Words& options)
{
    if (m_registry)
        m_registry->Set(kInitKey, u"Launch", {host::Registry::kText, ToWideBytes(u"\\Windows\\Sysstart.exe")});
    Launch(options);
}

void Device::BootBare(const Words& options)
{
    Registry().Set(kInitKey, u"Launch", {host::Registry::kText, {}});
    Launch(options);
}

void Device::Launch(const Words& options)
{
    Words words{BuildFolder() / "bin/korvel-host", "--state", State()};
    words.insert(words.end(), options.begin(), options.end());
    const auto lacks = [&](const char* option) { return std::ranges::count(options, option) == 0; };
    if (lacks("--clock"))
        words.insert(words.end(), {"--clock", "manual"});
    if (lacks("--sd"))
        words.insert(words.end(), {"--sd", "none"});
    if (lacks("--scale"))
        words.emplace_back("--headless");

    int ends[2] = {};
    if (pipe2(ends, O_CLOEXEC) != 0 || (m_host = fork()) < 0)
        throw std::runtime_error("cannot start the host");
    if (m_host == 0)
        BecomeHost(words, ends[1]);
    close(ends[1]);
    const UniqueFd output(ends[0]);
    std::string said;
    for (char c = 0; !(said.find("is on") != said.npos && c == '\n') && read(output.Get(), &c, 1) == 1;)
        said += c;
    m_logRead = 0;
    Ctl({"ps"});
}

void Device::PowerOff(const std::string& command)
{
    if (m_host <= 0)
        return;
    if (!expectsCrash && command == "poweroff") {
        EXPECT_THAT(Log(), Not(testing::ContainsRegex("\\[host] [^\n]* (crashed|is dropped|is stuck)")));
    }
    Ctl({command});
    EXPECT_EQ(AwaitEnd(), 0) << "the host did not end cleanly";
}

int Device::AwaitEnd()
{
    int status = 0;
    waitpid(std::exchange(m_host, 0), &status, 0);
    return status;
}

std::string Device::Ctl(const Words& words) const
{
    return Control(State(), words);
}

void Device::Key(const std::string& name, int times) const
{
    for (int i = 0; i < times; ++i)
        Ctl({"key", name});
}

void Device::Post(const std::string& caption, unsigned message, long wParam, long lParam) const
{
    Ctl({"post", caption, std::to_string(message), std::to_string(wParam), std::to_string(lParam)});
}

void Device::Start(const std::string& program, const std::string& commandLine) const
{
    const std::string file = program + ".exe";
    if (!fs::exists(System() / file) && fs::exists(BuildFolder() / "test-programs" / file))
        Install(program, System() / file);
    Ctl({"start", program.starts_with('\\') ? program : "\\ResidentFlash\\System\\" + file, commandLine});
}

testing::AssertionResult Device::PassesChecks(const std::string& program, const std::string& scenario)
{
    NewLog();
    Start(program, scenario);
    for (int second = 0; second < 60 && Runs(program); ++second)
        Advance(1000);
    const std::string log = NewLog();
    return testing::AssertionResult(log.find("checks done") != log.npos && log.find("FAILED") == log.npos) << log;
}

std::vector<int> Device::ProcessIds(const std::string& program) const
{
    std::vector<int> ids;
    std::istringstream lines(Ctl({"ps"}));
    std::string name;
    for (int id = 0; lines >> id >> name;)
        if (EqualsNoCase(ToUtf16(name), ToUtf16(program + ".exe")))
            ids.push_back(id);
    return ids;
}

void Device::Kill(const std::string& program, int signal) const
{
    const int id = ProcessIds(program).at(0);
    const UniqueFd process(static_cast<int>(syscall(SYS_pidfd_open, id, 0)));
    kill(id, signal);
    pollfd ended{process.Get(), POLLIN, 0};
    poll(&ended, 1, -1);
    Ctl({"ps"});
}

std::string Device::Foreground() const
{
    std::istringstream lines(Windows());
    for (std::string line; std::getline(lines, line);)
        if (line.ends_with(" foreground"))
            return line.substr(0, ToLower(ToUtf16(line)).find(u".exe"));
    return {};
}

std::string Device::NewLog()
{
    const std::string log = Log();
    return log.substr(std::min(std::exchange(m_logRead, log.size()), log.size()));
}

testing::AssertionResult Device::Shows(std::string_view text, const Rect& rect, std::optional<COLORREF> colour) const
{
    const bool shown = Look().Shows(text, rect, colour);
    return testing::AssertionResult(shown)
           << fmt::format("\"{}\" is {}visible in {},{} to {},{}", text, shown ? "" : "not ", rect.left, rect.top,
                          rect.right, rect.bottom);
}

Sound Device::Listen(int milliseconds) const
{
    const fs::path file = m_folder / "heard.wav";
    Ctl({"record", file});
    Advance(milliseconds);
    Ctl({"record", "stop"});
    Sound heard = DecodeWave(ReadBytes(file)).value();
    // A frame for each sample period, or a check of the sound could pass on nothing.
    const std::size_t frames = static_cast<std::size_t>(milliseconds) * kSampleRate / 1000;
    if (heard.size() < frames || heard.size() > frames + 1)
        ADD_FAILURE() << fmt::format("{} ms were recorded as {} frames, not {}", milliseconds, heard.size(), frames);
    return heard;
}

testing::AssertionResult SkinIsComplete(const SkinTable& skin)
{
    const UniqueFd flash(open((BuildFolder() / "image/ResidentFlash").c_str(), O_DIRECTORY | O_CLOEXEC));
    for (const SkinImageEntry& entry : skin.entries) {
        const auto location = Location::Find(flash, DevicePath::Parse(skin.PathOf(entry)).value().names);
        if (!location || !DecodeBitmap(ReadAll(location->OpenFile(O_RDONLY), SIZE_MAX).value_or(Bytes())))
            return testing::AssertionFailure() << ToUtf8(skin.PathOf(entry)) << " does not load";
    }
    return testing::AssertionSuccess();
}

}
