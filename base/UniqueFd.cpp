#include "base/UniqueFd.h"

#include <fcntl.h>
#include <unistd.h>

UniqueFd::~UniqueFd()
{
    if (m_fd >= 0)
        close(m_fd);
}

UniqueFd UniqueFd::Duplicate() const
{
    return UniqueFd(fcntl(m_fd, F_DUPFD_CLOEXEC, 0));
}
