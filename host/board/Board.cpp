#include "host/board/Board.h"

namespace host {

Board::Board(Kernel& kernel) : wiring{kernel}
{
    SerialPort::ServeRequests(kernel.scheduler);
    wiring.lines.AddReading("frames", [&kernel] { return kernel.compositor.FramesComposed(); });
    wiring.lines.Add(
        "flash-full", [&kernel] { return std::to_string(kernel.storage.IsFlashFull()); },
        [&kernel](const std::string& text) { kernel.storage.SetFlashFull(ParseNumber(text, 0, 1)); });
    wiring.lines.Add(
        "patience", [&kernel] { return std::to_string(kernel.scheduler.patience.count()); },
        [&kernel](const std::string& text) {
            kernel.scheduler.patience = Milliseconds(ParseNumber(text, 1, INT32_MAX));
        });
}

// The programs' handles lead into the board, so they go first.
Board::~Board()
{
    wiring.kernel.processes.KillAll();
}

void Board::ConnectTerminal(const std::string& portName, const std::string& path)
{
    for (SerialPort* port : {&com1, &com2, &com3, &com4}) {
        if (port->Name() == portName) {
            m_terminals.emplace_back(wiring.kernel.loop, *port, path);
            return;
        }
    }
    throw Refusal("there is no serial port {}; the ports are COM1 to COM4", portName);
}

}
