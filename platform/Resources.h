#pragma once

#include "base/UniqueFd.h"
#include "platform/Bitmap.h"

#include <array>

// Resources lie in the section "korvel_resources" of a program or library, each as three 32-bit words (type,
// id, size) and its bytes. They are read from the file; none of its code runs.

// From the program's own resources; empty when there is no such bitmap.
CBitmap LoadBitmap(UINT id);

// Nothing when the file is no resource library; empty when it lacks the string.
std::optional<CString> LoadString(CStringView libraryPath, UINT id);

// The four parts of a program's product version.
std::optional<std::array<WORD, 4>> GetFileVersionInfo(CStringView path);
