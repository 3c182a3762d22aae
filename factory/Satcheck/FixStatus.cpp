#include "factory/Satcheck/FixStatus.h"

#include "platform/Format.h"

#include <cmath>

namespace satcheck {
namespace {

// For even and for odd seconds.
using Texts = Bilingual[2];

constexpr Texts kReady{{u"Ready to Navigate . . .", u"항법 준비 완료 . . ."},
                       {u"Ready to Navigate. . . ", u"항법 준비 완료. . . "}};
constexpr Texts kSearching{{u"Searching Satellites . . .", u"위성을 찾고 있습니다 . . ."},
                           {u"Searching Satellites. . . ", u"위성을 찾고 있습니다. . . "}};
constexpr Texts kWeakInView{{u"Signal is weak . . .", u"위성신호가 약합니다 . . ."},
                            {u"Signal is weak. . . ", u"위성신호가 약합니다. . . "}};
constexpr Texts kTracking{{u"Tracking Satellites . . .", u"위성 추적중입니다 . . ."},
                          {u"Tracking Satellites. . . ", u"위성 추적중입니다. . . "}};
constexpr Texts kWeakNoneInView{{u"Signal is weak  . . .", u"위성신호가 약합니다  . . ."},
                                {u"Signal is weak . . . ", u"위성신호가 약합니다 . . . "}};

constexpr int kLongestSearch = 300;
constexpr int kLongestTracking = 60;

}

std::optional<CFixStatus::State> CFixStatus::StateOf(const SatelliteData& data)
{
    if (data.gga.satellitesUsed != 0)
        return data.rmc.status == 'A' ? std::optional(State::Fix) : std::nullopt;
    return data.gsv.satellitesInView != 0 ? State::InView : State::NoneInView;
}

bool CFixStatus::Enter(State state)
{
    if (std::exchange(m_state, state) == state)
        return false;
    m_nSeconds = 1;
    return true;
}

// Going back by an odd number keeps it small and the dots moving.
void CFixStatus::CountSecond()
{
    m_nSeconds += m_nSeconds > 1000 ? -99 : 1;
}

Bilingual CFixStatus::Text() const
{
    const int odd = m_nSeconds % 2;
    if (m_state == State::Fix)
        return kReady[odd];
    if (m_state == State::InView)
        return (m_nSeconds <= kLongestSearch ? kSearching : kWeakInView)[odd];
    return (m_nSeconds <= kLongestTracking ? kTracking : kWeakNoneInView)[odd];
}

CString HeadingText(double course)
{
    constexpr const char* kPoints[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                       "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    const auto point = static_cast<std::size_t>(std::fmod(std::max(course, 0.0) + 11.25, 360) / 22.5);
    return Format("{}({:03})", kPoints[point], static_cast<int>(std::max(course, 0.0)));
}

}
