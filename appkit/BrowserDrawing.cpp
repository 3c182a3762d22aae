#include "appkit/BrowserWnd.h"

#include "platform/Format.h"

namespace {

enum State { kNormal, kPressed, kFocused };

// Colour-key drawing for as long as it lives.
class Transparency {
public:
    Transparency(CBrowserPainter& painter, ColourKey key) : m_painter(painter) { painter.SetTransparent(key); }
    ~Transparency() { m_painter.SetTransparent({}); }

private:
    CBrowserPainter& m_painter;
};

CString CounterText(CString format, std::initializer_list<int> numbers)
{
    for (const int number : numbers)
        if (const std::size_t at = format.find(u"%d"); at != CString::npos)
            format.replace(at, 2, Format("{}", number));
    return format;
}

}

CPoint BrowserScrollBar::ThumbPosition(const ListCursor& cursor) const
{
    long share = cursor.start;
    long whole = cursor.LargestStart();
    if (steps && whole > 0) {
        share = std::min<long>(share * *steps / whole, *steps - 1);
        whole = *steps - 1;
    }
    if (whole <= 0)
        return trackStart;
    const CPoint track = trackEnd - trackStart;
    return trackStart + CPoint{static_cast<int>(track.x * share / whole), static_cast<int>(track.y * share / whole)};
}

void CBrowserWnd::OnPaint(CDC& dc)
{
    if (!CanDraw())
        return;
    m_layout.painter->Draw(dc, m_layout.background);
    DrawParts(kCallback | kButtons | kList | kIcons);
    for (const auto& [index, label] : m_layout.labels)
        DrawLabel(index, false);
    DrawCounter();
}

void CBrowserWnd::DrawParts(UINT parts)
{
    if (CClientDC dc(*this); (parts & kCallback) && m_layout.onPaint)
        m_layout.onPaint(dc);
    if (parts & kButtons)
        for (const auto& [index, button] : m_layout.buttons)
            DrawButton(index);
    if (parts & kList)
        DrawList();
    if (parts & kIcons)
        for (const auto& [index, icon] : m_layout.icons)
            DrawIcon(index);
    if (parts & kLabels)
        for (const auto& [index, label] : m_layout.labels)
            DrawLabel(index, true);
    if (parts & kCounter)
        DrawCounter();
}

// The background is drawn where its table puts it, so clipping the whole of it restores the right part.
void CBrowserWnd::RestoreBackground(const CRect& rect)
{
    if (!CanDraw())
        return;
    CClientDC dc(*this);
    dc.IntersectClipRect(rect);
    m_layout.painter->Draw(dc, m_layout.background);
}

void CBrowserWnd::DrawButton(int index)
{
    const auto found = m_layout.buttons.find(index);
    if (!CanDraw() || found == m_layout.buttons.end() || !IsUsable(found->second))
        return;
    const BrowserButton& button = found->second;
    const auto [down, set] = m_buttons[index];
    const State state = down ? kPressed : GetFocusId() == CFocusOrder::kFirstButton + index ? kFocused : kNormal;
    const int image = set == 0                         ? button.images[state]
                      : button.imageSets.contains(set) ? button.imageSets.at(set)[state]
                                                       : kNoImage;

    CClientDC dc(*this);
    if (image == kNoImage)
        RestoreBackground(button.rect);
    const Transparency transparency(*m_layout.painter, button.key);
    m_layout.painter->DrawAt(dc, image, button.rect.TopLeft());
    if (const auto& caption = button.caption)
        DrawShortened(dc, caption->text, caption->rect ? *caption->rect + button.rect.TopLeft() : button.rect,
                      caption->format, caption->font[state], caption->colour[state]);
}

void CBrowserWnd::DrawIcon(int index)
{
    const auto found = m_layout.icons.find(index);
    if (!CanDraw() || found == m_layout.icons.end())
        return;
    const BrowserIcon& icon = found->second;
    CClientDC dc(*this);
    const Transparency transparency(*m_layout.painter, icon.key);
    m_layout.painter->DrawCell(dc, icon.strip, icon.frames, m_iconFrames[index], icon.position);
}

void CBrowserWnd::DrawLabel(int index, bool erase)
{
    const auto found = m_layout.labels.find(index);
    if (!CanDraw() || found == m_layout.labels.end())
        return;
    const BrowserLabel& label = found->second;
    if (erase)
        RestoreBackground(label.rect);
    const CString& text = m_texts[index];
    CClientDC(*this).DrawText(label.ellipsis ? ShortenText(text, label.font, label.rect.Width()) : text, label.rect,
                              label.format, label.font, label.colour);
}

