#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

using CommandWords = std::vector<std::string>;

// A command of `korvel ctl`. `korvel ctl` checks it before it looks for a device, and the device checks it again
// before it acts, so the same words get the same answer whether a device runs or not.
struct CommandForm {
    std::string_view name;
    std::string_view arguments; // as the help and the usage line show them
    std::size_t least;
    std::size_t most;
    std::string_view help; // empty: the command shares the help's line with the one before
    void (*check)(const CommandWords& arguments) = nullptr; // what can be known without a device
    bool takesPath = false; // a file or folder of the machine, unless it is one of the words: eject, stop
};

std::span<const CommandForm> CommandForms();

// The command's form, once its arguments have passed what can be checked without a device. Otherwise a Refusal
// that says what was wrong and what to type.
const CommandForm& CheckCommand(const CommandWords& words);

// The table of commands in `korvel ctl --help`.
std::string CommandHelp();

// The arguments' meanings, which the checks and the device share.
Point ParsePoint(const CommandWords& arguments);
std::int64_t ParseWord(const std::string& text);
unsigned ParseKey(const std::string& name);
int ParseSteps(const std::string& text);
std::int64_t ParseMilliseconds(const std::string& text);
bool Either(const std::string& word, std::string_view first, std::string_view second); // whether it is the first

}
