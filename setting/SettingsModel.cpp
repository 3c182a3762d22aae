#include "setting/SettingsModel.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "platform/Registry.h"
#include "platform/Sound.h"
#include "protocol/Hardware.h"
#include "setting/Trace.h"

namespace setting {
namespace {

// A night level that is missing or out of range shows and is applied here as 3, while the main menu's backlight rule
// takes the brightest for it. The two differ on purpose; once a level is stored, both use it.
constexpr int kDefaultNightLevel = 3;

using hw::kClickValue, hw::kVolumeKey;
constexpr DWORD kTapsClick = hw::kClickOnTap;
constexpr DWORD kTapsAreSilent = 0x10000;

struct Value {
    SharedSettingName name;
    const char* debugName;
    int value;
};

// All of the values or none: when one cannot be written, those written before it get their old values back.
bool Store(std::initializer_list<Value> values)
{
    std::vector<std::pair<SharedSettingName, int>> written;
    for (const auto& [name, debugName, value] : values) {
        const int old = ReadSharedSetting(name);
        if (!WriteSharedSetting(name, value)) {
            Trace("{} write failed!", debugName);
            for (const auto& [writtenName, oldValue] : written)
                WriteSharedSetting(writtenName, oldValue);
            FlushSharedSettings();
            return false;
        }
        written.emplace_back(name, old);
    }
    return FlushSharedSettings();
}

bool MoveClock(const TIME_ZONE_INFORMATION& from, const TIME_ZONE_INFORMATION& to)
{
    const SYSTEMTIME before = GetLocalTime();
    const SYSTEMTIME after = before + ClockShift(from, to);
    if (const std::int64_t difference = std::int64_t{to.Bias} - from.Bias) {
        Trace("bdiff={}, hdiff={}, mdiff={}", difference, difference / 60, difference % 60);
        Trace("h={}, m={} (before)", before.wHour, before.wMinute);
        Trace("h={}, m={} (after)", after.wHour, after.wMinute);
    }
    return ClockShift(from, to).count() == 0 || SetLocalTime(after);
}

}

void CSettingsModel::ReadTimeZone()
{
    const TIME_ZONE_INFORMATION record = GetTimeZoneInformation();
    daylightSaving = record.DaylightSaving;
    zoneIndex = FindZone(zones, record);
    twentyFourHours = ReadSharedSetting(REG_TIME_FORMAT) != 0;
    Trace("daylight saving = {:d}", daylightSaving);
    Trace("timezone = {}", zoneIndex);
    Trace("(B {}, STN {})", record.Bias, record.StandardName);
}

// The record first, because it alone decides how the clock moves: a clock that cannot follow it gets it back.
bool CSettingsModel::WriteTimeZone() const
{
    const TIME_ZONE_INFORMATION applied = GetTimeZoneInformation();
    TIME_ZONE_INFORMATION record = applied;
    record.DaylightSaving = daylightSaving;
    if (const TimeZoneRow* zone = Zone()) {
        record.Bias = zone->bias;
        record.StandardName = Format("{}", zoneIndex);
    }
    if (!SetTimeZoneInformation(record))
        return false;
    if (!MoveClock(applied, record)) {
        SetTimeZoneInformation(applied);
        return false;
    }
    Trace("bias = {}", record.Bias);
    if (Store({{REG_TIME_FORMAT, "REG_TIME_FORMAT", twentyFourHours}}))
        return true;
    MoveClock(record, applied);
    SetTimeZoneInformation(applied);
    return false;
}

const TimeZoneRow* CSettingsModel::Zone() const
{
    return zoneIndex >= 0 && zoneIndex < std::ssize(zones) ? &zones[zoneIndex] : nullptr;
}

void CSettingsModel::ReadBacklight()
{
    backlight = BacklightSettings::Read(kDefaultNightLevel);
}

bool CSettingsModel::WriteBrightness() const
{
    return Store(
        {{REG_DAY_BR, "REG_DAY_BR", backlight.dayLevel}, {REG_NIGHT_BR, "REG_NIGHT_BR", backlight.nightLevel}});
}

bool CSettingsModel::WriteNightFlags() const
{
    return Store({{REG_NIGHT_MODE, "REG_NIGHT_MODE", backlight.nightMode},
                  {REG_AUTO_NIGHT, "REG_AUTO_NIGHT", backlight.autoNight}});
}

void CSettingsModel::ReadClickSound()
{
    if (const auto value = RegOpenKey(HKEY_CURRENT_USER, kVolumeKey).QueryDWORD(kClickValue))
        clickSound = value == kTapsClick;
}

bool CSettingsModel::WriteClickSound() const
{
    const CRegKey key = RegOpenKey(HKEY_CURRENT_USER, kVolumeKey);
    // A key that is not there takes nothing, and there is nothing to be lost.
    const bool stored = !key || key.SetDWORD(kClickValue, clickSound ? kTapsClick : kTapsAreSilent);
    const bool flushed = RegFlushKey(HKEY_CURRENT_USER);
    AudioUpdateFromRegistry();
    return stored && flushed;
}

bool CSettingsModel::WriteVideoFormat() const
{
    const auto apply = [](VideoStandard standard) {
        unsigned long code = VipFormatCode(standard);
        VIP_Format(1, &code);
    };
    apply(videoStandard);
    Trace("vip format write = {}", VipFormatCode(videoStandard));
    if (Store({{REG_VIDEO_FORMAT, "REG_VIDEO_FORMAT", static_cast<int>(videoStandard)}}))
        return true;
    apply(ReadVideoStandard()); // the input keeps the standard that the next start applies
    return false;
}

void CSettingsModel::ReadUsbFunction()
{
    const int stored = ReadSharedSetting(REG_MTP);
    usbFunction = stored == -1 ? UsbFunction::Serial : static_cast<UsbFunction>(stored);
    Trace("read mtp setting = {}", static_cast<int>(usbFunction));
}

bool CSettingsModel::WriteUsbFunction() const
{
    return SetUsbFunction(usbFunction, kTraceTag) && Store({{REG_MTP, "REG_MTP", static_cast<int>(usbFunction)}});
}

}
