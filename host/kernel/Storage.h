#pragma once

#include "base/SharedMemory.h"
#include "host/kernel/Scheduler.h"
#include "host/kernel/StateFolder.h"
#include "protocol/Memory.h"

namespace host {

// Which folder of the machine stands behind each volume. Programs open their files themselves.
class Storage {
public:
    Storage(Scheduler& scheduler, const StateFolder& state);

    void Mount(Volume volume, const fs::path& folder);
    void Mount(Volume volume, UniqueFd root);
    void Unmount(Volume volume);
    bool IsMounted(Volume volume) const { return static_cast<bool>(m_roots[Index(volume)]); }

    void SetFlashFull(bool full) { Page().flashFull = full; }
    bool IsFlashFull() const { return Page().flashFull; }

    std::optional<Location> Find(std::u16string_view path) const;

    // A folder of the host's that holds only a link to \Windows\korvel_api.dll, when that file is there, so
    // that nothing else on a volume can stand in for a library. Programs look there before the build. The path
    // goes through the host's own hold on the state folder, which its programs may read.
    std::string WindowsLibraryFolder() const;

    Signal<Volume, bool> changed;

private:
    static std::size_t Index(Volume volume) { return static_cast<std::size_t>(volume); }
    wire::StoragePage& Page() const { return *m_page.As<wire::StoragePage>(); }

    const StateFolder& m_state;
    UniqueFd m_pageMemory = SharedMemory::Create("storage", sizeof(wire::StoragePage));
    SharedMemory m_page{m_pageMemory, sizeof(wire::StoragePage)};
    std::array<UniqueFd, kVolumeNames.size()> m_roots;
    std::uint32_t m_mounts = 0;
};

}
