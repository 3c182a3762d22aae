#pragma once

#include "host/board/Lines.h"
#include "host/kernel/Kernel.h"

namespace host {

// What a program opens by a device name such as "MCU1:".
class Driver {
public:
    virtual ~Driver() = default;

    // An absent driver cannot be opened, and a silent one fails every control.
    virtual bool Open() { return health != Health::Absent; }
    virtual void Close() {}

    // The control's output, or nothing when it failed.
    virtual std::optional<Bytes> Control(std::uint32_t code, ByteView input) = 0;

    Health health = Health::Ok;
};

class Drivers {
public:
    explicit Drivers(Kernel& kernel);

    void Add(std::u16string_view name, Driver& driver);

    // The driver behind a handle of the thread's process.
    static Driver& Opened(const Thread& thread, wire::Handle handle);

private:
    std::map<std::u16string, Driver*> m_drivers;
};

}
