#include "dmb/Tunerflash/FwPort.h"

#include "platform/Time.h"

namespace tunerflash {

void CByteRing::Put(ByteView bytes)
{
    const std::lock_guard guard(m_lock);
    std::copy_n(bytes.begin(), std::min(bytes.size(), kCapacity - m_bytes.size()), std::back_inserter(m_bytes));
}

std::optional<BYTE> CByteRing::Take()
{
    const std::lock_guard guard(m_lock);
    if (m_bytes.empty())
        return std::nullopt;
    const BYTE byte = m_bytes.front();
    m_bytes.pop_front();
    return byte;
}

void CByteRing::Clear()
{
    const std::lock_guard guard(m_lock);
    m_bytes.clear();
}

namespace {

constexpr DWORD kQueueSize = 2048;

// The write time-out allows two milliseconds a byte at the module's rate.
bool Configure(const CSerialPort& port, DWORD baud)
{
    constexpr DWORD kBitsInTwoMilliseconds = 230'400;
    if (!port.SetupComm(kQueueSize, kQueueSize))
        return false;
    port.PurgeComm();
    if (!port.SetCommTimeouts({.ReadIntervalTimeout = 10,
                               .ReadTotalTimeoutMultiplier = 1,
                               .ReadTotalTimeoutConstant = 100,
                               .WriteTotalTimeoutMultiplier = kBitsInTwoMilliseconds / baud,
                               .WriteTotalTimeoutConstant = 200}))
        return false;
    return port.SetCommState({.BaudRate = baud,
                              .ByteSize = 8,
                              .fDtrControl = DTR_CONTROL_ENABLE,
                              .fRtsControl = RTS_CONTROL_ENABLE}) &&
           port.EscapeCommFunction(SETDTR);
}

}

CFwPort::~CFwPort()
{
    if (!m_port)
        return;
    m_port.EscapeCommFunction(CLRDTR);
    m_port.PurgeComm();
    m_reader.Stop();
}

bool CFwPort::Open(CStringView name, DWORD baud)
{
    CSerialPort port(name);
    if (!port || !Configure(port, baud))
        return false;
    m_ring.Clear();
    m_port = std::move(port);
    m_reader = CWinThread([this] { FillRing(); });
    return true;
}

std::optional<BYTE> CFwPort::ReadByte(DWORD milliseconds)
{
    // The event may still be set from bytes that have been taken since.
    for (const DWORD start = Now();;) {
        if (const auto byte = m_ring.Take())
            return byte;
        const DWORD waited = Now() - start;
        if (waited >= milliseconds || !WaitForSingleObject(m_received, milliseconds - waited))
            return std::nullopt;
    }
}

DWORD CFwPort::Now() const
{
    return GetTickCount();
}

// Byte by byte until the line is quiet, each one passed on as it comes.
void CFwPort::FillRing()
{
    while (!CWinThread::StopRequested() && m_port.WaitCommEvent()) {
        for (auto byte = m_port.Read(1); byte && !byte->empty(); byte = m_port.Read(1)) {
            m_ring.Put(*byte);
            m_received.SetEvent();
        }
    }
}

}
