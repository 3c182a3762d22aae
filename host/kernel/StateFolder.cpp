#include "host/kernel/StateFolder.h"

#include "host/kernel/Errors.h"
#include "host/kernel/Install.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace host {
namespace {

// A device that was killed a moment ago may still be letting go.
bool Lock(const UniqueFd& folder)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (flock(folder.Get(), LOCK_EX | LOCK_NB) == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Changes whenever the build changes a file.
std::uint64_t Fingerprint(const fs::path& tree)
{
    std::uint64_t sum = 1;
    for (const auto& entry : fs::recursive_directory_iterator(tree))
        if (entry.is_regular_file())
            sum += fs::hash_value(entry.path()) ^ entry.last_write_time().time_since_epoch().count();
    return sum;
}

// Reads the mark, a link whose text is the fingerprint of the image that was installed.
std::string MarkOf(const UniqueFd& folder, const std::string& mark)
{
    char text[64] = {};
    const ssize_t size = readlinkat(folder.Get(), mark.c_str(), text, sizeof text - 1);
    return size > 0 ? std::string(text, size) : std::string();
}

}

StateFolder::StateFolder(const fs::path& folder, fs::path image, Missing missing)
    : m_path(fs::absolute(folder)), m_image(std::move(image))
{
    // Programs find their libraries by a list of paths, in which these characters are not themselves.
    if (m_path.string().find_first_of(":;") != std::string::npos)
        throw Refusal("the path of the state folder {} must hold neither ':' nor ';'", m_path.string());
    try {
        m_folder = OpenOwnFolder(m_path, missing);
    } catch (const FolderRefusal& refusal) {
        throw Refusal("{}", refusal.what());
    }
    if (faccessat(m_folder.Get(), ".", W_OK, AT_EACCESS) != 0)
        throw errno == EROFS
            ? Refusal("the state folder {} is on a read-only disk; use a folder on another", m_path.string())
            : Refusal("no permission to write in the state folder {}; chmod u+w {}", m_path.string(), m_path.string());
    if (!Lock(m_folder))
        throw Refusal("the state folder {} is in use by another device", m_path.string());
    fchmod(m_folder.Get(), S_IRWXU);
    TightenTree(m_folder);
}

fs::path StateFolder::Through(const std::string& name) const
{
    return fs::path(fmt::format("/proc/self/fd/{}", m_folder.Get())) / name;
}

Bytes StateFolder::Read(const std::string& name) const
{
    constexpr std::size_t kLargest = 4096;
    return ReadAll(Location{m_folder.Duplicate(), name}.OpenFile(O_RDONLY), kLargest).value_or(Bytes());
}

bool StateFolder::Write(const std::string& name, ByteView contents) const
{
    return Location{m_folder.Duplicate(), name}.Replace(contents, 0600);
}

void StateFolder::RefreshFlash() const
{
    Refresh("ResidentFlash", kFlash);
}

UniqueFd StateFolder::RefreshSampleCard() const
{
    Refresh("Card", kCard);
    return Open(kCard);
}

// Built anew at every boot, so that nothing a program left there outlives it.
void StateFolder::RebuildWindows() const
{
    ReplaceTreeSynced(m_image / "Windows", m_folder, kWindows, Shown(kWindows));
}

// A new folder is built aside and put in place whole. A new build of the image is copied over the folder, which
// keeps the owner's files; its mark goes first, so that a cut on the way leaves a folder that is refreshed again.
// Either way the mark is made only once all of the copy is on the disk.
void StateFolder::Refresh(const std::string& source, const std::string& target) const
{
    const std::string mark = target + ".installed";
    const std::string fingerprint = std::to_string(Fingerprint(m_image / source));
    const UniqueFd existing = Open(target);
    if (existing && MarkOf(m_folder, mark) == fingerprint)
        return;
    if (unlinkat(m_folder.Get(), mark.c_str(), 0) == 0)
        SyncOrRefuse(m_folder, Shown(mark));
    if (existing)
        CopyTreeSynced(m_image / source, existing, Shown(target));
    else
        ReplaceTreeSynced(m_image / source, m_folder, target, Shown(target));

    const std::string draft = "." + mark + ".new";
    unlinkat(m_folder.Get(), draft.c_str(), 0);
    if (symlinkat(fingerprint.c_str(), m_folder.Get(), draft.c_str()) != 0 ||
        renameat(m_folder.Get(), draft.c_str(), m_folder.Get(), mark.c_str()) != 0)
        throw Refusal("cannot install {}: {}", Shown(mark), strerror(errno));
    SyncOrRefuse(m_folder, Shown(mark));
}

}
