#include "tests/factory/Tool.h"

#include <map>
#include <sstream>

namespace tests {
namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr auto kMenu = "factory"; // as the start-up chain copies it
constexpr auto kFirmwareStored = "업데이트가 완료되었습니다.";

// The production line's pass over a good device: every program of the factory menu, in the menu's order, each
// judged by what the operator sees and hears, and left the way the operator leaves it. Each must leave the
// device as the next one needs it: the sound test, for one, comes after the port test has muted the speaker.
class FactoryRun : public testing::Test {
protected:
    FactoryRun()
    {
        WriteFile(device.Card() / "player.rom", Bytes(300, 0x5A));
        device.Boot({"--set", "factory-line=1"});
        device.Advance(5000);
        device.InsertCard();
    }

    void Open(const Rect& button, int milliseconds = 0)
    {
        m_found = Hardware();
        device.Tap(button);
        device.Advance(milliseconds);
    }

    // A program that the line only looks at: it shows its first screen, and a key leaves it.
    void Glance(const Rect& button, int milliseconds, const char* shown, const char* key, const std::string& program)
    {
        Open(button, milliseconds);
        EXPECT_TRUE(device.Shows(shown)) << program;
        device.Key(key);
        EXPECT_TRUE(BackAtTheMenu(program));
    }

    // Back at the menu, with every line of the board as the program found it.
    testing::AssertionResult BackAtTheMenu(const std::string& program) const
    {
        device.Advance(500);
        if (device.Runs(program) || device.Foreground() != kMenu)
            return testing::AssertionFailure() << program << " left " << device.Foreground() << " in front";
        for (const auto& [line, value] : Hardware()) {
            const bool itsJob = program == "Tunerflash" && line == "tuner-firmware";
            if (value != m_found.at(line) && !itsJob)
                return testing::AssertionFailure()
                       << program << " left " << line << " at " << value << ", not " << m_found.at(line);
        }
        return testing::AssertionSuccess();
    }

    // What the board shows, but for what changes by itself or by being read (the receiver's fix, the frames, what
    // went out on a port), what can only be set, and the settings of a serial port, which each program makes for
    // itself and the port's driver keeps.
    std::map<std::string, std::string> Hardware() const
    {
        constexpr std::string_view kLeftOut[] = {"-inject", "-sent", "-baud", "-timeouts", "-queues"};
        std::map<std::string, std::string> lines;
        std::istringstream names(device.Ctl({"get"}));
        for (std::string name; std::getline(names, name);) {
            const auto leftOut = [&](std::string_view end) { return name.ends_with(end); };
            if (name != "gps" && name != "frames" && std::ranges::none_of(kLeftOut, leftOut))
                lines[name] = device.Get(name);
        }
        return lines;
    }

    bool Sounds(double hertz) const { return LevelAt(device.Listen(200), hertz) > 2000; }

    Device device;
    std::map<std::string, std::string> m_found;
};

TEST_F(FactoryRun, EveryProgramOfTheMenuInItsOrderPassesOnAGoodDevice)
{
    ASSERT_EQ(device.Foreground(), kMenu);

    Open(Units(96, 23, 79, 22));
    device.Slide("left", 1);
    EXPECT_GT(device.Look().Count(kGreen, {80, 89, 120, 109}), 300);
    device.Tap(420, 245);
    EXPECT_TRUE(BackAtTheMenu("Touchcheck"));

    Open(Units(185, 22, 79, 23), 5000);
    device.Tap(Box(140, 215, 84, 20));
    device.Key("RETURN");
    for (int turn = 0; turn < 300 && !device.Shows(kFirmwareStored); ++turn)
        device.Advance(500);
    EXPECT_TRUE(device.Shows(kFirmwareStored));
    device.Key("RETURN");
    device.Tap(Box(236, 215, 84, 20));
    EXPECT_TRUE(BackAtTheMenu("Tunerflash"));

    Glance(Units(224, 0, 39, 20), 0, "Version Information - Korvel", "RETURN", "Version");

    Glance(Units(7, 48, 79, 22), 500, "All Tracks", "F1", "MP3");
    Glance(Units(96, 48, 79, 22), 1000, "NO images", "F1", "Viewer");

    Open(Units(185, 48, 38, 23), 3200);
    EXPECT_EQ(device.Foreground(), "DMB");
    device.Tap(345, 105); // the module shows its menu
    device.Advance(700);
    device.Tap(300, 230); // and its Exit
    EXPECT_TRUE(BackAtTheMenu("DMB"));

    Glance(Units(226, 48, 38, 23), 0, "Demo.wmv", "F1", "Flick");

    Open(Units(7, 74, 79, 22), 500);
    device.Tap(Units(10, 110, 50, 18));
    device.Tap(Units(10, 110, 50, 18));
    EXPECT_EQ(device.Get("backlight"), "8");
    device.Tap(Units(135, 132, 75, 18));
    EXPECT_TRUE(BackAtTheMenu("LCD"));
    EXPECT_EQ(device.Get("backlight"), "10");

    Open(Units(96, 74, 79, 22), 33'000);
    EXPECT_TRUE(device.Shows("Ready to Navigate"));
    device.Tap(Box(387, 202, 50, 30));
    EXPECT_TRUE(BackAtTheMenu("Satcheck"));
    EXPECT_EQ(device.Get("COM1-timeouts"), "0 0 0 0 0");

    Open(Units(7, 100, 79, 23));
    device.Tap(Units(135, 7, 128, 28));
    EXPECT_TRUE(device.Shows("LED ON"));
    EXPECT_EQ(device.Get("mute"), "1");
    device.Tap(Units(7, 119, 122, 24));
    EXPECT_TRUE(BackAtTheMenu("Jigcheck"));

    Open(Units(96, 100, 79, 23));
    EXPECT_TRUE(Sounds(523)) << "the first test file, at the full level";
    device.Key("ESCAPE");
    EXPECT_TRUE(BackAtTheMenu("Sound"));

    Open(Units(7, 126, 79, 23));
    for (int key = 15; key < 24; ++key)
        device.Key(fmt::format("F{}", key));
    device.Key("F24");
    EXPECT_TRUE(Sounds(784)) << "the cycle of ten keys is done";
    device.Tap(300, 10);
    EXPECT_TRUE(BackAtTheMenu("Beamcheck"));

    Open(Units(96, 126, 79, 22));
    EXPECT_TRUE(device.Shows("Micom read success!"));
    device.Key("RETURN");

    WriteFile(device.System() / "factory.txt", "FACTORY");
    Open(Units(185, 126, 79, 23));
    EXPECT_TRUE(device.Shows("Do you want to execute"));
    device.Tap(288, 184);
    device.Advance(200);
    EXPECT_EQ(ReadText(device.System() / "factory2.txt"), "FACTORY");
    EXPECT_FALSE(fs::exists(device.System() / "factory.txt"));
    EXPECT_EQ(device.Foreground(), kMenu);
}

}
}
