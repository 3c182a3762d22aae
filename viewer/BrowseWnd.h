#pragma once

#include "platform/Wnd.h"
#include "viewer/Skin.h"

namespace viewer {

// Up to five rows of text, one of them highlighted. A tap posts the row's number to the parent.
class CBrowseWnd : public CWnd {
public:
    static constexpr int kNoRow = -1;

    CBrowseWnd(const CImageStore& skin, int textLeft, UINT notifyMessage);

    bool Create(CWnd& parent);
    void SetRows(std::vector<CString> texts, int icon = kNoImage);
    void Highlight(int row);

protected:
    virtual void Draw(CDC& dc) const;
    CRect RowBox(int row) const;

private:
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;

    const CImageStore& m_skin;
    int m_textLeft;
    UINT m_notifyMessage;
    std::vector<CString> m_texts;
    int m_icon = kNoImage;
    int m_highlightedRow = kNoRow;
    int m_pressedRow = kNoRow;
};

}
