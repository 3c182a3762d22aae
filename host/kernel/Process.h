#pragma once

#include "host/kernel/Errors.h"
#include "protocol/Replies.h"

#include <map>
#include <memory>
#include <optional>

namespace host {

// Anything that a process can hold a handle to.
class Object {
public:
    virtual ~Object() = default;

    // Whether a wait for it is over. An auto-reset event is used up by saying yes.
    virtual bool TakeSignal() { return false; }
};

class Process : public Object, public std::enable_shared_from_this<Process> {
public:
    Process(int id, std::string name) : m_id(id), m_name(std::move(name)) {}

    int Id() const { return m_id; }
    const std::string& Name() const { return m_name; }

    wire::Handle Hold(std::shared_ptr<Object> object);
    void Close(wire::Handle handle) { m_handles.erase(handle); }

    template <class T>
    std::shared_ptr<T> Get(wire::Handle handle) const
    {
        const auto found = m_handles.find(handle);
        auto object = found == m_handles.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
        if (!object)
            throw Refusal("handle {} is not open, or is of another kind", handle);
        return object;
    }

    // The process ends soon after; nothing it asks in between is heard.
    void Terminate(std::uint32_t exitCode);
    void Kill();
    bool IsDying() const { return m_dying; }

    // Takes the status from waitpid, closes the handles, and says how it ended.
    std::string Bury(int status);
    const std::optional<wire::ProcessEnd>& End() const { return m_end; }
    bool TakeSignal() override { return m_end.has_value(); }

    bool showsWaitCursor = false;

private:
    int m_id;
    std::string m_name;
    std::map<wire::Handle, std::shared_ptr<Object>> m_handles;
    wire::Handle m_lastHandle = 0;
    bool m_dying = false;
    std::optional<std::uint32_t> m_terminatedWith;
    std::optional<wire::ProcessEnd> m_end;
};

}
