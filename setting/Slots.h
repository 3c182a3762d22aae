#pragma once

namespace setting {

// The settings' language texts.
enum Slot {
    kLanguageText = 1,
    kTimeText = 22,
    kTimeZoneText = 23,
    kDaylightSavingText = 24,
    kTimeFormatText = 25,
    kDisplayText = 26,
    kDayLevelText = 27,
    kNightLevelText = 28,
    kFactoryText = 29,
    kResetNavigationText = 30,
    kResetNavigationQuestion = 31,
    kNavigationResetMessage = 32,
    kNavigationRunsMessage = 33,
    kResetMultimediaText = 34,
    kResetMultimediaQuestion = 35,
    kMultimediaResetMessage = 36,
    kMtpNeedsCardMessage = 37,
    kResetFailedMessage = 38,
    kCalibrationText = 40,
    kCalibrationQuestion = 41,
    kProductText = 42,
    kMapText = 43,
    kNavigationText = 44,
    kOperatingSystemText = 45,
    kDayNightText = 46,
    kAutoNightText = 47,
    kNightModeText = 48,
    kClickSoundText = 49,
    kVideoText = 50,
    kVideoStandardText = 51,
    kProtectionText = 52,
    kAutoNightOnText = 78,
    kAutoNightOffText = 79,
    kYesText = 80,
    kNoText = 81,
    kOnText = 82,
    kOffText = 83,
    kSystemText = 87,
    kStoreFailedMessage = 90,
};

}
