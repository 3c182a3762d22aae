// Preloaded into the device's processes: each sync in the store's folder goes to the disk of tests/disk/Store.h,
// and once the disk has failed, a process that syncs stops there until the cut ends it.

#include "tests/disk/Store.h"

#include <cstdio>
#include <dlfcn.h>
#include <optional>
#include <unistd.h>

namespace {

using SyncCall = int (*)(int);

const std::optional<disk::Store>& TheStore()
{
    static const std::optional<disk::Store> store = [] {
        const char* folder = getenv(disk::kStoreVariable);
        return folder ? std::optional<disk::Store>(folder) : std::nullopt;
    }();
    return store;
}

const disk::fs::path& TheRoot()
{
    static const disk::fs::path root = TheStore() ? TheStore()->Root() : disk::fs::path();
    return root;
}

[[noreturn]] void Halt()
{
    for (;;)
        pause();
}

// A sync that the disk takes: it may be the one at which the disk fails.
bool Counts(const disk::Store& store)
{
    if (store.HasFailed())
        return false;
    const int count = store.Number("count") + 1;
    store.SetNumber("count", count);
    if (count != store.Number("fail-at"))
        return true;
    store.MarkFailed();
    return false;
}

// Runs the sync and keeps what it wrote, unless the disk fails at it. A store that cannot be written to keeps
// less, which a test can only take for a sync that was lost, never for one that was not made.
template <class Work>
void Take(const disk::Store& store, Work work)
try {
    {
        const disk::Store::Lock lock(store);
        if (Counts(store))
            return work();
    }
    store.Notify();
    Halt();
} catch (const std::exception& error) {
    fprintf(stderr, "korvel-disk: %s\n", error.what());
}

SyncCall Real(const char* name)
{
    return reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name));
}

// A sync of what the descriptor holds, or of its whole file system.
int Sync(int fd, SyncCall real, bool whole)
{
    const auto& store = TheStore();
    if (!store || !disk::Holds(TheRoot(), fd))
        return real(fd);
    int result = -1;
    Take(*store, [&] {
        if ((result = real(fd)) == 0)
            whole ? store->KeepAll() : store->KeepSynced(fd);
    });
    return result;
}

}

extern "C" {

int fsync(int fd)
{
    static const SyncCall real = Real("fsync");
    return Sync(fd, real, false);
}

int fdatasync(int fd)
{
    static const SyncCall real = Real("fdatasync");
    return Sync(fd, real, false);
}

int syncfs(int fd)
{
    static const SyncCall real = Real("syncfs");
    return Sync(fd, real, true);
}

void sync()
{
    static const auto real = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "sync"));
    if (const auto& store = TheStore())
        return Take(*store, [&] {
            real();
            store->KeepAll();
        });
    real();
}
}
