#include "platform/Dialog.h"

#include "platform/WinApp.h"
#include "platform/controls/Button.h"
#include "platform/controls/Labels.h"
#include "platform/internal/Link.h"

namespace {

constexpr UINT kTitleBar = 0xF000;
constexpr UINT kCloseBox = 0xF060;

}

int CDialog::DoModal()
{
    CWnd* owner = AfxGetMainWnd();
    if (!owner && AfxGetApp())
        AfxGetApp()->m_pMainWnd = this;
    return DoModal(owner == this ? nullptr : owner);
}

int CDialog::DoModal(CWnd* owner)
{
    while (owner && owner->GetParent())
        owner = owner->GetParent();
    m_result.reset();
    if (!CreateFromTemplate(owner))
        return IDCANCEL;

    if (owner)
        hostlink::Call(wire::SetOwner{GetSafeHwnd(), owner->GetSafeHwnd()});
    const bool disablesOwner = owner && owner->IsWindowEnabled();
    if (disablesOwner)
        owner->EnableWindow(false);
    CenterWindow();
    OnInitDialog();
    FitTitleBar();
    RunModalLoop();
    if (disablesOwner)
        owner->EnableWindow();
    DestroyWindow();
    return m_result.value_or(IDCANCEL);
}

bool CDialog::CreateFromTemplate(CWnd* owner)
{
    const int title = m_template.style & WS_CAPTION ? look::kTitleHeight : 0;
    const CRect area = MapDialogRect(Box({}, m_template.size));
    if (!Create(m_template.caption, 0, {0, 0, area.right, area.bottom + title}, owner))
        return false;
    CreateControls(m_template.controls, {0, title});
    if (title)
        AddControl<CTitleBar>(kTitleBar, {});
    if (m_template.style & WS_SYSMENU)
        AddControl<CCloseBox>(kCloseBox, {});
    return true;
}

// To the width that OnInitDialog has left the dialog with.
void CDialog::FitTitleBar()
{
    const CRect bar{1, 1, GetClientRect().right - 1, look::kTitleHeight};
    if (m_template.style & WS_CAPTION)
        GetDlgItem(kTitleBar).MoveWindow(bar);
    if (m_template.style & WS_SYSMENU)
        GetDlgItem(kCloseBox).MoveWindow({bar.right - 42, bar.top, bar.right, bar.bottom});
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

// One that leaves some of the screen free stands out from what lies there.
void CDialog::OnEraseBkgnd(CDC& dc)
{
    if (GetClientRect() == kScreen)
        CFormView::OnEraseBkgnd(dc);
    else
        look::DrawFace(dc, GetClientRect(), look::kBackground, {look::kMuted});
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (RouteToControls(message, wParam, lParam))
        return 0;
    const auto is = [&](UINT key, UINT command) {
        return (message == WM_KEYDOWN && wParam == key) || (message == WM_COMMAND && LOWORD(wParam) == command);
    };
    if (is(VK_RETURN, IDOK))
        OnOK();
    else if (is(VK_ESCAPE, IDCANCEL))
        OnCancel();
    else if ((m_template.style & WS_SYSMENU) && is(VK_F1, kCloseBox))
        SendMessage(WM_CLOSE);
    else
        return CWnd::WindowProc(message, wParam, lParam);
    return 0;
}
