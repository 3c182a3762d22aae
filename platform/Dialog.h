#pragma once

#include "platform/Wnd.h"

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Dialog units to pixels: the base units are 7 x 13.
constexpr CRect MapDialogRect(const CRect& units)
{
    return {units.left * 7 / 4, units.top * 13 / 8, units.right * 7 / 4, units.bottom * 13 / 8};
}

struct DialogTemplate {
    CString caption;
    CSize size; // in dialog units
};

// A top-level window that runs until EndDialog. Enter means OK and Escape means Cancel.
class CDialog : public CWnd {
public:
    explicit CDialog(DialogTemplate dialogTemplate = {}) : m_template(std::move(dialogTemplate)) {}

    // The main window takes no input meanwhile. A posted quit ends the dialog too, and is posted again.
    int DoModal();
    void EndDialog(int result);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    virtual void OnInitDialog() {}
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    void OnClose() override { OnCancel(); }

private:
    void RunModalLoop();

    DialogTemplate m_template;
    std::optional<int> m_result;
};
