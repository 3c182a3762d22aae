#pragma once

#include "host/kernel/Kernel.h"

namespace host {

// What the simulated video sources send: a picture of the screen's size, put together from the stills that
// the build draws into the image's Board folder.
class TestPicture {
public:
    using Pixels = std::vector<std::uint32_t>;

    explicit TestPicture(const Kernel& kernel) : m_kernel(kernel) {}

    // Starts afresh with a test card, across which a marker sweeps with the device's time.
    void DrawCard(const std::string& still);

    // Lays a part of a still over it, without the magenta.
    void Paste(const std::string& still, const Rect& part = kScreen);

    // Into a window's surface.
    void ScaleInto(std::uint32_t* surface, const Rect& place);

private:
    const Pixels& Still(const std::string& name);

    const Kernel& m_kernel;
    std::map<std::string, Pixels> m_stills;
    Pixels m_pixels;
};

}
