#include "dmb/Tunerflash/FwPort.h"

#include <gmock/gmock.h>

namespace tunerflash {
namespace {

// A module that answers each write with the next entry of its script, on a clock of its own. After the script it
// is silent, or babbles.
class CScriptedLine : public CFwLine {
public:
    static constexpr int kHesitation = -1; // of 50 ms
    using Script = std::vector<std::vector<int>>;

    CScriptedLine(Script script, std::optional<BYTE> babble) : m_script(std::move(script)), m_babble(babble) {}

    bool Write(ByteView bytes) override
    {
        if (written.size() < m_script.size()) {
            DWORD due = m_now;
            for (const int byte : m_script[written.size()])
                byte == kHesitation ? void(due += 50) : void(m_answers.emplace_back(due, byte));
        }
        written.emplace_back(bytes.begin(), bytes.end());
        return true;
    }

    std::optional<BYTE> ReadByte(DWORD milliseconds) override
    {
        if (m_answers.empty() && m_babble && written.size() >= m_script.size())
            m_answers.emplace_back(m_now + 1, *m_babble);
        if (m_answers.empty() || m_answers.front().first > m_now + milliseconds) {
            m_now += milliseconds;
            return std::nullopt;
        }
        const auto [due, byte] = m_answers.front();
        m_answers.pop_front();
        m_now = std::max(m_now, due);
        return byte;
    }

    void DiscardUnread() override
    {
        std::erase_if(m_answers, [this](const auto& answer) { return answer.first <= m_now; });
    }
    DWORD Now() const override { return m_now; }
    void Pause(DWORD milliseconds) override { m_now += milliseconds; }

    std::vector<Bytes> written;

private:
    Script m_script;
    std::optional<BYTE> m_babble;
    std::deque<std::pair<DWORD, BYTE>> m_answers;
    DWORD m_now = 0;
};

constexpr int kAck = 0x06, kNak = 0x15, kWait = CScriptedLine::kHesitation;
const std::vector<int> kReady{0xFF, 0x00, 0x02, 0x00, 0x01, kNak};

bool Update(CScriptedLine& line, const Bytes& image)
{
    return CFwUpdate(line, [](CFwUpdate::Stage, int) {}).Update(image);
}

TEST(FirmwareProtocol, SendsTheExactBytes)
{
    const auto block = [](BYTE number, BYTE complement, std::size_t count, BYTE sum) {
        Bytes bytes{0x01, number, complement};
        bytes.resize(3 + count, 0x03);
        bytes.resize(131);
        bytes.push_back(sum);
        return bytes;
    };
    CScriptedLine line({{}, kReady, {kAck}, {kNak}, {kAck}, {kAck}, {0xFF}}, {});
    EXPECT_TRUE(Update(line, Bytes(300, 0x03)));
    const std::vector<Bytes> expected{{0xF7, 0x00, 0x00, 0x01, 0x2C, 0x24},
                                      {0x00, 0x00, 0x00, 0x01, 0x2C, 0x24},
                                      block(1, 0xFE, 128, 0x80),
                                      block(2, 0xFD, 128, 0x80),
                                      block(2, 0xFD, 128, 0x80),
                                      block(3, 0xFC, 44, 0x84),
                                      {0x04}};
    EXPECT_EQ(line.written, expected);
}

TEST(FirmwareProtocol, SucceedsOnlyWhenTheModuleSaysSoAndNeverWaitsForGood)
{
    const struct {
        const char* what;
        CScriptedLine::Script script;
        bool succeeds;
        int blocksSent;
        std::optional<BYTE> babble;
    } kCases[] = {
        {"the lone FF", {{0xFF}, {kAck}, {0xFF}}, true, 1},
        {"the lone FF, and NAKs", {{0xFF, kNak, kWait, kNak}, {kAck}, {0xFF}}, true, 1},
        {"a reply in pieces", {{0xFF, kWait, 0, 2, kWait, 0, 1, kWait, kNak}, {kAck}, {0xFF}}, true, 1},
        {"noise throughout", {{7, 0xFF, 0, 0xFF, 0, 2, 0, 1, 9, kNak}, {1, 0xFF, kAck}, {kAck, 0xFF}}, true, 1},
        {"a reply in pieces, but no NAK", {{0xFF, kWait, 0, 2, 0, 1}}, false, 0},
        {"silence", {}, false, 0},
        {"babble", {}, false, 0, 0xFF},
        {"an abort", {kReady, {'C'}}, false, 1},
        {"no answer to a block", {kReady}, false, 1},
        {"babble for an answer", {kReady, {}}, false, 1, 0x55},
        {"an FF from before the end", {kReady, {kAck, 0xFF}}, false, 1},
        {"an FF amid noise", {kReady, {kAck}, {3, 0xFF, kWait, 8}}, false, 1},
        {"babble while storing", {kReady, {kAck}, {}}, false, 1, 0x55},
    };
    for (const auto& [what, script, succeeds, blocksSent, babble] : kCases) {
        CScriptedLine line(script, babble);
        EXPECT_EQ(Update(line, Bytes(128, 1)), succeeds) << what;
        EXPECT_EQ(std::ranges::count(line.written, 132U, &Bytes::size), blocksSent) << what;
        EXPECT_LT(line.Now(), 11 * 60'000) << what;
    }
}

TEST(FirmwareProtocol, AFullRingDropsTheNewBytes)
{
    CByteRing ring;
    ring.Put(Bytes(8191, 1));
    ring.Put(Bytes{2, 3});
    Bytes taken;
    while (const auto byte = ring.Take())
        taken.push_back(*byte);
    ASSERT_EQ(taken.size(), 8192);
    EXPECT_EQ(taken.front(), 1);
    EXPECT_EQ(taken.back(), 2);
}

}
}
