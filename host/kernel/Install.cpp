#include "host/kernel/Install.h"

#include "base/Volume.h"
#include "host/kernel/Errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

Refusal DiskDidNotStore(const std::string& shown, int error)
{
    return Refusal("cannot install {}: the disk did not store it ({}); check the disk, or use a state folder on "
                   "another",
                   shown, std::strerror(error));
}

[[noreturn]] void Refuse(const std::string& shown, int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        throw Refusal("cannot install {}: no room left on the disk; free some space, or use a state folder on "
                      "another disk",
                      shown);
    case EROFS: throw Refusal("cannot install {}: the disk is read-only; use a state folder on another disk", shown);
    case EACCES:
    case EPERM: throw Refusal("cannot install {}: no permission; chmod -R u+w the state folder", shown);
    case EIO: throw DiskDidNotStore(shown, error);
    default: throw Refusal("cannot install {}: {}", shown, std::strerror(error));
    }
}

void Check(bool done, const std::string& shown)
{
    if (!done)
        Refuse(shown, errno);
}

// The build's files are small enough to be read whole.
void CopyFileSynced(const fs::path& source, const UniqueFd& folder, const std::string& name, const std::string& shown)
{
    const UniqueFd from(open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    const auto contents = from && fstat(from.Get(), &status) == 0
                              ? ReadAll(from, static_cast<std::size_t>(status.st_size))
                              : std::nullopt;
    if (!contents)
        throw Refusal("cannot read {} of the build: {}", source.string(), std::strerror(errno));
    Check(Location{folder.Duplicate(), name}.PutInPlace(*contents, (status.st_mode & S_IRWXU) | S_IRUSR | S_IWUSR),
          shown);
}

UniqueFd OpenOrMakeFolder(const UniqueFd& folder, const std::string& name, const std::string& shown)
{
    if (mkdirat(folder.Get(), name.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        Refuse(shown, errno);
    UniqueFd opened = Location::OpenFolderIn(folder, name);
    Check(static_cast<bool>(opened), shown);
    return opened;
}

}

void SyncOrRefuse(const UniqueFd& fd, const std::string& shown)
{
    if (fsync(fd.Get()) != 0)
        throw DiskDidNotStore(shown, errno);
}

void CopyTreeSynced(const fs::path& source, const UniqueFd& target, const std::string& shown)
{
    for (const auto& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename();
        const std::string inner = shown + "/" + name;
        if (entry.is_directory())
            CopyTreeSynced(entry.path(), OpenOrMakeFolder(target, name, inner), inner);
        else if (entry.is_regular_file())
            CopyFileSynced(entry.path(), target, name, inner);
    }
    SyncOrRefuse(target, shown);
}

void ReplaceTreeSynced(const fs::path& source, const UniqueFd& folder, const std::string& name,
                       const std::string& shown)
{
    const std::string draft = "." + name + ".new";
    RemoveTree(folder, draft);
    CopyTreeSynced(source, OpenOrMakeFolder(folder, draft, shown), shown);
    // The draft takes the place, and what was there becomes the draft, so that no moment is without either.
    if (renameat2(folder.Get(), draft.c_str(), folder.Get(), name.c_str(), RENAME_EXCHANGE) != 0 &&
        (errno != ENOENT || renameat(folder.Get(), draft.c_str(), folder.Get(), name.c_str()) != 0))
        Refuse(shown, errno);
    SyncOrRefuse(folder, shown);
    RemoveTree(folder, draft);
}

void RemoveTree(const UniqueFd& folder, const std::string& name)
{
    if (unlinkat(folder.Get(), name.c_str(), 0) == 0 || errno == ENOENT)
        return;
    if (const UniqueFd inner = Location::OpenFolderIn(folder, name)) {
        for (const std::string& entry : ListNames(inner))
            RemoveTree(inner, entry);
        unlinkat(folder.Get(), name.c_str(), AT_REMOVEDIR);
    }
}

void TightenTree(const UniqueFd& folder)
{
    for (const std::string& name : ListNames(folder)) {
        struct stat status {};
        if (fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))
            continue;
        if (status.st_mode & kOthers)
            fchmodat(folder.Get(), name.c_str(), status.st_mode & ~kOthers & 07777, 0);
        if (S_ISDIR(status.st_mode))
            if (const UniqueFd inner = Location::OpenFolderIn(folder, name))
                TightenTree(inner);
    }
}

}
