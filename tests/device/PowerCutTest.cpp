#include "tests/device/Settings.h"
#include "tests/support/Device.h"
#include "tests/support/Disk.h"

#include <csignal>
#include <fmt/format.h>
#include <random>
#include <regex>

namespace tests {
namespace {

constexpr int kRoundDigits = 10;
constexpr int kUnreadable = -1;

// Each thing that the scribe stores holds the number of the round that stored it.
int SettingsRound(const std::string& text)
{
    const std::string first = text.substr(0, kRoundDigits);
    for (std::size_t at = 0; at < text.size(); at += kRoundDigits)
        if (text.compare(at, kRoundDigits, first) != 0)
            return kUnreadable;
    return text.size() == 100'000 ? std::stoi(first) : kUnreadable;
}

int LanguageRound(const std::string& text)
{
    std::smatch match;
    return std::regex_match(text, match, std::regex("\\[LANGUAGE\\]\r\nlanguage=(\\d+)\r\n")) ? std::stoi(match[1])
                                                                                              : kUnreadable;
}

// The PIN and the PUK hold the round's last four digits.
int RecordRound(const Bytes& record)
{
    int round = 0;
    for (int digit = 0; digit < 4; ++digit)
        round = 10 * round + record.at(digit);
    const Bytes expected{record[0], record[1], record[2], record[3], record[0], record[1],
                         record[2], record[3], 3,         3,         0};
    return record == expected ? round : kUnreadable;
}

// The round being written now, as it shows in the folder.
int LiveRound(const Device& device)
{
    const std::string start = ReadText(device.System() / "Scribe.cfg").substr(0, kRoundDigits);
    return start.empty() ? 0 : std::stoi(start);
}

// On the real clock, so that the cut falls wherever the writers happen to be, the host's own among them. Every
// other cut loses the disk's write cache, the rest only kill the processes. What was stored before the round
// that shows in the folder was acknowledged, and must be there; the things are stored in order, so no later
// one may be newer than an earlier one.
TEST(PowerCuts, KeepEveryAcknowledgedThingAndBootFromWhatTheyLeave)
{
    Device device;
    device.Install("Scribe", device.System() / "Scribe.exe");
    Disk disk(device.State());
    std::mt19937 random(Setting("KORVEL_SEED", 0));

    for (int cut = 0; cut < Setting("KORVEL_POWER_CUTS", 10) && !HasFailure(); ++cut) {
        device.Boot({"--clock", "real", "--set", "patience=60000"});
        ASSERT_TRUE(device.Runs("Homedeck"));
        if (cut > 0) {
            EXPECT_THAT(device.Get("backlight"), testing::AnyOf("4", "9"));
        }
        const int first = LiveRound(device);
        device.Start("Scribe");
        while (LiveRound(device) < first + 2) {
        }
        int live = 0;
        for (unsigned looks = 1 + random() % 1000; looks > 0; --looks)
            live = LiveRound(device);
        disk.Fail();
        kill(device.HostId(), SIGKILL);
        device.AwaitEnd();
        disk.Reload(cut % 2 == 0);

        const int settings = SettingsRound(ReadText(device.System() / "Scribe.cfg"));
        const int language = LanguageRound(ReadText(device.System() / "language.ini"));
        const int registry = static_cast<int>(host::Registry(device.State() / "registry.db")
                                                  .GetNumber(u"HKCU\\Software\\QV\\Scribe", u"round")
                                                  .value_or(0));
        const int record = RecordRound(ReadBytes(device.State() / "microcontroller"));
        const std::string rounds =
            fmt::format("cut {}: {} shown, stored {} {} {} {}", cut, live, settings, language, registry, record);
        EXPECT_GE(registry, live - 1) << rounds;
        EXPECT_TRUE(settings - 1 <= language && language <= settings) << rounds;
        EXPECT_TRUE(language - 1 <= registry && registry <= language) << rounds;
        EXPECT_TRUE(record == registry % 10'000 || record == (registry + 9'999) % 10'000) << rounds;
    }
    EXPECT_FALSE(fs::exists(device.State() / "registry.db.damaged"));
}

}
}
