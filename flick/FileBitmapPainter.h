#pragma once

#include "appkit/BitmapPainter.h"
#include "appkit/Text.h"
#include "flick/Skins.h"

namespace flick {

// One screen's pictures, from the skin folder. Magenta is transparent, and a missing file draws nothing.
class CFileBitmapPainter : public CSkinImages {
public:
    explicit CFileBitmapPainter(const SkinTable& table)
    {
        LoadAll(table);
        SetTransparent(kMagenta);
    }

    void RestoreBackground(CDC& dc, const CRect& rect) const { DrawPart(dc, kBackgroundImage, rect, rect.TopLeft()); }

    void DrawButton(CDC& dc, const ButtonItem& button) const { DrawAt(dc, button.Key(), button.rect.TopLeft()); }

    static void DrawButtonCaption(CDC& dc, const ButtonItem& button, CStringView text)
    {
        dc.DrawText(text, button.CaptionRect(), DT_CENTRED, Bold(18), kWhite);
    }
};

}
