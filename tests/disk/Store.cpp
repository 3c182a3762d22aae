#include "tests/disk/Store.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace disk {
namespace {

struct Entry {
    char kind = 0; // 'f' file, 'd' folder, 'l' link
    unsigned mode = 0;
    std::string identity; // or a link's text
    std::string name;
};

// An inode, told apart from a later one that reuses its number by the moment of its birth.
std::optional<struct statx> StatusOf(int folder, const char* name)
{
    struct statx status {};
    const int flags = AT_SYMLINK_NOFOLLOW | (*name ? 0 : AT_EMPTY_PATH);
    if (statx(folder, name, flags, STATX_BASIC_STATS | STATX_BTIME, &status) != 0)
        return std::nullopt;
    return status;
}

std::string IdentityOf(const struct statx& status)
{
    const bool born = status.stx_mask & STATX_BTIME;
    return fmt::format("{:x}.{:x}-{:x}-{:x}.{:x}", status.stx_dev_major, status.stx_dev_minor, status.stx_ino,
                       born ? status.stx_btime.tv_sec : 0, born ? status.stx_btime.tv_nsec : 0);
}

std::string Hex(std::string_view text)
{
    std::string hex;
    for (const unsigned char c : text)
        hex += fmt::format("{:02x}", c);
    return hex;
}

std::string Unhex(std::string_view hex)
{
    std::string text;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
        text += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    return text;
}

std::string ReadText(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

bool CopyThroughMemory(int from, int to, off_t offset)
{
    char buffer[1 << 16];
    for (ssize_t count = 0; (count = pread(from, buffer, sizeof buffer, offset)) != 0; offset += count)
        if (count < 0 || write(to, buffer, count) != count)
            return false;
    return true;
}

// Within the kernel where it can, as the store copies every file of the folder each time it begins.
bool Copy(int from, int to)
{
    for (loff_t offset = 0;;) {
        const ssize_t count = copy_file_range(from, &offset, to, nullptr, 1 << 30, 0);
        if (count == 0)
            return true;
        if (count < 0)
            return offset == 0 && CopyThroughMemory(from, to, 0);
    }
}

// A descriptor of its own for reading, also of a file that was opened for writing only.
UniqueFd Reopen(int fd, int flags)
{
    return UniqueFd(open(fmt::format("/proc/self/fd/{}", fd).c_str(), flags | O_RDONLY | O_CLOEXEC));
}

std::vector<Entry> ListEntries(int folder)
{
    std::vector<Entry> entries;
    DIR* listing = fdopendir(dup(folder));
    if (!listing)
        return entries;
    rewinddir(listing); // the duplicate shares the position of the descriptor
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        const auto status = name == "." || name == ".." ? std::nullopt : StatusOf(folder, name.c_str());
        if (!status)
            continue;
        Entry kept{0, status->stx_mode & 07777u, IdentityOf(*status), name};
        if (S_ISREG(status->stx_mode))
            kept.kind = 'f';
        else if (S_ISDIR(status->stx_mode))
            kept.kind = 'd';
        else if (char text[4096]; S_ISLNK(status->stx_mode)) {
            const ssize_t size = readlinkat(folder, name.c_str(), text, sizeof text);
            kept = {'l', 0777, std::string(text, std::max<ssize_t>(size, 0)), name};
        }
        if (kept.kind)
            entries.push_back(kept);
    }
    closedir(listing);
    return entries;
}

}

Store::Store(fs::path folder) : m_folder(std::move(folder)) {}

