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

bool CFwPort::Open(CStringView name, DWORD baud)
{
    CSerialPort port(name);
    if (!port.SetCommState(baud))
        return false;
    port.PurgeComm();
    port.SetCommTimeouts({.ReadIntervalTimeout = MAXDWORD});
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

void CFwPort::FillRing()
{
    while (!CWinThread::StopRequested() && m_port.WaitCommEvent()) {
        m_ring.Put(m_port.Read(2048).value_or(Bytes()));
        m_received.SetEvent();
    }
}

}
