#include "base/OwnFolder.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fmt/format.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// As many as the kernel itself follows in one path.
constexpr int kMostLinks = 40;

bool IsOwnersOrRoots(uid_t owner)
{
    return owner == geteuid() || owner == 0;
}

// What to give chmod so that only the owner may write.
std::string WriteBitsOfOthers(mode_t mode)
{
    return std::string((mode & S_IWGRP) ? "g" : "") + ((mode & S_IWOTH) ? "o" : "") + "-w";
}

// Why another user could change what lies at the path, if they could.
std::optional<std::string> Danger(const fs::path& path, const struct stat& status)
{
    if (S_ISLNK(status.st_mode) && !IsOwnersOrRoots(status.st_uid))
        return fmt::format("{} is a link of another user, who may point it elsewhere; use a folder of your own",
                           path.string());
    if (S_ISLNK(status.st_mode))
        return std::nullopt;
    if (!IsOwnersOrRoots(status.st_uid))
        return fmt::format("{} belongs to another user; use a folder of your own", path.string());
    if (OthersMayChange(status.st_uid, status.st_mode))
        return fmt::format("{} may be changed by other users; use a folder of your own, or chmod {} {}", path.string(),
                           WriteBitsOfOthers(status.st_mode), path.string());
    return std::nullopt;
}

std::string CannotCreate(const fs::path& path, int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return fmt::format("no permission to create {}; use a folder of your own", path.string());
    case EROFS: return fmt::format("{} would be on a read-only disk; use a folder on another", path.string());
    case ENOSPC:
    case EDQUOT:
        return fmt::format("no room on the disk to create {}; free some space, or use a folder on another disk",
                           path.string());
    default: return fmt::format("cannot create {}: {}", path.string(), std::strerror(error));
    }
}

class Walk {
public:
    Walk(const fs::path& path, Missing missing) : m_missing(missing)
    {
        UniqueFd root(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!root)
            throw FolderRefusal(fmt::format("cannot open /: {}", std::strerror(errno)));
        Enter(std::move(root), "/");
        Push(fs::absolute(path));
    }

    UniqueFd Run()
    {
        while (!m_names.empty()) {
            const std::string name = m_names.front();
            m_names.pop_front();
            if (name.empty() || name == ".")
                continue;
            if (name == "..") {
                if (m_steps.size() > 1)
                    m_steps.pop_back();
                continue;
            }
            if (!Take(name))
                return {};
        }
        return Finish();
    }

private:
    struct Step {
        UniqueFd fd;
        fs::path path;
    };

    void Push(const fs::path& path)
    {
        if (path.is_absolute())
            m_steps.resize(1);
        std::vector<std::string> names;
        for (const auto& name : path.relative_path())
            names.push_back(name.string());
        m_names.insert(m_names.begin(), names.begin(), names.end());
    }

    void Enter(UniqueFd fd, const fs::path& path)
    {
        struct stat status {};
        if (fstat(fd.Get(), &status) != 0)
            throw FolderRefusal(fmt::format("cannot look at {}: {}", path.string(), std::strerror(errno)));
        if (const auto danger = Danger(path, status))
            throw FolderRefusal(*danger);
        if (S_ISLNK(status.st_mode))
            return Follow(fd, path);
        if (!S_ISDIR(status.st_mode))
            throw FolderRefusal(fmt::format("{} is a file, not a folder; give the name of a folder", path.string()));
        m_steps.push_back({std::move(fd), path});
    }

    void Follow(const UniqueFd& link, const fs::path& path)
    {
        if (++m_links > kMostLinks)
            throw FolderRefusal(fmt::format("{} leads through too many links; give the folder itself", path.string()));
        char target[PATH_MAX + 1] = {};
        const ssize_t size = readlinkat(link.Get(), "", target, PATH_MAX);
        if (size <= 0)
            throw FolderRefusal(fmt::format("cannot read the link {}: {}", path.string(), std::strerror(errno)));
        Push(fs::path(std::string(target, size)));
    }

    // Where the folder that was asked for would lie, below the missing one.
    fs::path ParentOfTheLast(fs::path path) const
    {
        for (std::size_t name = 0; name + 1 < m_names.size(); ++name)
            path /= m_names[name];
        return path;
    }

    // False when the folder is missing and the walk was not to create it.
    bool Take(const std::string& name)
    {
        const Step& here = m_steps.back();
        const fs::path path = here.path / name;
        UniqueFd next(openat(here.fd.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!next && errno == ENOENT) {
            const bool last = m_names.empty();
            if (m_missing == Missing::Refuse)
                return false;
            if (!last && m_missing != Missing::CreateWithParents)
                throw FolderRefusal(fmt::format("{} does not exist; create it with mkdir -p {}, or choose another "
                                                "folder",
                                                path.string(), ParentOfTheLast(path).string()));
            if (mkdirat(here.fd.Get(), name.c_str(), S_IRWXU) != 0 && errno != EEXIST)
                throw FolderRefusal(CannotCreate(path, errno));
            next = UniqueFd(openat(here.fd.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        }
        if (!next && errno == EACCES)
            throw FolderRefusal(fmt::format("no permission to reach {}; use a folder of your own", path.string()));
        if (!next)
            throw FolderRefusal(fmt::format("cannot open {}: {}", path.string(), std::strerror(errno)));
        Enter(std::move(next), path);
        return true;
    }

    UniqueFd Finish()
    {
        const Step& folder = m_steps.back();
        struct stat status {};
        if (fstat(folder.fd.Get(), &status) != 0 || status.st_uid != geteuid())
            throw FolderRefusal(
                fmt::format("{} belongs to another user; use a folder of your own", folder.path.string()));
        UniqueFd opened(openat(folder.fd.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!opened)
            throw FolderRefusal(
                fmt::format("no permission to open {}; chmod u+rx {}", folder.path.string(), folder.path.string()));
        return opened;
    }

    Missing m_missing;
    std::vector<Step> m_steps;
    std::deque<std::string> m_names;
    int m_links = 0;
};

}

bool OthersMayChange(unsigned owner, unsigned mode)
{
    if (!IsOwnersOrRoots(owner))
        return true;
    return !S_ISLNK(mode) && (mode & (S_IWGRP | S_IWOTH)) != 0 && (mode & S_ISVTX) == 0;
}

UniqueFd OpenOwnFolder(const fs::path& path, Missing missing)
{
    return Walk(path, missing).Run();
}
