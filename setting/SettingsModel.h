#pragma once

#include "appkit/SharedSettings.h"
#include "setting/TimeZones.h"

namespace setting {

// The values that the pages edit. Each group is read when its page opens, and written when that is applied. A write
// that fails leaves the group's stored values as they were and returns false.
class CSettingsModel {
public:
    void ReadTimeZone();
    bool WriteTimeZone() const;

    // Null while the index lies outside the table.
    const TimeZoneRow* Zone() const;

    // The two levels and the two night flags.
    void ReadBacklight();
    bool WriteBrightness() const;
    bool WriteNightFlags() const;

    void ReadClickSound();
    bool WriteClickSound() const;

    void ReadVideoFormat() { videoStandard = ReadVideoStandard(); }
    bool WriteVideoFormat() const;

    void ReadUsbFunction();
    bool WriteUsbFunction() const;

    const std::vector<TimeZoneRow> zones = LoadTimeZones();
    int zoneIndex = 0;
    bool daylightSaving = false;
    bool twentyFourHours = true;
    BacklightSettings backlight;
    bool clickSound = false;
    VideoStandard videoStandard{};
    UsbFunction usbFunction{}; // as stored, so it may be none of the three
};

}
