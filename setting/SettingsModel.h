#pragma once

#include "appkit/SharedSettings.h"
#include "setting/TimeZones.h"

namespace setting {

// The values that the pages edit. Each group is read when its page opens, and written when that is applied.
class CSettingsModel {
public:
    void ReadTimeZone();
    void WriteTimeZone() const;

    // Null while the index lies outside the table.
    const TimeZoneRow* Zone() const;

    // The two levels and the two night flags.
    void ReadBacklight();
    void WriteBrightness() const;
    void WriteNightFlags() const;

    void ReadClickSound();
    void WriteClickSound() const;

    void ReadVideoFormat() { videoStandard = ReadVideoStandard(); }
    void WriteVideoFormat() const;

    void ReadUsbFunction();
    void WriteUsbFunction() const;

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
