#include "host/console/ControlClient.h"

#include "base/OwnFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

std::filesystem::path DefaultStateFolder()
{
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return std::filesystem::path(state) / "korvel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/state/korvel";
}

std::string KorvelCommand(std::string_view command, const std::filesystem::path& stateFolder)
{
    if (stateFolder == DefaultStateFolder())
        return fmt::format("./korvel {}", command);
    const std::string folder = stateFolder.string();
    if (folder.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._+-") == folder.npos)
        return fmt::format("./korvel {} --state {}", command, folder);
    std::string quoted = "'";
    for (const char c : folder)
        quoted += c == '\'' ? std::string(R"('\'')") : std::string(1, c);
    return fmt::format("./korvel {} --state {}'", command, quoted);
}

sockaddr_un ControlAddress(const UniqueFd& stateFolder)
{
    sockaddr_un address{AF_UNIX};
    fmt::format_to(address.sun_path, "/proc/self/fd/{}/{}", stateFolder.Get(), kControlSocket);
    return address;
}

namespace {

// Says how to start one.
std::runtime_error NoDeviceOn(const std::filesystem::path& stateFolder)
{
    const bool byDefault = stateFolder == DefaultStateFolder();
    return std::runtime_error(fmt::format(
        "no device is running on {}; start one with {}{}", stateFolder.string(), KorvelCommand("run", stateFolder),
        byDefault ? " (or give --state DIR when it runs on another state folder)" : ""));
}

// The device's socket, once it is plain that only the owner can have put it there and listens at it.
UniqueFd ConnectToOwnDevice(const std::filesystem::path& stateFolder)
{
    const UniqueFd folder = OpenOwnFolder(stateFolder, Missing::Refuse);
    struct stat status {};
    if (!folder || fstatat(folder.Get(), kControlSocket, &status, AT_SYMLINK_NOFOLLOW) != 0)
        throw NoDeviceOn(stateFolder);
    const std::string socketPath = (stateFolder / kControlSocket).string();
    if (!S_ISSOCK(status.st_mode))
        throw std::runtime_error(socketPath + " is no device's socket; nothing was sent to it");
    if (status.st_uid != geteuid() || OthersMayChange(status.st_uid, status.st_mode))
        throw std::runtime_error(socketPath + " is not yours alone; nothing was sent to it");

    UniqueFd device(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_un address = ControlAddress(folder);
    if (connect(device.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw NoDeviceOn(stateFolder);
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(device.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != geteuid())
        throw std::runtime_error("the device on " + stateFolder.string() +
                                 " is another user's; nothing was sent to it");
    return device;
}

}

std::string Control(const std::filesystem::path& stateFolder, const std::vector<std::string>& words)
{
    const UniqueFd device = ConnectToOwnDevice(stateFolder);

    std::string request;
    for (const std::string& word : words)
        request += word + '\0';
    send(device.Get(), request.data(), request.size(), MSG_NOSIGNAL);
    shutdown(device.Get(), SHUT_WR);

    std::string answer;
    char buffer[64 * 1024];
    for (ssize_t count = 0; (count = TEMP_FAILURE_RETRY(read(device.Get(), buffer, sizeof buffer))) > 0;)
        answer.append(buffer, count);
    if (!answer.starts_with('+'))
        throw std::runtime_error(answer.empty() ? "the device went off" : answer.substr(1));
    return answer.erase(0, 1);
}
