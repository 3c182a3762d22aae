#pragma once

#include "flick/ButtonGroup.h"
#include "flick/FileBitmapPainter.h"
#include "flick/OverlayBar.h"
#include "flick/VideoGraph.h"

namespace flick {

// The controls over a video: back, the times with the seek bar, and play or pause.
class CPlayBar : public COverlayBar {
public:
    enum Command { kBack = 1, kPlayPause, kSeek };

    CPlayBar() { buttons.focus = kPlayPause; }

    // The second to which a tap at that x of the seek bar leads.
    static int SecondAt(int x, int duration);

    CButtonGroup buttons{{{kBack, kBackImage, kLeftButtonArea},
                          {kPlayPause, kRightImage, kRightButtonArea},
                          {kSeek, kNoImage, Box(85, 234, 316, 22)}}};
    Progress progress;
    bool running = false;

private:
    void Draw(CDC& dc) const override;

    CFileBitmapPainter m_painter{kPlaySkin};
};

}
