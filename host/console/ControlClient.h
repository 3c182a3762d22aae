#pragma once

#include "base/UniqueFd.h"

#include <filesystem>
#include <string>
#include <sys/un.h>
#include <vector>

// A command is one connection to the socket in the state folder: its words go in, each ended by a zero byte,
// and '+' and the output, or '-' and the reason, come back.

inline constexpr const char* kControlSocket = "control";

std::filesystem::path DefaultStateFolder();

// What to type for the command on that state folder: "./korvel run" or "./korvel run --state DIR".
std::string KorvelCommand(std::string_view command, const std::filesystem::path& stateFolder);

// Goes through the open folder, because a socket's address is too short for many paths.
sockaddr_un ControlAddress(const UniqueFd& stateFolder);

// Returns the command's output; throws std::runtime_error with the reason when the device cannot act.
std::string Control(const std::filesystem::path& stateFolder, const std::vector<std::string>& words);
