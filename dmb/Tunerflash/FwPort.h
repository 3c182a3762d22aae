#pragma once

#include "dmb/Tunerflash/FwUpdate.h"
#include "platform/Device.h"
#include "platform/Thread.h"

#include <deque>

namespace tunerflash {

// Bytes on their way from one thread to another. When it is full, new ones are dropped.
class CByteRing {
public:
    static constexpr std::size_t kCapacity = 8192;

    void Put(ByteView bytes);
    std::optional<BYTE> Take();
    void Clear();

private:
    std::mutex m_lock;
    std::deque<BYTE> m_bytes;
};

// The module's serial port, open for as long as this lives, with DTR raised. Only the reader thread takes bytes
// from it.
class CFwPort : public CFwLine {
public:
    CFwPort() = default;
    CFwPort(const CFwPort&) = delete;
    ~CFwPort() override;

    bool Open(CStringView name, DWORD baud);

    bool Write(ByteView bytes) override { return m_port.Write(bytes); }
    std::optional<BYTE> ReadByte(DWORD milliseconds) override;
    void DiscardUnread() override { m_ring.Clear(); }
    DWORD Now() const override;
    void Pause(DWORD milliseconds) override { Sleep(milliseconds); }

private:
    void FillRing();

    CSerialPort m_port;
    CByteRing m_ring;
    CEvent m_received;
    CWinThread m_reader;
};

}
