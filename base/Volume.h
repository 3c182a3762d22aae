#pragma once

#include "base/Bytes.h"
#include "base/UniqueFd.h"

#include <array>
#include <optional>
#include <string>

// The device's volumes are plain folders of the machine. This is the one place that turns a device path into
// a file: it ignores case, and nothing in a path or in a folder can lead it out of the volume.

enum class Volume : std::uint8_t { Windows, Flash, Card, Stick };
inline constexpr std::array<std::u16string_view, 4> kVolumeNames{u"Windows", u"ResidentFlash", u"SDMMC Disk",
                                                                 u"USB DISK"};

struct DevicePath {
    Volume volume;
    std::vector<std::string> names;

    static std::optional<DevicePath> Parse(std::u16string_view path);
};

// A name in an open folder: spelt as on the disk when the file exists, else as it was asked for.
struct Location {
    UniqueFd folder;
    std::string name;

    // Fails when a folder on the way is missing.
    static std::optional<Location> Find(const UniqueFd& root, const std::vector<std::string>& names);

    // Opens a regular file with open(2)'s flags; links, pipes and devices are refused. It can tell its size then,
    // which it has had to look up anyway.
    UniqueFd OpenFile(int flags, std::uint64_t* size = nullptr) const;
    UniqueFd OpenFolder() const { return OpenFolderIn(folder, name); }

    static UniqueFd OpenFolderIn(const UniqueFd& folder, const std::string& name);

    // Gives the file these contents whole or not at all, whenever the power may fail.
    bool Replace(ByteView contents, unsigned mode = 0644) const;

    // The same but for the sync of the folder, which one that puts many files in it makes once after all: until
    // then the new name may still be lost with the power. When it fails, errno says why.
    bool PutInPlace(ByteView contents, unsigned mode = 0644) const;
};

// Every name in a folder but "." and "..", in no order.
std::vector<std::string> ListNames(const UniqueFd& folder);

struct FolderEntry {
    std::string name;
    bool isFolder;
};

// Its regular files and folders, in no order. The listing itself mostly tells which is which, so this seldom has
// to look at a file on its own.
std::vector<FolderEntry> ListEntries(const UniqueFd& folder);

// The rest of the file, but no more than the limit.
std::optional<Bytes> ReadAll(const UniqueFd& file, std::size_t limit);
bool WriteAll(const UniqueFd& file, ByteView bytes);
