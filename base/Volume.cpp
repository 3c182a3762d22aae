#include "base/Volume.h"

#include "base/Unicode.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsPlainName(std::string_view name)
{
    return name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

std::u16string_view TakeName(std::u16string_view& path)
{
    path.remove_prefix(std::min(path.find_first_not_of(u'\\'), path.size()));
    const auto name = path.substr(0, path.find(u'\\'));
    path.remove_prefix(name.size());
    return name;
}

std::string SpellingOnDisk(const UniqueFd& folder, const std::string& name)
{
    struct stat status {};
    if (fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return name;
    const auto wanted = ToUtf16(name);
    auto names = ListNames(folder);
    std::erase_if(names, [&](const std::string& other) { return !EqualsNoCase(ToUtf16(other), wanted); });
    return names.empty() ? name : std::ranges::min(names);
}

}

std::optional<DevicePath> DevicePath::Parse(std::u16string_view path)
{
    const auto first = TakeName(path);
    const auto volume = std::ranges::find_if(kVolumeNames, [&](auto name) { return EqualsNoCase(name, first); });
    if (volume == kVolumeNames.end())
        return std::nullopt;

    DevicePath parsed{static_cast<Volume>(volume - kVolumeNames.begin()), {}};
    for (auto name = TakeName(path); !name.empty(); name = TakeName(path))
        parsed.names.push_back(ToUtf8(name));
    if (!std::ranges::all_of(parsed.names, IsPlainName))
        return std::nullopt;
    return parsed;
}

std::optional<Location> Location::Find(const UniqueFd& root, const std::vector<std::string>& names)
{
    Location location{root.Duplicate(), "."};
    for (const auto& name : names) {
        if (location.name != ".")
            location.folder = location.OpenFolder();
        if (!location.folder)
            return std::nullopt;
        location.name = SpellingOnDisk(location.folder, name);
    }
    return location;
}

UniqueFd Location::OpenFile(int flags, std::uint64_t* size) const
{
    UniqueFd file(openat(folder.Get(), name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    if (size)
        *size = status.st_size;
    return file;
}

UniqueFd Location::OpenFolderIn(const UniqueFd& folder, const std::string& name)
{
    return UniqueFd(openat(folder.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool Location::PutInPlace(ByteView contents, unsigned mode) const
{
    const std::string draft = "." + name + ".new";
    unlinkat(folder.Get(), draft.c_str(), 0);
    const UniqueFd file(openat(folder.Get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file || !WriteAll(file, contents) || fdatasync(file.Get()) != 0 ||
        renameat(folder.Get(), draft.c_str(), folder.Get(), name.c_str()) != 0) {
        const int error = errno;
        unlinkat(folder.Get(), draft.c_str(), 0);
        errno = error;
        return false;
    }
    return true;
}

bool Location::Replace(ByteView contents, unsigned mode) const
{
    // Until its folder is synced the new name may still be lost with the power, and the old contents come back.
    return PutInPlace(contents, mode) && fsync(folder.Get()) == 0;
}

namespace {

void ForEachEntry(const UniqueFd& folder, const std::function<void(const dirent&)>& each)
{
    // A descriptor of its own, so that listings in two threads do not share a position.
    UniqueFd own(openat(folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* listing = own ? fdopendir(own.Get()) : nullptr;
    if (!listing)
        return;
    own.Release();
    while (const dirent* entry = readdir(listing))
        if (IsPlainName(entry->d_name))
            each(*entry);
    closedir(listing);
}

// Some file systems leave the type out of their listings.
unsigned char TypeOf(const UniqueFd& folder, const dirent& entry)
{
    struct stat status {};
    if (entry.d_type != DT_UNKNOWN || fstatat(folder.Get(), entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return entry.d_type;
    return S_ISREG(status.st_mode) ? DT_REG : S_ISDIR(status.st_mode) ? DT_DIR : DT_UNKNOWN;
}

}

std::vector<std::string> ListNames(const UniqueFd& folder)
{
    std::vector<std::string> names;
    ForEachEntry(folder, [&](const dirent& entry) { names.emplace_back(entry.d_name); });
    return names;
}

std::vector<FolderEntry> ListEntries(const UniqueFd& folder)
{
    std::vector<FolderEntry> entries;
    ForEachEntry(folder, [&](const dirent& entry) {
        if (const unsigned char type = TypeOf(folder, entry); type == DT_REG || type == DT_DIR)
            entries.push_back({entry.d_name, type == DT_DIR});
    });
    return entries;
}

std::optional<Bytes> ReadAll(const UniqueFd& file, std::size_t limit)
{
    struct stat status {};
    if (fstat(file.Get(), &status) != 0)
        return std::nullopt;
    Bytes bytes(std::min<std::size_t>(status.st_size, limit));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

bool WriteAll(const UniqueFd& file, ByteView bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count <= 0)
            return false;
        bytes = bytes.subspan(count);
    }
    return true;
}
