#pragma once

#include "host/board/Wiring.h"

#include <deque>
#include <random>

namespace host {

class SerialPort;

// What is at the other end of a serial port. It takes the place of whatever was plugged in before.
class SerialModule {
public:
    explicit SerialModule(SerialPort& port);
    SerialModule(const SerialModule&) = delete;
    virtual ~SerialModule();

    // No more bytes than there is room for.
    virtual void Receive(ByteView bytes) = 0;
    virtual std::size_t Room() const { return SIZE_MAX; }
    // Drops what it has not sent on yet.
    virtual void Purge() {}

    // The port was opened or closed, or its settings changed.
    virtual void PortChanged() {}
    virtual std::optional<Bytes> Control(std::uint32_t, ByteView) { return std::nullopt; }

protected:
    void Send(ByteView bytes);

    SerialPort& m_port;
};

// "COMn:". Its lines: COMn (ok, silent, absent), COMn-noise (random bytes on the line), COMn-baud, COMn-dtr and
// COMn-rts (0 while it is closed), COMn-timeouts (read interval, multiplier and constant, write multiplier and
// constant), COMn-queues (input, output), COMn-inject (hex bytes, as if from the module) and COMn-sent (what
// programs wrote since it was last read). Its settings last until the device is reset.
class SerialPort : public Driver {
public:
    SerialPort(Wiring& wiring, const std::string& name);

    // For all ports at once.
    static void ServeRequests(Scheduler& scheduler);

    bool Open() override;
    void Close() override;
    std::optional<Bytes> Control(std::uint32_t code, ByteView input) override;

    const std::string& Name() const { return m_name; }
    bool IsOpen() const { return m_open; }
    std::uint32_t Baud() const { return m_settings.baud; }
    const wire::PortSettings& Settings() const { return m_settings; }
    bool IsDtrRaised() const { return m_open && m_settings.dtr; }
    bool IsRtsRaised() const { return m_open && m_settings.rts; }

private:
    friend class SerialModule;

    void AddLines(Lines& lines);
    bool Configure(const wire::PortSettings& settings);
    Waiting<wire::Number> Write(ByteView bytes);
    std::size_t Pass(ByteView bytes);
    Waiting<wire::Data> Read(const wire::ReadPort& request);
    wire::Data Take(std::size_t count);
    void Deliver(ByteView bytes);
    void MakeNoise();
    void TellModule();

    std::string m_name;
    Clock& m_clock;
    SerialModule* m_module = nullptr;
    bool m_open = false;
    wire::PortSettings m_settings;
    std::deque<std::uint8_t> m_received;
    Duration m_lastArrival{};
    Alarm m_quiet;
    Bytes m_sent;
    bool m_noisy = false;
    Alarm m_noise;
    std::minstd_rand m_random;
};

}
