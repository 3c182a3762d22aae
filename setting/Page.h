#pragma once

#include "appkit/BrowserWnd.h"
#include "setting/Messages.h"
#include "setting/Slots.h"

namespace setting {

class CSettingController;
class CSettingsModel;

// One of the six screens. The controller gives keys and notifications only to the page in front.
class CPage : public CBrowserWnd {
public:
    enum Label { kTitle = 0, kClock = 6 };

    explicit CPage(CSettingController& controller) : m_controller(controller) {}

    virtual void Build(CWnd& frame) = 0;
    virtual void OnKey(UINT key);
    virtual void OnSlider(int) {} // the steps upwards
    void OnNotification(UINT message, WPARAM wParam);

protected:
    static constexpr int kBackButton = 5;

    // What the back key does, and the back button where there is one.
    virtual void OnBack() = 0;
    virtual void OnButton(int) {}
    virtual void OnRow(int) {}

    // The background with the title, the battery, the clock and the back button.
    BrowserLayout FullScreenLayout(int titleWidth, int backFocusKey) const;
    void CreatePage(CWnd& frame, const CRect& rect, UINT id, BrowserLayout layout);

    const CString& Text(Slot slot) const;
    CSettingsModel& Model() const;

    CSettingController& m_controller;

private:
    BrowserNotifications m_notifications;
};

// A page of five wide rows, whose OK is grey and does nothing while the page is locked.
class CListPage : public CPage {
public:
    using CPage::CPage;

    void OnSlider(int steps) override;

protected:
    virtual void OnOk() = 0;

    BrowserLayout ListLayout(int titleWidth, int firstRowImage, const BrowserNotifications& notify) const;
    void Lock(bool lock);

private:
    void OnButton(int button) override;

    bool m_bLocked = true;
};

}
