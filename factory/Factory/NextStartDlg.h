#pragma once

#include "platform/Dialog.h"

namespace factory {

// Asks whether the next start is to be in factory mode again.
class CNextStartDlg : public CDialog {
public:
    CNextStartDlg();

private:
    void OnCancel() override;
};

}
