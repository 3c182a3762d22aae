#pragma once

namespace pin {

// The PIN programs' language texts.
enum Slot {
    kNotSavedText = 39,
    kTitleText = 52,
    kLockRowText = 53,
    kChangePinRowText = 54,
    kTriesLeftText = 56,
    kEnterPinText = 57,
    kEnterPukText = 58,
    kNewPinText = 59,
    kConfirmPinText = 60,
    kNewPukText = 61,
    kConfirmPukText = 62,
    kEnterCurrentPinText = 63,
    kPinTriesUsedUpText = 65,
    kStartBlockedText = 66,
    kPinsDifferText = 67,
    kCodeNotAllowedText = 68,
    kPuksDifferText = 69,
    kFourDigitsText = 70,
    kWrongPinText = 71,
    kWrongPukText = 72,
    kPinChangedText = 74,
    kPukChangedText = 75,
    kPukNeededText = 76,
    kSettingsBlockedText = 77,
    kOnText = 78,
    kOffText = 79,
    kSetUpBeginsText = 84,
    kFirstPinAcceptedText = 85,
    kSetUpCompleteText = 86,
};

}
