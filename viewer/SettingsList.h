#pragma once

#include "viewer/BrowseWnd.h"
#include "viewer/Config.h"

namespace viewer {

enum SettingsRow { kBrowserRow, kSlideShowRow, kNamesRow, kRotationRow, kSettingsRows };

// The rows of the settings page, each with its setting's present value.
class CSettingsList : public CBrowseWnd {
public:
    CSettingsList(const CImageStore& skin, const Settings& settings);

    // Under the rows, until the page opens again: the settings on the page could not be saved.
    void ShowNotSaved(bool shown);

private:
    bool OnCreate() override;
    void Draw(CDC& dc) const override;

    const Settings& m_settings;
    bool m_bNotSaved = false;
};

}