void Store::SetFault(Fault fault) const
{
    const UniqueFd file(open(FaultFile().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    const char byte = static_cast<char>(fault);
    if (!file || pwrite(file.Get(), &byte, 1, 0) != 1)
        throw std::runtime_error("cannot set the fault of " + m_folder.string());
}

fs::path Store::Root() const
{
    return ReadText(m_folder / "root");
}

Store::Lock::Lock(const Store& store)
    : m_file(open((store.Folder() / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    while (flock(m_file.Get(), LOCK_EX) != 0 && errno == EINTR) {
    }
}

int Store::Number(const char* name) const
{
    const std::string text = ReadText(m_folder / name);
    return text.empty() ? 0 : std::stoi(text);
}

void Store::SetNumber(const char* name, int number) const
{
    Save(m_folder / name, std::to_string(number));
}

void Store::MarkFailed() const
{
    Save(m_folder / "failed", "");
}

void Store::Notify() const
{
    const UniqueFd pipe(open((m_folder / "power").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    [[maybe_unused]] const ssize_t ignored = write(pipe.Get(), "!", 1);
}

void Store::KeepSynced(int fd) const
{
    const auto status = StatusOf(fd, "");
    if (!status)
        return;
    if (S_ISREG(status->stx_mode))
        KeepFile(Reopen(fd, 0).Get(), IdentityOf(*status));
    else if (S_ISDIR(status->stx_mode))
        KeepFolder(Reopen(fd, O_DIRECTORY).Get(), IdentityOf(*status));
}

void Store::KeepAll() const
{
    const UniqueFd root(open(Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const auto status = StatusOf(root.Get(), "");
    if (!status)
        throw std::runtime_error("the disk's folder is missing");
    Save(m_folder / "top", IdentityOf(*status));
    KeepTree(root.Get(), IdentityOf(*status));
}

void Store::KeepFile(int fd, const std::string& identity) const
{
    fs::create_directories(m_folder / "files");
    const fs::path file = m_folder / "files" / identity;
    const fs::path draft = fs::path(file) += ".new";
    const UniqueFd copy(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!Copy(fd, copy.Get()))
        throw std::runtime_error("cannot keep " + file.string());
    fs::rename(draft, file);
}

void Store::KeepFolder(int fd, const std::string& identity) const
{
    std::string lines;
    for (const Entry& entry : ListEntries(fd))
        lines += fmt::format("{} {:o} {} {}\n", entry.kind, entry.mode, Hex(entry.identity), Hex(entry.name));
    fs::create_directories(m_folder / "folders");
    Save(m_folder / "folders" / identity, lines);
}

void Store::KeepTree(int fd, const std::string& identity) const
{
    KeepFolder(fd, identity);
    for (const Entry& entry : ListEntries(fd)) {
        const int flags = (entry.kind == 'd' ? O_DIRECTORY : 0) | O_RDONLY | O_NOFOLLOW | O_CLOEXEC;
        const UniqueFd opened(entry.kind == 'l' ? -1 : openat(fd, entry.name.c_str(), flags));
        if (entry.kind == 'f')
            KeepFile(opened.Get(), entry.identity);
        else if (entry.kind == 'd')
            KeepTree(opened.Get(), entry.identity);
    }
}

void Store::Rebuild(const fs::path& target) const
{
    RebuildFolder(ReadText(m_folder / "top"), target);
}

// A folder that was never synced holds nothing, and a file that was never synced is empty. The files are the
// store's own, linked: the store begins again after it has been rebuilt.
void Store::RebuildFolder(const std::string& identity, const fs::path& target) const
{
    fs::create_directory(target);
    std::istringstream lines(ReadText(m_folder / "folders" / identity));
    char kind = 0;
    unsigned mode = 0;
    for (std::string hexIdentity, hexName; lines >> kind >> std::oct >> mode >> hexIdentity >> hexName;) {
        const fs::path path = target / Unhex(hexName);
        const std::string kept = Unhex(hexIdentity);
        if (kind == 'l')
            fs::create_symlink(kept, path);
        else if (kind == 'd')
            RebuildFolder(kept, path);
        else if (const fs::path file = m_folder / "files" / kept; fs::exists(file))
            fs::create_hard_link(file, path);
        else
            std::ofstream{path};
        if (kind != 'l')
            fs::permissions(path, static_cast<fs::perms>(mode));
    }
}

// Whole or not at all, as a reader may come at any moment.
void Store::Save(const fs::path& file, const std::string& contents) const
{
    const fs::path draft = fs::path(file) += ".new";
    std::ofstream(draft, std::ios::binary) << contents;
    fs::rename(draft, file);
}

bool Holds(const fs::path& root, int fd)
{
    char path[4096];
    const ssize_t size = readlink(fmt::format("/proc/self/fd/{}", fd).c_str(), path, sizeof path);
    const std::string_view seen(path, std::max<ssize_t>(size, 0));
    const std::string& folder = root.native();
    return !folder.empty() && seen.starts_with(folder) && (seen.size() == folder.size() || seen[folder.size()] == '/');
}

}
