#include "host/console/ControlServer.h"

#include "host/console/ControlClient.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace host {
namespace {

constexpr std::size_t kLongestRequest = 1 << 20;

Commands::Words Split(std::string_view request)
{
    Commands::Words words;
    for (std::size_t end = 0; (end = request.find('\0')) != request.npos; request.remove_prefix(end + 1))
        words.emplace_back(request.substr(0, end));
    return words;
}

}

ControlServer::ControlServer(Device& device)
    : m_loop(device.loop), m_commands(device), m_socket(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const StateFolder& state = device.kernel.state;
    const sockaddr_un address = ControlAddress(state.Folder());
    unlink(address.sun_path);
    // The socket is born readable and writable by its owner alone. The host has no other thread yet, so the
    // mask may change for a moment.
    const mode_t mask = umask(S_IXUSR | S_IRWXG | S_IRWXO);
    const bool bound = bind(m_socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    umask(mask);
    if (!bound || listen(m_socket.Get(), SOMAXCONN) != 0)
        throw Refusal("cannot create the control socket in {}: {}", state.Path().string(), strerror(errno));
    m_calls = m_loop.Watch(m_socket.Get(), [this] { Accept(); });
}

void ControlServer::Accept()
{
    UniqueFd connection(accept4(m_socket.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    ucred peer{};
    socklen_t size = sizeof peer;
    if (!connection || getsockopt(connection.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return;
    if (peer.uid != geteuid()) {
        constexpr std::string_view kRefusal = "-the device admits its owner only";
        send(connection.Get(), kRefusal.data(), kRefusal.size(), MSG_NOSIGNAL);
        return;
    }
    const auto caller = m_callers.insert(m_callers.end(), {std::move(connection)});
    caller->ready = m_loop.Watch(caller->socket.Get(), [this, caller] { Listen(caller); });
}

void ControlServer::Listen(CallerRef caller)
{
    char buffer[4096];
    const ssize_t count = read(caller->socket.Get(), buffer, sizeof buffer);
    if (count > 0 && caller->request.size() < kLongestRequest) {
        caller->request.append(buffer, count);
    } else if (count == 0) {
        caller->ready.reset();
        m_queue.push_back(caller);
        if (m_queue.size() == 1)
            RunNext();
    } else if (count > 0 || errno != EAGAIN) {
        m_callers.erase(caller);
    }
}

void ControlServer::RunNext()
{
    const CallerRef caller = m_queue.front();
    m_commands.Run(Split(caller->request), [this, caller](bool ok, const std::string& output) {
        caller->answer = (ok ? "+" : "-") + output;
        Answer(caller);
        m_queue.pop_front();
        if (!m_queue.empty())
            RunNext();
    });
}

void ControlServer::Answer(CallerRef caller)
{
    const ssize_t sent = send(caller->socket.Get(), caller->answer.data(), caller->answer.size(), MSG_NOSIGNAL);
    caller->answer.erase(0, std::max<ssize_t>(sent, 0));
    if (caller->answer.empty() || (sent < 0 && errno != EAGAIN))
        m_callers.erase(caller);
    else if (!caller->ready)
        caller->ready = m_loop.Watch(
            caller->socket.Get(), [this, caller] { Answer(caller); }, EventLoop::Ready::ToWrite);
}

// The sweeper shares the lock on the state folder, so it cannot remove the socket of the next device.
SocketSweeper::SocketSweeper(const StateFolder& state)
{
    const int folder = state.Folder().Get();
    int ends[2] = {};
    if (pipe2(ends, O_CLOEXEC) != 0 || (m_sweeper = fork()) < 0)
        throw Refusal("cannot start a process: {}", strerror(errno));
    const UniqueFd watched(ends[0]);
    m_lifeline = UniqueFd(ends[1]);
    if (m_sweeper != 0)
        return;

    m_lifeline = {};
    prctl(PR_SET_NAME, "korvel-sweeper");
    setsid();
    char nothing = 0;
    TEMP_FAILURE_RETRY(read(watched.Get(), &nothing, 1));
    unlinkat(folder, kControlSocket, 0);
    _exit(EXIT_SUCCESS);
}

SocketSweeper::~SocketSweeper()
{
    m_lifeline = {};
    waitpid(m_sweeper, nullptr, 0);
}

}
