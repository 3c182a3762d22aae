#include "platform/controls/FormView.h"

#include "platform/controls/Bars.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Labels.h"
#include "platform/controls/ListBox.h"

#include <climits>
#include <stdexcept>

namespace {

// The nearest of those wholly above (-1) or below (1); one in the same column wins over a closer one beside it.
CControl* NearestInColumn(const std::vector<CControl*>& controls, const CRect& from, int direction)
{
    CControl* nearest = nullptr;
    int shortest = INT_MAX;
    for (CControl* control : controls) {
        const CRect& to = control->Bounds();
        const int gap = direction > 0 ? to.top - from.bottom : from.top - to.bottom;
        const int aside = std::max({0, to.left - from.right + 1, from.left - to.right + 1});
        const int distance = 4 * gap + (aside ? kScreenWidth : 0) + std::abs((to.CenterPoint() - from.CenterPoint()).x);
        if (gap >= 0 && distance < shortest) {
            nearest = control;
            shortest = distance;
        }
    }
    return nearest;
}

CControl* Neighbour(const std::vector<CControl*>& controls, CControl* from, UINT key)
{
    const int direction = key == VK_LEFT || key == VK_UP ? -1 : 1;
    if (key == VK_UP || key == VK_DOWN)
        if (CControl* nearest = NearestInColumn(controls, from->Bounds(), direction))
            return nearest;
    const auto count = std::ssize(controls);
    return controls[(std::ranges::find(controls, from) - controls.begin() + direction + count) % count];
}

}

void CFormView::CreateControls(std::span<const ControlTemplate> table, CPoint origin)
{
    m_pFocus = m_pTouched = nullptr;
    m_controls.clear();
    for (const ControlTemplate& row : table)
        AddControl(row, MapDialogRect(row.rect) + origin);
}

void CFormView::AddControl(const ControlTemplate& row, const CRect& rect)
{
    using enum ControlKind;
    switch (row.kind) {
    case Button: AddControl<CButton>(row.id, rect, row.text); break;
    case DefaultButton: m_pFocus = &AddControl<CButton>(row.id, rect, row.text); break;
    case Text: AddControl<CStatic>(row.id, rect, row.text); break;
    case CentredText: AddControl<CStatic>(row.id, rect, row.text).SetFormat(DT_CENTER); break;
    case Group: AddControl<CGroupBox>(row.id, rect, row.text); break;
    case Edit: AddControl<CEdit>(row.id, rect, row.text); break;
    case SortedList: AddControl<CListBox>(row.id, rect).SetSorted(true); break;
    case DropList: AddControl<CComboBox>(row.id, Box(rect.TopLeft(), {rect.Width(), CComboBox::kClosedHeight})); break;
    case Progress: AddControl<CProgressCtrl>(row.id, rect); break;
    case TrackBar: AddControl<CSliderCtrl>(row.id, rect); break;
    }
}

CControl& CFormView::FindControl(UINT id) const
{
    const auto found = std::ranges::find(m_controls, id, &CControl::GetDlgCtrlID);
    if (found == m_controls.end())
        throw std::out_of_range("the form has no control " + std::to_string(id));
    return **found;
}

std::vector<CControl*> CFormView::OperableControls() const
{
    std::vector<CControl*> operable;
    for (const auto& control : m_controls)
        if (control->TakesInput())
            operable.push_back(control.get());
    return operable;
}

// Nothing has the focus while its control is disabled, so that a second Enter cannot hit another.
CControl* CFormView::Focused() const
{
    if (m_pFocus)
        return m_pFocus->TakesInput() ? m_pFocus : nullptr;
    const auto operable = OperableControls();
    return operable.empty() ? nullptr : operable.front();
}

void CFormView::MoveFocusTo(CControl* control)
{
    m_pFocus = control;
    Invalidate();
}

LRESULT CFormView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return RouteToControls(message, wParam, lParam) ? 0 : CWnd::WindowProc(message, wParam, lParam);
}

bool CFormView::RouteToControls(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_controls.empty())
        return false;
    switch (message) {
    case WM_PAINT: PaintForm(); return true;
    case WM_KEYDOWN: return TakeKey(static_cast<UINT>(wParam));
    case WM_LBUTTONDOWN: return Press(PointOf(lParam));
    case WM_LBUTTONUP: return Release(PointOf(lParam));
    case WM_MOUSEMOVE:
        if (m_pTouched)
            m_pTouched->OnDrag(PointOf(lParam));
        return m_pTouched;
    default: return false;
    }
}

void CFormView::OnEraseBkgnd(CDC& dc)
{
    dc.FillSolidRect(GetClientRect(), look::kBackground);
}

// Off the screen first, so that nothing flickers.
void CFormView::PaintForm()
{
    CDC canvas{CBitmap(GetClientRect().Size())};
    OnEraseBkgnd(canvas);
    OnPaint(canvas);
    const CControl* focused = Focused();
    for (const bool popups : {false, true})
        for (const auto& control : m_controls)
            if (control->IsWindowVisible() && control->HasPopup() == popups)
                control->Paint(canvas, control.get() == focused);
    CClientDC(*this).BitBlt({}, canvas.Bitmap());
}

bool CFormView::Press(CPoint point)
{
    m_pTouched = nullptr;
    for (CControl* control : OperableControls())
        if (control->HasPopup() || (control->Bounds().PtInRect(point) && !(m_pTouched && m_pTouched->HasPopup())))
            m_pTouched = control;
    if (!m_pTouched)
        return false;
    SetFocus();
    MoveFocusTo(m_pTouched);
    m_pTouched->OnPress(point);
    return true;
}

bool CFormView::Release(CPoint point)
{
    CControl* control = std::exchange(m_pTouched, nullptr);
    if (control && control->OnRelease(point) && control->TakesInput())
        Click(*control);
    return control;
}

bool CFormView::TakeKey(UINT key)
{
    using enum CControl::KeyResult;
    CControl* focused = Focused();
    const auto result = focused ? focused->OnKey(key) : Ignored;
    if (result == Clicked)
        Click(*focused);
    if (result != Ignored || (key == VK_RETURN && !focused && m_pFocus))
        return true;

    const auto operable = OperableControls();
    if (key < VK_LEFT || key > VK_DOWN || operable.empty())
        return false;
    MoveFocusTo(focused ? Neighbour(operable, focused, key) : operable.front());
    return true;
}

void CFormView::Click(const CControl& control)
{
    UpdateWindow(); // the button comes up before its work, which may take long
    SendMessage(WM_COMMAND, control.GetDlgCtrlID());
}
