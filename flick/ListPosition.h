#pragma once

#include "appkit/ListCursor.h"
#include "platform/Types.h"

namespace flick {

// The page and the selection of the video list, and the scroll bar that shows them.
struct ListPosition : ListCursor {
    static constexpr int kRows = 5;
    static constexpr int kThumbCap = 6; // the height of each of the thumb's rounded ends

    explicit ListPosition(int videos = 0) : ListCursor{videos, kRows} {}

    // On the screen; nothing while all videos fit on one page.
    std::optional<CRect> Thumb() const;

    // A tap on the scroll bar turns the page towards itself.
    void PageTowards(int y);
};

}
