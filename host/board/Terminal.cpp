#include "host/board/Terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace host {

Terminal::Terminal(EventLoop& loop, SerialPort& port, const std::string& path)
    : SerialModule(port), m_loop(loop), m_device(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
{
    if (!m_device || !isatty(m_device.Get()))
        throw Refusal("cannot use {} as a serial device: {}", path, strerror(errno));
    m_writer = UniqueFd(dup(m_device.Get())); // the loop watches one descriptor for one readiness
    Terminal::PortChanged();
    m_readable = loop.Watch(m_device.Get(), [this] { Forward(); });
}

void Terminal::Receive(ByteView bytes)
{
    m_output.insert(m_output.end(), bytes.begin(), bytes.end());
    Drain();
}

std::size_t Terminal::Room() const
{
    const std::size_t queue = m_port.Settings().outQueue;
    return queue > m_output.size() ? queue - m_output.size() : 0;
}

// What the device itself still holds in either direction goes too.
void Terminal::Purge()
{
    m_output.clear();
    tcflush(m_device.Get(), TCIOFLUSH);
}

void Terminal::PortChanged()
{
    termios settings{};
    tcgetattr(m_device.Get(), &settings);
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    cfsetspeed(&settings, m_port.Baud());
    tcsetattr(m_device.Get(), TCSANOW, &settings);
    SetModemLine(TIOCM_DTR, m_port.IsDtrRaised());
    SetModemLine(TIOCM_RTS, m_port.IsRtsRaised());
    if (!m_port.IsOpen())
        m_output.clear(); // a closed port sends nothing more
}

// A pseudo-terminal has no modem lines, and says so; that is no fault.
void Terminal::SetModemLine(int line, bool raised) const
{
    ioctl(m_device.Get(), raised ? TIOCMBIS : TIOCMBIC, &line);
}

void Terminal::Forward()
{
    std::uint8_t buffer[4096];
    if (const ssize_t count = read(m_device.Get(), buffer, sizeof buffer); count > 0) {
        Send({buffer, static_cast<std::size_t>(count)});
    } else if (count == 0 || errno != EAGAIN) {
        m_port.health = Health::Absent; // unplugged
        m_readable.reset();
        m_writable.reset();
        m_output.clear();
    }
}

// The device takes what it can; the rest goes as soon as it is ready for more. A device that fails to take
// anything has been unplugged, which the next read notices.
void Terminal::Drain()
{
    bool blocked = false;
    while (!m_output.empty() && !blocked) {
        std::uint8_t chunk[4096];
        const std::size_t size = std::min(m_output.size(), sizeof chunk);
        std::copy_n(m_output.begin(), size, chunk);
        const ssize_t written = write(m_device.Get(), chunk, size);
        if (written > 0)
            m_output.erase(m_output.begin(), m_output.begin() + written);
        else if (errno == EAGAIN || errno == EINTR)
            blocked = true;
        else
            m_output.clear();
    }
    if (!blocked)
        m_writable.reset();
    else if (!m_writable)
        m_writable = m_loop.Watch(
            m_writer.Get(), [this] { Drain(); }, EventLoop::Ready::ToWrite);
}

}
