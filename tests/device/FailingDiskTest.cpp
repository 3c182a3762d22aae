#include "tests/device/Changes.h"
#include "tests/support/Disk.h"

// The disk refuses a change of the owner's while the device runs: it is full, it has turned read-only, or its
// syncs fail. The device says so where the change was asked for, and after a restart the old value is whole. Only
// a change that needs no room is taken by a full disk, and then it is said to be stored.
namespace tests {
namespace {

using disk::Fault;

struct Failure {
    Fault fault;
    const char* name;
};

// The healthy disk shows that the same steps do store.
const Failure kFailures[] = {
    {Fault::kNone, "Healthy"},
    {Fault::kFull, "Full"},
    {Fault::kReadOnly, "ReadOnly"},
    {Fault::kSyncFails, "SyncFails"},
};

void PrintTo(const Failure& failure, std::ostream* out)
{
    *out << failure.name;
}

class FailingDisk : public testing::TestWithParam<std::tuple<Change, Failure>> {};

TEST_P(FailingDisk, TellsWhatItCouldNotStoreAndKeepsTheOldValue)
{
    const auto& [change, failure] = GetParam();
    Device device;
    Disk disk(device.State());
    change.restore(device);
    disk.Reload(false);
    device.Boot();
    change.approach(device);

    disk.Refuse(failure.fault);
    const bool taken = failure.fault == Fault::kNone || (failure.fault == Fault::kFull && change.needsNoRoom);
    EXPECT_EQ(change.store(device), taken) << "the device says the change is stored";
    EXPECT_EQ(change.told(device), !taken) << "the device tells that it could not store it";

    device.PowerCut();
    disk.Reload(failure.fault == Fault::kSyncFails); // what was never synced is not on the disk
    const Stored stored = change.judge(device);
    EXPECT_EQ(stored, taken ? Stored::kNew : Stored::kOld);
    device.Boot();
    EXPECT_TRUE(change.boots(device, stored));
    device.PowerOff();
}

INSTANTIATE_TEST_SUITE_P(Stores, FailingDisk,
                         testing::Combine(testing::ValuesIn(Changes()), testing::ValuesIn(kFailures)),
                         [](const auto& info) { return std::get<0>(info.param).name + std::get<1>(info.param).name; });

}
}
