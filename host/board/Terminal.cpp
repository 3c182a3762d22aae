#include "host/board/Terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace host {

Terminal::Terminal(EventLoop& loop, SerialPort& port, const std::string& path)
    : SerialModule(port), m_device(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
{
    if (!m_device || !isatty(m_device.Get()))
        throw Refusal("cannot use {} as a serial device: {}", path, strerror(errno));
    Terminal::PortChanged();
    m_readable = loop.Watch(m_device.Get(), [this] { Forward(); });
}

void Terminal::Receive(ByteView bytes)
{
    // What a full line cannot take is lost, as it would be without flow control.
    WriteAll(m_device, bytes);
}

void Terminal::PortChanged()
{
    termios settings{};
    tcgetattr(m_device.Get(), &settings);
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    cfsetspeed(&settings, m_port.Baud());
    tcsetattr(m_device.Get(), TCSANOW, &settings);
}

void Terminal::Forward()
{
    std::uint8_t buffer[4096];
    if (const ssize_t count = read(m_device.Get(), buffer, sizeof buffer); count > 0) {
        Send({buffer, static_cast<std::size_t>(count)});
    } else if (count == 0 || errno != EAGAIN) {
        m_port.health = Health::Absent; // unplugged
        m_readable.reset();
    }
}

}