void CBrowserWnd::DrawList()
{
    if (!CanDraw() || !IsListShown())
        return;
    const CRect& rect = m_layout.list->rect;
    CMemoryCanvas canvas(rect.Size());
    DrawListBackground(canvas, {}, Box({}, rect.Size()));
    for (int index = m_cursor.start; m_cursor.Shows(index); ++index)
        DrawRow(canvas, {}, index);
    CClientDC(*this).BitBlt(rect.TopLeft(), canvas.Bitmap());
    DrawScrollBar();
}

// The part is given within the list, whose top left corner lies at the origin in this DC.
void CBrowserWnd::DrawListBackground(CDC& dc, CPoint listOrigin, const CRect& part)
{
    const BrowserList& list = *m_layout.list;
    if (list.background != kNoImage)
        m_layout.painter->DrawPart(dc, list.background, part + listOrigin, part.TopLeft());
    else
        m_layout.painter->DrawPart(dc, m_layout.background, part + listOrigin, part.TopLeft() + list.rect.TopLeft());
}

void CBrowserWnd::DrawRow(int index)
{
    if (!CanDraw() || !IsListShown() || !m_cursor.Shows(index))
        return;
    CClientDC dc(*this);
    dc.IntersectClipRect(m_layout.list->rect);
    DrawRow(dc, m_layout.list->rect.TopLeft(), index);
}

void CBrowserWnd::DrawRow(CDC& dc, CPoint listOrigin, int index)
{
    const BrowserList& list = *m_layout.list;
    const BrowserRowStyle& style = StyleOf(index);
    const CRect row = Box(list.firstRowOffset + CPoint{0, (index - m_cursor.start) * list.rowSize.cy}, list.rowSize);
    const CPoint origin = listOrigin + row.TopLeft();
    DrawListBackground(dc, listOrigin, row);

    const Transparency transparency(*m_layout.painter, list.key);
    m_layout.painter->DrawAt(dc, style.image, origin);
    if (const auto& checks = list.checks)
        m_layout.painter->DrawCell(dc, checks->strip, checks->frames, m_itemText ? 0 : m_items[index].check,
                                   origin + checks->offset);

    CRect text = list.textRect;
    text.left = text.left < text.right ? text.left : 0;
    text.top = text.top < text.bottom ? text.top : 0;
    DrawShortened(dc, TextOf(index), text + origin, list.textFormat, style.font, style.colour);
}

const BrowserRowStyle& CBrowserWnd::StyleOf(int index) const
{
    const BrowserRowStyles& styles = m_layout.list->styles;
    const bool focused = GetFocusId() == CFocusOrder::kList;
    if (index != m_cursor.selected)
        return focused ? styles.focused : styles.normal;
    return m_bRowPressed ? styles.pressed : focused ? styles.focusedSelected : styles.selected;
}

void CBrowserWnd::DrawScrollBar()
{
    Notify(m_layout.notify.scrollPosition, m_cursor.start, m_cursor.LargestStart());
    const auto& bar = m_layout.scrollBar;
    if (!bar)
        return;
    CMemoryCanvas canvas(bar->rect.Size());
    m_layout.painter->DrawPart(canvas, m_layout.background, Box({}, bar->rect.Size()), bar->rect.TopLeft());
    m_layout.painter->DrawAt(canvas, bar->background, {});
    const Transparency transparency(*m_layout.painter, bar->thumbKey);
    m_layout.painter->DrawAt(canvas, bar->thumb, bar->ThumbPosition(m_cursor) - bar->rect.TopLeft());
    CClientDC(*this).BitBlt(bar->rect.TopLeft(), canvas.Bitmap());
}

void CBrowserWnd::DrawCounter()
{
    const auto& counter = m_layout.counter;
    if (!CanDraw() || !counter || !IsListShown())
        return;
    const int count = m_cursor.count;
    const int current = count > 0 ? m_cursor.selected + 1 : 0;
    RestoreBackground(counter->rect);
    CClientDC dc(*this);
    DrawShortened(dc,
                  counter->countFirst ? CounterText(counter->format, {count, current})
                                      : CounterText(counter->format, {current, count}),
                  counter->rect, counter->textFormat, counter->font, counter->colour);
}
