#include "base/Unicode.h"
#include "tests/support/Device.h"
#include "tests/support/Disk.h"

#include <csignal>
#include <fmt/format.h>
#include <thread>

// The power fails while the host installs the image's parts, at each step of each: a file of the copy, the copy's
// folders, its move into place and its mark. After a cut in a new device's first start, the next power-on asks for
// the language, as a new device does, and no mark stands beside a copy that is not whole; after one in a new
// build's refresh, the owner's files are all there.
namespace tests {
namespace {

constexpr auto kInitKey = u"HKLM\\Init";

struct Part {
    const char* image;
    const char* folder;
    bool marked;
};

// In the order of the first start.
constexpr Part kParts[] = {{"Card", "card", true}, {"ResidentFlash", "flash", true}, {"Windows", "windows", false}};

// One sync for each file and folder of the copy.
int CopySyncs(const Part& part)
{
    const fs::path tree = BuildFolder() / "image" / part.image;
    return 1 + static_cast<int>(std::distance(fs::recursive_directory_iterator(tree), {}));
}

void SetLaunch(const Device& device, std::u16string_view program)
{
    host::Registry(device.State() / "registry.db")
        .Set(kInitKey, u"Launch", {host::Registry::kText, ToWideBytes(program)});
}

// As a device that has never been started, which starts no program, so that the host's syncs come in one order.
void MakeNew(const Device& device)
{
    for (const auto& entry : fs::directory_iterator(device.State()))
        fs::remove_all(entry.path());
    SetLaunch(device, u"");
}

// The host's first start until the disk fails at that sync.
void StartUntilTheCut(Device& device, Disk& disk, int failAt, const std::string& card = "none")
{
    disk.FailAtSync(failAt);
    std::jthread cutter([&] {
        disk.AwaitFailure();
        kill(device.HostId(), SIGKILL);
    });
    try {
        device.Boot({"--sd", card});
    } catch (const std::runtime_error&) { // the power failed before the device was on
    }
    disk.Fail();
    cutter.join();
    device.AwaitEnd();
}

testing::AssertionResult IsWhole(const Device& device, const Part& part)
{
    const fs::path tree = BuildFolder() / "image" / part.image;
    for (const auto& entry : fs::recursive_directory_iterator(tree))
        if (entry.is_regular_file() &&
            ReadBytes(device.State() / part.folder / fs::relative(entry.path(), tree)) != ReadBytes(entry.path()))
            return testing::AssertionFailure() << fs::relative(entry.path(), tree) << " of " << part.folder;
    return testing::AssertionSuccess();
}

// The first sync of the card's copy comes after the registry's, which are found by cutting before each.
int FirstInstallSync(Device& device, Disk& disk)
{
    for (int failAt = 1; failAt < 100; ++failAt) {
        MakeNew(device);
        disk.Reload(false);
        StartUntilTheCut(device, disk, failAt, "");
        disk.Reload(false);
        if (fs::exists(device.State() / ".card.new"))
            return failAt;
    }
    return 0;
}

TEST(FirstStartCuts, LeaveADeviceThatStartsAsANewOne)
{
    Device device;
    MakeNew(device);
    Disk disk(device.State());
    int sync = FirstInstallSync(device, disk);
    ASSERT_GT(sync, 0) << "the card is never installed";

    // Each step of each part, as the number of the sync at which the disk fails.
    std::vector<std::pair<int, std::string>> cuts;
    for (const Part& part : kParts) {
        const int copy = CopySyncs(part);
        cuts.insert(cuts.end(), {{sync, fmt::format("{}: its first file", part.folder)},
                                 {sync + copy / 2, fmt::format("{}: its copy half made", part.folder)},
                                 {sync + copy - 1, fmt::format("{}: the copy's own folder", part.folder)},
                                 {sync + copy, fmt::format("{}: moving the copy into place", part.folder)}});
        sync += copy + 1;
        if (part.marked)
            cuts.emplace_back(sync++, fmt::format("{}: its mark", part.folder));
    }
    cuts.emplace_back(sync, "all is installed");

    // Every cut loses the write cache; those in the middle of a copy also come once with the cache kept.
    std::vector<std::pair<int, bool>> rounds;
    for (std::size_t cut = 0; cut < cuts.size(); ++cut)
        rounds.emplace_back(cut, true);
    for (std::size_t cut = 0; cut < cuts.size(); ++cut)
        if (cuts[cut].second.ends_with("half made"))
            rounds.emplace_back(cut, false);

    for (const auto& [cut, loseCache] : rounds) {
        if (HasFailure())
            break;
        const auto& [failAt, step] = cuts[cut];
        SCOPED_TRACE(fmt::format("the power failed at sync {}, {}, {}", failAt, step,
                                 loseCache ? "and the write cache was lost" : "but the write cache was kept"));
        MakeNew(device);
        disk.Reload(false);
        StartUntilTheCut(device, disk, failAt, "");
        disk.Reload(loseCache);
        for (const Part& part : kParts) {
            if (part.marked && fs::is_symlink(device.State() / (std::string(part.folder) + ".installed"))) {
                EXPECT_TRUE(IsWhole(device, part));
            }
        }

        SetLaunch(device, u"\\Windows\\Sysstart.exe");
        device.Boot({"--sd", ""});
        device.Advance(4000);
        EXPECT_TRUE(device.Shows("Select language"));
        device.PowerOff();
    }
}

bool HoldsADraft(const fs::path& tree)
{
    for (const auto& entry : fs::recursive_directory_iterator(tree))
        if (entry.path().filename().string().ends_with(".new"))
            return true;
    return false;
}

// A new build refreshes the system's files of an installed flash. The power fails on the way, and the owner's
// files are still there at the next power-on, which reaches the main menu.
TEST(RefreshCuts, KeepTheOwnersFilesAndLeaveADeviceThatStarts)
{
    Device device;
    WriteFile(device.System() / "MP3.cfg", "the owner's");
    Disk disk(device.State());
    const auto newBuild = [&] {
        fs::remove(device.State() / "flash.installed");
        disk.Reload(false);
    };

    int first = 0;
    for (int failAt = 1; failAt < 100 && first == 0; ++failAt) {
        newBuild();
        StartUntilTheCut(device, disk, failAt);
        disk.Reload(false);
        if (HoldsADraft(device.Flash()))
            first = failAt;
    }
    ASSERT_GT(first, 0) << "the flash is never refreshed";
    const int copy = CopySyncs(kParts[1]);
    for (const int failAt : {first, first + copy / 2, first + copy - 1, first + copy}) {
        SCOPED_TRACE(
            fmt::format("the power failed at sync {} of the refresh, which has {}", failAt - first + 1, copy + 1));
        newBuild();
        StartUntilTheCut(device, disk, failAt);
        disk.Reload(true);
        EXPECT_EQ(ReadText(device.System() / "MP3.cfg"), "the owner's");
        device.Boot();
        EXPECT_TRUE(device.Runs("Homedeck"));
        EXPECT_TRUE(IsWhole(device, kParts[1]));
        device.PowerOff();
    }
}

// A disk that takes the copy's writes but none of its syncs: the host says so in one line, ends, and leaves no mark,
// so that a healthy disk at the next power-on installs the whole copy.
TEST(FirstStartCuts, ADiskWhoseSyncsFailGetsNoMark)
{
    Device device;
    MakeNew(device);
    Disk disk(device.State());
    disk.Refuse(disk::Fault::kSyncFails);
    const auto [status, said] = Shell((BuildFolder() / "bin/korvel-host").string() +
                                      " --headless --clock manual --state " + device.State().string());
    EXPECT_GT(status, 0);
    EXPECT_THAT(said, testing::MatchesRegex("korvel: cannot install " + device.State().string() +
                                            "/[^\n]*: the disk did not store it [^\n]*\n"));
    EXPECT_FALSE(fs::exists(device.State() / "card.installed"));
    EXPECT_FALSE(fs::exists(device.State() / "flash.installed"));
    disk.Reload(true);
    SetLaunch(device, u"\\Windows\\Sysstart.exe");
    device.Boot({"--sd", ""});
    device.Advance(4000);
    EXPECT_TRUE(device.Shows("Select language"));
}

}
}
