#include "host/console/ControlClient.h"

#include <fmt/core.h>

namespace {

constexpr const char* kHelp = R"(usage: ./korvel ctl [--state DIR] COMMAND

Works the hardware of a running device. Each command returns once its effect has settled.

  tap X Y, press X Y, release X Y      the touch screen
  key NAME [LPARAM]                    F1 to F24, RETURN, ESCAPE, HOME, LEFT, UP, RIGHT, DOWN, or a key code
  slider left|right STEPS              steps above 0 go up
  sd DIR|eject, usb DIR|eject          the card and the stick
  flash lend|return                    the internal flash, to a USB host and back
  set NAME VALUE, get [NAME]           board lines, readings and faults; get alone lists their names
  suspend, resume, reboot, poweroff    power
  power-cut                            kills everything at once
  start PATH [ARGS]                    starts a program by its device path
  post|send CAPTION MESSAGE WPARAM LPARAM
                                       MESSAGE is a number or a registered name; the caption * posts to all
  screenshot FILE.png                  the screen, without the backlight's dimming
  record FILE.wav|stop                 what the speaker plays
  ps, windows, log                     programs; top-level windows, front first; the debug output
  advance MS                           with the manual clock: lets that much device time pass
)";

// The device runs in another folder than this command.
void MakePathAbsolute(std::vector<std::string>& words)
{
    const bool takesPath = words[0] == "sd" || words[0] == "usb" || words[0] == "screenshot" || words[0] == "record";
    if (takesPath && words.size() == 2 && words[1] != "eject" && words[1] != "stop")
        words[1] = std::filesystem::absolute(words[1]);
}

}

int main(int argc, char** argv)
try {
    std::vector<std::string> words(argv + 1, argv + argc);
    std::filesystem::path state = DefaultStateFolder();
    if (words.size() >= 2 && words[0] == "--state") {
        state = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    if (words.empty() || words[0] == "--help" || words[0] == "-h") {
        fmt::print(words.empty() ? stderr : stdout, "{}", kHelp);
        return words.empty() ? 2 : 0;
    }
    if (words[0].starts_with('-'))
        throw std::runtime_error("unknown option " + words[0]);

    MakePathAbsolute(words);
    const std::string output = Control(state, words);
    fmt::print("{}{}", output, output.empty() || output.ends_with('\n') ? "" : "\n");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "korvel: {}\n", error.what());
    return 1;
}
