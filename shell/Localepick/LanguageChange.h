#pragma once

#include "platform/Types.h"

namespace localepick {

struct LanguageRow {
    int nameSlot;
    DWORD lcid;
    CStringView pointsOfInterest = u"ENG";
};

// In the list's order.
inline constexpr LanguageRow kLanguageRows[] = {
    {4, 1029},          {5, 1030, u"DNK"}, {11, 1031, u"GER"}, {7, 2057},  {18, 3082, u"SPA"},
    {10, 1036, u"FRE"}, {12, 1032},        {14, 1040, u"ITA"}, {13, 1038}, {6, 2067, u"DUT"},
    {15, 2068},         {16, 1045},        {17, 2070, u"POR"}, {8, 1035},  {19, 1053, u"SWE"},
    {20, 1055},         {21, 1033},        {9, 1043},
};

std::optional<int> CurrentLanguageRow();

// Stores the row's language whole or not at all: false when the old one stays.
bool StoreLanguage(int row);
// Gives the navigation its points of interest in the stored language, and restarts the device.
void RestartInLanguage(int row);

}
