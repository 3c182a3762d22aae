#pragma once

#include "factory/Tmcprobe/Tuner.h"
#include "platform/Device.h"
#include "platform/Dialog.h"

namespace tmcprobe {

// The tuner panel. It polls the port on a timer, so the program needs no thread.
class CTunerDlg : public CDialog {
public:
    CTunerDlg(const CSerialPort& port, int portNumber);

private:
    void OnInitDialog() override;
    void OnTimer(UINT id) override;

    void SendModuleCommand(const CommandFrame& frame);
    void PollPort();
    void ShowTuner();
    void Warn(CStringView text);
    BYTE Sensitivity() const;

    const CSerialPort& m_port;
    CTuner m_tuner;
};

}
