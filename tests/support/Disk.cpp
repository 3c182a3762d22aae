#include "tests/support/Disk.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tests {
namespace {

constexpr const char* kPreload = "LD_PRELOAD";

}

Disk::Disk(const fs::path& folder) : m_folder(fs::canonical(folder)), m_store(m_storeFolder.Path())
{
    std::ofstream(m_store.Folder() / "root") << m_folder.native();
    const fs::path power = m_store.Folder() / "power";
    if (mkfifo(power.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make " + power.string());
    Begin();
    setenv(disk::kStoreVariable, m_store.Folder().c_str(), 1);
    setenv(kPreload, (BuildFolder() / "tests/libkorvel-disk.so").c_str(), 1);
}

Disk::~Disk()
{
    unsetenv(kPreload);
    unsetenv(disk::kStoreVariable);
}

void Disk::FailAtSync(int number)
{
    const disk::Store::Lock lock(m_store);
    m_store.SetNumber("fail-at", m_store.Number("count") + number);
}

void Disk::Fail()
{
    {
        const disk::Store::Lock lock(m_store);
        m_store.MarkFailed();
    }
    m_store.Notify();
}

bool Disk::HasFailed() const
{
    const disk::Store::Lock lock(m_store);
    return m_store.HasFailed();
}

void Disk::AwaitFailure() const
{
    char signal = 0;
    while (!HasFailed())
        if (read(m_power.Get(), &signal, 1) < 0 && errno != EINTR)
            throw std::runtime_error("cannot hear the disk");
}

int Disk::Syncs() const
{
    const disk::Store::Lock lock(m_store);
    return m_store.Number("count");
}

// The old folder is moved aside whole, so that a process still on its way out writes nowhere that counts.
// Each cut's folder has a name of its own: one that such a process kept from being removed must not stand
// in the way of the next cut.
void Disk::Reload(bool loseCache)
{
    if (loseCache) {
        const fs::path kept = fs::path(m_folder) += ".kept";
        const fs::path lost = fs::path(m_folder) += ".lost" + std::to_string(++m_cuts);
        fs::remove_all(kept);
        m_store.Rebuild(kept);
        fs::permissions(kept, fs::status(m_folder).permissions());
        fs::rename(m_folder, lost);
        fs::rename(kept, m_folder);
        std::error_code ignored;
        fs::remove_all(lost, ignored);
    }
    Begin();
}

void Disk::Begin()
{
    const disk::Store::Lock lock(m_store);
    for (const char* part : {"files", "folders", "failed", "fail-at", "count"})
        fs::remove_all(m_store.Folder() / part);
    m_store.KeepAll();
    m_store.SetFault(disk::Fault::kNone);
    // Closed and reopened, so that no word of an earlier failure is left in the pipe.
    m_power = UniqueFd();
    m_power = UniqueFd(open((m_store.Folder() / "power").c_str(), O_RDWR | O_CLOEXEC));
}

}
