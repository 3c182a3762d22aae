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
    bool needsAnotherThanRoot = false; // whom permissions bind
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
    {"a missing parent", [](const fs::path&) {}, "none/inner/state",
     "{}/none does not exist; create it with mkdir -p {}/none/inner, or choose another folder"},
    {"a folder in which the owner may not write", [](const fs::path& at) { MakeFolder(at / "locked", 0500); },
     "locked/state", "no permission to create {}/locked/state; use a folder of your own", false, true},
    {"a state folder that the owner may not write", [](const fs::path& at) { MakeFolder(at / "state", 0500); }, "state",
     "no permission to write in the state folder {}/state; chmod u+w {}/state", false, true},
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
        if ((test.needsRoot && geteuid() != 0) || (test.needsAnotherThanRoot && geteuid() == 0))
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

// A disk of its own under a folder, which only root can mount.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& options) : m_folder(m_under / "disk")
    {
        fs::create_directory(m_folder);
        m_mounted = Shell("mount -t tmpfs -o " + options + " korvel " + m_folder.string()).first == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            Shell("umount " + m_folder.string());
    }
    const fs::path& Folder() const { return m_folder; }
    bool Remount(const std::string& options) const
    {
        return Shell("mount -o remount," + options + " " + m_folder.string()).first == 0;
    }

private:
    TemporaryFolder m_under;
    fs::path m_folder;
    bool m_mounted = false;
};

// The host says in one line why it cannot make or install its state, ends, and leaves no mark.
TEST(StateFolder, AHostThatCannotMakeOrInstallItsStateSaysWhyAndLeavesNoMark)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can mount a disk";
    const std::string host = (BuildFolder() / "bin/korvel-host").string() + " --headless --clock manual --state ";
    {
        const SmallDisk full("size=256k");
        const fs::path state = full.Folder() / "state";
        const auto [status, said] = Shell(host + state.string());
        EXPECT_GT(status, 0);
        EXPECT_THAT(said, testing::MatchesRegex("korvel: cannot install " + state.string() +
                                                "/[^\n]*: no room left on the disk; free some space, or use a "
                                                "state folder on another disk\n"));
        EXPECT_FALSE(fs::exists(state / "card.installed"));
        EXPECT_FALSE(fs::exists(state / "flash.installed"));
    }
    {
        const SmallDisk noFolderMore("nr_inodes=1");
        const fs::path state = noFolderMore.Folder() / "state";
        const auto [status, said] = Shell(host + state.string());
        EXPECT_GT(status, 0);
        EXPECT_EQ(said, "korvel: no room on the disk to create " + state.string() +
                            "; free some space, or use a folder on another disk\n");
    }
    {
        const SmallDisk readOnly("size=1m");
        const fs::path state = readOnly.Folder() / "state";
        fs::create_directory(state);
        ASSERT_TRUE(readOnly.Remount("ro"));
        const auto [status, said] = Shell(host + state.string());
        EXPECT_GT(status, 0);
        EXPECT_EQ(said,
                  "korvel: the state folder " + state.string() + " is on a read-only disk; use a folder on another\n");
        EXPECT_TRUE(fs::is_empty(state));
    }
}

}
}
