#include "appkit/Messages.h"
#include "tests/device/Settings.h"
#include "tests/support/Device.h"

#include <random>

// A monkey works the whole device. `./korvel soak` is the long form.
namespace tests {
namespace {

constexpr int kShards = 8;
constexpr int kStepsInAnEpisode = 125;

// Every program of the image, and those with a skin of their own twice, as they have the most to go wrong.
std::vector<std::string> Programs()
{
    std::vector<std::string> programs;
    const fs::path system = BuildFolder() / "image/ResidentFlash/System";
    for (const auto& file : fs::directory_iterator(system))
        for (const auto& other : fs::directory_iterator(system))
            if (file.path().extension() == ".exe" &&
                EqualsNoCase(other.path().stem().u16string(), file.path().stem().u16string()))
                programs.push_back(file.path().stem());
    std::ranges::sort(programs);
    return programs;
}

class Monkey {
public:
    explicit Monkey(unsigned seed) : m_random(seed), m_favourite(m_programs[seed % m_programs.size()])
    {
        fs::copy(BuildFolder() / "image/Card", m_device.Card(), fs::copy_options::recursive);
        WriteFile(m_device.Card() / "player.rom", std::string(1000, 'r'));
        for (const auto& file : fs::recursive_directory_iterator(m_device.Card()))
            if (file.is_regular_file())
                WriteFile(m_device.Stick() / "Cut" / file.path().filename(), ReadText(file).substr(0, Below(20'000)));
        m_device.Boot();
        m_device.InsertCard();
        m_device.Start(m_favourite);
    }

    void Step()
    {
        const int choice = Below(100);
        if (choice < 35)
            Touch();
        else if (choice < 60)
            m_device.Key(OneOf({"RETURN", "RETURN", "RETURN", "LEFT", "RIGHT", "RIGHT", "UP", "DOWN", "DOWN", "DOWN"}));
        else if (choice < 67)
            m_device.Key("F" + std::to_string(1 + Below(24)));
        else if (choice < 71)
            m_device.Slide(OneOf({"left", "right"}), Below(13) - 6);
        else if (choice < 74)
            Disturb();
        else if (choice < 76)
            SpeakFromOutside();
        else if (choice < 78 || !m_device.Runs(m_favourite))
            StartAProgram();
        m_device.Advance(OneOf({0, 0, 10, 100, 100, 300, 600, 1100, 2100}));
    }

    // Some work for a while without looking at their messages, but none for ever.
    void ExpectEveryWindowToAnswer()
    {
        m_device.Ctl({"resume"});
        std::istringstream windows(m_device.Windows());
        for (std::string program, caption, rest;
             windows >> program >> std::quoted(caption) && std::getline(windows, rest);) {
            int seconds = 0;
            for (; seconds < 1000 && !Answers(caption); seconds += 5)
                m_device.Advance(5003);
            EXPECT_LT(seconds, 1000) << program << " hangs";
        }
    }

private:
    int Below(int limit) { return static_cast<int>(m_random() % limit); }

    template <class T>
    T OneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[Below(static_cast<int>(choices.size()))];
    }

    // The device refuses a window that has gone, and a program while the flash is lent.
    std::optional<std::string> Try(const Device::Words& words)
    try {
        return m_device.Ctl(words);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }

    bool Answers(const std::string& caption) { return Try({"send", caption, "0", "0", "0"}).value_or("0") == "0"; }

    void Touch()
    {
        const int x = Below(kScreenWidth);
        const int y = Below(4) == 0 ? 250 : Below(kScreenHeight);
        const int kind = Below(10);
        kind == 0 ? m_device.Press(x, y) : kind == 1 ? m_device.Release(x, y) : m_device.Tap(x, y);
    }

    void Disturb()
    {
        const std::string onOrOff = OneOf({"0", "1"});
        const std::string port = "COM" + std::to_string(1 + Below(4));
        const Device::Words events[] = {{"sd", "eject"},
                                        {"sd", m_device.Card()},
                                        {"sd", m_device.Stick()},
                                        {"usb", "eject"},
                                        {"usb", m_device.Stick()},
                                        {"flash", OneOf({"lend", "return", "return"})},
                                        {"suspend"},
                                        {"set", "ac", onOrOff},
                                        {"set", "battery", std::to_string(Below(101))},
                                        {"set", "dimming", onOrOff},
                                        {"set", "flash-full", onOrOff},
                                        {"set", port + "-noise", onOrOff},
                                        {"set", port, OneOf({"ok", "silent", "absent"})}};
        m_device.Ctl(events[Below(std::size(events))]);
        m_device.Ctl({"resume"});
    }

    void SpeakFromOutside()
    {
        const auto number = [](UINT message) { return std::to_string(message); };
        m_device.Ctl(
            {"post", "*",
             OneOf({number(UM_SHOW_WINDOW), number(UM_FLICK_AVIN), number(UM_VOICE_GUIDANCE_BEGIN),
                    number(UM_VOICE_GUIDANCE_END), number(UM_MP3_MUTE), number(UM_DMB_HIDE), number(UM_MENU_BUSY),
                    ToUtf8(kSuspendMessage), ToUtf8(kFlickExitMessage), ToUtf8(kVideoInputStopMessage)}),
             OneOf({"0", "1"}), OneOf({"0", "1"})});
    }

    void StartAProgram()
    {
        const std::string program = Below(3) == 0 ? m_programs[m_random() % m_programs.size()] : m_favourite;
        Try({"start", R"(\ResidentFlash\System\)" + program + ".exe", OneOf({"", "", "", "VIP", "/set"})});
    }

    std::mt19937 m_random;
    std::vector<std::string> m_programs = Programs();
    std::string m_favourite;
    Device m_device;
};

class RandomUse : public testing::TestWithParam<int> {};

TEST_P(RandomUse, NeitherCrashesNorHangsAnyProgram)
{
    const int episodes = Setting("KORVEL_STEPS", 3500) / kStepsInAnEpisode;
    for (int episode = GetParam(); episode < episodes && !HasFailure(); episode += kShards) {
        const int seed = Setting("KORVEL_SEED", 0) + episode;
        SCOPED_TRACE("to see it again: KORVEL_SEED=" + std::to_string(seed) +
                     " KORVEL_STEPS=125 ./korvel test RandomUse");
        EXPECT_NO_THROW({
            Monkey monkey(seed);
            for (int step = 0; step < kStepsInAnEpisode; ++step)
                monkey.Step();
            monkey.ExpectEveryWindowToAnswer();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomUse, testing::Range(0, kShards));

}
}
