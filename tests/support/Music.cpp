#include "tests/support/Music.h"

#include "tests/support/Paths.h"

#include <fmt/core.h>

namespace tests {
namespace {

std::string SevenBitSize(std::size_t size)
{
    std::string bytes;
    for (const int shift : {21, 14, 7, 0})
        bytes += static_cast<char>(size >> shift & 0x7F);
    return bytes;
}

}

std::string Generate(const std::string& source, const std::string& extension, const std::string& options)
{
    const TemporaryFolder folder;
    const fs::path file = folder / ("made." + extension);
    const auto [status, output] =
        Shell(fmt::format("ffmpeg -nostdin -v error -f lavfi -i '{}' {} {} '{}'", source,
                          extension == "mp3" ? "-id3v2_version 0" : "", options, file.string()));
    if (status != 0)
        throw std::runtime_error(output);
    return ReadText(file);
}

std::string Id3Frame(const std::string& id, const std::string& body, char formatFlags)
{
    return id + SevenBitSize(body.size()) + '\0' + formatFlags + body;
}

std::string Id3Text(const std::string& id, const std::string& text)
{
    return Id3Frame(id, '\3' + text);
}

std::string Id3Picture(const std::string& mimeType, const std::string& picture)
{
    return Id3Frame("APIC", '\0' + mimeType + '\0' + '\3' + '\0' + picture);
}

std::string Id3Tag(const std::string& frames)
{
    return std::string("ID3\4\0\0", 6) + SevenBitSize(frames.size()) + frames;
}

}
