#pragma once

#include "platform/Dialog.h"

inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_YESNO = 0x04;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;

inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Returns IDOK, IDYES or IDNO; Escape and a posted quit count as OK or No. The owner, which may be null, takes
// no input meanwhile, but the thread's timers and messages go on.
int MessageBox(CWnd* owner, CStringView text, CStringView caption = {}, UINT type = MB_OK);
