#include "host/board/Drivers.h"

#include "base/Unicode.h"

namespace host {
namespace {

struct OpenDriver : Object {
    explicit OpenDriver(Driver& opened) : driver(opened) {}
    ~OpenDriver() override { driver.Close(); }

    Driver& driver;
};

}

Drivers::Drivers(Kernel& kernel)
{
    kernel.scheduler.Serve<wire::OpenDevice>([this](Thread& thread, const auto& request) -> wire::Handle {
        const auto found = m_drivers.find(ToLower(request.name));
        if (found == m_drivers.end() || !found->second->Open())
            return 0;
        return thread.Owner().Hold(std::make_shared<OpenDriver>(*found->second));
    });
    kernel.scheduler.Serve<wire::ControlDevice>([](Thread& thread, const wire::ControlDevice& request) {
        Driver& driver = Opened(thread, request.device);
        const auto output = driver.health == Health::Ok ? driver.Control(request.code, request.input) : std::nullopt;
        return output ? wire::Data{true, *output} : wire::Data{};
    });
}

void Drivers::Add(std::u16string_view name, Driver& driver)
{
    m_drivers[ToLower(name)] = &driver;
}

Driver& Drivers::Opened(const Thread& thread, wire::Handle handle)
{
    return thread.Owner().Get<OpenDriver>(handle)->driver;
}

}
