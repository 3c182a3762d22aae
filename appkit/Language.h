#pragma once

#include "platform/Types.h"

// The translated texts. The language is HKLM\nls "DefaultLCID", and English when that names none of ours.

struct LanguageEntry {
    DWORD lcid;
    CStringView textFile;
    CStringView library;
};

std::span<const LanguageEntry> Languages();
std::optional<DWORD> ReadSystemLocale();

// Full paths, for the current language.
CString SelectLanguageTextFile();
CString SelectLanguageDll();

// A language's text file. Slot k is its k-th line that has a text; lang/english.txt lists their uses.
class CLanguageTexts {
public:
    static constexpr std::size_t kSlots = 99;
    static constexpr std::size_t kLongestText = 99;

    CLanguageTexts() = default;
    explicit CLanguageTexts(ByteView file);

    // Empty for a slot that the file did not fill.
    const CString& operator[](int slot) const;

    // Breaks a text that is longer than the column into two paragraphs, at its last blank up to there.
    bool Split(int slot, std::size_t column);

private:
    std::vector<CString> m_texts;
};

// All slots are empty when the file is missing.
CLanguageTexts LoadLanguageTexts();

enum LanguageStringId : UINT {
    IDS_BATTERY_LOW = 1,
    IDS_CHARGING_RESUMES,
    IDS_SAFETY_SHORT,
    IDS_POWER_SAVE,
    IDS_SAFETY_LONG,
    IDS_NAVIGATION,
    IDS_MULTIMEDIA,
    IDS_SETTINGS,
};

// From the language's resource library; empty when that is missing.
CString LoadLanguageString(LanguageStringId id, std::size_t longest = CLanguageTexts::kLongestText);

// language.ini records that a language was chosen at all.
inline constexpr CStringView kLanguageIniPath = u"\\ResidentFlash\\System\\language.ini";
inline constexpr std::size_t kLongestLanguageIni = 512;
std::optional<DWORD> ParseLanguageIni(std::string_view file);
std::optional<DWORD> ReadLanguageIni();
bool WriteLanguageIni(DWORD lcid);
