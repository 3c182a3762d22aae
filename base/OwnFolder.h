#pragma once

#include "base/UniqueFd.h"

#include <filesystem>
#include <stdexcept>

// A folder that nobody but its owner can replace. Every folder on the way from "/" to it belongs to the owner or
// to root and may be changed by nobody else, unless it has the sticky bit (as /tmp has), in which others cannot
// rename or remove what is not theirs. A symbolic link on the way belongs to the owner or to root. The folder
// itself is the owner's.
//
// The walk opens each step through the one before it, without following links at any step, so what it checked
// is what it returns: a folder held open, through which its contents are reached from then on.

// Why the folder was not taken: one line, which says what to change.
class FolderRefusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

enum class Missing { Refuse, Create, CreateWithParents };

// Throws FolderRefusal. A folder that it creates is the owner's alone.
UniqueFd OpenOwnFolder(const std::filesystem::path& path, Missing missing);

// Whether another user could change a folder or a link with this owner and mode.
bool OthersMayChange(unsigned owner, unsigned mode);
