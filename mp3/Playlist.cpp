#include "mp3/Playlist.h"

#include "platform/File.h"

namespace mp3 {
namespace {

constexpr std::size_t kLargestPlaylist = 16 << 20;
constexpr std::size_t kLongestEntry = 99;

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

// Without its indentation.
std::string_view TakeLine(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of("\r\n \t"), text.size()));
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    return line;
}

// The only two entities that the makers of playlists put into a file name.
CString DecodeEntities(CStringView text, std::size_t limit)
{
    constexpr CStringView kAmpersand = u"&amp;";
    constexpr CStringView kApostrophe = u"&apos;";
    CString decoded;
    while (!text.empty() && decoded.size() < limit) {
        const auto startsWith = [&](CStringView entity) { return EqualsNoCase(text.substr(0, entity.size()), entity); };
        const bool apostrophe = startsWith(kApostrophe);
        decoded += apostrophe ? u'\'' : text.front();
        text.remove_prefix(apostrophe ? kApostrophe.size() : startsWith(kAmpersand) ? kAmpersand.size() : 1);
    }
    return decoded;
}

// Empty for a line that is no entry. The name has no backslash, and the platform opens no name that is ".." or
// has a slash in it, so it cannot lead out of the folder.
CString FileNameIn(std::string_view line)
{
    if (!TakePrefix(line, "<media src=\"") || line.find('"') == line.npos)
        return {};
    const std::string_view reference = line.substr(0, line.find('"'));
    std::string_view name = reference.substr(reference.rfind('\\') + 1);
    TakePrefix(name, "\xEF\xBB\xBF");
    return DecodeEntities(ToUtf16(name), kLongestEntry);
}

// Editors that save a playlist may put a byte order mark first, of UTF-8 or of UTF-16 in either order.
std::string AsUtf8(ByteView file)
{
    std::string_view text = AsText(file);
    if (TakePrefix(text, "\xEF\xBB\xBF") || !(text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")))
        return std::string(text);
    Bytes littleEndian(file.begin() + 2, file.end() - file.size() % 2);
    if (text.starts_with("\xFE"))
        for (std::size_t i = 0; i < littleEndian.size(); i += 2)
            std::swap(littleEndian[i], littleEndian[i + 1]);
    return ToUtf8(FromWideBytes(littleEndian));
}

}

CTrackList ParseWplPlaylist(ByteView file, const CString& folder)
{
    CTrackList entries;
    const std::string contents = AsUtf8(file);
    std::string_view text = contents;
    if (!TakePrefix(text, "<?wpl"))
        return entries;
    while (!text.empty())
        if (const CString name = FileNameIn(TakeLine(text)); !name.empty())
            entries.Add({.name = name, .folder = folder, .fileName = name, .type = TypeOf(name)});
    return entries;
}

CTrackList ReadWplPlaylist(const CString& folder, const CString& fileName)
{
    return ParseWplPlaylist(ReadFile(folder + u'\\' + fileName, kLargestPlaylist).value_or(Bytes()), folder);
}

}
