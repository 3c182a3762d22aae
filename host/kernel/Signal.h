#pragma once

#include <functional>
#include <vector>

namespace host {

// Tells listeners that something happened. The parts of the device live and die together, so none ever leaves.
template <class... Arguments>
class Signal {
public:
    void Listen(std::function<void(Arguments...)> listener) { m_listeners.push_back(std::move(listener)); }
    bool IsHeard() const { return !m_listeners.empty(); }

    void operator()(Arguments... arguments) const
    {
        for (const auto& listener : m_listeners)
            listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> m_listeners;
};

}
