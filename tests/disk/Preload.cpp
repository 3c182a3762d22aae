// Preloaded into the device's processes: each sync in the store's folder goes to the disk of tests/disk/Store.h,
// and once the disk has failed, a process that syncs stops there until the cut ends it. While the store names a
// fault, the calls that it touches fail under the root as they would on such a disk.

#include "tests/disk/Store.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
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

template <class Call>
Call RealCall(const char* name)
{
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

// The store's fault byte, mapped once. The store itself, and whatever a check calls, works as on a healthy disk.
thread_local bool t_checking = false;

disk::Fault CurrentFault()
{
    static const volatile char* const page = []() -> const volatile char*
    {
        const char* folder = getenv(disk::kStoreVariable);
        if (!folder)
            return nullptr;
        static const auto realOpen = RealCall<int (*)(const char*, int, ...)>("open");
        const int file = realOpen((disk::fs::path(folder) / "fault").c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return nullptr;
        void* mapped = mmap(nullptr, 1, PROT_READ, MAP_SHARED, file, 0);
        close(file);
        return mapped == MAP_FAILED ? nullptr : static_cast<const volatile char*>(mapped);
    }
    ();
    return page && !t_checking ? static_cast<disk::Fault>(*page) : disk::Fault::kNone;
}

class Checking {
public:
    Checking() { t_checking = true; }
    ~Checking() { t_checking = false; }
};

bool UnderRoot(int folder, const char* path)
{
    if (path && *path == '/') {
        const std::string& root = TheRoot().native();
        const std::string_view seen(path);
        return !root.empty() && seen.starts_with(root) && (seen.size() == root.size() || seen[root.size()] == '/');
    }
    return folder != AT_FDCWD && disk::Holds(TheRoot(), folder);
}

bool IsFileUnderRoot(int fd)
{
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && disk::Holds(TheRoot(), fd);
}

// The error that the disk gives such a call, or 0.
int WriteError(int fd)
{
    const disk::Fault fault = CurrentFault();
    if (fault != disk::Fault::kFull && fault != disk::Fault::kReadOnly)
        return 0;
    const Checking checking;
    return IsFileUnderRoot(fd) ? (fault == disk::Fault::kFull ? ENOSPC : EROFS) : 0;
}

int OpenError(int folder, const char* path, int flags)
{
    const disk::Fault fault = CurrentFault();
    const bool writes = (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC));
    if (!writes || (fault != disk::Fault::kFull && fault != disk::Fault::kReadOnly))
        return 0;
    const Checking checking;
    if (!UnderRoot(folder, path))
        return 0;
    struct stat status {};
    const bool exists = fstatat(folder, path, &status, 0) == 0;
    if (fault == disk::Fault::kReadOnly)
        return EROFS;
    return (flags & O_CREAT) && !exists ? ENOSPC : 0;
}

// A change of names in a folder: refused on a read-only disk, and a new folder also on a full one.
int NameError(int folder, const char* path, bool makesFolder)
{
    const disk::Fault fault = CurrentFault();
    if (fault != disk::Fault::kReadOnly && !(fault == disk::Fault::kFull && makesFolder))
        return 0;
    const Checking checking;
    return UnderRoot(folder, path) ? (fault == disk::Fault::kFull ? ENOSPC : EROFS) : 0;
}

int Refuse(int error)
{
    errno = error;
    return -1;
}

mode_t ModeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

// A sync of what the descriptor holds, or of its whole file system.
int Sync(int fd, SyncCall real, bool whole)
{
    const auto& store = TheStore();
    if (!store || !disk::Holds(TheRoot(), fd))
        return real(fd);
    if (CurrentFault() == disk::Fault::kSyncFails)
        return Refuse(EIO);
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
    if (CurrentFault() == disk::Fault::kSyncFails)
        return;
    if (const auto& store = TheStore())
        return Take(*store, [&] {
            real();
            store->KeepAll();
        });
    real();
}

#define KORVEL_OPEN(name)                                                                                              \
    int name(const char* path, int flags, ...)                                                                         \
    {                                                                                                                  \
        static const auto real = RealCall<int (*)(const char*, int, ...)>(#name);                                      \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        const mode_t mode = ModeOf(flags, arguments);                                                                  \
        va_end(arguments);                                                                                             \
        const int error = OpenError(AT_FDCWD, path, flags);                                                            \
        return error ? Refuse(error) : real(path, flags, mode);                                                        \
    }
#define KORVEL_OPENAT(name)                                                                                            \
    int name(int folder, const char* path, int flags, ...)                                                             \
    {                                                                                                                  \
        static const auto real = RealCall<int (*)(int, const char*, int, ...)>(#name);                                 \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        const mode_t mode = ModeOf(flags, arguments);                                                                  \
        va_end(arguments);                                                                                             \
        const int error = OpenError(folder, path, flags);                                                              \
        return error ? Refuse(error) : real(folder, path, flags, mode);                                                \
    }
KORVEL_OPEN(open)
KORVEL_OPEN(open64)
KORVEL_OPENAT(openat)
KORVEL_OPENAT(openat64)

ssize_t write(int fd, const void* bytes, size_t count)
{
    static const auto real = RealCall<ssize_t (*)(int, const void*, size_t)>("write");
    const int error = WriteError(fd);
    return error ? Refuse(error) : real(fd, bytes, count);
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset)
{
    static const auto real = RealCall<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const int error = WriteError(fd);
    return error ? Refuse(error) : real(fd, bytes, count, offset);
}

ssize_t pwrite64(int fd, const void* bytes, size_t count, off_t offset)
{
    static const auto real = RealCall<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    const int error = WriteError(fd);
    return error ? Refuse(error) : real(fd, bytes, count, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int count)
{
    static const auto real = RealCall<ssize_t (*)(int, const struct iovec*, int)>("writev");
    const int error = WriteError(fd);
    return error ? Refuse(error) : real(fd, parts, count);
}

int ftruncate(int fd, off_t length)
{
    static const auto real = RealCall<int (*)(int, off_t)>("ftruncate");
    const int error = WriteError(fd) == EROFS ? EROFS : 0;
    return error ? Refuse(error) : real(fd, length);
}

int fallocate(int fd, int mode, off_t offset, off_t length)
{
    static const auto real = RealCall<int (*)(int, int, off_t, off_t)>("fallocate");
    const int error = WriteError(fd);
    return error ? Refuse(error) : real(fd, mode, offset, length);
}

int posix_fallocate(int fd, off_t offset, off_t length)
{
    static const auto real = RealCall<int (*)(int, off_t, off_t)>("posix_fallocate");
    const int error = WriteError(fd);
    return error ? error : real(fd, offset, length);
}

int rename(const char* from, const char* to)
{
    static const auto real = RealCall<int (*)(const char*, const char*)>("rename");
    const int error = NameError(AT_FDCWD, from, false);
    return error ? Refuse(error) : real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    static const auto real = RealCall<int (*)(int, const char*, int, const char*)>("renameat");
    const int error = NameError(fromFolder, from, false);
    return error ? Refuse(error) : real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    static const auto real = RealCall<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    const int error = NameError(fromFolder, from, false);
    return error ? Refuse(error) : real(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path)
{
    static const auto real = RealCall<int (*)(const char*)>("unlink");
    const int error = NameError(AT_FDCWD, path, false);
    return error ? Refuse(error) : real(path);
}

int unlinkat(int folder, const char* path, int flags)
{
    static const auto real = RealCall<int (*)(int, const char*, int)>("unlinkat");
    const int error = NameError(folder, path, false);
    return error ? Refuse(error) : real(folder, path, flags);
}

int mkdir(const char* path, mode_t mode)
{
    static const auto real = RealCall<int (*)(const char*, mode_t)>("mkdir");
    const int error = NameError(AT_FDCWD, path, true);
    return error ? Refuse(error) : real(path, mode);
}

int mkdirat(int folder, const char* path, mode_t mode)
{
    static const auto real = RealCall<int (*)(int, const char*, mode_t)>("mkdirat");
    const int error = NameError(folder, path, true);
    return error ? Refuse(error) : real(folder, path, mode);
}
}
