#include "base/Unicode.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <utf8.h>

namespace {

constexpr char32_t kEscapeBase = 0xDC00;
constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// Takes one code point, or one lone surrogate, off the front.
char32_t TakeCodePoint(std::u16string_view& text)
{
    const bool paired = text.size() > 1 && (text[0] & 0xFC00) == 0xD800 && (text[1] & 0xFC00) == 0xDC00;
    const char32_t c = paired ? 0x10000 + ((text[0] & 0x3FF) << 10) + (text[1] & 0x3FF) : text[0];
    text.remove_prefix(paired ? 2 : 1);
    return c;
}

char16_t Lower(char16_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? static_cast<char16_t>(towlower_l(c, unicode)) : c;
}

}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string wide;
    wide.reserve(text.size());
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to16(next, invalid, std::back_inserter(wide));
        next = invalid;
        if (next != text.end())
            wide += static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(*next++));
    }
    return wide;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string narrow;
    narrow.reserve(text.size());
    while (!text.empty()) {
        const char32_t c = TakeCodePoint(text);
        if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF)
            narrow += static_cast<char>(c - kEscapeBase);
        else
            utf8::unchecked::append(IsSurrogate(c) ? kReplacement : c, std::back_inserter(narrow));
    }
    return narrow;
}

std::u32string ToUtf32(std::u16string_view text)
{
    std::u32string points;
    while (!text.empty()) {
        const char32_t c = TakeCodePoint(text);
        points += IsSurrogate(c) ? kReplacement : c;
    }
    return points;
}

std::u16string ToLower(std::u16string_view text)
{
    std::u16string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

int CompareNoCase(std::u16string_view a, std::u16string_view b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (const int difference = a[i] == b[i] ? 0 : Lower(a[i]) - Lower(b[i]))
            return difference;
    return (a.size() > b.size()) - (a.size() < b.size());
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool EndsWithNoCase(std::u16string_view text, std::u16string_view ending)
{
    return text.size() >= ending.size() && EqualsNoCase(text.substr(text.size() - ending.size()), ending);
}

Bytes ToWideBytes(std::u16string_view text)
{
    Bytes bytes;
    for (const char16_t c : text)
        Append(bytes, c);
    Append(bytes, u'\0');
    return bytes;
}

std::u16string FromWideBytes(ByteView bytes)
{
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size() && ReadAt<char16_t>(bytes, i) != 0; i += 2)
        text += ReadAt<char16_t>(bytes, i);
    return text;
}
