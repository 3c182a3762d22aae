#include "platform/Touch.h"

#include "platform/Format.h"
#include "platform/Registry.h"
#include "platform/Wnd.h"
#include "protocol/Touch.h"

namespace {

constexpr CPoint kTargets[] = {{240, 136}, {48, 40}, {48, 232}, {432, 232}, {432, 40}};
constexpr int kTargetCount = std::size(kTargets);
constexpr int kLargestScatter = 12;

constexpr COLORREF kPaper = RGB(0x0B, 0x14, 0x26);
constexpr COLORREF kInk = RGB(0xCA, 0xEE, 0xFF);

bool IsWithin(CPoint distance, int most)
{
    return std::abs(distance.x) <= most && std::abs(distance.y) <= most;
}

// The mean of the misses, when they all lie close to it.
std::optional<CPoint> CommonMiss(std::span<const CPoint> misses)
{
    CPoint sum;
    for (const CPoint miss : misses)
        sum = sum + miss;
    const CPoint mean{sum.x / kTargetCount, sum.y / kTargetCount};
    const bool agree = std::ranges::all_of(misses, [&](CPoint miss) { return IsWithin(miss - mean, kLargestScatter); });
    return agree ? std::optional(mean) : std::nullopt;
}

enum class Correction { kStored, kTooFar, kNotStored };

// The touches were already corrected by the stored offset, so the miss adds to that.
Correction Correct(CPoint miss)
{
    const CRegKey key = RegCreateKey(HKEY_LOCAL_MACHINE, wire::kTouchKey);
    const CPoint offset = wire::TouchOffset(key.QueryDWORD(wire::kTouchOffsetValue)) - miss;
    if (!IsWithin(offset, wire::kLargestTouchOffset))
        return Correction::kTooFar;
    const bool stored = key.SetDWORD(wire::kTouchOffsetValue, wire::TouchOffsetValue(offset));
    return RegFlushKey(HKEY_LOCAL_MACHINE) && stored ? Correction::kStored : Correction::kNotStored;
}

class CCalibrationWnd : public CWnd {
public:
    explicit CCalibrationWnd(CStringView title) : m_strTitle(title) {}

    bool IsStored() const { return m_bStored; }

    void Run()
    {
        Create(u"Calibration", WS_VISIBLE | WS_EX_TOPMOST, kScreen);
        for (MSG message; GetSafeHwnd(); DispatchMessage(message)) {
            if (!GetMessage(message))
                return PostQuitMessage(static_cast<int>(message.wParam));
        }
    }

private:
    void OnPaint(CDC& dc) override
    {
        const CPoint target = kTargets[m_misses.size()];
        dc.FillSolidRect(kScreen, kPaper);
        dc.DrawText(m_strTitle, Box(80, 60, 320, 24), DT_CENTER, Bold(20), kInk);
        dc.DrawText(Format("{} / {}", m_misses.size() + 1, kTargetCount), Box(80, 190, 320, 24), DT_CENTER, Bold(18),
                    kInk);
        dc.FillSolidRect(Box(target.x - 16, target.y - 1, 33, 3), kInk);
        dc.FillSolidRect(Box(target.x - 1, target.y - 16, 3, 33), kInk);
    }

    void OnKeyDown(UINT, LPARAM) override { DestroyWindow(); }

    void OnLButtonUp(CPoint point) override
    {
        m_misses.push_back(point - kTargets[m_misses.size()]);
        Invalidate();
        if (m_misses.size() < kTargetCount)
            return;
        const auto miss = CommonMiss(std::exchange(m_misses, {}));
        const Correction correction = miss ? Correct(*miss) : Correction::kTooFar;
        if (correction == Correction::kTooFar)
            return;
        m_bStored = correction == Correction::kStored;
        DestroyWindow();
    }

    CString m_strTitle;
    bool m_bStored = true; // a calibration that was given up stores nothing, and fails nothing
    std::vector<CPoint> m_misses;
};

}

bool TouchCalibrate(CStringView title)
{
    CCalibrationWnd calibration(title);
    calibration.Run();
    return calibration.IsStored();
}
