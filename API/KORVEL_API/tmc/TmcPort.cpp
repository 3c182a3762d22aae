#include "API/KORVEL_API/tmc/TmcPort.h"

#include "appkit/Messages.h"
#include "platform/Debug.h"
#include "platform/Time.h"

namespace {

constexpr DWORD kStartBaud = 4800;
constexpr DWORD kWorkingBaud = 9600;
constexpr BYTE kWordBits = 9;
constexpr DWORD kRepeatAfter = 10'000;
constexpr DWORD kLongestWord = 30'000;

}

void CTmcPort::Start(HWND window, bool externalPower)
{
    Stop();
    m_hWnd = window;
    const bool open = Open();
    if (!open || !externalPower) {
        m_bPresent = false;
        PostMessage(m_hWnd, WM_TMC_HARDWARE_OFF);
    }
    if (open) {
        m_threads.emplace_back([this] { Tmc_ReadProc(); });
        m_threads.emplace_back([this] { Tmc_CmdProc(); });
        if (m_bPowerCheck)
            m_threads.emplace_back([this] { Tmc_PowerCheckProc(); });
    }
    m_resumeWatch.emplace([this] { ResetProtocol(); });
}

void CTmcPort::Stop()
{
    m_resumeWatch.reset();
    for (const CWinThread& thread : m_threads)
        thread.RequestStop();
    m_threads.clear();
    const std::lock_guard guard(m_wire);
    m_port = {};
}

bool CTmcPort::Open()
{
    const std::lock_guard guard(m_wire);
    if (!(m_port = CSerialPort(u"COM2:")))
        return false;
    // Each read waits for all that it asks for.
    if (!m_port.SetCommTimeouts({}) || !m_port.GetCommState()) {
        m_port = {};
        return false;
    }
    Sleep(100);
    if (!ResetProtocol())
        m_port = {};
    return static_cast<bool>(m_port);
}

bool CTmcPort::ResetProtocol()
{
    m_bBaudChanged = m_bFrameEnded = m_bKick = m_bHardwareOk = false;
    m_state = CommandState::Idle;
    return SetBaudRate(kStartBaud);
}

void CTmcPort::ChangeBaudRate(DWORD baud)
{
    SetBaudRate(baud);
    m_bBaudChanged = true;
}

bool CTmcPort::SetBaudRate(DWORD baud)
{
    const std::lock_guard guard(m_wire);
    auto state = m_port.GetCommState();
    if (!state)
        return false;
    state->BaudRate = baud;
    state->ByteSize = kWordBits;
    state->fDtrControl = DTR_CONTROL_DISABLE;
    state->fRtsControl = RTS_CONTROL_DISABLE;
    return m_port.SetCommState(*state);
}

bool CTmcPort::Send(const TmcWords& command)
{
    const std::lock_guard guard(m_wire);
    if (!m_port)
        return false;
    for (const WORD word : command) {
        WriteWord(word);
        if (word != kTmcFrameEnd)
            Sleep(4);
    }
    return true;
}

void CTmcPort::WriteWord(WORD word)
{
    const std::lock_guard guard(m_wire);
    m_port.Write(BytesOf(word));
}

void CTmcPort::Tmc_ReadProc()
{
    DebugPrint("TMC : READ Proc...\r\n");
    CTmcFramer framer;
    while (m_port.WaitCommEvent()) {
        const auto word = ReadWord();
        if (!word)
            continue;
        const auto [echo, frame] = framer.Take(*word, m_bBaudChanged);
        if (echo)
            WriteWord(*word);
        Act(frame);
        if (*word == kTmcFrameEnd)
            m_bFrameEnded = true;
    }
}

// Both bytes of a word, unless 30 s pass first.
std::optional<WORD> CTmcPort::ReadWord() const
{
    Bytes word;
    for (const DWORD start = GetTickCount(); word.size() < sizeof(WORD);) {
        const DWORD waited = GetTickCount() - start;
        if (waited >= kLongestWord || !m_port.WaitCommEvent(kLongestWord - waited))
            return std::nullopt;
        const auto byte = m_port.Read(1);
        if (!byte)
            return std::nullopt;
        word.insert(word.end(), byte->begin(), byte->end());
    }
    return ReadAt<WORD>(word);
}

void CTmcPort::Act(const TmcFrame& frame)
{
    using enum TmcFrame::Kind;
    if (frame.kind == BaudRequest || (frame.kind == BaudFrame && !m_bHardwareOk && !m_bBaudChanged)) {
        if (!m_bBaudChanged)
            ChangeBaudRate(kWorkingBaud);
        m_state = CommandState::ControlDue;
        m_bKick = true;
    } else if (frame.kind == HardwareOff) {
        m_bHardwareOk = false;
        PostMessage(m_hWnd, WM_TMC_HARDWARE_OFF);
    } else if (frame.kind == HardwareOk) {
        m_bHardwareOk = m_bPresent = true;
        PostMessage(m_hWnd, WM_TMC_HARDWARE_OK);
        if (auto due = CommandState::ControlDue; m_state.compare_exchange_strong(due, CommandState::ControlSent))
            m_bKick = true;
    } else if (frame.kind == TrafficData) {
        PostMessage(m_hWnd, UM_TMC_DATA, frame.firstBytes, frame.lastBytes);
    }
}

void CTmcPort::Tmc_CmdProc()
{
    DebugPrint("TMC : CMD Proc...\r\n");
    DWORD lastKick = GetTickCount();
    DWORD lastOffReport = lastKick;
    while (Sleep(10)) {
        if (m_bKick) {
            RunState();
            m_bKick = false;
            lastKick = GetTickCount();
        }
        const DWORD now = GetTickCount();
        if (m_bFrameEnded.exchange(false) || now - lastKick >= kRepeatAfter)
            m_bKick = true;
        if (!m_bHardwareOk && now - lastOffReport >= kRepeatAfter) {
            PostMessage(m_hWnd, WM_TMC_HARDWARE_OFF);
            lastOffReport = now;
        }
    }
}

void CTmcPort::RunState()
{
    if (!Sleep(1000))
        return;
    if (auto due = CommandState::ControlDue; m_state.compare_exchange_strong(due, CommandState::ControlSent))
        Send(CMD_TmcControl(true, true));
    if (m_state != CommandState::Idle)
        Sleep(2000);
}

// The module runs on external power, and starts afresh when that comes back.
void CTmcPort::Tmc_PowerCheckProc()
{
    DebugPrint("TMC : PowerCheck Proc...\r\n");
    const auto isOnline = [] { return GetSystemPowerStatusEx().ACLineStatus == AC_LINE_ONLINE; };
    for (bool online = isOnline(); Sleep(100);) {
        if (!std::exchange(online, isOnline()) && online) {
            ResetProtocol();
            Sleep(10);
        }
    }
}
