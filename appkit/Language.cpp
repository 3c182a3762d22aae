#include "appkit/Language.h"

#include "platform/Debug.h"
#include "platform/File.h"
#include "platform/Registry.h"
#include "platform/Resources.h"

#include <charconv>

namespace {

constexpr CStringView kFolder = u"\\ResidentFlash\\System\\Lang\\";
constexpr std::size_t kLargestFile = 1 << 20;

constexpr LanguageEntry kEnglish{2057, u"english.txt", u"Eng.dll"};
constexpr LanguageEntry kLanguages[] = {
    {1029, u"czech.txt", u"Cze.dll"},         {1030, u"danish.txt", u"Dan.dll"},
    {2067, u"dutch_flemish.txt", u"Dut.dll"}, kEnglish,
    {1035, u"finnish.txt", u"Fin.dll"},       {1043, u"dutch_flemish.txt", u"Dut.dll"},
    {1036, u"french.txt", u"Fre.dll"},        {1031, u"german.txt", u"Ger.dll"},
    {1032, u"usenglish.txt", u"Gre.dll"},     {1038, u"hungarian.txt", u"Hun.dll"},
    {1040, u"italian.txt", u"Ita.dll"},       {2068, u"norwegian.txt", u"Nor.dll"},
    {1045, u"polish.txt", u"Pol.dll"},        {2070, u"portuguese.txt", u"Por.dll"},
    {3082, u"spanish.txt", u"Spa.dll"},       {1053, u"swedish.txt", u"Swe.dll"},
    {1055, u"turkish.txt", u"Tur.dll"},       {1033, u"usenglish.txt", u"Us.dll"},
};

const LanguageEntry* CurrentLanguage()
{
    const auto* found = std::ranges::find(kLanguages, ReadSystemLocale().value_or(0), &LanguageEntry::lcid);
    return found == std::end(kLanguages) ? nullptr : found;
}

}

std::span<const LanguageEntry> Languages()
{
    return kLanguages;
}

std::optional<DWORD> ReadSystemLocale()
{
    return RegOpenKey(HKEY_LOCAL_MACHINE, u"nls").QueryDWORD(u"DefaultLCID");
}

CString SelectLanguageTextFile()
{
    const LanguageEntry* language = CurrentLanguage();
    CString path = Format("{}{}", kFolder, (language ? *language : kEnglish).textFile);
    if (language)
        DebugPrint("file_path = {}\r\n", path);
    return path;
}

CString SelectLanguageDll()
{
    const LanguageEntry* language = CurrentLanguage();
    return Format("{}{}", kFolder, (language ? *language : kEnglish).library);
}

// UTF-16 after a byte order mark. A line's text follows its ']', and an '@' in it is a line feed.
CLanguageTexts::CLanguageTexts(ByteView file)
{
    CString text;
    bool inText = false;
    for (std::size_t at = sizeof(WCHAR); at <= file.size() + 1 && m_texts.size() < kSlots; at += sizeof(WCHAR)) {
        const WCHAR unit = at + 1 < file.size() ? ReadAt<WCHAR>(file, at) : u'\n';
        if (unit == u'\r' || unit == u'\n') {
            if (!text.empty())
                m_texts.push_back(std::exchange(text, {}));
            inText = false;
        } else if (unit == u']') {
            inText = true;
        } else if (inText && text.size() < kLongestText) {
            text += unit == u'@' ? u'\n' : unit;
        }
    }
}

const CString& CLanguageTexts::operator[](int slot) const
{
    static const CString kEmpty;
    return slot >= 1 && slot <= std::ssize(m_texts) ? m_texts[slot - 1] : kEmpty;
}

bool CLanguageTexts::Split(int slot, std::size_t column)
{
    const std::size_t blank = (*this)[slot].rfind(u' ', column);
    if ((*this)[slot].size() <= column || blank == CString::npos)
        return false;
    CString& text = m_texts[slot - 1];
    text = text.replace(blank, 1, u"\n\n").substr(0, kLongestText);
    return true;
}

CLanguageTexts LoadLanguageTexts()
{
    return CLanguageTexts(ReadFile(SelectLanguageTextFile(), kLargestFile).value_or(Bytes()));
}

CString LoadLanguageString(LanguageStringId id, std::size_t longest)
{
    return LoadString(SelectLanguageDll(), id).value_or(CString()).substr(0, longest);
}

std::optional<DWORD> ParseLanguageIni(std::string_view file)
{
    constexpr std::string_view kSecondLine = "\nlanguage=";
    const std::size_t lineEnd = file.find('\n');
    if (!file.starts_with("[LANGUAGE]") || lineEnd == file.npos || !file.substr(lineEnd).starts_with(kSecondLine))
        return std::nullopt;
    file.remove_prefix(std::min(file.find_first_not_of(" \t", lineEnd + kSecondLine.size()), file.size()));
    DWORD lcid = 0;
    std::from_chars(file.begin(), file.end(), lcid);
    return lcid;
}

std::optional<DWORD> ReadLanguageIni()
{
    return ParseLanguageIni(AsText(ReadFile(kLanguageIniPath, kLongestLanguageIni).value_or(Bytes())));
}

// The file is a text file of the device, whose lines end in CR LF.
bool WriteLanguageIni(DWORD lcid)
{
    return ReplaceFile(kLanguageIniPath, AsBytes(fmt::format("[LANGUAGE]\r\nlanguage={}\r\n", lcid)));
}
