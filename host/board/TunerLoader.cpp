#include "host/board/TunerLoader.h"

#include <numeric>

namespace host {
namespace {

constexpr std::uint8_t kStart = 0xF7;
constexpr std::uint8_t kSoh = 0x01;
constexpr std::uint8_t kEot = 0x04;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kAbort = 'C';
constexpr std::uint8_t kStored = 0xFF;

constexpr std::size_t kDataSize = 128;
constexpr std::size_t kBlockSize = kDataSize + 4;
constexpr auto kBlockTime = 12ms; // on the line
constexpr auto kStoringTime = 45s;

unsigned Sum(ByteView bytes)
{
    return std::accumulate(bytes.begin(), bytes.end(), 0U);
}

}

TunerLoader::TunerLoader(Wiring& wiring, std::function<void(ByteView)> send)
    : m_send(std::move(send)), m_delay(wiring.kernel.clock)
{
    wiring.lines.AddNumber("tuner-naks", m_naks, 0, INT32_MAX);
    wiring.lines.AddSwitch("tuner-abort", m_aborts);
    wiring.lines.Add("tuner-firmware", [this] { return m_firmware; });
}

// A repeated start frame begins with 0, but keeps the checksum of the first.
bool TunerLoader::Begin(ByteView frame)
{
    const ByteView size = frame.subspan(1, 4);
    if ((frame[0] != kStart && frame[0] != 0) || (kStart + Sum(size)) % 256 != frame[5])
        return false;
    m_phase = Phase::Receiving;
    m_size = std::accumulate(size.begin(), size.end(), 0U, [](unsigned high, unsigned low) { return high << 8 | low; });
    m_nextNumber = 1;
    m_received = m_sum = 0;
    m_send(Bytes{0xFF, 0x00, 0x02, 0x00, 0x01, kNak});
    return true;
}

void TunerLoader::Take(std::uint8_t byte)
{
    if (m_phase != Phase::Receiving)
        return;
    if (m_block.empty() && byte == kEot)
        return Store();
    if (!m_block.empty() || byte == kSoh)
        m_block.push_back(byte);
    if (m_block.size() == kBlockSize)
        m_delay.After(kBlockTime, [this, answer = Judge(std::exchange(m_block, {}))] { m_send(Bytes{answer}); });
}

void TunerLoader::Reset()
{
    m_phase = Phase::Idle;
    m_block.clear();
    m_delay.Cancel();
}

std::uint8_t TunerLoader::Judge(ByteView block)
{
    const ByteView data = block.subspan(3, kDataSize);
    if (m_aborts)
        return kAbort;
    if (m_naks > 0) {
        --m_naks;
        return kNak;
    }
    if (block[1] + block[2] != 0xFF || Sum(data) % 256 != block.back())
        return kNak;
    if (static_cast<std::uint8_t>(block[1] + 1) == m_nextNumber)
        return kAck; // the last one again: its answer was lost
    if (block[1] != m_nextNumber)
        return kAbort;
    ++m_nextNumber;
    m_received += kDataSize;
    m_sum += Sum(data);
    return kAck;
}

// An image that is not all there is never stored, nor reported.
void TunerLoader::Store()
{
    if (m_received < m_size)
        return Reset();
    m_phase = Phase::Storing;
    m_send(Bytes{kAck});
    m_delay.After(kStoringTime, [this] {
        m_firmware = fmt::format("{} bytes, sum {}", m_size, m_sum);
        m_phase = Phase::Idle;
        m_send(Bytes{kStored});
    });
}

}
