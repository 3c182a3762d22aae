#include "setting/TimeZones.h"

#include "platform/Format.h"
#include "platform/Registry.h"

#include <charconv>

namespace setting {
namespace {

constexpr CStringView kZonesKey = u"Time Zones";
constexpr std::size_t kMostZones = 79;
constexpr std::size_t kLongestName = 99;
constexpr int kNoZone = -1;

// Several rows have the bias of the device's home market; this is the one that it means.
constexpr int kCentralEuropeBias = -60;
constexpr int kCentralEuropeRow = 30;

int FindZoneByBias(std::span<const TimeZoneRow> zones, int bias)
{
    if (bias == kCentralEuropeBias)
        return kCentralEuropeRow;
    const auto found = std::ranges::find(zones, bias, &TimeZoneRow::bias);
    return found == zones.end() ? kNoZone : static_cast<int>(found - zones.begin());
}

}

std::vector<TimeZoneRow> LoadTimeZones()
{
    std::vector<TimeZoneRow> zones;
    for (const CString& name : RegOpenKey(HKEY_LOCAL_MACHINE, kZonesKey).EnumKeys()) {
        if (zones.size() == kMostZones)
            break;
        const CRegKey zone = RegOpenKey(HKEY_LOCAL_MACHINE, Format("{}\\{}", kZonesKey, name));
        zones.push_back({ReadAt<std::int32_t>(zone.QueryBinary(u"TZI").value_or(Bytes())),
                         zone.QueryString(u"Display").value_or(CString()).substr(0, kLongestName)});
    }
    return zones;
}

int FindZone(std::span<const TimeZoneRow> zones, const TIME_ZONE_INFORMATION& record)
{
    const std::string name = ToUtf8(record.StandardName);
    if (name.find_first_not_of("0123456789") != std::string::npos)
        return FindZoneByBias(zones, record.Bias);
    int row = name.empty() ? 0 : kNoZone;
    std::from_chars(name.data(), name.data() + name.size(), row);
    return row;
}

CString OffsetText(int bias)
{
    const std::int64_t minutes = std::abs(std::int64_t{bias});
    return bias == 0 ? u"GMT" : Format("{}{:02}:{:02}", bias < 0 ? '+' : '-', minutes / 60, minutes % 60);
}

std::chrono::minutes ClockShift(const TIME_ZONE_INFORMATION& from, const TIME_ZONE_INFORMATION& to)
{
    using namespace std::chrono;
    return minutes(from.Bias) - minutes(to.Bias) + hours(to.DaylightSaving - from.DaylightSaving);
}

}
