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

void Store(std::initializer_list<Value> values)
{
    for (const auto& [name, debugName, value] : values)
        if (!WriteSharedSetting(name, value))
            Trace("{} write failed!", debugName);
    FlushSharedSettings();
}

void MoveClock(const TIME_ZONE_INFORMATION& from, const TIME_ZONE_INFORMATION& to)
{
    const SYSTEMTIME before = GetLocalTime();
    const SYSTEMTIME after = before + ClockShift(from, to);
    if (const std::int64_t difference = std::int64_t{to.Bias} - from.Bias) {
        Trace("bdiff={}, hdiff={}, mdiff={}", difference, difference / 60, difference % 60);
        Trace("h={}, m={} (before)", before.wHour, before.wMinute);
        Trace("h={}, m={} (after)", after.wHour, after.wMinute);
    }
    if (ClockShift(from, to).count() != 0)
        SetLocalTime(after);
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

void CSettingsModel::WriteTimeZone() const
{
    const TIME_ZONE_INFORMATION applied = GetTimeZoneInformation();
    TIME_ZONE_INFORMATION record = applied;
    record.DaylightSaving = daylightSaving;
    if (const TimeZoneRow* zone = Zone()) {
        record.Bias = zone->bias;
        record.StandardName = Format("{}", zoneIndex);
    }
    MoveClock(applied, record);
    SetTimeZoneInformation(record);
    Trace("bias = {}", record.Bias);
    Store({{REG_TIME_FORMAT, "REG_TIME_FORMAT", twentyFourHours}});
}

const TimeZoneRow* CSettingsModel::Zone() const
{
    return zoneIndex >= 0 && zoneIndex < std::ssize(zones) ? &zones[zoneIndex] : nullptr;
}

void CSettingsModel::ReadBacklight()
{
    backlight = BacklightSettings::Read(kDefaultNightLevel);
}

void CSettingsModel::WriteBrightness() const
{
    Store({{REG_DAY_BR, "REG_DAY_BR", backlight.dayLevel}, {REG_NIGHT_BR, "REG_NIGHT_BR", backlight.nightLevel}});
}

void CSettingsModel::WriteNightFlags() const
{
    Store({{REG_NIGHT_MODE, "REG_NIGHT_MODE", backlight.nightMode},
           {REG_AUTO_NIGHT, "REG_AUTO_NIGHT", backlight.autoNight}});
}

void CSettingsModel::ReadClickSound()
{
    if (const auto value = RegOpenKey(HKEY_CURRENT_USER, kVolumeKey).QueryDWORD(kClickValue))
        clickSound = value == kTapsClick;
}

void CSettingsModel::WriteClickSound() const
{
    RegOpenKey(HKEY_CURRENT_USER, kVolumeKey).SetDWORD(kClickValue, clickSound ? kTapsClick : kTapsAreSilent);
    RegFlushKey(HKEY_CURRENT_USER);
    AudioUpdateFromRegistry();
}

void CSettingsModel::WriteVideoFormat() const
{
    unsigned long code = VipFormatCode(videoStandard);
    VIP_Format(1, &code);
    Trace("vip format write = {}", VipFormatCode(videoStandard));
    Store({{REG_VIDEO_FORMAT, "REG_VIDEO_FORMAT", static_cast<int>(videoStandard)}});
}

void CSettingsModel::ReadUsbFunction()
{
    const int stored = ReadSharedSetting(REG_MTP);
    usbFunction = stored == -1 ? UsbFunction::Serial : static_cast<UsbFunction>(stored);
    Trace("read mtp setting = {}", static_cast<int>(usbFunction));
}

void CSettingsModel::WriteUsbFunction() const
{
    if (SetUsbFunction(usbFunction, kTraceTag))
        Store({{REG_MTP, "REG_MTP", static_cast<int>(usbFunction)}});
}

}
