#pragma once

#include "host/console/Commands.h"

#include <list>

namespace host {

// Listens on the socket in the state folder, which admits its owner only, and runs the commands in turn.
class ControlServer {
public:
    explicit ControlServer(Device& device);

private:
    struct Caller {
        UniqueFd socket;
        EventLoop::Subscription ready;
        std::string request;
        std::string answer;
    };
    using CallerRef = std::list<Caller>::iterator;

    void Accept();
    void Listen(CallerRef caller);
    void RunNext();
    void Answer(CallerRef caller);

    EventLoop& m_loop;
    Commands m_commands;
    UniqueFd m_socket;
    EventLoop::Subscription m_calls;
    std::list<Caller> m_callers;
    std::deque<CallerRef> m_queue;
};

// Removes the socket when the host ends, even when it is killed: a small process waits for that moment.
// Make it before there is any thread.
class SocketSweeper {
public:
    explicit SocketSweeper(const StateFolder& state);
    ~SocketSweeper();

private:
    UniqueFd m_lifeline;
    int m_sweeper = 0;
};

}
