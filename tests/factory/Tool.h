#pragma once

#include "platform/controls/Template.h"
#include "tests/support/Device.h"

#include <fmt/format.h>

namespace tests {

// A device on which nothing runs but the tool.
class Tool : public testing::Test {
protected:
    Tool() { device.BootBare(); }

    void Inject(const std::string& port, std::string_view bytes) const { device.Set(port + "-inject", Hex(bytes)); }

    static std::string Hex(std::string_view bytes) { return fmt::format("{:02X}", fmt::join(AsBytes(bytes), " ")); }

    Device device;
};

// The place of a control on a form that fills the screen.
constexpr Rect Units(int x, int y, int width, int height)
{
    return MapDialogRect(Box(x, y, width, height));
}

}
