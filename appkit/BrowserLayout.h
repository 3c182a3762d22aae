#pragma once

#include "appkit/ListCursor.h"
#include "appkit/Skin.h"
#include "appkit/Text.h"

#include <array>
#include <functional>

// Everything that a screen is made of, filled in with designated initialisers. Positions are the window's
// pixels, images are ids of the painter's skin, and what is not named is not there.

// One value for each state of a button: normal, pressed, focused. A single value serves all three.
template <class T>
struct PerState : std::array<T, 3> {
    constexpr PerState(const T& all) : PerState(all, all, all) {}
    constexpr PerState(const T& normal, const T& pressed, const T& focused) : std::array<T, 3>{normal, pressed, focused}
    {
    }
};

// The usual three files of a button, when their ids follow each other.
constexpr PerState<int> ImagesFrom(int normal)
{
    return {normal, normal + 1, normal + 2};
}

using ColourKey = std::optional<COLORREF>; // none: the image is drawn whole

struct BrowserCaption {
    CString text;
    PerState<COLORREF> colour = kWhite;
    PerState<CFont> font = Bold(18);
    std::optional<CRect> rect; // within the button; by default all of it
    UINT format = DT_CENTRED;
};

enum class ListAction { None, ScrollUp, ScrollDown, SelectUp, SelectDown };

struct BrowserButton {
    CRect rect;
    PerState<int> images = kNoImage;        // image set 0; kNoImage shows the background
    std::map<int, PerState<int>> imageSets; // sets 1 to 4
    std::optional<CRect> hitRect;           // by default the same as rect
    int focusKey = 0;
    std::optional<BrowserCaption> caption;
    bool toggle = false;
    ListAction listAction = ListAction::None;
    int listActionCount = 1;
    ColourKey key = kMagenta;
};

struct BrowserRowStyle {
    int image = kNoImage;
    COLORREF colour = kWhite;
    CFont font = Bold(18);
};

struct BrowserRowStyles {
    BrowserRowStyle normal;
    BrowserRowStyle selected;
    BrowserRowStyle pressed;
    BrowserRowStyle focused; // the list has the focus, and the row is not the selected one
    BrowserRowStyle focusedSelected;
};

struct BrowserCheckColumn {
    int strip;
    int frames;
    CPoint offset; // within the row
};

struct BrowserList {
    CRect rect;
    int background = kNoImage; // by default the screen's shows
    int focusKey = 0;
    int visibleRows = 5;
    CSize rowSize;
    CPoint firstRowOffset;
    CRect textRect; // within the row
    UINT textFormat = DT_VCENTER;
    BrowserRowStyles styles;
    std::optional<BrowserCheckColumn> checks;
    ColourKey key = kMagenta;
    bool shown = true;
};

struct BrowserCounter {
    CRect rect;
    CString format = u"%d / %d";
    bool countFirst = false;
    COLORREF colour = kLightBlue;
    CFont font = Bold(16);
    UINT textFormat = DT_CENTRED;
};

struct BrowserScrollBar {
    enum class Touch { Page, Jump };

    CRect rect;
    int background = kNoImage;
    int thumb = kNoImage;
    int thumbLength = 0;
    ColourKey thumbKey = kMagenta;
    CPoint trackStart;        // the thumb's place at the first start index
    CPoint trackEnd;          // and at the last
    std::optional<int> steps; // the places that it can take; by default any
    std::optional<CRect> touchRect;
    Touch touch = Touch::Page;

    CPoint ThumbPosition(const ListCursor& cursor) const;
};

struct BrowserIcon {
    int strip;
    int frames;
    CPoint position;
    ColourKey key = kMagenta;
};

struct BrowserLabel {
    CRect rect;
    UINT format = DT_VCENTER;
    COLORREF colour = kWhite;
    CFont font = Bold(18);
    bool ellipsis = true;
};

// The messages that the screen posts to the program's main window; 0 is not posted.
struct BrowserNotifications {
    UINT buttonPressed = 0;  // the button
    UINT buttonReleased = 0; // the button
    UINT listItem = 0;       // the index, and the item's data
    UINT listEdge = 0;       // a ListEdge
    UINT touchDown = 0;      // x, y
    UINT touchUp = 0;        // x, y
    UINT scrollPosition = 0; // the start index, and the largest possible one
};

enum class ListEdge { ScrolledToBottom, ScrolledToTop, SelectedLast, SelectedFirst };

// A key of 0 is not used.
struct BrowserKeys {
    UINT previous = 0;
    UINT next = 0;
    UINT activate = 0;
    UINT listUp = 0;
    UINT listDown = 0;
};

// The older toolkit has 10 labels instead of 16, and reports every lift of the finger.
enum class ToolkitVersion { V1_11_1, V1_11_6 };

struct BrowserLayout {
    ToolkitVersion version = ToolkitVersion::V1_11_6;
    CBrowserPainter* painter = nullptr;
    int background = kNoImage;
    std::map<int, BrowserButton> buttons; // 0 to 15
    std::optional<BrowserList> list;
    std::optional<BrowserCounter> counter;
    std::optional<BrowserScrollBar> scrollBar;
    std::map<int, BrowserIcon> icons;   // 0 to 2
    std::map<int, BrowserLabel> labels; // 0 to 15
    BrowserNotifications notify;
    std::optional<BrowserKeys> focusKeys; // none: the screen has no key focus
    bool actOnRelease = false;
    std::function<void(CDC&)> onPaint; // after the background
};
