#include "platform/File.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int OpenFlags(CFile::Mode mode)
{
    switch (mode) {
    case CFile::Mode::CreateNew: return O_WRONLY | O_CREAT | O_EXCL;
    case CFile::Mode::CreateAlways: return O_WRONLY | O_CREAT | O_TRUNC;
    case CFile::Mode::Append: return O_WRONLY | O_CREAT | O_APPEND;
    default: return O_RDONLY;
    }
}

std::optional<std::size_t> Counted(ssize_t count)
{
    return count < 0 ? std::nullopt : std::optional<std::size_t>(count);
}

std::optional<DWORD> AttributesOf(const UniqueFd& folder, const std::string& name)
{
    struct stat status {};
    if (fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))
        return std::nullopt;
    return (S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0) |
           (name.starts_with('.') && name != "." ? FILE_ATTRIBUTE_HIDDEN : 0) |
           (status.st_mode & S_IWUSR ? 0 : FILE_ATTRIBUTE_READONLY);
}

void SortByName(std::vector<CFindData>& entries)
{
    std::ranges::sort(entries, [](const CFindData& a, const CFindData& b) {
        const int order = CompareNoCase(a.name, b.name);
        return order != 0 ? order < 0 : a.name < b.name;
    });
}

bool Replace(CStringView path, ByteView contents, unsigned mode)
{
    const auto place = volumes::Find(path);
    return place && place->mount.HasRoom() && place->Replace(contents, mode);
}

}

CFile::CFile(CStringView path, Mode mode)
{
    if (const auto place = volumes::Find(path); place && (mode == Mode::Read || place->mount.HasRoom())) {
        m_file = place->OpenFile(OpenFlags(mode));
        m_mount = place->mount;
        if (mode != Mode::Read)
            m_folder = place->folder.Duplicate();
    }
}

std::optional<std::size_t> CFile::Read(std::span<BYTE> buffer) const
{
    return Counted(*this ? read(m_file.Get(), buffer.data(), buffer.size()) : -1);
}

std::optional<std::size_t> CFile::ReadAt(std::uint64_t offset, std::span<BYTE> buffer) const
{
    return Counted(*this ? pread(m_file.Get(), buffer.data(), buffer.size(), static_cast<off_t>(offset)) : -1);
}

bool CFile::Write(ByteView bytes) const
{
    return m_mount.HasRoom() && WriteAll(m_file, bytes);
}

bool CFile::Sync() const
{
    return *this && fdatasync(m_file.Get()) == 0 && fsync(m_folder.Get()) == 0;
}

std::uint64_t CFile::GetLength() const
{
    struct stat status {};
    return fstat(m_file.Get(), &status) == 0 ? status.st_size : 0;
}

CFolder::CFolder(CStringView path) : m_place(volumes::Find(path))
{
    if (m_place)
        m_place->folder = m_place->OpenFolder();
}

bool CFolder::Holds(CStringView name) const
{
    return m_place && m_place->folder && m_place->mount.IsPresent() && name.find(u'/') == name.npos;
}

std::vector<CFindData> CFolder::List() const
{
    std::vector<CFindData> entries;
    if (!Holds({}))
        return entries;
    for (const auto& [name, isFolder] : ListEntries(m_place->folder))
        entries.push_back({ToUtf16(name), (isFolder ? FILE_ATTRIBUTE_DIRECTORY : 0) |
                                              (name.starts_with('.') ? FILE_ATTRIBUTE_HIDDEN : 0)});
    SortByName(entries);
    return entries;
}

CFolder CFolder::Subfolder(CStringView name) const
{
    if (!Holds(name))
        return CFolder(std::nullopt);
    return CFolder(volumes::Place{{Location::OpenFolderIn(m_place->folder, ToUtf8(name)), "."}, m_place->mount});
}

UniqueFd CFolder::OpenDescriptor(CStringView name, std::uint64_t* size)
{
    if (!Holds(name))
        return {};
    m_place->name = ToUtf8(name);
    return m_place->OpenFile(O_RDONLY, size);
}

bool FileExists(CStringView path)
{
    return static_cast<bool>(CFile(path));
}

std::optional<Bytes> ReadFile(CStringView path, std::size_t limit)
{
    const auto place = volumes::Find(path);
    return place ? ReadAll(place->OpenFile(O_RDONLY), limit) : std::nullopt;
}

bool ReplaceFile(CStringView path, ByteView contents)
{
    return Replace(path, contents, 0644);
}

bool CopyFile(CStringView source, CStringView target)
{
    const UniqueFd file = CFile(source).DuplicateDescriptor();
    const auto contents = ReadAll(file, SIZE_MAX);
    struct stat status {};
    return contents && fstat(file.Get(), &status) == 0 && Replace(target, *contents, (status.st_mode & 0777) | S_IWUSR);
}

// A changed name is on the disk, and so outlasts a power cut, once its folder is synced.
bool MoveFile(CStringView source, CStringView target)
{
    const auto from = volumes::Find(source);
    const auto to = volumes::Find(target);
    if (!from || !to || from->mount.volume != to->mount.volume ||
        renameat2(from->folder.Get(), from->name.c_str(), to->folder.Get(), to->name.c_str(), RENAME_NOREPLACE) != 0)
        return false;
    const bool arrived = fsync(to->folder.Get()) == 0;
    return fsync(from->folder.Get()) == 0 && arrived;
}

bool DeleteFile(CStringView path)
{
    const auto place = volumes::Find(path);
    return place && unlinkat(place->folder.Get(), place->name.c_str(), 0) == 0 && fsync(place->folder.Get()) == 0;
}

std::optional<DWORD> GetFileAttributes(CStringView path)
{
    const auto place = volumes::Find(path);
    return place ? AttributesOf(place->folder, place->name) : std::nullopt;
}

std::vector<CFindData> FindFiles(CStringView folder)
{
    std::vector<CFindData> entries;
    const auto place = volumes::Find(folder);
    const UniqueFd opened = place ? place->OpenFolder() : UniqueFd();
    for (const std::string& name : ListNames(opened))
        if (const auto attributes = AttributesOf(opened, name))
            entries.push_back({ToUtf16(name), *attributes});
    SortByName(entries);
    return entries;
}
