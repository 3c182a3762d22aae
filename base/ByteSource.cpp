#include "base/ByteSource.h"

#include "base/UniqueFd.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::uint64_t SizeOf(int fd)
{
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
}

}

FdSource::FdSource(const UniqueFd& file) : m_fd(file.Get()), m_size(SizeOf(m_fd)) {}

FdSource::FdSource(const UniqueFd& file, std::uint64_t size) : m_fd(file.Get()), m_size(size) {}

std::size_t FdSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const
{
    const ssize_t count = m_fd < 0 ? -1 : pread(m_fd, buffer.data(), buffer.size(), static_cast<off_t>(offset));
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}
