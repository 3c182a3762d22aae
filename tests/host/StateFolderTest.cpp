#include "host/kernel/StateFolder.h"
#include "host/console/ControlClient.h"
#include "host/kernel/Errors.h"
#include "tests/support/Device.h"

#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tests {
namespace {

constexpr uid_t kNobody = 65534;

void MakeFolder(const fs::path& folder, mode_t mode)
{
    fs::create_directories(folder);
    chmod(folder.c_str(), mode);
}

struct WalkCase {
    const char* what;
    std::function<void(const fs::path&)> setUp; // in a folder of the owner's
    const char* state;                          // below that folder
    std::string refusal;                        // a pattern of the one line; none when the folder is taken
    bool needsRoot = false;
};

// {} stands for the owner's folder in which each case is set up.
const WalkCase kWalkCases[] = {
    {"a folder of the owner's that does not exist yet", [](const fs::path&) {}, "state", ""},
    {"a folder that anyone may change, on the way", [](const fs::path& at) { MakeFolder(at / "open", 0777); },
     "open/state", "{}/open may be changed by other users; use a folder of your own, or chmod go-w {}/open"},
    {"a folder that its group may change, on the way", [](const fs::path& at) { MakeFolder(at / "shared", 0775); },
     "shared/state", "{}/shared may be changed by other users; use a folder of your own, or chmod g-w {}/shared"},
    {"a folder with the sticky bit, as /tmp", [](const fs::path& at) { MakeFolder(at / "sticky", 01777); },
     "sticky/state", ""},
    {"a state folder that anyone may change", [](const fs::path& at) { MakeFolder(at / "state", 0777); }, "state",
     "{}/state may be changed by other users; use a folder of your own, or chmod go-w {}/state"},
    {"a link of the owner's", [](const fs::path& at) { fs::create_directory_symlink("sticky", at / "link"); },
     "link/state", ""},
    {"a link of the owner's to a folder that anyone may change",
     [](const fs::path& at) {
         MakeFolder(at / "open", 0777);
         fs::create_directory_symlink("../" + at.filename().string() + "/open", at / "link");
     },
     "link/state", "{}/open may be changed by other users; use a folder of your own, or chmod go-w {}/open"},
    {"a link of another user's",
     [](const fs::path& at) {
         fs::create_directory_symlink(at, at / "theirs");
         lchown((at / "theirs").c_str(), kNobody, kNobody);
     },
     "theirs/state", "{}/theirs is a link of another user, who may point it elsewhere; use a folder of your own", true},
    {"a folder of another user's, on the way",
     [](const fs::path& at) {
         MakeFolder(at / "theirs", 0755);
         chown((at / "theirs").c_str(), kNobody, kNobody);
     },
     "theirs/state", "{}/theirs belongs to another user; use a folder of your own", true},
    {"a state folder of another user's",
     [](const fs::path& at) {
         MakeFolder(at / "state", 0700);
         chown((at / "state").c_str(), kNobody, kNobody);
     },
     "state", "{}/state belongs to another user; use a folder of your own", true},
    {"a plain file", [](const fs::path& at) { WriteFile(at / "notes.txt", "notes"); }, "notes.txt",
     "{}/notes.txt is a file, not a folder; give the name of a folder"},
    {"a missing parent", [](const fs::path&) {}, "none/state",
     "{}/none does not exist; create it with mkdir -p {}/none, or choose another folder"},
};

std::string Replaced(std::string pattern, const std::string& folder)
{
    for (std::size_t at = 0; (at = pattern.find("{}", at)) != pattern.npos; at += folder.size())
        pattern.replace(at, 2, folder);
    return pattern;
}

// Nothing that it refuses is created, read or written.
TEST(StateFolder, IsTakenOnlyWhereNoOtherUserCouldReplaceIt)
{
    for (const WalkCase& test : kWalkCases) {
        if (test.needsRoot && geteuid() != 0)
            continue;
        const TemporaryFolder folder;
        MakeFolder(folder / "sticky", 01777);
        test.setUp(folder.Path());
        const fs::path state = folder / test.state;
        std::string refusal;
        try {
            const host::StateFolder taken(state, BuildFolder() / "image");
            EXPECT_EQ(fs::status(state).permissions(), fs::perms::owner_all) << test.what;
        } catch (const host::Refusal& error) {
            refusal = error.what();
        }
        EXPECT_EQ(refusal, Replaced(test.refusal, folder.Path().string())) << test.what;
        if (!test.refusal.empty()) {
            EXPECT_FALSE(fs::exists(state / "registry.db")) << test.what;
        }
    }
}

// The command line says the same in one line, and the device does not start.
TEST(StateFolder, ARefusedFolderEndsTheHostWithOneLine)
{
    const TemporaryFolder folder;
    MakeFolder(folder / "open", 0757);
    const auto [status, said] =
        Shell((BuildFolder() / "bin/korvel-host").string() + " --headless --state " + (folder / "open/state").string());
    EXPECT_GT(status, 0);
    EXPECT_EQ(said, "korvel: " + folder.Path().string() +
                        "/open may be changed by other users; use a folder of "
                        "your own, or chmod o-w " +
                        folder.Path().string() + "/open\n");
    EXPECT_FALSE(fs::exists(folder / "open/state"));
}

// Someone renames the state folder away and puts another in its place: the device stays on the one it checked.
TEST(StateFolder, ARunningDeviceStaysOnTheFolderItChecked)
{
    Device device;
    device.Install("Scribe", device.System() / "Scribe.exe");
    device.BootBare();
    const fs::path moved = device.State().parent_path() / "moved";
    fs::rename(device.State(), moved);
    fs::create_directory(device.State());

    WriteFile(moved / "windows/left-over", "");
    Control(moved, {"reboot"});
    Control(moved, {"start", "\\ResidentFlash\\System\\Scribe.exe"});
    Control(moved, {"advance", "100"});

    EXPECT_TRUE(fs::is_empty(device.State()));
    fs::remove(device.State());
    fs::rename(moved, device.State());
    EXPECT_FALSE(ReadText(device.System() / "Scribe.cfg").empty());
    EXPECT_EQ(ReadBytes(device.State() / "microcontroller").size(), 11u);
    EXPECT_GT(device.Registry().GetNumber(u"HKCU\\Software\\QV\\Scribe", u"round").value_or(0), 0u);
    EXPECT_FALSE(fs::exists(device.State() / "windows/left-over"));
    EXPECT_TRUE(fs::exists(device.State() / "windows/Sysstart.exe"));
}

}
}
