#pragma once

#include "platform/Time.h"

namespace setting {

struct TimeZoneRow {
    int bias; // UTC = local time + bias, in minutes
    CString name;
};

// The platform's zones, in the registry's order.
std::vector<TimeZoneRow> LoadTimeZones();

// The row that the platform's zone record stands for. It may lie outside the table, and is -1 for no row at all.
// The settings keep the chosen row's number as the record's name; a record with a real name goes by its bias.
int FindZone(std::span<const TimeZoneRow> zones, const TIME_ZONE_INFORMATION& record);

// "GMT", or how far the zone is ahead of it, as in "+05:30".
CString OffsetText(int bias);

// How far the local time moves when the zone record changes.
std::chrono::minutes ClockShift(const TIME_ZONE_INFORMATION& from, const TIME_ZONE_INFORMATION& to);

}
