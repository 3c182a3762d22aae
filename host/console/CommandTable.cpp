#include "host/console/CommandTable.h"

#include "host/console/ScreenFile.h"
#include "host/kernel/Numbers.h"
#include "protocol/Messages.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <iterator>
#include <map>

namespace host {
namespace {

constexpr int kMostSliderSteps = 100;
constexpr std::size_t kMostStartArguments = 100;
constexpr std::size_t kHelpColumn = 37;

void CheckPoint(const CommandWords& arguments)
{
    ParsePoint(arguments);
}

void CheckKey(const CommandWords& arguments)
{
    ParseKey(arguments[0]);
    if (arguments.size() > 1)
        ParseWord(arguments[1]);
}

void CheckSlider(const CommandWords& arguments)
{
    Either(arguments[0], "left", "right");
    ParseSteps(arguments[1]);
}

void CheckFlash(const CommandWords& arguments)
{
    Either(arguments[0], "lend", "return");
}

void CheckTime(const CommandWords& arguments)
{
    ParseMilliseconds(arguments[0]);
}

// The window and a registered name need the device.
void CheckMessage(const CommandWords& arguments)
{
    if (std::isdigit(static_cast<unsigned char>(arguments[1][0])))
        ParseWord(arguments[1]);
    ParseWord(arguments[2]);
    ParseWord(arguments[3]);
}

// "-" gives the bare pixels, for the tests.
void CheckScreenshot(const CommandWords& arguments)
{
    if (arguments[0] != "-")
        ScreenFormatOf(arguments[0]);
}

constexpr CommandForm kForms[] = {
    {"tap", "X Y", 2, 2, "the touch screen", CheckPoint},
    {"press", "X Y", 2, 2, "", CheckPoint},
    {"release", "X Y", 2, 2, "", CheckPoint},
    {"key", "NAME [LPARAM]", 1, 2, "F1 to F24, RETURN, ESCAPE, HOME, LEFT, UP, RIGHT, DOWN, or a key code", CheckKey},
    {"slider", "left|right STEPS", 2, 2, "steps above 0 go up", CheckSlider},
    {"sd", "DIR|eject", 1, 1, "the card and the stick", nullptr, true},
    {"usb", "DIR|eject", 1, 1, "", nullptr, true},
    {"flash", "lend|return", 1, 1, "the internal flash, to a USB host and back", CheckFlash},
    {"set", "NAME VALUE", 2, 2, "board lines, readings and faults; get alone lists their names"},
    {"get", "[NAME]", 0, 1, ""},
    {"suspend", "", 0, 0, "power"},
    {"resume", "", 0, 0, ""},
    {"reboot", "", 0, 0, ""},
    {"poweroff", "", 0, 0, ""},
    {"power-cut", "", 0, 0, "kills everything at once"},
    {"start", "PATH [ARGS]", 1, kMostStartArguments, "starts a program by its device path"},
    {"post", "CAPTION MESSAGE WPARAM LPARAM", 4, 4,
     "MESSAGE is a number or a registered name; the caption * posts to all", CheckMessage},
    {"send", "CAPTION MESSAGE WPARAM LPARAM", 4, 4, "", CheckMessage},
    {"screenshot", "FILE.png|FILE.jpg", 1, 1,
     "the screen, without the backlight's dimming; .jpg and .jpeg write a JPEG", CheckScreenshot, true},
    {"record", "FILE.wav|stop", 1, 1, "what the speaker plays", nullptr, true},
    {"ps", "", 0, 0, "programs; top-level windows, front first; the debug output"},
    {"windows", "", 0, 0, ""},
    {"log", "", 0, 0, ""},
    {"advance", "MS", 1, 1, "with the manual clock: lets that much device time pass", CheckTime},
};

std::string Usage(const CommandForm& form)
{
    return form.arguments.empty() ? std::string(form.name) : fmt::format("{} {}", form.name, form.arguments);
}

// Commands of one line of the help that take the same arguments share them: "post|send CAPTION ...".
std::string HelpLine(std::span<const CommandForm> forms)
{
    std::string left;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const bool shares =
            i + 1 < forms.size() && !forms[i].arguments.empty() && forms[i + 1].arguments == forms[i].arguments;
        left += shares ? fmt::format("{}|", forms[i].name) : Usage(forms[i]) + (i + 1 < forms.size() ? ", " : "");
    }
    if (left.size() >= kHelpColumn)
        return fmt::format("  {}\n  {:{}}{}\n", left, "", kHelpColumn, forms[0].help);
    return fmt::format("  {:{}}{}\n", left, kHelpColumn, forms[0].help);
}

}

std::span<const CommandForm> CommandForms()
{
    return kForms;
}

const CommandForm& CheckCommand(const CommandWords& words)
{
    if (words.empty())
        throw Refusal("no command given; ./korvel ctl --help lists them");
    const auto form = std::ranges::find(kForms, words[0], &CommandForm::name);
    if (form == std::end(kForms))
        throw Refusal("unknown command '{}'; ./korvel ctl --help lists them", fmt::join(words, " "));
    const CommandWords arguments(words.begin() + 1, words.end());
    if (arguments.size() < form->least || arguments.size() > form->most)
        throw Refusal("usage: {}", Usage(*form));
    try {
        if (form->check)
            form->check(arguments);
    } catch (const Refusal& error) {
        throw Refusal("{}; usage: {}", error.what(), Usage(*form));
    }
    return *form;
}

std::string CommandHelp()
{
    std::string help;
    const std::span<const CommandForm> forms = kForms;
    for (std::size_t first = 0, end = 0; first < forms.size(); first = end) {
        for (end = first + 1; end < forms.size() && forms[end].help.empty();)
            ++end;
        help += HelpLine(forms.subspan(first, end - first));
    }
    return help;
}

Point ParsePoint(const CommandWords& arguments)
{
    return {static_cast<int>(ParseNumber(arguments[0], 0, kScreenWidth - 1)),
            static_cast<int>(ParseNumber(arguments[1], 0, kScreenHeight - 1))};
}

std::int64_t ParseWord(const std::string& text)
{
    return ParseNumber(text, INT32_MIN, UINT32_MAX);
}

unsigned ParseKey(const std::string& name)
{
    std::map<std::string, unsigned> keys{{"RETURN", VK_RETURN}, {"ESCAPE", VK_ESCAPE}, {"HOME", VK_HOME},
                                         {"LEFT", VK_LEFT},     {"UP", VK_UP},         {"RIGHT", VK_RIGHT},
                                         {"DOWN", VK_DOWN}};
    for (unsigned key = VK_F1; key <= VK_F24; ++key)
        keys[fmt::format("F{}", key - VK_F1 + 1)] = key;
    if (keys.contains(name))
        return keys[name];
    if (!std::isdigit(static_cast<unsigned char>(name[0])))
        throw Refusal("there is no key '{}'", name);
    return ParseNumber(name, 1, 255);
}

int ParseSteps(const std::string& text)
{
    return static_cast<int>(ParseNumber(text, -kMostSliderSteps, kMostSliderSteps));
}

std::int64_t ParseMilliseconds(const std::string& text)
{
    return ParseNumber(text, 0, INT32_MAX);
}

bool Either(const std::string& word, std::string_view first, std::string_view second)
{
    if (word != first && word != second)
        throw Refusal("'{}' is neither {} nor {}", word, first, second);
    return word == first;
}

}
