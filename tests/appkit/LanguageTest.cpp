#include "appkit/Language.h"
#include "platform/Font.h"
#include "tests/support/Device.h"

#include <set>

namespace tests {
namespace {

CLanguageTexts Parse(const CString& text, std::size_t extraBytes = 0)
{
    Bytes file = ToWideBytes(u"\uFEFF" + text);
    file.resize(file.size() - 2 + extraBytes, 'x');
    return CLanguageTexts(file);
}

TEST(LanguageFile, SlotsCountTheLinesThatHaveAText)
{
    const CLanguageTexts texts = Parse(u"[1]\r\nno label\r[2]one\na]b]c\r\n\r\n[9]x@y\n]last", 1);
    const CString kExpected[] = {u"", u"one", u"bc", u"x\ny", u"last", u""};
    for (int slot = 0; const CString& expected : kExpected)
        EXPECT_EQ(texts[slot++], expected);
    EXPECT_EQ(texts[-1], u"");
    EXPECT_EQ(CLanguageTexts(Bytes())[1], u"");
}

TEST(LanguageFile, LongLinesAndFilesAreCut)
{
    CString file;
    for (int line = 0; line < 5000; ++line)
        file += u"]" + CString(200, u'a') + u"\n";
    EXPECT_EQ(Parse(file)[99], CString(99, u'a'));
    EXPECT_EQ(Parse(file)[100], u"");
}

TEST(LanguageFile, ASplitStaysInItsSlot)
{
    const CString word(40, u'a');
    CLanguageTexts texts = Parse(u"]a b\n]" + word + u"a b\n]" + word + u" " + word + word + u"\n]next");
    EXPECT_FALSE(texts.Split(1, 40));
    EXPECT_FALSE(texts.Split(2, 40));
    EXPECT_TRUE(texts.Split(3, 40));
    EXPECT_EQ(texts[3], word + u"\n\n" + CString(57, u'a'));
    EXPECT_EQ(texts[4], u"next");
}

TEST(LanguageIni, IsReadLeniently)
{
    const std::pair<const char*, std::optional<DWORD>> kCases[] = {{"[LANGUAGE]\r\nlanguage=1031\r\n", 1031},
                                                                   {"[LANGUAGE] x\nlanguage=  1053;", 1053},
                                                                   {"[LANGUAGE]\nlanguage=abc", 0},
                                                                   {"[LANGUAGE]\nlanguage=", 0},
                                                                   {"[LANGUAGE]\n\nlanguage=1031", {}},
                                                                   {"[language]\nlanguage=1031", {}},
                                                                   {"[LANGUAGE]", {}},
                                                                   {"", {}}};
    for (const auto& [file, lcid] : kCases)
        EXPECT_EQ(ParseLanguageIni(file), lcid) << file;
}

// Where the screens show the texts. A row's text is followed by its widest value.
struct Place {
    std::vector<int> slots;
    int fontHeight;
    Size room;
    std::vector<int> valueSlots = {};
    CString value = {};
};

const Place kPlaces[] = {
    {{1, 22, 26, 40, 42, 46, 52, 50}, 14, {150, 34}},
    {{29, 49}, 14, {190, 34}},
    {{2, 23, 27, 28, 51, 52}, 16, {180, 20}},
    {{22, 26, 29, 42, 46, 49, 50}, 16, {250, 20}},
    {{3, 31, 32, 33, 35, 36, 37, 38, 41, 88, 90}, 18, {331, 110}},
    {{90}, 18, {331, 110}, {3}, u"\n"}, // the language choice asks again under it
    {{89}, 18, {345, 120}},
    {{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 30, 34, 54}, 18, {376, 37}},
    {{23, 25, 27, 28, 51}, 18, {376, 37}, {}, u": SECAM"},
    {{24, 47, 48, 49, 53}, 18, {376, 37}, {78, 79, 82, 83}, u": "},
    {{43, 44, 45, 87}, 14, {114, 25}},
    {{80, 81}, 16, {94, 37}},
    {{56}, 18, {182, 22}},
    {{57, 58, 59, 60, 61, 62, 63}, 18, {250, 22}},
    {{39, 65, 66, 67, 68, 69, 70, 71, 72, 74, 75, 76, 77, 84, 85, 86}, 18, {300, 22}},
};

void ExpectFit(const CString& text, int fontHeight, Size room)
{
    const Size size = Bold(fontHeight).GetTextExtent(text);
    EXPECT_TRUE(size.cx > 0 && size.cx <= room.cx && size.cy <= room.cy)
        << '"' << ToUtf8(text) << "\" takes " << size.cx << " x " << size.cy << " of " << room.cx << " x " << room.cy;
}

TEST(Translations, EveryTextFitsEveryPlaceThatShowsIt)
{
    std::set<CStringView> files;
    for (const LanguageEntry& language : Languages())
        files.insert(language.textFile);
    EXPECT_EQ(files.size(), 16);
    for (const CStringView file : files) {
        SCOPED_TRACE(ToUtf8(file));
        CLanguageTexts texts(ReadBytes(BuildFolder() / "image/ResidentFlash/System/Lang" / ToUtf8(file)));
        texts.Split(33, 40);
        for (const auto& [slots, fontHeight, room, valueSlots, value] : kPlaces) {
            for (const int slot : slots) {
                EXPECT_LT(texts[slot].size(), CLanguageTexts::kLongestText);
                ExpectFit(texts[slot] + value, fontHeight, room);
                for (const int valueSlot : valueSlots)
                    ExpectFit(texts[slot] + value + texts[valueSlot], fontHeight, room);
            }
        }
    }
}

// The sources say what to expect, and the real programs show it from the real libraries.
TEST(Translations, EveryLibrarysStringsShowWholeOnTheMenuAndTheBatteryNotice)
{
    Device device;
    device.BootBare();
    for (const LanguageEntry& language : Languages()) {
        std::istringstream source(
            ReadText(SourceFolder() / "lang/strings" / fs::path(ToUtf8(language.library)).replace_extension(".txt")));
        std::vector<std::string> strings{""};
        for (std::string line; std::getline(source, line);)
            strings.push_back(line.substr(2));
        ASSERT_EQ(strings.size(), 9);

        device.Registry().SetNumber(u"HKLM\\nls", u"DefaultLCID", language.lcid);
        device.Ctl({"reboot"});
        device.Start("Homedeck");
        for (const int id : {IDS_NAVIGATION, IDS_MULTIMEDIA, IDS_SETTINGS})
            EXPECT_TRUE(device.Shows(strings[id], {0, 149, 480, 258}));
        device.Start("Lowcell");
        EXPECT_TRUE(device.Shows(strings[1].substr(strings[1].find(':') + 1), {75, 43, 406, 153}));
    }
}

}
}
