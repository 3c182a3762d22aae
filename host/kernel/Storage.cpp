#include "host/kernel/Storage.h"

#include "base/Unicode.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    Mount(volume, std::move(root));
}

void Storage::Mount(Volume volume, UniqueFd root)
{
    if (!root)
        throw Refusal("cannot open the folder of {}: {}", ToUtf8(kVolumeNames[Index(volume)]), strerror(errno));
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
    constexpr const char* kFolder = "libraries";
    constexpr const char* kLibrary = "korvel_api.dll";
    const UniqueFd& state = m_state.Folder();
    mkdirat(state.Get(), kFolder, S_IRWXU);
    const UniqueFd folder = m_state.Open(kFolder);
    unlinkat(folder.Get(), kLibrary, 0);
    const auto location = Find(u"\\Windows\\korvel_api.dll");
    if (location && location->OpenFile(O_RDONLY)) {
        const std::string target = fmt::format("../{}/{}", StateFolder::kWindows, location->name);
        symlinkat(target.c_str(), folder.Get(), kLibrary);
    }
    return fmt::format("/proc/{}/fd/{}/{}", getpid(), state.Get(), kFolder);
}

}
