#include "tests/dmb/XmodemPeer.h"

#include "base/Volume.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {
namespace {

void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// Waits for at least one byte; none means that the other end has gone.
Bytes ReadSome(const UniqueFd& from, std::size_t most = 4096)
{
    Bytes bytes(most);
    bytes.resize(std::max<ssize_t>(read(from.Get(), bytes.data(), most), 0));
    return bytes;
}

// It empties a terminal's input before each answer, and so could lose the next block: it gets a socket instead.
std::pair<pid_t, UniqueFd> StartReceiver(const fs::path& folder)
{
    int ends[2] = {};
    Require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "no socket pair");
    const UniqueFd theirs(ends[1]);
    const pid_t receiver = fork();
    if (receiver == 0) {
        if (chdir(folder.c_str()) == 0 && dup2(theirs.Get(), STDIN_FILENO) >= 0 &&
            dup2(theirs.Get(), STDOUT_FILENO) >= 0)
            execlp("rx", "rx", "-X", "-b", "-q", "image", nullptr);
        _exit(127);
    }
    return {receiver, UniqueFd(ends[0])};
}

}

XmodemPeer::XmodemPeer() : m_master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC))
{
    Require(m_master && unlockpt(m_master.Get()) == 0, "no pseudo-terminal");
}

std::string XmodemPeer::Terminal() const
{
    return ptsname(m_master.Get());
}

Bytes XmodemPeer::Read(std::size_t count) const
{
    Bytes bytes;
    while (bytes.size() < count)
        bytes.push_back(ReadSome(m_master, 1).at(0));
    return bytes;
}

void XmodemPeer::Write(ByteView bytes) const
{
    Require(WriteAll(m_master, bytes), "the terminal takes nothing");
}

Bytes XmodemPeer::ReceiveImage(const std::function<void()>& nudge) const
{
    const auto [receiver, socket] = StartReceiver(m_folder.Path());
    const Bytes firstNak = ReadSome(socket);
    Require(!firstNak.empty(), "rx does not start; is lrzsz installed?");
    Write(firstNak);

    pollfd ends[] = {{m_master.Get(), POLLIN, 0}, {socket.Get(), POLLIN, 0}};
    const auto nextByte = [&] {
        while (poll(ends, 1, 20) == 0)
            nudge();
        return Read(1);
    };
    Bytes first;
    while ((first = nextByte()) == Bytes{0x00})
        Read(5); // a repeated start frame, which crossed the reply
    WriteAll(socket, first);
    while (poll(ends, 2, -1) > 0) {
        const Bytes bytes = ReadSome(ends[1].revents ? socket : m_master);
        if (bytes.empty())
            break;
        WriteAll(ends[1].revents ? m_master : socket, bytes);
    }

    int status = 0;
    Require(waitpid(receiver, &status, 0) == receiver && status == 0, "rx has failed");
    return ReadBytes(m_folder / "image");
}

}
