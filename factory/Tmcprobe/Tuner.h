#pragma once

#include "platform/Types.h"

#include <array>

// The traffic module's test protocol.
namespace tmcprobe {

using CommandFrame = std::array<BYTE, 5>;
using ReplyData = std::array<BYTE, 8>;

// Finds the eight bytes between two question marks.
class CReplyFramer {
public:
    std::optional<ReplyData> FeedReplyByte(BYTE byte);

private:
    ReplyData m_data{};
    std::optional<std::size_t> m_position; // nothing between frames
    bool m_bSkip = false;
};

// What is known of the module, from the commands that went to it and the bytes that came back.
class CTuner {
public:
    // Each is then pending, in place of any earlier command, and forgets the station's name.
    CommandFrame StepDown();
    CommandFrame StepUp();
    CommandFrame SeekDown(BYTE sensitivity);
    CommandFrame SeekUp(BYTE sensitivity);

    // The command that the module has refused in these bytes, if any.
    std::optional<char> Receive(ByteView bytes);

    bool IsPending() const { return m_pending.has_value(); }
    void GiveUp() { m_pending.reset(); }

    const CString& FrequencyText() const { return m_strFrequency; }
    const CString& StationName() const { return m_strName; }

private:
    CommandFrame Command(BYTE command, int first, BYTE second);
    void ResetRdsDisplay();
    std::optional<char> DecodeCommandReply(const ReplyData& reply);
    void TakeFrequency(const ReplyData& reply);
    void DecodeRdsGroup(const ReplyData& group);
    void DecodeGroup0A(const ReplyData& group);

    CReplyFramer m_framer;
    std::optional<BYTE> m_pending;
    int m_nChannel = 0; // in steps of 100 kHz from 87.5 MHz
    CString m_strFrequency = u"---.- MHz";
    CString m_strName = u"---";
    CString m_strSegments; // of the name that is coming in
};

}
