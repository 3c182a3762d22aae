#pragma once

#include "base/UniqueFd.h"
#include "tests/support/Paths.h"

#include <functional>

namespace tests {

// The far end of a pseudo-terminal: the test speaks the module's own bytes there, and lrzsz's rx speaks XMODEM.
class XmodemPeer {
public:
    XmodemPeer();

    // For --serial.
    std::string Terminal() const;

    Bytes Read(std::size_t count) const;
    void Write(ByteView bytes) const;

    // Relays between the terminal and rx until that ends, and returns its file. The sender pauses before its
    // first block, so until that comes the device's clock is nudged on.
    Bytes ReceiveImage(const std::function<void()>& nudge) const;

private:
    UniqueFd m_master;
    TemporaryFolder m_folder;
};

}
