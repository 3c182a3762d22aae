#include "host/board/SerialPort.h"

#include "base/Unicode.h"

#include <fmt/format.h>
#include <sstream>

namespace host {
namespace {

constexpr std::size_t kLongestRecord = 1 << 20;

// The total time of a transfer of `count` bytes, or kForever.
std::uint32_t TotalTime(std::uint32_t multiplier, std::uint32_t constant, std::size_t count)
{
    const std::uint64_t total = std::uint64_t{multiplier} * count + constant;
    return total == 0 ? wire::kForever : static_cast<std::uint32_t>(std::min<std::uint64_t>(total, wire::kForever));
}

SerialPort& OpenedPort(const Thread& thread, wire::Handle handle)
{
    return dynamic_cast<SerialPort&>(Drivers::Opened(thread, handle));
}

Bytes ParseHex(const std::string& text)
{
    Bytes bytes;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        bytes.push_back(ParseNumber("0x" + word, 0, 0xFF));
    return bytes;
}

}

SerialModule::SerialModule(SerialPort& port) : m_port(port)
{
    port.m_module = this;
}

SerialModule::~SerialModule()
{
    if (m_port.m_module == this)
        m_port.m_module = nullptr;
}

void SerialModule::Send(ByteView bytes)
{
    if (m_port.m_module == this && m_port.health == Health::Ok)
        m_port.Deliver(bytes);
}

SerialPort::SerialPort(Wiring& wiring, const std::string& name)
    : m_name(name), m_clock(wiring.kernel.clock), m_quiet(m_clock), m_noise(m_clock)
{
    wiring.drivers.Add(ToUtf16(name + ":"), *this);
    wiring.kernel.reset.Listen([this] {
        m_settings = {};
        TellModule();
    });
    AddLines(wiring.lines);
}

void SerialPort::AddLines(Lines& lines)
{
    lines.AddHealth(m_name, health);
    lines.AddReading(m_name + "-baud", [this] { return m_open ? m_settings.baud : 0; });
    lines.AddReading(m_name + "-dtr", [this] { return IsDtrRaised(); });
    lines.AddReading(m_name + "-rts", [this] { return IsRtsRaised(); });
    lines.Add(m_name + "-timeouts", [this] {
        const wire::PortSettings& s = m_settings;
        return fmt::format("{} {} {} {} {}", s.readInterval, s.readMultiplier, s.readConstant, s.writeMultiplier,
                           s.writeConstant);
    });
    lines.Add(m_name + "-queues", [this] { return fmt::format("{} {}", m_settings.inQueue, m_settings.outQueue); });
    lines.Add(m_name + "-sent", [this] { return fmt::format("{:02X}", fmt::join(std::exchange(m_sent, {}), " ")); });
    lines.Add(m_name + "-inject", {}, [this](const std::string& hex) { Deliver(ParseHex(hex)); });
    lines.AddSwitch(m_name + "-noise", m_noisy,
                    [this] { m_noisy ? m_noise.Every(20ms, [this] { MakeNoise(); }) : m_noise.Cancel(); });
}

void SerialPort::ServeRequests(Scheduler& scheduler)
{
    scheduler.Serve<wire::GetPortSettings>(
        [](Thread& thread, const auto& request) { return OpenedPort(thread, request.port).m_settings; });
    scheduler.Serve<wire::ConfigurePort>([](Thread& thread, const auto& request) {
        return OpenedPort(thread, request.port).Configure(request.settings);
    });
    scheduler.Serve<wire::WritePort>(
        [](Thread& thread, const auto& request) { return OpenedPort(thread, request.port).Write(request.bytes); });
    scheduler.Serve<wire::ReadPort>(
        [](Thread& thread, const auto& request) { return OpenedPort(thread, request.port).Read(request); });
    scheduler.Serve<wire::PurgePort>([](Thread& thread, const auto& request) {
        SerialPort& port = OpenedPort(thread, request.port);
        port.m_received.clear();
        if (port.m_module)
            port.m_module->Purge();
    });
    scheduler.Serve<wire::WaitPort>([](Thread& thread, const wire::WaitPort& request) {
        const auto attempt = [&port = OpenedPort(thread, request.port)]() -> std::optional<wire::Number> {
            if (port.health == Health::Absent)
                return wire::Number{0};
            return port.m_received.empty() ? std::nullopt : std::optional(wire::Number{1});
        };
        return Waiting<wire::Number>{attempt, request.milliseconds};
    });
}

bool SerialPort::Open()
{
    if (m_open || health == Health::Absent)
        return false;
    m_open = true;
    TellModule();
    return true;
}

void SerialPort::Close()
{
    m_open = false;
    m_received.clear();
    TellModule();
}

std::optional<Bytes> SerialPort::Control(std::uint32_t code, ByteView input)
{
    return m_module ? m_module->Control(code, input) : std::nullopt;
}

bool SerialPort::Configure(const wire::PortSettings& settings)
{
    constexpr std::uint32_t kLargestQueue = 1 << 20;
    const bool valid = settings.baud != 0 && (settings.dataBits == 8 || settings.dataBits == 9) &&
                       settings.inQueue != 0 && settings.inQueue <= kLargestQueue && settings.outQueue != 0 &&
                       settings.outQueue <= kLargestQueue;
    if (!valid || health == Health::Absent)
        return false;
    m_settings = settings;
    while (m_received.size() > m_settings.inQueue)
        m_received.pop_back();
    TellModule();
    return true;
}

// A module that is slower than the programs, such as a real device, takes a write as it makes room for it, so
// a write may be longer than the output queue. When the total time is up first, what had room has gone.
Waiting<wire::Number> SerialPort::Write(ByteView bytes)
{
    const auto left = std::make_shared<Bytes>(bytes.begin(), bytes.end());
    const auto attempt = [this, left]() -> std::optional<wire::Number> {
        if (!m_open || health == Health::Absent)
            return wire::Number{0};
        while (!left->empty()) {
            const std::size_t passed = Pass(*left);
            if (passed == 0)
                return std::nullopt;
            left->erase(left->begin(), left->begin() + static_cast<std::ptrdiff_t>(passed));
        }
        return wire::Number{1};
    };
    return {attempt, TotalTime(m_settings.writeMultiplier, m_settings.writeConstant, bytes.size()),
            [] { return wire::Number{0}; }};
}

// As much as the module has room for, all of it when the line is silent. Returns how much that was.
std::size_t SerialPort::Pass(ByteView bytes)
{
    if (m_module && health == Health::Ok)
        bytes = bytes.first(std::min(bytes.size(), m_module->Room()));
    if (m_sent.size() < kLongestRecord)
        m_sent.insert(m_sent.end(), bytes.begin(), bytes.end());
    if (m_module && health == Health::Ok && !bytes.empty())
        m_module->Receive(bytes);
    return bytes.size();
}

Waiting<wire::Data> SerialPort::Read(const wire::ReadPort& request)
{
    const auto [interval, multiplier, constant] =
        std::tuple(m_settings.readInterval, m_settings.readMultiplier, m_settings.readConstant);
    std::uint32_t total = TotalTime(multiplier, constant, request.count);
    std::uint32_t quiet = interval ? interval : wire::kForever;
    if (interval == wire::kForever && (multiplier == wire::kForever || (multiplier == 0 && constant == 0))) {
        total = constant;
        quiet = 0;
    }
    const std::size_t count = std::min<std::size_t>(request.count, m_settings.inQueue);
    const auto attempt = [this, count, quiet, start = m_clock.Now()]() -> std::optional<wire::Data> {
        if (health == Health::Absent)
            return wire::Data{};
        if (m_received.size() >= count)
            return Take(count);
        if (m_received.empty() || quiet == wire::kForever)
            return std::nullopt;
        const Duration left = std::max(start, m_lastArrival) + Milliseconds(quiet) - m_clock.Now();
        if (left <= Duration::zero())
            return Take(count);
        if (!m_quiet.IsSet())
            m_quiet.After(left, [] {}); // only so that this attempt is made again then
        return std::nullopt;
    };
    return {attempt, total, [this, count] { return Take(count); }};
}

wire::Data SerialPort::Take(std::size_t count)
{
    const auto end = m_received.begin() + static_cast<std::ptrdiff_t>(std::min(count, m_received.size()));
    wire::Data data{true, {m_received.begin(), end}};
    m_received.erase(m_received.begin(), end);
    m_quiet.Cancel();
    return data;
}

// What the input queue has no room for is lost, as on a line without flow control.
void SerialPort::Deliver(ByteView bytes)
{
    if (!m_open)
        return;
    bytes = bytes.first(std::min<std::size_t>(bytes.size(), m_settings.inQueue - m_received.size()));
    m_received.insert(m_received.end(), bytes.begin(), bytes.end());
    m_lastArrival = m_clock.Now();
}

void SerialPort::MakeNoise()
{
    Bytes noise(m_random() % 16);
    std::ranges::generate(noise, [this] { return m_random() >> 8; });
    Deliver(noise);
}

void SerialPort::TellModule()
{
    if (m_module)
        m_module->PortChanged();
}

}
