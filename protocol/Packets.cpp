#include "protocol/Protocol.h"

#include <cerrno>
#include <sys/socket.h>

namespace wire {
namespace {

struct Envelope {
    iovec contents{};
    msghdr header{};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};

    Envelope(const void* data, std::size_t size, bool withDescriptor) : contents{const_cast<void*>(data), size}
    {
        header.msg_iov = &contents;
        header.msg_iovlen = 1;
        header.msg_control = withDescriptor ? control : nullptr;
        header.msg_controllen = withDescriptor ? sizeof control : 0;
    }
};

}

bool SendPacket(const UniqueFd& socket, ByteView packet, const UniqueFd& attachment)
{
    Envelope envelope(packet.data(), packet.size(), static_cast<bool>(attachment));
    if (cmsghdr* rights = CMSG_FIRSTHDR(&envelope.header)) {
        const int fd = attachment.Get();
        rights->cmsg_len = CMSG_LEN(sizeof fd);
        rights->cmsg_level = SOL_SOCKET;
        rights->cmsg_type = SCM_RIGHTS;
        std::memcpy(CMSG_DATA(rights), &fd, sizeof fd);
    }
    ssize_t sent = 0;
    while ((sent = sendmsg(socket.Get(), &envelope.header, MSG_NOSIGNAL)) < 0 && errno == EINTR) {
    }
    return sent > 0;
}

ByteView ReceivePacket(const UniqueFd& socket, PacketBuffer& buffer, UniqueFd* attachment, WaitForPacket wait)
{
    Envelope envelope(buffer.data(), buffer.size(), attachment != nullptr);
    const int flags = MSG_CMSG_CLOEXEC | (wait == WaitForPacket::No ? MSG_DONTWAIT : 0);
    ssize_t size = 0;
    while ((size = recvmsg(socket.Get(), &envelope.header, flags)) < 0 && errno == EINTR) {
    }
    if (size <= 0)
        return {};
    if (const cmsghdr* rights = CMSG_FIRSTHDR(&envelope.header); rights && rights->cmsg_type == SCM_RIGHTS)
        *attachment = UniqueFd(ReadAt<int>({CMSG_DATA(rights), sizeof(int)}));
    return {buffer.data(), static_cast<std::size_t>(size)};
}

}
