#include "host/console/Options.h"

#include "host/console/ControlClient.h"
#include "host/kernel/Errors.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace host {
namespace {

Options::Assignments Split(const std::vector<std::string>& texts)
{
    Options::Assignments assignments;
    for (const std::string& text : texts) {
        const auto sign = text.find('=');
        if (sign == text.npos)
            throw Refusal("'{}' is not of the form NAME=VALUE", text);
        assignments.emplace_back(text.substr(0, sign), text.substr(sign + 1));
    }
    return assignments;
}

}

std::optional<Options> Options::Parse(int argc, char** argv)
{
    Options options;
    std::string state = DefaultStateFolder();
    std::string clock = "real";
    std::vector<std::string> terminals;
    std::vector<std::string> lines;

    CLI::App app("Boots the device.", "./korvel run");
    app.add_option("--state", state, "where the flash, the registry and the PIN record are kept")->type_name("DIR");
    app.add_option("--sd", options.card, "the SD card, or none (default: a sample card)")->type_name("DIR");
    app.add_option("--usb", options.stick, "the USB stick")->type_name("DIR");
    app.add_flag("--trust-cards", options.trustCards, "let the device run programs from the card and the stick");
    app.add_option("--scale", options.scale, "the window's size in screens (default: 2)")->check(CLI::Range(1, 16));
    app.add_flag("--headless", options.headless, "no window and no sound");
    app.add_option("--clock", clock, "manual: time passes only by `ctl advance`")
        ->check(CLI::IsMember({"real", "manual"}));
    app.add_option("--serial", terminals, "a real serial device in a module's place")->type_name("COMn=TTY");
    app.add_option("--memory", options.memoryMegabytes, "the device's memory in MB (default: 256)")
        ->check(CLI::Range(4, 4000));
    app.add_option("--set", lines, "a board line at power-on; a NAME it lacks is answered with those it has")
        ->type_name("NAME=VALUE");
    app.footer("While it runs, ./korvel ctl works it (with the same --state DIR). To turn it off, close its window,\n"
               "press Ctrl+C, or run ./korvel ctl poweroff: what it stored is kept.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Refusal("{}; ./korvel run --help lists the options", error.what());
    }

    options.state = state;
    options.manualClock = clock == "manual";
    options.terminals = Split(terminals);
    options.lines = Split(lines);
    return options;
}

}
