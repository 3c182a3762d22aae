#include "factory/Tmcprobe/Tuner.h"

#include "platform/Format.h"

namespace tmcprobe {
namespace {

constexpr BYTE kCommandStart = 0xFF;
constexpr BYTE kFrameMark = '?';

constexpr BYTE kTune = 's';
constexpr BYTE kSeekDown = 'X';
constexpr BYTE kSeekUp = 'Y';
constexpr BYTE kFrequencyReport = 'f';
constexpr BYTE kError = 0;

constexpr BYTE kFromCurrentChannel = 254;
constexpr int kTopChannel = 205;
constexpr int kBottomFrequency = 875;

}

std::optional<ReplyData> CReplyFramer::FeedReplyByte(BYTE byte)
{
    if (std::exchange(m_bSkip, false))
        return std::nullopt;
    if (!m_position) {
        if (byte == kFrameMark)
            m_position = 0;
        return std::nullopt;
    }
    if (*m_position < m_data.size()) {
        m_data[(*m_position)++] = byte;
        return std::nullopt;
    }
    m_position.reset();
    // Dropping a byte after a bad frame moves the search on, until it is in step with the module again.
    m_bSkip = byte != kFrameMark;
    return m_bSkip ? std::nullopt : std::optional(m_data);
}

CommandFrame CTuner::StepDown()
{
    return Command(kTune, m_nChannel > 0 ? m_nChannel - 1 : kTopChannel, 0);
}

CommandFrame CTuner::StepUp()
{
    return Command(kTune, m_nChannel < kTopChannel ? m_nChannel + 1 : 0, 0);
}

CommandFrame CTuner::SeekDown(BYTE sensitivity)
{
    return Command(kSeekDown, kFromCurrentChannel, sensitivity);
}

CommandFrame CTuner::SeekUp(BYTE sensitivity)
{
    return Command(kSeekUp, kFromCurrentChannel, sensitivity);
}

CommandFrame CTuner::Command(BYTE command, int first, BYTE second)
{
    ResetRdsDisplay();
    m_pending = command;
    return {kCommandStart, command, static_cast<BYTE>(first), second, command};
}

void CTuner::ResetRdsDisplay()
{
    m_strName = u"---";
    m_strSegments.clear();
}

std::optional<char> CTuner::Receive(ByteView bytes)
{
    std::optional<char> refused;
    for (const BYTE byte : bytes) {
        const auto frame = m_framer.FeedReplyByte(byte);
        if (!frame)
            continue;
        if ((*frame)[0] != 0 || (*frame)[1] != 0)
            DecodeRdsGroup(*frame);
        else if (const auto command = DecodeCommandReply(*frame))
            refused = command;
    }
    return refused;
}

std::optional<char> CTuner::DecodeCommandReply(const ReplyData& reply)
{
    const BYTE kind = reply[2];
    if (kind == kError && reply[3] == m_pending && AsText(reply).substr(4, 3) == "Err")
        return std::exchange(m_pending, std::nullopt);
    if (kind == kFrequencyReport || (kind == kTune && kind == m_pending))
        TakeFrequency(reply);
    if (kind == m_pending)
        m_pending.reset();
    return std::nullopt;
}

void CTuner::TakeFrequency(const ReplyData& reply)
{
    m_nChannel = reply[3];
    const int frequency = kBottomFrequency + m_nChannel;
    const int reception = reply[4] == 0 ? 0 : reply[5] == 'U' ? 2 : 1;
    m_strFrequency = Format("{}.{} MHz ({})", frequency / 10, frequency % 10, reception);
}

void CTuner::DecodeRdsGroup(const ReplyData& group)
{
    constexpr BYTE kTypeAndVersion = 0xF8;
    if ((group[2] & kTypeAndVersion) == 0)
        DecodeGroup0A(group);
}

// A name comes in four segments of two characters, and counts only when they all come in order.
void CTuner::DecodeGroup0A(const ReplyData& group)
{
    constexpr std::size_t kNameLength = 8;
    if ((group[3] & 3U) != m_strSegments.size() / 2)
        return m_strSegments.clear();
    m_strSegments += {group[6], group[7]};
    if (m_strSegments.size() < kNameLength)
        return;
    m_strName = std::exchange(m_strSegments, {});
    m_strName.resize(std::max<std::size_t>(m_strName.find_last_not_of(u' ') + 1, 1));
}

}
