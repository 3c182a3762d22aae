#pragma once

#include "host/board/Board.h"
#include "host/console/Options.h"

namespace host {

// The kernel and the board, as the options ask for them.
class Device {
public:
    Device(const Options& options, const StateFolder& state);

    void InsertCard(const fs::path& folder);
    void ToggleCard();

    EventLoop loop;
    Kernel kernel;
    Board board{kernel};

private:
    fs::path m_lastCard;
};

}
