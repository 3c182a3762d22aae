#pragma once

#include "base/UniqueFd.h"

#include <filesystem>
#include <string>

namespace host {

namespace fs = std::filesystem;

// Copying the image's trees into the state folder so that a power cut at any moment leaves either what was
// there before or the whole copy. Each throws a Refusal that says what could not be stored, and why.

// Copies the tree into the folder, over what has the same names and beside what does not. Each file is written
// under a name of its own, synced and then renamed into place; each folder is synced once its names are in it.
void CopyTreeSynced(const fs::path& source, const UniqueFd& target, const std::string& shown);

// Builds the tree aside under a hidden name, synced, and then puts it in the place of the named folder at once,
// replacing what was there.
void ReplaceTreeSynced(const fs::path& source, const UniqueFd& folder, const std::string& name,
                       const std::string& shown);

// Removes the named entry and all below it; a missing one is no fault.
void RemoveTree(const UniqueFd& folder, const std::string& name);

// A sync whose failure is a failed store.
void SyncOrRefuse(const UniqueFd& fd, const std::string& shown);

// Removes any group and other rights from all below the folder, not following links.
void TightenTree(const UniqueFd& folder);

}
