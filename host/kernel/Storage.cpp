#include "host/kernel/Storage.h"

#include <fcntl.h>

namespace host {

Storage::Storage(Scheduler& scheduler, const StateFolder& state) : m_state(state)
{
    scheduler.Serve<wire::OpenStoragePage>(
        [this](Thread& thread, const auto&) { thread.Attach(m_pageMemory.Duplicate()); });
    scheduler.Serve<wire::OpenVolume>([this](Thread& thread, const auto& request) {
        thread.Attach(m_roots.at(request.volume).Duplicate());
        return Page().mounts[request.volume].load();
    });
}

void Storage::Mount(Volume volume, const fs::path& folder)
{
    UniqueFd root(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root)
        throw Refusal("cannot open the folder {}: {}", folder.string(), strerror(errno));
    Unmount(volume);
    m_roots[Index(volume)] = std::move(root);
    Page().mounts[Index(volume)] = ++m_mounts;
    changed(volume, true);
}

void Storage::Unmount(Volume volume)
{
    if (!IsMounted(volume))
        return;
    m_roots[Index(volume)] = {};
    Page().mounts[Index(volume)] = 0;
    changed(volume, false);
}

std::optional<Location> Storage::Find(std::u16string_view path) const
{
    const auto parsed = DevicePath::Parse(path);
    if (!parsed || !IsMounted(parsed->volume))
        return std::nullopt;
    return Location::Find(m_roots[Index(parsed->volume)], parsed->names);
}

std::string Storage::WindowsLibraryFolder() const
{
    constexpr std::string_view kLibrary = "korvel_api.dll";
    const fs::path folder = m_state.Libraries();
    std::error_code ignored;
    fs::create_directory(folder, ignored);
    fs::remove(folder / kLibrary, ignored);
    const auto location = Find(u"\\Windows\\korvel_api.dll");
    if (location && location->OpenFile(O_RDONLY))
        fs::create_symlink(m_state.Windows() / location->name, folder / kLibrary, ignored);
    return folder.string();
}

}
