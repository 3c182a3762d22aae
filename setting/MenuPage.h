#pragma once

#include "setting/Page.h"

namespace setting {

// The settings' main menu: two pages of five buttons.
class MenuPage : public CPage {
public:
    using CPage::CPage;

    void Build(CWnd& frame) override;
    void OnKey(UINT key) override;

private:
    void OnBack() override;
    void OnButton(int button) override;

    void SetPage(int page);

    int m_nPage = 0;
};

}
