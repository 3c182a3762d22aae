#pragma once

#include "API/Sysstart/Lines.h"

namespace sysstart {

// Asks for the upgrade card until it and external power are there. While the system is whole, it also gives
// up as soon as there is no such card.
void SDInsertDialogBox(const CLines& lines, bool systemIncomplete);

// Says that the system must be repaired, and stays: nothing on the device gets past it.
void RepairDialogBox();

}
