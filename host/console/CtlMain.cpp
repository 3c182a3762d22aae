#include "host/console/CommandTable.h"
#include "host/console/ControlClient.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

constexpr const char* kHelp = R"(usage: ./korvel ctl [--state DIR] COMMAND

Works the hardware of a running device, which `./korvel run` starts; give the same --state DIR to both when the
device runs on another state folder than the default. Each command returns once its effect has settled.

)";

// The device runs in another folder than this command.
void MakePathAbsolute(const host::CommandForm& form, std::vector<std::string>& words)
{
    if (form.takesPath && words[1] != "eject" && words[1] != "stop")
        words[1] = std::filesystem::absolute(words[1]);
}

}

int main(int argc, char** argv)
try {
    std::vector<std::string> words(argv + 1, argv + argc);
    std::filesystem::path state = DefaultStateFolder();
    if (!words.empty() && words[0] == "--state") {
        if (words.size() < 2 || words[1].empty())
            throw std::runtime_error("--state needs a folder: ./korvel ctl --state DIR COMMAND");
        state = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    if (words.empty() || words[0] == "--help" || words[0] == "-h") {
        fmt::print(words.empty() ? stderr : stdout, "{}{}", kHelp, host::CommandHelp());
        return words.empty() ? 2 : 0;
    }
    if (words[0].starts_with('-'))
        throw std::runtime_error(fmt::format("unknown option {}; ./korvel ctl --help lists the commands", words[0]));

    if (words[0] != "start" && std::ranges::find(words, "--state") != words.end())
        throw std::runtime_error(
            fmt::format("--state DIR goes before the command: ./korvel ctl --state DIR {}", words[0]));
    MakePathAbsolute(host::CheckCommand(words), words);
    const std::string output = Control(state, words);
    fmt::print("{}{}", output, output.empty() || output.ends_with('\n') ? "" : "\n");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "korvel: {}\n", error.what());
    return 1;
}
