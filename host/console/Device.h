#pragma once

#include "host/board/Board.h"
#include "host/console/Options.h"

namespace host {

// The kernel and the board, as the options ask for them.
class Device {
public:
    Device(const Options& options, const StateFolder& state);

    // A folder of the person's own; the sample card lies in the state folder.
    void InsertCard(const fs::path& folder);
    void InsertSampleCard();
    void ToggleCard();

    // As the power button does it, whether asked by `korvel ctl poweroff`, the window or a signal: the registry is
    // written through, the programs end and the loop stops.
    void PowerOff();

    EventLoop loop;
    Kernel kernel;
    Board board{kernel};

private:
    fs::path m_lastCard; // none for the sample card
};

}
