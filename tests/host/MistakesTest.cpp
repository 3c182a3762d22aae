#include "tests/support/Device.h"

#include <fmt/format.h>

namespace tests {
namespace {

// What a newcomer types wrong, and the one line on standard error that answers it. {ctl} works the device, whether
// it runs or not, and {run} boots another.
struct Mistake {
    std::string command;
    std::string answer; // a regular expression, after "korvel: "
};

const std::vector<Mistake> kMistakes = {
    {"{ctl} tap", "usage: tap X Y"},
    {"{ctl} tap 1 2 3", "usage: tap X Y"},
    {"{ctl} tap 480 0", "'480' is not a number from 0 to 479; usage: tap X Y"},
    {"{ctl} key F25", "there is no key 'F25'; usage: key NAME \\[LPARAM\\]"},
    {"{ctl} slider up 2", "'up' is neither left nor right; usage: slider left\\|right STEPS"},
    {"{ctl} advance soon", "'soon' is not a number from 0 to 2147483647; usage: advance MS"},
    {"{ctl} post Nobody 1 0", "usage: post CAPTION MESSAGE WPARAM LPARAM"},
    {"{ctl} screenshot menu.gif",
     "a screenshot's name ends in \\.png, \\.jpg or \\.jpeg, and 'menu\\.gif' does not; usage: screenshot "
     "FILE\\.png\\|FILE\\.jpg"},
    {"{ctl} screenshot menu", "a screenshot's name ends in .*, and 'menu' does not; usage: screenshot .*"},
    {"{ctl} dance", "unknown command 'dance'; \\./korvel ctl --help lists them"},
    {"{ctl} --loud", "unknown option --loud; \\./korvel ctl --help lists the commands"},
    {"{bin}/korvel-ctl --state", "--state needs a folder: \\./korvel ctl --state DIR COMMAND"},
    {"{bin}/korvel-ctl ps --state here", "--state DIR goes before the command: \\./korvel ctl --state DIR ps"},
    {"{run} --set nosuch=1",
     "--set nosuch=1: the board has no line 'nosuch'; those that can be set are [^;]*, battery, [^;]*"},
    {"{run} --set battery=full", "--set battery=full: 'full' is not a number from 0 to 255"},
    {"{run} --loud", "The following argument was not expected: --loud; \\./korvel run --help lists the options"},
};

void MakeEach(const fs::path& state, const fs::path& otherState, const fs::path& here)
{
    const fs::path bin = BuildFolder() / "bin";
    for (const auto& [command, answer] : kMistakes) {
        const std::string typed =
            fmt::format(fmt::runtime(command), fmt::arg("bin", bin.string()),
                        fmt::arg("ctl", fmt::format("{}/korvel-ctl --state {}", bin.string(), state.string())),
                        fmt::arg("run", fmt::format("{}/korvel-host --state {} --headless --clock manual --sd none",
                                                    bin.string(), otherState.string())));
        const auto [status, stderrOnly] = Shell(fmt::format("cd {} && {} 2>&1 >/dev/null", here.string(), typed));
        EXPECT_EQ(status, 1) << typed;
        EXPECT_THAT(stderrOnly, testing::MatchesRegex("korvel: " + answer + "\n")) << typed;
    }
}

TEST(Mistakes, GetTheSameAnswerWithoutADeviceAndWithOneWhichTheyLeaveAsItWas)
{
    Device device;
    const TemporaryFolder otherState, here;
    MakeEach(device.State(), otherState.Path(), here.Path());

    device.BootBare();
    device.Start("Puppet", "x=0 y=0 width=480 height=272 colour=0x00FF00");
    const std::string windows = device.Windows();
    device.NewLog();
    MakeEach(device.State(), otherState.Path(), here.Path());
    EXPECT_EQ(device.Windows(), windows);
    EXPECT_THAT(device.NewLog(), Not(HasSubstr("Puppet:")));
    EXPECT_EQ(device.Look().Count(0x00FF00), kScreenWidth * kScreenHeight);
    EXPECT_TRUE(fs::is_empty(here.Path())) << "a refused screenshot was written";
}

TEST(Mistakes, CtlWithoutADeviceSaysHowToStartOne)
{
    const TemporaryFolder home;
    const std::string ctl = (BuildFolder() / "bin/korvel-ctl").string();
    const fs::path state = home / "korvel";
    for (const auto& [command, answer] : std::map<std::string, std::string>{
             {ctl + " --state " + state.string() + " ps",
              fmt::format("no device is running on {0}; start one with ./korvel run --state {0}", state.string())},
             {"XDG_STATE_HOME=" + home.Path().string() + " " + ctl + " ps",
              fmt::format("no device is running on {}; start one with ./korvel run (or give --state DIR when it "
                          "runs on another state folder)",
                          state.string())},
             {ctl + " --state \"" + (home / "it's here").string() + "\" ps",
              fmt::format("no device is running on {0}/it's here; start one with ./korvel run --state "
                          "'{0}/it'\\''s here'",
                          home.Path().string())},
         }) {
        const auto [status, stderrOnly] = Shell(command + " 2>&1 >/dev/null");
        EXPECT_EQ(status, 1) << command;
        EXPECT_EQ(stderrOnly, "korvel: " + answer + "\n");
    }
}

}
}
