#pragma once

#include "API/KORVEL_API/tmc/TmcProtocol.h"
#include "appkit/ResumeWatch.h"
#include "platform/Device.h"

// The link to the traffic receiver on COM2:, and the threads that keep it up.
class CTmcPort {
public:
    void Start(HWND window, bool externalPower);
    void Stop();

    bool IsReceiverPresent() const { return m_bPresent; }
    void SetPowerCheck(bool on) { m_bPowerCheck = on; }

    // Back to the start of the negotiation. Like Send, it fails while the port is closed.
    bool ResetProtocol();
    void ChangeBaudRate(DWORD baud);
    bool Send(const TmcWords& command);

private:
    enum class CommandState { Idle, ControlDue, ControlSent };

    bool Open();
    bool SetBaudRate(DWORD baud);
    void WriteWord(WORD word);
    std::optional<WORD> ReadWord() const;
    void Act(const TmcFrame& frame);
    void RunState();

    void Tmc_ReadProc();
    void Tmc_CmdProc();
    void Tmc_PowerCheckProc();

    CSerialPort m_port;
    CCriticalSection m_wire; // held for a whole command
    HWND m_hWnd = 0;
    std::atomic<bool> m_bPowerCheck = true;
    std::atomic<bool> m_bPresent = false;
    std::atomic<bool> m_bHardwareOk = false;
    std::atomic<bool> m_bBaudChanged = false;
    std::atomic<bool> m_bFrameEnded = false;
    std::atomic<bool> m_bKick = false;
    std::atomic<CommandState> m_state = CommandState::Idle;

    std::vector<CWinThread> m_threads;
    std::optional<CResumeWatch> m_resumeWatch;
};
