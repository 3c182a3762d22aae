#pragma once

#include "appkit/Skin.h"
#include "host/kernel/Registry.h"
#include "tests/support/Hearing.h"
#include "tests/support/Paths.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>
#include <memory>

namespace tests {

using testing::HasSubstr;
using testing::Not;

// A private device on the manual clock, which starts on 1 June 2026 at 14:05. Nothing happens on it between
// calls, so no test waits. It comes with English chosen and without a card; change its files, then boot it.
//
// A failed check saves the screen and the log under test-failures/ in the build folder. A program that crashes
// or is dropped fails the test, unless the test expects that.
class Device {
public:
    using Words = std::vector<std::string>;

    Device();
    ~Device();

    // The machine's folders behind the volumes. Their names are spelt as in the image.
    fs::path State() const { return m_folder / "state"; }
    fs::path Flash() const { return State() / "flash"; }
    fs::path System() const { return Flash() / "System"; }
    fs::path Card() const { return m_folder / "card"; }
    fs::path Stick() const { return m_folder / "stick"; }

    // Also while the device runs.
    host::Registry& Registry();

    // Puts a program of tests/programs at a path of the machine.
    void Install(const std::string& testProgram, const fs::path& target) const;

    // Both take options of `korvel run`. Boot goes through the start-up chain, which waits 3.2 s when a card
    // is in; BootBare starts no program at all.
    void Boot(const Words& options = {});
    void BootBare(const Words& options = {});
    void PowerOff(const std::string& command = "poweroff");
    void PowerCut() { PowerOff("power-cut"); }
    int HostId() const { return m_host; }
    int AwaitEnd(); // the host's status

    // Any command of `korvel ctl`; throws when the device refuses it.
    std::string Ctl(const Words& words) const;

    void Tap(int x, int y) const { Ctl({"tap", std::to_string(x), std::to_string(y)}); }
    void Tap(const Rect& rect) const { Tap(rect.CenterPoint().x, rect.CenterPoint().y); }
    void Press(int x, int y) const { Ctl({"press", std::to_string(x), std::to_string(y)}); }
    void Release(int x, int y) const { Ctl({"release", std::to_string(x), std::to_string(y)}); }
    void Key(const std::string& name, int times = 1) const;
    void Slide(const std::string& slider, int steps) const { Ctl({"slider", slider, std::to_string(steps)}); }
    void Advance(int milliseconds) const { Ctl({"advance", std::to_string(milliseconds)}); }
    void InsertCard() const { Ctl({"sd", Card()}); }
    void InsertStick() const { Ctl({"usb", Stick()}); }
    void Set(const std::string& line, const std::string& value) const { Ctl({"set", line, value}); }
    void Set(const std::string& line, int value) const { Set(line, std::to_string(value)); }
    std::string Get(const std::string& line) const { return Ctl({"get", line}); }
    void Post(const std::string& caption, unsigned message, long wParam = 0, long lParam = 0) const;

    // A name alone means \ResidentFlash\System\NAME.exe, where a test program of that name is put first.
    void Start(const std::string& program, const std::string& commandLine = {}) const;

    // Runs a scenario of a test program (tests/programs/Checks.h) to its end, for up to a minute of device time.
    testing::AssertionResult PassesChecks(const std::string& program, const std::string& scenario);

    // By the executable's name without ".exe".
    std::vector<int> ProcessIds(const std::string& program) const;
    bool Runs(const std::string& program) const { return !ProcessIds(program).empty(); }
    void Kill(const std::string& program, int signal = 9) const;
    std::string Foreground() const;
    std::string Windows() const { return Ctl({"windows"}); }

    std::string Log() const { return Ctl({"log"}); }
    std::string NewLog(); // since it was last called

    Screen Look() const { return Screen(Ctl({"screenshot", "-"})); }
    testing::AssertionResult Shows(std::string_view text, const Rect& rect = kScreen,
                                   std::optional<COLORREF> colour = {}) const;

    // Lets the time pass, and returns what the speaker played. A recording of another length fails the test.
    Sound Listen(int milliseconds) const;

    bool expectsCrash = false;

private:
    void Launch(const Words& options);

    TemporaryFolder m_folder;
    std::unique_ptr<host::Registry> m_registry;
    std::unique_ptr<testing::TestEventListener> m_evidence;
    int m_host = 0;
    std::size_t m_logRead = 0;
};

// Every file of the skin, in the image, loads with the real loader.
testing::AssertionResult SkinIsComplete(const SkinTable& skin);

}
