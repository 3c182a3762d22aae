#pragma once

#include "host/board/Wiring.h"

namespace host {

// "bkl1:". It dims the window, not the screenshots.
class Backlight : public Driver {
public:
    static constexpr int kBrightest = 10;

    explicit Backlight(Wiring& wiring);

    std::optional<Bytes> Control(std::uint32_t code, ByteView input) override;

    // From 0, dark, to 1.
    Signal<double> shines;

private:
    void Set(int level);

    int m_level = kBrightest;
};

}
