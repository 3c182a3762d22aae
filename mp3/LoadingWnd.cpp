#include "mp3/LoadingWnd.h"

#include "appkit/Text.h"
#include "mp3/Skin.h"

namespace mp3 {

void CLoadingWnd::OnPaint(CDC& dc)
{
    m_painter.Draw(dc, image::kLoadingBackground);
    for (CRect band = Box(0, 54, kScreenWidth, 30); const CString& line : m_lines) {
        dc.DrawText(line, band, DT_CENTRED, Bold(18), kWhite);
        band = band + CPoint{0, band.Height()};
    }
}

}
