#include "platform/internal/Volumes.h"

#include "base/SharedMemory.h"
#include "platform/internal/Link.h"
#include "protocol/Memory.h"

#include <mutex>

namespace volumes {
namespace {

struct Table {
    SharedMemory page;
    std::mutex lock;
    std::array<std::pair<std::uint32_t, UniqueFd>, kVolumeNames.size()> roots;
};

// Never destroyed: programs still save their settings while their global objects go.
Table& TheTable()
{
    static Table* const table = [] {
        UniqueFd memory;
        hostlink::Call(wire::OpenStoragePage{}, &memory);
        return new Table{SharedMemory(memory, sizeof(wire::StoragePage), SharedMemory::Access::Read)};
    }();
    return *table;
}

const wire::StoragePage& Page()
{
    return *TheTable().page.As<wire::StoragePage>();
}

std::pair<Mount, UniqueFd> OpenRoot(Volume volume)
{
    const auto index = static_cast<std::uint8_t>(volume);
    const std::lock_guard guard(TheTable().lock);
    auto& [number, root] = TheTable().roots[index];
    if (number != Page().mounts[index]) {
        root = {};
        number = hostlink::Call(wire::OpenVolume{index}, &root).value;
    }
    return {Mount{volume, number}, root.Duplicate()};
}

}

bool Mount::IsPresent() const
{
    return number != 0 && Page().mounts[static_cast<std::size_t>(volume)] == number;
}

bool Mount::HasRoom() const
{
    return IsPresent() && !(volume == Volume::Flash && Page().flashFull);
}

std::optional<Place> Find(std::u16string_view path)
{
    const auto parsed = DevicePath::Parse(path);
    if (!parsed)
        return std::nullopt;
    const auto [mount, root] = OpenRoot(parsed->volume);
    auto location = root ? Location::Find(root, parsed->names) : std::nullopt;
    if (!location)
        return std::nullopt;
    return Place{std::move(*location), mount};
}

}
