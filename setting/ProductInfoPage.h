#pragma once

#include "setting/Page.h"

namespace setting {

// The versions of the map, the navigation, the system and the operating system.
class ProductInfoPage : public CPage {
public:
    using CPage::CPage;

    void Build(CWnd& frame) override;
    void Open();

private:
    void OnBack() override;
};

}
