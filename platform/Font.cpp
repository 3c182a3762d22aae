#include "platform/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace {

constexpr int kTallest = 200;
constexpr std::size_t kLongestLine = 512;

struct Glyph {
    CRect bounds; // from the pen, at the top of the cell
    int advance = 0;
    Bytes coverage;
};

class Typeface {
public:
    // Never destroyed, so that it serves any thread until the process ends.
    static Typeface& Get()
    {
        static auto* const typeface = new Typeface;
        return *typeface;
    }

    const Glyph& Find(const CFont& font, char32_t character)
    {
        const std::lock_guard guard(m_lock);
        const auto [entry, isNew] = m_glyphs.try_emplace({std::clamp(font.height, 1, kTallest), font.bold, character});
        if (isNew)
            entry->second = Render(std::get<0>(entry->first), font.bold, character);
        return entry->second;
    }

private:
    Typeface() { FT_Init_FreeType(&m_library); }

    FT_Face Face(bool hangul, bool bold)
    {
        constexpr std::array kFiles{LATIN_FONT, LATIN_BOLD_FONT, HANGUL_FONT, HANGUL_BOLD_FONT};
        const std::size_t index = hangul * 2 + bold;
        if (!m_faces[index])
            FT_New_Face(m_library, kFiles[index], 0, &m_faces[index]);
        return m_faces[index];
    }

    Glyph Render(int height, bool bold, char32_t character)
    {
        FT_Face latin = Face(false, bold);
        if (!latin || character < ' ')
            return {};
        const bool fallBack = !FT_Get_Char_Index(latin, character) && FT_Get_Char_Index(Face(true, bold), character);
        FT_Face face = Face(fallBack, bold);
        const double scale = static_cast<double>(height) / (latin->ascender - latin->descender);
        FT_Set_Char_Size(face, 0, std::lround(scale * latin->units_per_EM * 64), 72, 72);
        if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
            return {};

        const FT_GlyphSlotRec& slot = *face->glyph;
        const int baseline = static_cast<int>(std::lround(scale * latin->ascender));
        Glyph glyph{Box(slot.bitmap_left, baseline - slot.bitmap_top, static_cast<int>(slot.bitmap.width),
                        static_cast<int>(slot.bitmap.rows)),
                    static_cast<int>((slot.linearHoriAdvance + 0x8000) >> 16)};
        for (int y = 0; y < glyph.bounds.Height(); ++y)
            std::copy_n(slot.bitmap.buffer + y * slot.bitmap.pitch, slot.bitmap.width,
                        std::back_inserter(glyph.coverage));
        return glyph;
    }

    std::mutex m_lock;
    FT_Library m_library = nullptr;
    std::array<FT_Face, 4> m_faces{};
    std::map<std::tuple<int, bool, char32_t>, Glyph> m_glyphs;
};

// Calls back with each glyph and where its ink lies, and returns the line's width.
int LayOut(const CFont& font, CStringView line, auto place)
{
    int pen = 0;
    for (const char32_t character : ToUtf32(line.substr(0, kLongestLine))) {
        const Glyph& glyph = Typeface::Get().Find(font, character);
        place(glyph, glyph.bounds + CPoint{pen, 0});
        pen += glyph.advance;
    }
    return pen;
}

int LineWidth(const CFont& font, CStringView line)
{
    return LayOut(font, line, [](const Glyph&, const CRect&) {});
}

// The longest run of whole words that fits, but at least one word.
CStringView FirstLine(const CFont& font, CStringView text, int width)
{
    while (LineWidth(font, text) > width && text.find(u' ') != text.npos)
        text = text.substr(0, text.rfind(u' '));
    return text;
}

}

CSize CFont::GetTextExtent(CStringView text) const
{
    CSize extent;
    for (const CStringView line : BreakLines(*this, text))
        extent = {std::max(extent.cx, LineWidth(*this, line)), extent.cy + height};
    return extent;
}

CTextInk::CTextInk(const CFont& font, CStringView line)
{
    LayOut(font, line, [&](const Glyph&, const CRect& at) { bounds = bounds | at; });
    bytesPerRow = (bounds.Width() + 3) / 4 * 4;
    coverage.resize(static_cast<std::size_t>(bytesPerRow) * std::max(bounds.Height(), 0));
    LayOut(font, line, [&](const Glyph& glyph, const CRect& at) {
        for (int y = 0; y < at.Height(); ++y) {
            for (int x = 0; x < at.Width(); ++x) {
                BYTE& ink = coverage[(at.top - bounds.top + y) * bytesPerRow + at.left - bounds.left + x];
                ink = std::min(ink + glyph.coverage[y * at.Width() + x], 255);
            }
        }
    });
}

std::vector<CStringView> BreakLines(const CFont& font, CStringView text, std::optional<int> width)
{
    std::vector<CStringView> lines;
    while (!text.empty()) {
        CStringView line = text.substr(0, text.find(u'\n'));
        if (width)
            line = FirstLine(font, line, *width);
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        lines.push_back(line.substr(0, line.find_last_not_of(u'\r') + 1));
    }
    return lines;
}
