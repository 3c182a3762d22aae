#include "platform/internal/Link.h"

#include <algorithm>
#include <atomic>
#include <fmt/core.h>
#include <unistd.h>

namespace hostlink {
namespace {

// None has a destructor, so all still serve while a program's global objects are destroyed.
thread_local const UniqueFd* t_socket = nullptr;
thread_local wire::PacketBuffer t_received;
thread_local struct {
    std::array<wire::Damage, 16> windows;
    std::size_t count;
} t_drawing;

// Threads that meet through the host, by an event say, must see each other's writes.
std::atomic<unsigned> g_exchanges;

const UniqueFd& Socket()
{
    if (t_socket)
        return *t_socket;
    if (!IsOnDevice() || gettid() != getpid()) {
        fmt::print(stderr, "{}\n",
                   IsOnDevice() ? "a thread that calls the platform must be a CWinThread"
                                : "this program runs on the device; start that with ./korvel run");
        std::abort();
    }
    static const UniqueFd* const first = new UniqueFd(wire::kFirstThreadSocket);
    return *(t_socket = first);
}

}

bool IsOnDevice()
{
    static const bool onDevice = std::getenv(wire::kDeviceVariable) != nullptr;
    return onDevice;
}

wire::AnyReply Exchange(const wire::AnyRequest& request, UniqueFd* attachment)
{
    ++g_exchanges;
    if (wire::SendPacket(Socket(), wire::Encode(request))) {
        if (auto reply = wire::DecodeReply(wire::ReceivePacket(Socket(), t_received, attachment))) {
            ++g_exchanges;
            return std::move(*reply);
        }
    }
    std::_Exit(EXIT_FAILURE);
}

void Tell(const wire::AnyRequest& request)
{
    ++g_exchanges;
    if (!wire::SendPacket(Socket(), wire::Encode(request)))
        std::_Exit(EXIT_FAILURE);
}

void NoteDrawing(wire::WindowId window, const Rect& rect)
{
    for (wire::Damage& noted : std::span(t_drawing.windows).first(t_drawing.count)) {
        if (noted.window == window) {
            noted.rect = noted.rect | rect;
            return;
        }
    }
    if (t_drawing.count == t_drawing.windows.size())
        FlushDrawing();
    t_drawing.windows[t_drawing.count++] = {window, rect};
}

void FlushDrawing()
{
    for (const wire::Damage& damage : std::span(t_drawing.windows).first(std::exchange(t_drawing.count, 0)))
        Tell(damage);
}

ThreadScope::ThreadScope(UniqueFd socket) : m_socket(std::move(socket))
{
    t_socket = &m_socket;
}

ThreadScope::~ThreadScope()
{
    Await(wire::EndThread{});
    t_socket = nullptr;
}

}
