#include "platform/Dialog.h"

#include "platform/WinApp.h"

int CDialog::DoModal()
{
    CWnd* owner = AfxGetMainWnd();
    m_result.reset();
    if (!Create(m_template.caption, 0, MapDialogRect(Box({}, m_template.size)), owner))
        return IDCANCEL;
    if (!owner && AfxGetApp())
        AfxGetApp()->m_pMainWnd = this;

    const bool disablesOwner = owner && owner->IsWindowEnabled();
    if (disablesOwner)
        owner->EnableWindow(false);
    CenterWindow();
    OnInitDialog();
    RunModalLoop();
    if (disablesOwner)
        owner->EnableWindow();
    DestroyWindow();
    return m_result.value_or(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    // When this runs for a sent message, the modal loop is still waiting for a posted one.
    PostMessage(WM_NULL);
}

void CDialog::RunModalLoop()
{
    if (!m_result)
        ShowWindow();
    for (MSG message; !m_result && GetSafeHwnd();) {
        if (!GetMessage(message))
            return PostQuitMessage(static_cast<int>(message.wParam));
        DispatchMessage(message);
    }
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((message == WM_KEYDOWN && wParam == VK_RETURN) || (message == WM_COMMAND && LOWORD(wParam) == IDOK))
        OnOK();
    else if ((message == WM_KEYDOWN && wParam == VK_ESCAPE) || (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL))
        OnCancel();
    else
        return CWnd::WindowProc(message, wParam, lParam);
    return 0;
}
