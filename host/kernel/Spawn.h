#pragma once

#include "base/UniqueFd.h"

#include <optional>
#include <string>

namespace host {

// The host's end and the program's end of a thread's socket.
std::pair<UniqueFd, UniqueFd> ThreadSockets();

struct Child {
    int id;
    UniqueFd socket;
};

// Runs an open executable, and nothing else: no script, no shell. The child dies with the host. The loader
// looks for libraries in the library path, when there is one, before the folders that the executable names.
std::optional<Child> Spawn(const UniqueFd& executable, const std::string& name, const std::string& commandLine,
                           const std::string& libraryPath);

}
