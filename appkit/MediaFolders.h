#pragma once

#include "platform/Types.h"

#include <functional>

inline constexpr CStringView kCardRoot = u"\\SDMMC Disk";
inline constexpr CStringView kStickRoot = u"\\USB DISK";

// Whether the card or the stick is in, so that what one leaves behind can be scanned again when the other goes.
bool HasMediaVolume();

// A folder and a name in it are passed over when they are this long together.
inline constexpr std::size_t kLongestMediaPath = 500;

class CFolder;

// Visits every file that is not hidden, depth first and in name order, but not the folders of the system and
// the navigation. On a worker thread it ends early when that is asked to stop. The visitor may also be given the
// folder held open, to read the file without looking its path up again.
void WalkMediaFolders(const CString& root,
                      const std::function<void(const CString& folder, const CString& name, CFolder& open)>& visit);
void WalkMediaFolders(const CString& root,
                      const std::function<void(const CString& folder, const CString& name)>& visit);
