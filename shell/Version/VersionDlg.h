#pragma once

#include "platform/Dialog.h"
#include "platform/WinApp.h"

namespace version {

// The versions of the operating system, its boot loaders and the main programs.
class CVersionDlg : public CDialog {
public:
    CVersionDlg();

private:
    void OnInitDialog() override;

    void ShowPlatformVersions();
    void ListProgramVersions();
};

}
