#include "dmb/Tunerflash/FwUpdate.h"

#include "dmb/module/Module.h"

#include <array>

namespace tunerflash {
namespace {

constexpr BYTE kStart = 0xF7;
constexpr BYTE kSoh = 0x01;
constexpr BYTE kEot = 0x04;
constexpr BYTE kAck = 0x06;
constexpr BYTE kNak = 0x15;
constexpr BYTE kAbort = 'C';
constexpr BYTE kSignal = 0xFF; // on its own: "ready" after the start frame, and "stored" after the image
constexpr std::array<BYTE, 5> kAccepted{kSignal, 0x00, 0x02, 0x00, 0x01};

constexpr std::size_t kBlockData = 128;
constexpr int kMostNaks = 10;

constexpr DWORD kResendAfter = 10;
constexpr DWORD kQuietAfterSignal = 100; // tells it from the start of a reply, and from noise
constexpr DWORD kStoringStep = 500;

constexpr DWORD kReplyLimit = 10'000;
constexpr DWORD kFirstNakLimit = 30'000;
constexpr DWORD kAnswerLimit = 15'000;
constexpr DWORD kStoringLimit = 10 * 60'000;

}

Bytes StartFrame(DWORD imageSize)
{
    Bytes frame{kStart};
    for (const int shift : {24, 16, 8, 0})
        frame.push_back(static_cast<BYTE>(imageSize >> shift));
    frame.push_back(dmb::Checksum(frame));
    return frame;
}

Bytes XmodemBlock(ByteView image, std::size_t index)
{
    const auto data = ReadAt<std::array<BYTE, kBlockData>>(image, index * kBlockData);
    const auto number = static_cast<BYTE>(index + 1);
    Bytes block{kSoh, number, static_cast<BYTE>(~number)};
    Append(block, data);
    block.push_back(dmb::Checksum(data));
    return block;
}

bool CFwUpdate::Update(ByteView image)
{
    return !image.empty() && Announce(static_cast<DWORD>(image.size())) && SendXmodem(image) && WaitUntilStored();
}

bool CFwUpdate::Announce(DWORD imageSize)
{
    m_line.DiscardUnread();
    Bytes frame = StartFrame(imageSize);
    for (const DWORD deadline = m_line.Now() + kReplyLimit; TimeLeft(deadline) && m_line.Write(frame);) {
        if (const Reply reply = WaitForReply(deadline); reply != Reply::None)
            return reply == Reply::Ready || WaitForOneOf({kNak}, kFirstNakLimit);
        frame[0] = 0x00; // as the module expects of a repeated one
    }
    return false;
}

CFwUpdate::Reply CFwUpdate::WaitForReply(DWORD deadline)
{
    std::size_t matched = 0;
    while (matched < kAccepted.size()) {
        if (!TimeLeft(deadline))
            return Reply::None;
        const auto byte = m_line.ReadByte(matched ? kQuietAfterSignal : kResendAfter);
        if (matched == 1 && (!byte || byte == kNak))
            return Reply::Ready;
        if (!byte)
            return Reply::None;
        matched = byte == kAccepted[matched] ? matched + 1 : byte == kSignal ? 1 : 0;
    }
    return Reply::Accepted;
}

bool CFwUpdate::SendXmodem(ByteView image)
{
    Report(Stage::Sending, 0);
    m_line.Pause(100);
    m_line.DiscardUnread(); // a further NAK would be taken for the answer to the first block
    const std::size_t blocks = (image.size() + kBlockData - 1) / kBlockData;
    for (std::size_t index = 0; index < blocks; ++index) {
        if (!SendBlock(XmodemBlock(image, index)))
            return false;
        Report(Stage::Sending, (index + 1) * 100 / blocks);
    }
    m_line.DiscardUnread(); // nothing that came so far can mean "stored"
    return m_line.Write(BytesOf(kEot));
}

bool CFwUpdate::SendBlock(ByteView block)
{
    for (int naks = 0; naks <= kMostNaks && m_line.Write(block); ++naks) {
        if (const auto answer = WaitForOneOf({kAck, kNak, kAbort}, kAnswerLimit); answer != kNak)
            return answer == kAck;
        m_line.Pause(10);
    }
    return false;
}

// The module does not say how far it is, so the percentage only counts the time.
bool CFwUpdate::WaitUntilStored()
{
    const DWORD start = m_line.Now();
    for (bool signalled = false; TimeLeft(start + kStoringLimit);) {
        Report(Stage::Storing, std::min<DWORD>((m_line.Now() - start) / kStoringStep, 99));
        const auto byte = m_line.ReadByte(signalled ? kQuietAfterSignal : kStoringStep);
        if (signalled && !byte) {
            Report(Stage::Storing, 100);
            return true;
        }
        signalled = byte == kSignal;
    }
    return false;
}

// Other bytes are passed over, and do not make the wait any longer.
std::optional<BYTE> CFwUpdate::WaitForOneOf(std::initializer_list<BYTE> wanted, DWORD milliseconds)
{
    const DWORD deadline = m_line.Now() + milliseconds;
    while (const DWORD left = TimeLeft(deadline))
        if (const auto byte = m_line.ReadByte(left); byte && std::ranges::count(wanted, *byte))
            return byte;
    return std::nullopt;
}

DWORD CFwUpdate::TimeLeft(DWORD deadline) const
{
    return std::max(static_cast<std::int32_t>(deadline - m_line.Now()), 0);
}

void CFwUpdate::Report(Stage stage, std::size_t percent)
{
    const std::pair now(stage, percent);
    if (std::exchange(m_reported, now) != now)
        m_progress(stage, static_cast<int>(percent));
}

}
