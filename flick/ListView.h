#pragma once

#include "flick/ButtonGroup.h"
#include "flick/FileBitmapPainter.h"
#include "flick/ListPosition.h"
#include "flick/VideoList.h"

namespace flick {

struct ListScreen {
    enum Command { kBack = 1, kFirstRow, kScrollBar = kFirstRow + ListPosition::kRows, kSelect, kAvIn };

    ListScreen();

    VideoList videos;
    ListPosition position;
    CButtonGroup buttons;
    bool notSaved = false; // the title then says so, in place of the title and the counter
};

// Draws the list screen. Each part is put together off the screen and then copied, so nothing flickers.
class CListView {
public:
    CListView(const CWnd& window, const ListScreen& screen) : m_window(window), m_screen(screen) {}

    void Paint();
    void DrawList(); // with its counter
    void DrawButtons();

    // The battery and the clock, when either has changed.
    void UpdateStatus();

private:
    struct Status {
        int battery = 0;
        CString clock;
        bool twentyFourHours = true;

        static Status Read();
        bool operator==(const Status&) const = default;
    };

    void DrawStatus();
    void DrawCounter();
    void DrawRow(int row);
    void DrawThumb(const CRect& thumb);
    void Present(const CRect& rect) const;

    const CWnd& m_window;
    const ListScreen& m_screen;
    CFileBitmapPainter m_painter{kListSkin};
    CMemoryCanvas m_canvas{kScreen.Size()};
    Status m_status;
};

}
