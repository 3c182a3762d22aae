#include "appkit/SharedSettings.h"

#include "appkit/Messages.h"
#include "platform/Debug.h"
#include "platform/Device.h"
#include "platform/Registry.h"
#include "protocol/Hardware.h"

namespace {

constexpr CStringView kValueNames[] = {u"time format", u"time of day", u"night br",   u"day br",
                                       u"auto night",  u"night mode",  u"vip format", u"mtp"};

CRegKey SettingsKey()
{
    return RegOpenKey(HKEY_CURRENT_USER, kHomedeckKey);
}

CStringView ClassName(UsbFunction function)
{
    switch (function) {
    case UsbFunction::Mtp: return hw::kMtpUsbClass;
    case UsbFunction::MassStorage: return hw::kMassStorageUsbClass;
    default: return hw::kSerialUsbClass;
    }
}

}

int ReadSharedSetting(SharedSettingName name)
{
    return static_cast<int>(SettingsKey().QueryDWORD(kValueNames[name]).value_or(-1));
}

int ReadSharedSetting(SharedSettingName name, int least, int most, int fallback)
{
    const int value = ReadSharedSetting(name);
    return value >= least && value <= most ? value : fallback;
}

bool WriteSharedSetting(SharedSettingName name, DWORD value)
{
    return SettingsKey().SetDWORD(kValueNames[name], value);
}

bool FlushSharedSettings()
{
    return RegFlushKey(HKEY_CURRENT_USER);
}

BacklightSettings BacklightSettings::Read(int defaultNightLevel)
{
    return {.dayLevel = ReadSharedSetting(REG_DAY_BR, kDarkest, kBrightest, kBrightest),
            .nightLevel = ReadSharedSetting(REG_NIGHT_BR, kDarkest, kBrightest, defaultNightLevel),
            .autoNight = ReadSharedSetting(REG_AUTO_NIGHT) == 1,
            .nightMode = ReadSharedSetting(REG_NIGHT_MODE) == 1};
}

VideoStandard ReadVideoStandard()
{
    return static_cast<VideoStandard>(ReadSharedSetting(REG_VIDEO_FORMAT, 0, 2, 0));
}

bool SetUsbFunction(UsbFunction function, std::string_view debugTag)
{
    constexpr std::size_t kBufferSize = 256;
    constexpr std::pair<DWORD, const char*> kControls[] = {{hw::kSetDefaultUsbFunction, "default"},
                                                           {hw::kSetCurrentUsbFunction, "current"}};
    const CDevice driver(hw::kUsbDriver);
    Bytes name = ToWideBytes(ClassName(function));
    name.resize(kBufferSize);
    DebugPrint("{}write USB function = {}\r\n", debugTag, ClassName(function));
    for (const auto& [code, which] : kControls) {
        if (!driver.DeviceIoControl(code, name)) {
            DebugPrint("{}Can't write {} USB function\r\n", debugTag, which);
            return false;
        }
    }
    return true;
}
