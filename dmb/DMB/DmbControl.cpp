#include "dmb/DMB/DmbControl.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "base/places/TunerMenu.h"

namespace dmb {
namespace {

// Where the module draws the parts of its menu, in full screen.
using places::tuner::kExitButton, places::tuner::kHideButton, places::tuner::kScanButton, places::tuner::kSizeButton;
constexpr CRect kButton81 = places::tuner::kMuteButton;
constexpr CRect kButton74 = places::tuner::kSubtitlesButton;

// These are the module's affair alone.
constexpr std::pair<CRect, Parameters> kChannelList[] = {
    {places::tuner::kUpButton, touch::kUp},          {places::tuner::kDownButton, touch::kDown},
    {places::tuner::ChannelRow(0), touch::kRows[0]}, {places::tuner::ChannelRow(1), touch::kRows[1]},
    {places::tuner::ChannelRow(2), touch::kRows[2]}, {places::tuner::ChannelRow(3), touch::kRows[3]}};

}

void CDmbControl::OnStatus(DmbStatus status)
{
    switch (status) {
    case DmbStatus::MenuShown: m_bMenuShown = true; break;
    case DmbStatus::MenuClosed:
    case DmbStatus::MenuLeft: m_bMenuShown = false; break;
    case DmbStatus::State81Off: m_bState81 = false; break;
    case DmbStatus::State81On: m_bState81 = true; break;
    case DmbStatus::PendingEnded: m_bPending = false; break;
    }
}

void CDmbControl::OnKey(UINT key)
{
    switch (key) {
    case kVolumeDownKey:
    case VK_F22: ChangeVolume(-1); break;
    case kVolumeUpKey:
    case VK_F20: ChangeVolume(1); break;
    case VK_F15: m_link.SendCmd71(); break;
    case VK_F17: RequestNextMode(); break;
    case VK_F19: m_link.SendCmd72(); break;
    case VK_F21: Toggle81(); break;
    case VK_F23: Toggle74(); break;
    default: break;
    }
}

void CDmbControl::OnTouch(CPoint point, bool fullScreen)
{
    if (m_bPending) {
        m_link.SendCmd6F();
        Sleep(500);
        m_bPending = false;
    } else if (!fullScreen) {
        RequestNextMode();
    } else if (m_bMenuShown) {
        OnMenuTouch(point);
    } else if (m_bState81 && kButton81.PtInRect(point)) {
        Toggle81();
    } else {
        ToggleMenu();
    }
}

void CDmbControl::OnMenuTouch(CPoint point)
{
    for (const auto& [region, parameters] : kChannelList)
        if (region.PtInRect(point))
            return m_link.SendTouch(parameters);
    if (kScanButton.PtInRect(point)) {
        m_bPending = true;
        return m_link.SendTouch(touch::kScan);
    }
    if (kExitButton.PtInRect(point)) {
        m_link.SendTouch(touch::kExit);
        return PostQuitMessage();
    }

    // Any other touch closes the menu.
    ToggleMenu();
    if (kButton74.PtInRect(point))
        Toggle74();
    else if (kButton81.PtInRect(point))
        Toggle81();
    else if (kHideButton.PtInRect(point))
        m_dialog.PostMessage(UM_DMB_HIDE);
    else if (kSizeButton.PtInRect(point))
        RequestNextMode();
}

void CDmbControl::CloseMenu() const
{
    if (m_bMenuShown)
        ToggleMenu();
}

void CDmbControl::RequestNextMode() const
{
    if (m_bStarted)
        m_dialog.PostMessage(UM_DMB_NEXT_MODE);
}

void CDmbControl::Toggle74()
{
    m_bState74 = !m_bState74;
    m_link.SendToggle74(m_bState74);
}

void CDmbControl::Toggle81()
{
    const bool on = !m_bState81;
    m_bState81 = on;
    m_link.SendToggle81(on);
}

void CDmbControl::ChangeVolume(int by)
{
    if (m_bState81)
        Toggle81();
    if (m_bVoiceGuidance)
        return;
    m_config.Load();
    // A step that the disk does not take is not made, so the module's volume shows the level that stays.
    if (const int step = m_config.volumeStep + by; step >= 0 && step <= DmbConfig::kLoudest) {
        m_config.volumeStep = step;
        if (m_config.Save())
            KORVEL_SetVolume(m_config.volumeValue);
        else
            m_config.Load();
    }
    m_link.SendVolume(static_cast<BYTE>(m_config.volumeValue));
}

void CDmbControl::ApplyStoredVolume()
{
    m_config.Load();
    if (!m_bVoiceGuidance)
        KORVEL_SetVolume(m_config.volumeValue);
    m_config.Save();
}

// The end of an announcement that is still running would never reach us, and the next start would stay silent.
void CDmbControl::HandBackSound() const
{
    if (m_bVoiceGuidance)
        KORVEL_SetDMBMute(false);
    else
        KORVEL_SetVolume(DmbConfig::kLoudest);
}

void CDmbControl::SetVoiceGuidance(bool active)
{
    m_bVoiceGuidance = active;
    if (!active)
        ApplyStoredVolume();
    KORVEL_SetDMBMute(active);
    Sleep(100);
}

}
