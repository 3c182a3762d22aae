#include "platform/Resources.h"

#include "platform/File.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

namespace {

enum class ResourceType : DWORD { Bitmap = 2, String = 6, Version = 16 };

struct ResourceHeader {
    ResourceType type;
    DWORD id;
    DWORD size;
};

constexpr std::string_view kSectionName{"korvel_resources\0", 17};
constexpr DWORD kLargestResource = 4 << 20;

Bytes ReadPart(const UniqueFd& file, std::uint64_t offset, std::size_t size)
{
    Bytes bytes(size);
    bytes.resize(std::max<ssize_t>(pread(file.Get(), bytes.data(), size, static_cast<off_t>(offset)), 0));
    return bytes;
}

template <class T>
T ReadRecord(const UniqueFd& file, std::uint64_t offset)
{
    return ReadAt<T>(ReadPart(file, offset, sizeof(T)));
}

std::optional<ElfW(Shdr)> FindSection(const UniqueFd& file)
{
    const auto header = ReadRecord<ElfW(Ehdr)>(file, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    const auto section = [&](std::size_t i) {
        return ReadRecord<ElfW(Shdr)>(file, header.e_shoff + i * header.e_shentsize);
    };
    const std::uint64_t names = section(header.e_shstrndx).sh_offset;
    for (std::size_t i = 0; i < header.e_shnum; ++i)
        if (AsText(ReadPart(file, names + section(i).sh_name, kSectionName.size())) == kSectionName)
            return section(i);
    return std::nullopt;
}

// Empty when the section lacks it.
std::optional<Bytes> FindResource(const UniqueFd& file, ResourceType type, UINT id)
{
    const auto section = FindSection(file);
    if (!section)
        return std::nullopt;
    for (std::uint64_t at = 0; at < section->sh_size;) {
        const auto header = ReadRecord<ResourceHeader>(file, section->sh_offset + at);
        if (header.type == ResourceType{} || header.size > kLargestResource)
            break;
        at += sizeof header;
        if (header.type == type && header.id == id)
            return ReadPart(file, section->sh_offset + at, header.size);
        at += header.size;
    }
    return Bytes();
}

}

CBitmap LoadBitmap(UINT id)
{
    const UniqueFd program(open("/proc/self/exe", O_RDONLY | O_CLOEXEC));
    return DecodeBitmap(FindResource(program, ResourceType::Bitmap, id).value_or(Bytes()));
}

std::optional<CString> LoadString(CStringView libraryPath, UINT id)
{
    const auto text = FindResource(CFile(libraryPath).DuplicateDescriptor(), ResourceType::String, id);
    return text ? std::optional(FromWideBytes(*text)) : std::nullopt;
}

std::optional<std::array<WORD, 4>> GetFileVersionInfo(CStringView path)
{
    using Version = std::array<WORD, 4>;
    const auto bytes = FindResource(CFile(path).DuplicateDescriptor(), ResourceType::Version, 1);
    return bytes && bytes->size() == sizeof(Version) ? std::optional(ReadAt<Version>(*bytes)) : std::nullopt;
}
