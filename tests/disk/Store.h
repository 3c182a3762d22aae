#pragma once

#include "base/UniqueFd.h"

#include <filesystem>
#include <string>

// What a disk holds of one folder when the power fails: of each file, the contents that it had when it was last
// synced, and of each folder, the entries that it had when it was last synced. Nothing else is on the disk; the
// rest was still in the write cache, which the power cut empties.
//
// The preloaded library beside it tells the store of every sync that the device's processes make in the folder,
// and stops them when the disk has failed. The store lies in a folder of its own:
//   root       the path of the folder that it keeps
//   top        the identity of that folder as it was when the store began
//   files/ID   the contents of a file at its last sync
//   folders/ID the entries of a folder at its last sync, one a line: kind, mode, identity or link text, name
//   count      the syncs so far; fail-at: the one at which the disk fails (0: none); failed: present once it has
//   power      a named pipe that hears of the failure
//   fault      one byte, the Fault that the disk shows the processes now
namespace disk {

namespace fs = std::filesystem;

inline constexpr const char* kStoreVariable = "KORVEL_DISK";

// How the disk refuses what the processes ask of it under the root, while it still runs.
enum class Fault : char {
    kNone = 0,
    kFull = 'f',      // nothing more is written and no file is made; renames and deletions still work
    kReadOnly = 'r',  // nothing is written, made, renamed or deleted
    kSyncFails = 's', // writes are taken but never reach the disk: every sync fails
};

class Store {
public:
    explicit Store(fs::path folder);

    const fs::path& Folder() const { return m_folder; }
    fs::path Root() const;

    // The store's lock, which each process takes for one sync.
    class Lock {
    public:
        explicit Lock(const Store& store);

    private:
        UniqueFd m_file;
    };

    // With the lock held.
    int Number(const char* name) const;
    void SetNumber(const char* name, int number) const;
    bool HasFailed() const { return fs::exists(m_folder / "failed"); }
    void MarkFailed() const;
    void Notify() const;

    fs::path FaultFile() const { return m_folder / "fault"; }
    void SetFault(Fault fault) const;

    // A sync of an open file or folder has reached the disk.
    void KeepSynced(int fd) const;
    // Every file and folder under the root is on the disk, as after a sync of the whole disk.
    void KeepAll() const;
    // Builds at the target what the disk holds. Its files are the store's own, linked, so the store must begin
    // again before they change.
    void Rebuild(const fs::path& target) const;

private:
    void KeepFile(int fd, const std::string& identity) const;
    void KeepFolder(int fd, const std::string& identity) const;
    void KeepTree(int fd, const std::string& identity) const;
    void RebuildFolder(const std::string& identity, const fs::path& target) const;
    void Save(const fs::path& file, const std::string& contents) const;

    fs::path m_folder;
};

// Whether the open file or folder lies under the root.
bool Holds(const fs::path& root, int fd);

}
