#pragma once

#include "base/ByteSource.h"
#include "platform/Types.h"
#include "platform/internal/Volumes.h"

// Paths are the device's: \Windows, \ResidentFlash, \SDMMC Disk and \USB DISK, in any case.

// An open regular file. Every operation fails from the moment its volume is taken out.
class CFile {
public:
    enum class Mode { Read, CreateNew, CreateAlways, Append };

    CFile() = default;
    explicit CFile(CStringView path, Mode mode = Mode::Read);
    explicit operator bool() const { return m_file && m_mount.IsPresent(); }

    // The number of bytes read, which is 0 at the end.
    std::optional<std::size_t> Read(std::span<BYTE> buffer) const;
    std::optional<std::size_t> ReadAt(std::uint64_t offset, std::span<BYTE> buffer) const;
    bool Write(ByteView bytes) const;
    // What was written is on the disk, and so is the file's name; false when the disk did not take it.
    bool Sync() const;
    std::uint64_t GetLength() const;

    // For a library that reads the file itself, and closes it.
    UniqueFd DuplicateDescriptor() const { return m_file.Duplicate(); }

private:
    UniqueFd m_file;
    UniqueFd m_folder; // of a file opened for writing, whose name may be new
    volumes::Mount m_mount;
};

// A file that is read where it lies. It reads nothing from the moment its volume is taken out.
class CFileSource final : public ByteSource {
public:
    explicit CFileSource(CStringView path) : m_file(path), m_size(m_file.GetLength()) {}
    explicit operator bool() const { return static_cast<bool>(m_file); }

    std::uint64_t Size() const override { return m_size; }
    std::size_t ReadAt(std::uint64_t offset, std::span<BYTE> buffer) const override
    {
        return m_file.ReadAt(offset, buffer).value_or(0);
    }

private:
    CFile m_file;
    std::uint64_t m_size;
};

// Whether it is a file that can be read.
bool FileExists(CStringView path);

// The file's contents, or its first bytes when it is longer than the limit.
std::optional<Bytes> ReadFile(CStringView path, std::size_t limit);

// Both replace their target whole or not at all.
bool ReplaceFile(CStringView path, ByteView contents);
bool CopyFile(CStringView source, CStringView target);

// Within one volume, and never over an existing file.
bool MoveFile(CStringView source, CStringView target);
bool DeleteFile(CStringView path);

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02; // its name begins with a dot
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;

struct CFindData {
    CString name;
    DWORD attributes = 0;

    bool IsDirectory() const { return attributes & FILE_ATTRIBUTE_DIRECTORY; }
    bool IsHidden() const { return attributes & FILE_ATTRIBUTE_HIDDEN; }
};

// Nothing when there is no such file or folder. A volume's own name tells whether it is there.
std::optional<DWORD> GetFileAttributes(CStringView path);

// The regular files and the folders in a folder, in name order, without "." and "..".
std::vector<CFindData> FindFiles(CStringView folder);

// A folder held open, for reading many of its files and walking into its folders without looking its path up for
// each. Everything fails from the moment its volume is taken out.
class CFolder {
public:
    explicit CFolder(CStringView path);

    // As FindFiles gives them, but without the read-only attribute, which would take a look at each file.
    std::vector<CFindData> List() const;

    // The names are spelt as List gives them.
    CFolder Subfolder(CStringView name) const;

    // For a library that reads the file itself; with its size at the opening, when asked.
    UniqueFd OpenDescriptor(CStringView name, std::uint64_t* size = nullptr);

private:
    explicit CFolder(std::optional<volumes::Place> place) : m_place(std::move(place)) {}
    bool Holds(CStringView name) const;

    std::optional<volumes::Place> m_place;
};
