#pragma once

#include "platform/DC.h"

namespace sound {

class CVolumeBar {
public:
    // The device's volume, 0 to 10.
    int Level() const { return m_nPercent / 10; }

    void Step(int percent) { m_nPercent = std::clamp(m_nPercent + percent, 0, 100); }

    // Takes the level that the point stands for; false when it is not on the bar.
    bool Tap(CPoint point);

    void Draw(CDC& dc) const;

private:
    int m_nPercent = 100;
};

}
