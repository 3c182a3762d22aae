#pragma once

#include "platform/DC.h"
#include "platform/Messaging.h"

#include <functional>
#include <map>

inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_EX_TOPMOST = 0x00000008;
inline constexpr DWORD WS_EX_OVERLAY = 0x00000020; // above its siblings; touches and activation pass it by

enum ShowCommand { SW_HIDE, SW_SHOW, SW_SHOWNOACTIVATE };
enum ZOrder { HWND_TOP, HWND_TOPMOST, HWND_BOTTOM };

// A window of this process. It belongs to the thread that created it; others may draw into it and post to it.
//
// A window keeps its pixels, up to the size of the screen, and can be drawn into at any time. It gets WM_PAINT
// when it is shown, comes further into view or is invalidated. Messages reach, in this order: WindowProc, the
// message map, the On... handlers.
class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd(); // destroys the window, but without OnDestroy

    // Without WS_CHILD it is a top-level window, and topmost when its `parent` is. False when OnCreate refused.
    bool Create(CStringView name, DWORD style, const CRect& rect, CWnd* parent = nullptr, UINT id = 0,
                CStringView className = {});
    void DestroyWindow();

    // Among the calling thread's windows.
    static CWnd* FromHandle(HWND window);

    HWND GetSafeHwnd() const { return m_hWnd; }
    CWnd* GetParent() const { return m_pParent; }
    UINT GetDlgCtrlID() const { return m_nId; }
    CRect GetClientRect() const { return Box({}, m_rect.Size()); }
    CPoint ClientToScreen(CPoint point) const;
    bool IsWindowVisible() const { return m_bVisible && (!m_pParent || m_pParent->IsWindowVisible()); }
    bool IsWindowEnabled() const { return m_bEnabled; }

    // Showing or raising a top-level window also activates it.
    void ShowWindow(ShowCommand command = SW_SHOW);
    void SetWindowPos(ZOrder place);
    void MoveWindow(const CRect& rect);
    void CenterWindow();
    void EnableWindow(bool enable = true);
    void SetWindowRgn(const std::vector<CRect>& region);
    void SetWindowText(CStringView text);
    const CString& GetWindowText() const { return m_strText; }
    void SetFocus();
    void SetForegroundWindow() { ::SetForegroundWindow(m_hWnd); }

    void Invalidate();
    void UpdateWindow(); // paints now, when a paint is due

    void SetTimer(UINT id, UINT milliseconds);
    void KillTimer(UINT id) { SetTimer(id, INFINITE); }

    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // The message map.
    void OnMessage(UINT message, std::function<void(WPARAM, LPARAM)> handler);
    void OnCommand(UINT id, std::function<void()> handler);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual bool OnCreate() { return true; }
    virtual void OnDestroy() {}
    virtual void OnClose() { DestroyWindow(); }
    virtual void OnPaint(CDC&) {}
    virtual void OnTimer(UINT) {}
    virtual void OnActivate(bool) {}
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    virtual void OnKeyDown(UINT, LPARAM) {}
    virtual void OnLButtonDown(CPoint) {}
    virtual void OnLButtonUp(CPoint) {}
    virtual void OnMouseMove(CPoint) {}

private:
    friend class CClientDC;

    void Release();

    HWND m_hWnd = 0;
    CWnd* m_pParent = nullptr;
    std::vector<CWnd*> m_children;
    UINT m_nId = 0;
    CRect m_rect;
    CString m_strText;
    bool m_bVisible = false;
    bool m_bEnabled = true;
    bool m_bTopmost = false;
    bool m_bDestroying = false;
    std::shared_ptr<Pixel[]> m_pixels;
    std::map<UINT, std::function<void(WPARAM, LPARAM)>> m_messageMap;
    std::map<UINT, std::function<void()>> m_commandMap;
};

// Draws into a window; into nothing when the window does not exist.
class CClientDC : public CDC {
public:
    explicit CClientDC(const CWnd& window);
};
