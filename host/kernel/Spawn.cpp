#include "host/kernel/Spawn.h"

#include "base/Volume.h"
#include "host/kernel/Errors.h"
#include "protocol/SystemRequests.h"

#include <csignal>
#include <elf.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace host {
namespace {

std::vector<std::string> Environment(const std::string& libraryPath)
{
    std::vector<std::string> variables{fmt::format("{}=1", wire::kDeviceVariable)};
    if (!libraryPath.empty())
        variables.push_back("LD_LIBRARY_PATH=" + libraryPath);
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("LD_LIBRARY_PATH="))
            variables.emplace_back(*variable);
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Between fork and exec: only calls that are safe in a signal handler. A failure shows as a byte in the pipe.
[[noreturn]] void BecomeProgram(pid_t host, int executable, int socket, int failure, char** arguments, char** variables)
{
    executable = fcntl(executable, F_DUPFD_CLOEXEC, wire::kFirstThreadSocket + 1);
    failure = fcntl(failure, F_DUPFD_CLOEXEC, wire::kFirstThreadSocket + 1);
    // A group of its own keeps the terminal's Ctrl-C for the host, which then ends everything in order.
    setpgid(0, 0);
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == host && dup2(socket, wire::kFirstThreadSocket) >= 0 &&
        fcntl(wire::kFirstThreadSocket, F_SETFD, 0) == 0) {
        close_range(wire::kFirstThreadSocket + 1, ~0U, CLOSE_RANGE_CLOEXEC);
        fexecve(executable, arguments, variables);
    }
    _exit(write(failure, "!", 1) == 1 ? 1 : 2);
}

}

std::pair<UniqueFd, UniqueFd> ThreadSockets()
{
    int ends[2] = {};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        throw Refusal("no socket for a thread: {}", strerror(errno));
    return {UniqueFd(ends[0]), UniqueFd(ends[1])};
}

std::optional<Child> Spawn(const UniqueFd& executable, const std::string& name, const std::string& commandLine,
                           const std::string& libraryPath)
{
    int pipeEnds[2] = {};
    if (AsText(ReadAll(executable, SELFMAG).value_or(Bytes())) != ELFMAG || pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    const UniqueFd failureIn(pipeEnds[0]);
    UniqueFd failureOut(pipeEnds[1]);

    auto [hostEnd, programEnd] = ThreadSockets();
    std::vector<std::string> arguments{name, commandLine};
    auto variables = Environment(libraryPath);
    auto argumentPointers = Pointers(arguments);
    auto variablePointers = Pointers(variables);

    const pid_t host = getpid();
    const pid_t child = fork();
    if (child == 0)
        BecomeProgram(host, executable.Get(), programEnd.Get(), failureOut.Get(), argumentPointers.data(),
                      variablePointers.data());
    if (child < 0)
        return std::nullopt;

    failureOut = {};
    if (char failed = 0; TEMP_FAILURE_RETRY(read(failureIn.Get(), &failed, 1)) != 0) {
        waitpid(child, nullptr, 0);
        return std::nullopt;
    }
    return Child{child, std::move(hostEnd)};
}

}
