#include "dmb/DMB/DmbLink.h"

#include "dmb/module/Module.h"

namespace dmb {
namespace {

constexpr DWORD kPauseAfterByte = 15;
constexpr DWORD kLongestPauseInFrame = 1000;
constexpr DWORD kLongestWrite = 1000;

// The module uses neither modem line.
bool Configure(const CSerialPort& port)
{
    if (!port.SetCommTimeouts({.ReadIntervalTimeout = kLongestPauseInFrame,
                               .ReadTotalTimeoutConstant = 100,
                               .WriteTotalTimeoutConstant = kLongestWrite}))
        return false;
    auto state = port.GetCommState();
    if (!state)
        return false;
    Sleep(100);
    state->BaudRate = kModuleBaud;
    state->ByteSize = 8;
    state->fDtrControl = DTR_CONTROL_DISABLE;
    state->fRtsControl = RTS_CONTROL_DISABLE;
    return port.SetCommState(*state);
}

}

bool CDmbLink::Open(CStringView portName)
{
    Close();
    CSerialPort port(portName);
    if (!port || !Configure(port))
        return false;
    m_port = std::move(port);
    m_reader = CWinThread([this] { ReadStatusFrames(); });
    return true;
}

bool CDmbLink::OpenDefault()
{
    return Open(kModulePort);
}

void CDmbLink::Close()
{
    m_reader.Stop();
    m_port = {};
}

void CDmbLink::SendFrame(const DmbCommandFrame& frame) const
{
    for (const BYTE byte : frame) {
        if (!m_port.Write(BytesOf(byte)))
            return;
        Sleep(kPauseAfterByte);
    }
}

void CDmbLink::ReadStatusFrames() const
{
    CStatusFramer framer;
    while (!CWinThread::StopRequested()) {
        if (m_port.WaitCommEvent(framer.IsInFrame() ? kLongestPauseInFrame : INFINITE))
            std::ranges::for_each(framer.Take(m_port.Read(framer.Missing()).value_or(Bytes())), m_onStatus);
        else if (framer.IsInFrame())
            framer.DropPartialFrame();
        else
            Sleep(100); // the port has failed, and may come back
    }
}

}
