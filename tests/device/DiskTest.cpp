#include "tests/support/Disk.h"

#include <gmock/gmock.h>

// The disk that the power-cut tests stand on must lose exactly what a real one may lose.
namespace tests {
namespace {

struct Case {
    const char* commands;                                  // run in the folder, which holds the file "old" with "1"
    std::vector<std::pair<std::string, std::string>> kept; // file and contents, "" for none
};

const Case kCases[] = {
    {"printf 2 > old", {{"old", "1"}}},
    {"printf 2 > old && sync old", {{"old", "2"}}},
    {"printf 2 > old && sync -d old", {{"old", "2"}}},
    {"printf 3 > new && sync new", {{"new", ""}, {"old", "1"}}},
    {"printf 3 > new && sync new .", {{"new", "3"}}},
    {"printf 3 > new && sync new . && printf 4 > new", {{"new", "3"}}},
    {"mv old new", {{"old", "1"}, {"new", ""}}},
    {"mv old new && sync .", {{"old", ""}, {"new", "1"}}},
    {"rm old", {{"old", "1"}}},
    {"rm old && sync .", {{"old", ""}}},
    {"mkdir a && printf 5 > a/b && sync a/b a .", {{"a/b", "5"}}},
    {"mkdir a && printf 5 > a/b && sync a/b .", {{"a/b", ""}}},
    {"printf 6 > old && sync", {{"old", "6"}}},
};

std::string Contents(const fs::path& file)
{
    return fs::exists(file) ? ReadText(file) : "";
}

TEST(Disk, AfterACutHoldsOnlyWhatWasSynced)
{
    for (const Case& test : kCases) {
        TemporaryFolder folder;
        WriteFile(folder / "old", "1");
        Disk disk(folder.Path());
        const auto [status, said] = Shell("cd " + folder.Path().string() + " && " + test.commands);
        ASSERT_EQ(status, 0) << said;
        disk.Fail();
        disk.Reload(true);
        for (const auto& [name, contents] : test.kept) {
            EXPECT_EQ(Contents(folder / name), contents) << test.commands << ": " << name;
            EXPECT_EQ(fs::exists(folder / name), !contents.empty()) << test.commands << ": " << name;
        }
    }
}

TEST(Disk, KeepsAllThatWasWrittenWhenOnlyTheProcessesDie)
{
    TemporaryFolder folder;
    WriteFile(folder / "old", "1");
    Disk disk(folder.Path());
    ASSERT_EQ(Shell("cd " + folder.Path().string() + " && printf 2 > old && printf 3 > new").first, 0);
    disk.Fail();
    disk.Reload(false);
    EXPECT_EQ(Contents(folder / "old"), "2");
    EXPECT_EQ(Contents(folder / "new"), "3");

    ASSERT_EQ(Shell("cd " + folder.Path().string() + " && sync new && printf 4 > new").first, 0);
    EXPECT_EQ(disk.Syncs(), 1);
    disk.Reload(true);
    EXPECT_EQ(Contents(folder / "new"), "3") << "the disk began again with what the folder held";
}

}
}
