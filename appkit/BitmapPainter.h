#pragma once

#include "appkit/ImageStore.h"
#include "platform/Wnd.h"

struct BitmapEntry {
    int key;
    UINT resource;
    CPoint position = {};
};

enum class ButtonState { Normal, Pressed, Focused };

// An image button of the plainer programs. Its picture is the key base plus its state.
struct ButtonItem {
    int type;
    int keyBase; // kNoImage: nothing is drawn
    CRect rect;
    ButtonState state = ButtonState::Normal;

    int Key() const { return keyBase < 0 ? kNoImage : keyBase + static_cast<int>(state); }
    CRect CaptionRect(int dx = 0) const { return {rect.left + dx + 2, rect.top, rect.right - 3, rect.bottom}; }
};

// The first that holds the point, edges included; else null.
ButtonItem* HitButton(std::span<ButtonItem> buttons, CPoint point);

// Draws on one window from the bitmaps built into the program.
class CBitmapPainter : public CImageStore {
public:
    explicit CBitmapPainter(const CWnd& window) : m_window(window) {}

    void LoadBitmaps(std::span<const BitmapEntry> table);

    void DrawBitmap(int key) const { DrawBitmapAt(key, PositionOf(key)); }
    void DrawBitmapAt(int key, CPoint at, DWORD rop = SRCCOPY) const;

    void DrawLargeText(const CRect& rect, COLORREF colour, bool centre, CStringView text) const;
    void DrawSmallText(const CRect& rect, COLORREF colour, bool centre, CStringView text) const;
    void DrawText(const CRect& rect, const CFont& font, COLORREF colour, bool centre, CStringView text) const;
    void DrawCaption(const ButtonItem& button, const CFont& font, COLORREF colour, CStringView text) const;

    void DrawButton(const ButtonItem& button) const { DrawBitmapAt(button.Key(), button.rect.TopLeft()); }
    void DrawButtons(std::span<const ButtonItem> buttons) const;

private:
    const CWnd& m_window;
};
