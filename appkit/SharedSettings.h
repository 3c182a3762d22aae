#pragma once

#include "platform/Types.h"

// The owner's settings that several programs obey. Only Setting writes them.
enum SharedSettingName {
    REG_TIME_FORMAT, // 1: 24 hours
    REG_TIME_OF_DAY, // not used
    REG_NIGHT_BR,    // 1 to 8
    REG_DAY_BR,      // 1 to 8
    REG_AUTO_NIGHT,  // 1: the dimming input chooses the level
    REG_NIGHT_MODE,  // 1: always the night level
    REG_VIDEO_FORMAT,
    REG_MTP,
};

// -1 when it is missing or not a number.
int ReadSharedSetting(SharedSettingName name);
int ReadSharedSetting(SharedSettingName name, int least, int most, int fallback);

// Fails until the main menu has run once and made the key.
bool WriteSharedSetting(SharedSettingName name, DWORD value);
bool FlushSharedSettings();

struct BacklightSettings {
    static constexpr int kDarkest = 1;
    static constexpr int kBrightest = 8;

    int dayLevel = kBrightest;
    int nightLevel = kBrightest;
    bool autoNight = false;
    bool nightMode = false;

    // The default night level is the caller's: the main menu and the settings program differ on it.
    static BacklightSettings Read(int defaultNightLevel);

    bool IsNight(bool dimming) const { return nightMode || (autoNight && dimming); }
    int Level(bool dimming) const { return IsNight(dimming) ? nightLevel : dayLevel; }

    // What KORVEL_SetBrightness takes for a level.
    static int DriverLevel(int level) { return level + 2; }
};

enum class VideoStandard { Pal, Ntsc, Secam };

VideoStandard ReadVideoStandard();

// What VIP_Format takes for it.
constexpr unsigned long VipFormatCode(VideoStandard standard)
{
    return 1UL << static_cast<int>(standard);
}

// Any other value of the setting means serial too.
enum class UsbFunction { Serial, Mtp, MassStorage };

// Tells the USB driver, for now and for later boots. Debug lines carry the program's tag.
bool SetUsbFunction(UsbFunction function, std::string_view debugTag);
