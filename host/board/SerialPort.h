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

    virtual void Receive(ByteView bytes) = 0;

    // The port was opened or closed, or its rate was set.
    virtual void PortChanged() {}
    virtual std::optional<Bytes> Control(std::uint32_t, ByteView) { return std::nullopt; }

protected:
    void Send(ByteView bytes);

    SerialPort& m_port;
};

// "COMn:". Its lines: COMn (ok, silent, absent), COMn-noise (random bytes on the line), COMn-baud,
// COMn-inject (hex bytes, as if from the module) and COMn-sent (what programs wrote since it was last read).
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
    std::uint32_t Baud() const { return m_baud; }

private:
    friend class SerialModule;

    void AddLines(Lines& lines);
    bool Configure(std::uint32_t baud);
    bool Write(ByteView bytes);
    Waiting<wire::Data> Read(const wire::ReadPort& request);
    wire::Data Take(std::size_t count);
    void Deliver(ByteView bytes);
    void MakeNoise();
    void TellModule();

    std::string m_name;
    Clock& m_clock;
    SerialModule* m_module = nullptr;
    bool m_open = false;
    std::uint32_t m_baud = 9600;
    std::deque<std::uint8_t> m_received;
    Duration m_lastArrival{};
    Alarm m_quiet;
    Bytes m_sent;
    bool m_noisy = false;
    Alarm m_noise;
    std::minstd_rand m_random;
};

}
