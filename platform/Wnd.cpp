#include "platform/Wnd.h"

#include "base/SharedMemory.h"
#include "platform/WinApp.h"
#include "platform/internal/Link.h"
#include "protocol/Memory.h"

#include <mutex>
#include <thread>

namespace {

struct WindowTable {
    std::mutex lock;
    std::map<HWND, std::pair<CWnd*, std::thread::id>> windows;
};

// Never destroyed, because a program's global windows may outlive it otherwise.
WindowTable& TheTable()
{
    static auto* const table = new WindowTable;
    return *table;
}

std::shared_ptr<Pixel[]> MapSurface(const UniqueFd& memory)
{
    const auto surface = std::make_shared<SharedMemory>(memory, wire::kSurfaceBytes);
    return {surface, surface->As<Pixel>()};
}

}

CWnd::~CWnd()
{
    Release();
}

bool CWnd::Create(CStringView name, DWORD style, const CRect& rect, CWnd* parent, UINT id, CStringView className)
{
    const bool child = style & WS_CHILD;
    if (m_hWnd || (child && !(parent && parent->m_hWnd)))
        return false;
    m_bTopmost = (style & WS_EX_TOPMOST) || (parent && parent->m_bTopmost);
    const auto layer = style & WS_EX_OVERLAY  ? wire::Layer::Overlay
                       : m_bTopmost && !child ? wire::Layer::Topmost
                                              : wire::Layer::Normal;
    UniqueFd surface;
    const wire::CreateWindow request{child ? parent->m_hWnd : 0, CString(className), CString(name), rect, layer};
    if (!(m_hWnd = hostlink::Call(request, &surface).value))
        return false;

    m_pixels = MapSurface(surface);
    m_nId = id;
    m_rect = rect;
    m_strText = name;
    m_bEnabled = true;
    if ((m_pParent = child ? parent : nullptr))
        m_pParent->m_children.push_back(this);
    {
        const std::lock_guard guard(TheTable().lock);
        TheTable().windows[m_hWnd] = {this, std::this_thread::get_id()};
    }

    if (WindowProc(WM_CREATE, 0, 0) < 0)
        DestroyWindow();
    else if (style & WS_VISIBLE)
        ShowWindow();
    return m_hWnd != 0;
}

void CWnd::DestroyWindow()
{
    if (!m_hWnd || std::exchange(m_bDestroying, true))
        return;
    WindowProc(WM_DESTROY, 0, 0);
    for (CWnd* child : std::vector(m_children))
        child->DestroyWindow();
    if (AfxGetMainWnd() == this)
        PostQuitMessage();
    Release();
}

void CWnd::Release()
{
    if (AfxGetMainWnd() == this)
        AfxGetApp()->m_pMainWnd = nullptr;
    if (!m_hWnd)
        return;
    hostlink::Call(wire::DestroyWindow{m_hWnd});
    for (CWnd* child : std::vector(m_children))
        child->Release();
    if (m_pParent)
        std::erase(std::exchange(m_pParent, nullptr)->m_children, this);
    m_bVisible = m_bDestroying = false;
    m_pixels.reset();
    const std::lock_guard guard(TheTable().lock);
    TheTable().windows.erase(std::exchange(m_hWnd, 0));
}

CWnd* CWnd::FromHandle(HWND window)
{
    const std::lock_guard guard(TheTable().lock);
    const auto found = TheTable().windows.find(window);
    const bool own = found != TheTable().windows.end() && found->second.second == std::this_thread::get_id();
    return own ? found->second.first : nullptr;
}

CPoint CWnd::ClientToScreen(CPoint point) const
{
    return m_pParent ? m_pParent->ClientToScreen(point + m_rect.TopLeft()) : point + m_rect.TopLeft();
}

void CWnd::ShowWindow(ShowCommand command)
{
    m_bVisible = m_hWnd && command != SW_HIDE;
    hostlink::Call(wire::ShowWindow{m_hWnd, m_bVisible});
    if (command == SW_SHOW && !m_pParent)
        SetForegroundWindow();
}

