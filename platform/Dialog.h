#pragma once

#include "platform/controls/FormView.h"

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

inline constexpr DWORD WS_CAPTION = 0x00C00000; // a title bar, above the template's area
inline constexpr DWORD WS_SYSMENU = 0x00080000; // a close box in it, for which the back key (F1) stands too

struct DialogTemplate {
    CString caption;
    CSize size; // in dialog units
    std::span<const ControlTemplate> controls = {};
    DWORD style = 0;
};

// A top-level window that runs until EndDialog. Enter, unless a control takes it, means OK and Escape means
// Cancel. Its controls exist from OnInitDialog on.
class CDialog : public CFormView {
public:
    explicit CDialog(DialogTemplate dialogTemplate = {}) : m_template(std::move(dialogTemplate)) {}

    // The main window takes no input meanwhile; where there is none yet, the dialog becomes it. A posted quit
    // ends the dialog too, and is posted again.
    int DoModal();

    // The same for any owner, or none.
    int DoModal(CWnd* owner);
    void EndDialog(int result);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    virtual void OnInitDialog() {}
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    void OnClose() override { OnCancel(); }
    void OnEraseBkgnd(CDC& dc) override;

private:
    bool CreateFromTemplate(CWnd* owner);
    void FitTitleBar();
    void RunModalLoop();

    DialogTemplate m_template;
    std::optional<int> m_result;
};
