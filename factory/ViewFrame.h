#pragma once

#include "platform/WinApp.h"

// The frame of a test tool whose one view fills it and has the keys.
template <class View>
class CViewFrame : public CFrameWnd {
protected:
    bool OnCreate() override
    {
        constexpr UINT kPaneId = 0xE900;
        return m_view.Create({}, WS_CHILD | WS_VISIBLE, GetClientRect(), this, kPaneId);
    }

    void OnSetFocus() override { m_view.SetFocus(); }

    View m_view;
};
