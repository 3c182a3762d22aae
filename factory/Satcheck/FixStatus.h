#pragma once

#include "factory/Satcheck/Receiver.h"
#include "platform/Types.h"

namespace satcheck {

struct Bilingual {
    CStringView english;
    CStringView korean;

    CStringView In(bool inKorean) const { return inKorean ? korean : english; }
};

// How far the receiver is from a fix, and for how many seconds that has been so.
class CFixStatus {
public:
    enum class State { NoneInView, InView, Fix };

    // Nothing while the receiver uses satellites but does not yet vouch for its position.
    static std::optional<State> StateOf(const SatelliteData& data);

    // True when the state is new, and its seconds count from 1.
    bool Enter(State state);
    void CountSecond();

    bool HasFix() const { return m_state == State::Fix; }

    // Its dots move every second, to show that sentences keep coming.
    Bilingual Text() const;

private:
    std::optional<State> m_state;
    int m_nSeconds = 0;
};

// "NNE(030)"
CString HeadingText(double course);

}
