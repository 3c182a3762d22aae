#include "dmb/DMB/DmbFrames.h"
#include "dmb/Tunerflash/FwUpdate.h"
#include "tests/fuzz/Target.h"

namespace fuzz {
namespace {

// The module says the input's bytes, keeps quiet for a while at each kQuiet, and for good after the last.
class CRecordedLine : public tunerflash::CFwLine {
public:
    static constexpr BYTE kQuiet = 0xEE;

    explicit CRecordedLine(ByteView said) : m_said(said) {}

    std::optional<BYTE> ReadByte(DWORD milliseconds) override
    {
        const BYTE byte = m_next < m_said.size() ? m_said[m_next++] : kQuiet;
        m_now += byte == kQuiet ? milliseconds : 1;
        return byte == kQuiet ? std::nullopt : std::optional(byte);
    }

    bool Write(ByteView) override { return true; }
    void DiscardUnread() override {}
    DWORD Now() const override { return m_now; }
    void Pause(DWORD milliseconds) override { m_now += milliseconds; }

private:
    ByteView m_said;
    std::size_t m_next = 0;
    DWORD m_now = 0;
};

const Target kTuner(
    "tuner",
    [] {
        return std::vector<Bytes>{{0, 0, 0, 7, 0, 0, 0, 10}, {0xFF, 0, 2, 0, 1, 0x15, 6, 0x15, 6, 6, 0xFF}};
    },
    [](ByteView input) {
        Require(dmb::CStatusFramer().Take(input).size() == input.size() / 4);
        CRecordedLine line(input);
        const auto progress = [](auto, int percent) { Require(percent >= 0 && percent <= 100); };
        if (tunerflash::CFwUpdate(line, progress).Update(Bytes(300)))
            Require(std::ranges::count(input, 0x06) >= 3);
    });

}
}
