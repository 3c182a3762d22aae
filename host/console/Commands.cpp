#include "host/console/Commands.h"

#include "base/Unicode.h"
#include "host/console/ScreenFile.h"
#include "protocol/Messages.h"

#include <fmt/format.h>

namespace host {

Commands::Commands(Device& device) : m_device(device), m_kernel(device.kernel), m_recorder(device.board.mixer)
{
    AddInput();
    AddStorageAndPower();
    AddOutsiders();
    AddObservation();
    for (const CommandForm& form : CommandForms())
        if (!m_firstSteps.contains(form.name))
            throw std::logic_error(fmt::format("the command {} does nothing", form.name));
}

void Commands::Add(std::string_view name, Step firstStep)
{
    if (std::ranges::find(CommandForms(), name, &CommandForm::name) == CommandForms().end())
        throw std::logic_error(fmt::format("the command {} is not in the table", name));
    m_firstSteps[name] = std::move(firstStep);
}

void Commands::Run(const Words& words, Finish finish)
{
    m_finish = std::move(finish);
    m_output.clear();
    Then([this, words] { Begin(words); });
    // A power cut waits for nobody.
    if (words == Words{"power-cut"})
        TakeStep();
    else
        m_kernel.scheduler.WhenSettled([this] { TakeStep(); });
}

void Commands::TakeStep()
try {
    if (!m_nextStep)
        return std::exchange(m_finish, {})(true, m_output);
    std::exchange(m_nextStep, {})();
    m_kernel.scheduler.WhenSettled([this] { TakeStep(); });
} catch (const std::exception& error) {
    std::exchange(m_finish, {})(false, error.what());
}

void Commands::Begin(const Words& words)
{
    m_firstSteps.at(CheckCommand(words).name)({words.begin() + 1, words.end()});
}

void Commands::AddInput()
{
    Input& input = m_kernel.input;
    const auto tap = [this, &input](const Words& arguments) {
        const Point point = ParsePoint(arguments);
        input.Press(point);
        Then([&input, point] { input.Release(point); });
    };
    const auto key = [this, &input](const Words& arguments) {
        const unsigned code = ParseKey(arguments[0]);
        input.Key(code, true, arguments.size() > 1 ? ParseWord(arguments[1]) : 1);
        Then([&input, code] { input.Key(code, false); });
    };
    const auto slider = [&input](const Words& arguments) {
        input.Slide(Either(arguments[0], "left", "right") ? kLeftSlider : kRightSlider, ParseSteps(arguments[1]));
    };
    Add("tap", tap);
    Add("press", [&input](const Words& arguments) { input.Press(ParsePoint(arguments)); });
    Add("release", [&input](const Words& arguments) { input.Release(ParsePoint(arguments)); });
    Add("key", key);
    Add("slider", slider);
}

void Commands::AddStorageAndPower()
{
    Storage& storage = m_kernel.storage;
    const auto card = [this, &storage](const Words& arguments) {
        arguments[0] == "eject" ? storage.Unmount(Volume::Card) : m_device.InsertCard(arguments[0]);
    };
    const auto stick = [&storage](const Words& arguments) {
        arguments[0] == "eject" ? storage.Unmount(Volume::Stick) : storage.Mount(Volume::Stick, arguments[0]);
    };
    const auto flash = [this, &storage](const Words& arguments) {
        const bool lend = Either(arguments[0], "lend", "return");
        if (lend && !m_device.board.usbFunction.ReachesStorage())
            throw Refusal("the start-up lock is on: a USB host reaches no storage until it has been passed");
        if (lend)
            storage.Unmount(Volume::Flash);
        else if (!storage.IsMounted(Volume::Flash))
            storage.Mount(Volume::Flash, m_kernel.state.OpenFlash());
    };
    const auto advance = [this](const Words& arguments) {
        const Milliseconds time(ParseMilliseconds(arguments[0]));
        if (!m_kernel.clock.IsManual())
            throw Refusal("the device runs on the real clock; start it with --clock manual");
        m_kernel.IsSuspended() ? m_kernel.wallClock.Skip(time) : Advance(m_kernel.clock.Now() + time);
    };
    const auto powerCut = [this](const Words&) {
        m_kernel.processes.KillAll();
        m_finish(true, "");
        std::_Exit(EXIT_SUCCESS);
    };
    Add("sd", card);
    Add("usb", stick);
    Add("flash", flash);
    Add("advance", advance);
    Add("suspend", [this](const Words&) { m_kernel.SetSuspended(true); });
    Add("resume", [this](const Words&) { m_kernel.SetSuspended(false); });
    Add("reboot", [this](const Words&) { m_kernel.Reboot(); });
    Add("poweroff", [this](const Words&) { m_device.PowerOff(); });
    Add("power-cut", powerCut);
}

void Commands::Advance(Duration until)
{
    if (m_kernel.clock.StepTowards(until))
        Then([this, until] { Advance(until); });
}

void Commands::AddOutsiders()
{
    const auto start = [this](const Words& arguments) {
        const std::string commandLine = fmt::format("{}", fmt::join(arguments.begin() + 1, arguments.end(), " "));
        if (!m_kernel.processes.Start(ToUtf16(arguments[0]), ToUtf16(commandLine)))
            throw Refusal("cannot start {}", arguments[0]);
    };
    const auto send = [this](const Words& arguments) {
        Then([this, sending = m_kernel.postOffice.Send(ParseMessage(arguments))] {
            m_output = sending->result ? std::to_string(*sending->result) : "the window is still working on it";
        });
    };
    const auto post = [this](const Words& arguments) { m_kernel.postOffice.Post(ParseMessage(arguments)); };
    Add("start", start);
    Add("post", post);
    Add("send", send);
}

wire::Message Commands::ParseMessage(const Words& arguments)
{
    const auto windows = m_kernel.desktop.TopLevelWindows();
    const auto window = std::ranges::find(windows, ToUtf16(arguments[0]), &Window::caption);
    if (window == windows.end() && arguments[0] != "*")
        throw Refusal("there is no window '{}'; ./korvel ctl windows lists them", arguments[0]);
    const bool numeric = std::isdigit(static_cast<unsigned char>(arguments[1][0]));
    return {window == windows.end() ? HWND_BROADCAST : (*window)->id,
            numeric ? static_cast<std::uint32_t>(ParseWord(arguments[1]))
                    : m_kernel.postOffice.Register(ToUtf16(arguments[1])),
            static_cast<std::uint64_t>(ParseWord(arguments[2])), ParseWord(arguments[3])};
}

void Commands::AddObservation()
{
    const Lines& lines = m_device.board.wiring.lines;
    const auto get = [this, &lines](const Words& arguments) {
        m_output = arguments.empty() ? fmt::format("{}", fmt::join(lines.Names(), "\n")) : lines.Get(arguments[0]);
    };
    const auto screenshot = [this](const Words& arguments) {
        const Compositor::Frame& screen = m_kernel.compositor.Screen();
        if (arguments[0] == "-") // the bare pixels, for the tests
            m_output.assign(reinterpret_cast<const char*>(screen.data()), screen.size() * sizeof screen[0]);
        else
            WriteScreen(arguments[0], screen);
    };
    const auto record = [this](const Words& arguments) {
        arguments[0] == "stop" ? m_recorder.Stop() : m_recorder.Start(arguments[0]);
    };
    const auto ps = [this](const Words&) {
        for (const auto& process : m_kernel.processes.Running())
            m_output += fmt::format("{} {}\n", process->Id(), process->Name());
    };
    Add("set", [&lines](const Words& arguments) { lines.Set(arguments[0], arguments[1]); });
    Add("get", get);
    Add("screenshot", screenshot);
    Add("record", record);
    Add("ps", ps);
    Add("windows", [this](const Words&) { m_output = ListWindows(); });
    Add("log", [this](const Words&) { m_output = m_kernel.log.Text(); });
}

std::string Commands::ListWindows() const
{
    std::string list;
    for (const Window* window : m_kernel.desktop.TopLevelWindows()) {
        const Rect& rect = window->rect;
        list += fmt::format("{} \"{}\" {},{} {}x{}{}{}{}\n", window->thread->Owner().Name(), ToUtf8(window->caption),
                            rect.left, rect.top, rect.Width(), rect.Height(), window->visible ? "" : " hidden",
                            window->layer == wire::Layer::Topmost ? " topmost" : "",
                            window == m_kernel.desktop.Foreground() ? " foreground" : "");
    }
    return list;
}

}
