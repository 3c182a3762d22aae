#pragma once

#include "appkit/Messages.h"
#include "dmb/DMB/DmbConfig.h"
#include "dmb/DMB/DmbLink.h"
#include "platform/Wnd.h"

namespace dmb {

inline constexpr UINT UM_DMB_NEXT_MODE = WM_USER + 701;
inline constexpr UINT UM_DMB_E0_FRAME = WM_USER + 801;
inline constexpr UINT UM_DMB_BATTERY_LOW = WM_USER + 901;

// Keeps the module's state and the volume, and turns touches and keys into the module's commands.
class CDmbControl {
public:
    explicit CDmbControl(const CWnd& dialog) : m_dialog(dialog) {}

    bool OpenLink() { return m_link.OpenDefault(); }
    void CloseLink() { m_link.Close(); }

    // Until then the screen mode cannot be changed.
    void MarkStarted() { m_bStarted = true; }
    bool IsStarted() const { return m_bStarted; }

    void OnKey(UINT key);
    void OnTouch(CPoint point, bool fullScreen);
    void ToggleMenu() const { m_link.SendTouch(touch::kMenu); }
    void CloseMenu() const;

    // The device's volume is the television's while it runs, except while the navigation speaks.
    void ApplyStoredVolume();
    void HandBackSound() const;
    void SetVoiceGuidance(bool active);

private:
    void OnStatus(DmbStatus status);
    void OnMenuTouch(CPoint point);
    void RequestNextMode() const;
    void ChangeVolume(int by);
    void Toggle74();
    void Toggle81();

    const CWnd& m_dialog;
    DmbConfig m_config;
    bool m_bStarted = false;
    bool m_bVoiceGuidance = false;
    bool m_bState74 = false;

    // The link's reader writes these too.
    std::atomic<bool> m_bState81 = false;
    std::atomic<bool> m_bMenuShown = false;
    std::atomic<bool> m_bPending = false; // the module is busy, and the next touch calls that off

    CDmbLink m_link{[this](DmbStatus status) { OnStatus(status); }};
};

}
