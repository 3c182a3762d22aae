#pragma once

#include "protocol/Protocol.h"

// The calling thread's line to the host. Only the platform layer uses it.
namespace hostlink {

bool IsOnDevice();

// When the host has gone, so has the device: the process ends.
wire::AnyReply Exchange(const wire::AnyRequest& request, UniqueFd* attachment);

template <class Request>
typename Request::Reply Call(const Request& request, UniqueFd* attachment = nullptr)
{
    return std::get<typename Request::Reply>(Exchange(request, attachment));
}

// A request that gets no reply.
void Tell(const wire::AnyRequest& request);

// Drawing reaches the screen when the thread next waits, so that a redraw is never seen half done.
void NoteDrawing(wire::WindowId window, const Rect& rect);
void FlushDrawing();

// For a request that may have to wait.
template <class Request>
typename Request::Reply Await(const Request& request)
{
    FlushDrawing();
    return Call(request);
}

// Makes the socket the calling thread's own for as long as it lives, and tells the host when the thread ends.
class ThreadScope {
public:
    explicit ThreadScope(UniqueFd socket);
    ~ThreadScope();

private:
    UniqueFd m_socket;
};

}
