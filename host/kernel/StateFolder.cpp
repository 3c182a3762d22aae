#include "host/kernel/StateFolder.h"

#include "host/kernel/Errors.h"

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

// Whatever made them, and whatever the mask of the moment: what lies in the state folder is the owner's alone.
void Tighten(const fs::path& tree)
{
    constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(tree, ignored))
        if (!entry.is_symlink(ignored) && (entry.symlink_status(ignored).permissions() & kOthers) != fs::perms::none)
            fs::permissions(entry.path(), kOthers, fs::perm_options::remove, ignored);
}

void CopyTree(const fs::path& source, const fs::path& target)
{
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Tighten(target);
}

}

StateFolder::StateFolder(const fs::path& folder, fs::path image)
    : m_path(fs::absolute(folder)), m_image(std::move(image))
{
    // Programs find their libraries by a list of paths, in which these characters are not themselves.
    if (m_path.string().find_first_of(":;") != std::string::npos)
        throw Refusal("the path of the state folder {} must hold neither ':' nor ';'", m_path.string());
    std::error_code ignored;
    fs::create_directories(m_path, ignored);
    m_folder = UniqueFd(open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat held {};
    if (!m_folder || fstat(m_folder.Get(), &held) != 0 || access(m_path.c_str(), W_OK) != 0)
        throw Refusal("cannot write to the state folder {}", m_path.string());
    if (held.st_uid != geteuid())
        throw Refusal("the state folder {} belongs to another user", m_path.string());
    if (!Lock(m_folder))
        throw Refusal("the state folder {} is in use by another device", m_path.string());
    fchmod(m_folder.Get(), S_IRWXU);
    Tighten(m_path);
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
    Refresh("ResidentFlash", Flash());
}

fs::path StateFolder::RefreshSampleCard() const
{
    Refresh("Card", m_path / "card");
    return m_path / "card";
}

void StateFolder::RebuildWindows() const
{
    fs::remove_all(Windows());
    CopyTree(m_image / "Windows", Windows());
}

void StateFolder::Refresh(const std::string& source, const fs::path& target) const
{
    // The mark is a link, whose text changes all at once without waiting for the disk.
    const fs::path mark = fs::path(target) += ".installed";
    const std::string fingerprint = std::to_string(Fingerprint(m_image / source));
    std::error_code missing;
    if (fs::exists(target) && fs::read_symlink(mark, missing) == fingerprint)
        return;
    CopyTree(m_image / source, target);
    fs::remove(mark);
    fs::create_symlink(fingerprint, mark);
}

}
