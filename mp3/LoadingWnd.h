#pragma once

#include "appkit/Skin.h"
#include "platform/Wnd.h"

#include <array>

namespace mp3 {

// Lies over the screens while a scan is due or running, and beneath them otherwise.
class CLoadingWnd : public CWnd {
public:
    explicit CLoadingWnd(CBrowserPainter& painter) : m_painter(painter) {}

    bool Create(CWnd& frame) { return CWnd::Create(u"LoadingWnd", WS_CHILD | WS_VISIBLE, kScreen, &frame, 1003); }
    void SetLine(int line, CStringView text) { m_lines.at(line) = text; }

private:
    void OnPaint(CDC& dc) override;

    CBrowserPainter& m_painter;
    std::array<CString, 4> m_lines;
};

}
