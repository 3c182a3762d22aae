#include "API/KORVEL_API/tmc/TmcProtocol.h"

#include <algorithm>

namespace {

constexpr WORD kControl = 0xE0;
constexpr WORD kScan = 0xE1;
constexpr WORD kGroup = 0xE4;
constexpr std::size_t kBufferWords = 102'400;

bool IsControlWord(WORD word)
{
    return word >= 0x100;
}

TmcWords Scan(WORD argument)
{
    return {kTmcCommandStart, 1, kScan, argument, kTmcFrameEnd};
}

TmcFrame Tmc_HandleFrame(const TmcWords& words)
{
    using Kind = TmcFrame::Kind;
    const auto startsWith = [&](std::initializer_list<WORD> lead) {
        return words.size() >= lead.size() && std::equal(lead.begin(), lead.end(), words.begin());
    };
    if (startsWith({kTmcReplyStart, 1, 0x48, 0x02}))
        return {Kind::BaudRequest};
    if (startsWith({kTmcBaudStart, 0x48, 0x02}))
        return {Kind::BaudFrame};
    if (startsWith({kTmcReplyStart, 1, kControl, 0x80}))
        return {Kind::HardwareOff};
    if (startsWith({kTmcReplyStart, 1, kControl, 0x01}))
        return {Kind::HardwareOk};
    if (!startsWith({kTmcReplyStart, 8, kGroup}) || words.size() < 11)
        return {};

    const auto group = std::span(words).subspan(3, 8);
    if (std::ranges::any_of(group, IsControlWord))
        return {};
    const Bytes bytes(group.begin(), group.end());
    return {Kind::TrafficData, ReadAt<DWORD>(bytes, 0), ReadAt<DWORD>(bytes, 4)};
}

}

TmcWords CMD_TmcControl(bool a, bool b)
{
    return {kTmcCommandStart, 2, kControl, a, static_cast<WORD>(b ? 0x01 : 0x80), kTmcFrameEnd};
}

TmcWords CMD_ScanOn()
{
    return Scan(1);
}

TmcWords CMD_ScanContinue()
{
    return Scan(2);
}

TmcWords CMD_ScanStop()
{
    return Scan(0);
}

CTmcFramer::Step CTmcFramer::Take(WORD word, bool baudChanged)
{
    if (m_words.size() < kBufferWords)
        m_words.push_back(word);
    const bool ends = word == kTmcFrameEnd;
    const bool starts = word == kTmcReplyStart || (word == kTmcBaudStart && !baudChanged);
    if (IsControlWord(word) && !ends)
        m_bInFrame = starts;
    if (starts)
        m_bEchoed = word == kTmcReplyStart;

    Step step{.echo = m_bInFrame && m_bEchoed && !ends};
    if (m_bInFrame && IsControlWord(word))
        step.frame = Tmc_HandleFrame(m_words);
    if (starts)
        m_words = {word};
    if (ends) {
        m_words.clear();
        m_bEchoed = true;
    }
    return step;
}