void CWnd::SetWindowPos(ZOrder place)
{
    using Place = wire::StackWindow::Place;
    if (place != HWND_TOP)
        m_bTopmost = place == HWND_TOPMOST;
    hostlink::Call(wire::StackWindow{m_hWnd, place == HWND_TOP ? Place::Top
                                             : m_bTopmost      ? Place::Topmost
                                                               : Place::Bottom});
    if (place != HWND_BOTTOM && m_bVisible && !m_pParent)
        SetForegroundWindow();
}

void CWnd::MoveWindow(const CRect& rect)
{
    m_rect = rect;
    hostlink::Call(wire::MoveWindow{m_hWnd, rect});
    Invalidate();
}

void CWnd::CenterWindow()
{
    const CRect within = m_pParent ? m_pParent->GetClientRect() : kScreen;
    MoveWindow(Box({(within.Width() - m_rect.Width()) / 2, (within.Height() - m_rect.Height()) / 2}, m_rect.Size()));
}

void CWnd::EnableWindow(bool enable)
{
    m_bEnabled = enable;
    hostlink::Call(wire::EnableWindow{m_hWnd, enable});
}

void CWnd::SetWindowRgn(const std::vector<CRect>& region)
{
    hostlink::Call(wire::ShapeWindow{m_hWnd, region});
}

void CWnd::SetWindowText(CStringView text)
{
    constexpr std::size_t kLongestCaption = 256;
    m_strText = text;
    hostlink::Call(wire::SetCaption{m_hWnd, m_strText.substr(0, kLongestCaption)});
}

void CWnd::SetFocus()
{
    hostlink::Call(wire::SetFocus{m_hWnd});
}

void CWnd::Invalidate()
{
    hostlink::Call(wire::SetPaintDue{m_hWnd, true});
}

void CWnd::UpdateWindow()
{
    if (hostlink::Call(wire::SetPaintDue{m_hWnd, false}).value)
        WindowProc(WM_PAINT, 0, 0);
    for (CWnd* child : std::vector(m_children))
        child->UpdateWindow();
    GdiFlush();
}

void CWnd::SetTimer(UINT id, UINT milliseconds)
{
    hostlink::Call(wire::SetTimer{m_hWnd, id, milliseconds});
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::OnMessage(UINT message, std::function<void(WPARAM, LPARAM)> handler)
{
    m_messageMap[message] = std::move(handler);
}

void CWnd::OnCommand(UINT id, std::function<void()> handler)
{
    m_commandMap[id] = std::move(handler);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto mapped = m_messageMap.find(message); mapped != m_messageMap.end())
        mapped->second(wParam, lParam);

    switch (message) {
    case WM_CREATE: return OnCreate() ? 0 : -1;
    case WM_DESTROY: OnDestroy(); break;
    case WM_CLOSE: OnClose(); break;
    case WM_TIMER: OnTimer(static_cast<UINT>(wParam)); break;
    case WM_ACTIVATE: OnActivate(LOWORD(wParam) != WA_INACTIVE); break;
    case WM_SETFOCUS: OnSetFocus(); break;
    case WM_KILLFOCUS: OnKillFocus(); break;
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam), lParam); break;
    case WM_LBUTTONDOWN: OnLButtonDown(PointOf(lParam)); break;
    case WM_LBUTTONUP: OnLButtonUp(PointOf(lParam)); break;
    case WM_MOUSEMOVE: OnMouseMove(PointOf(lParam)); break;
    case WM_PAINT: {
        CClientDC dc(*this);
        OnPaint(dc);
        break;
    }
    case WM_COMMAND:
        if (const auto mapped = m_commandMap.find(LOWORD(wParam)); mapped != m_commandMap.end())
            mapped->second();
        break;
    default: break;
    }
    return 0;
}

CClientDC::CClientDC(const CWnd& window)
    : CDC(window.m_pixels ? CBitmap(window.m_pixels, (window.GetClientRect() & kScreen).Size(), kScreenWidth)
                          : CBitmap())
{
    m_window = window.m_hWnd;
}
