#pragma once

#include "tests/disk/Store.h"
#include "tests/support/Paths.h"

namespace tests {

// The disk under a folder, which keeps only what was synced (tests/disk/Store.h). Devices booted while it
// exists report their syncs to it. It begins with all that the folder holds.
//
// A power cut: Fail() or FailAtSync(), then end the device, then Reload(). Reload that loses the write cache
// leaves the folder as the disk held it; one that keeps it leaves all that was written, as when only the
// processes were killed. Either way the disk then begins again with what the folder holds, and healthy.
class Disk {
public:
    explicit Disk(const fs::path& folder);
    Disk(const Disk&) = delete;
    ~Disk();

    // The disk fails as that sync begins, counting from now; the process that makes it stops there.
    void FailAtSync(int number);
    void Fail();
    bool HasFailed() const;
    // Returns once the disk has failed.
    void AwaitFailure() const;
    // Since the disk began again.
    int Syncs() const;

    // From now until it begins again.
    void Refuse(disk::Fault fault) const { m_store.SetFault(fault); }

    void Reload(bool loseCache);

private:
    void Begin();

    fs::path m_folder;
    TemporaryFolder m_storeFolder;
    disk::Store m_store;
    UniqueFd m_power;
    int m_cuts = 0;
};

}
