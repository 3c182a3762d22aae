#pragma once

#include "dmb/Tunerflash/FwUpdate.h"
#include "platform/Dialog.h"

namespace tunerflash {

// Writes the card's player.rom into the tuner module. The update runs on the dialog's own thread.
class CTunerflashDlg : public CDialog {
public:
    CTunerflashDlg();

private:
    void OnInitDialog() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnStart();

    bool Update(CFwLine& line);
    void ShowStage(CFwUpdate::Stage stage, int percent);
    void ShowProgress(UINT bar, int percent);
};

}
