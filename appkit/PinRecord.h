#pragma once

#include "platform/Types.h"
#include "protocol/Hardware.h"

// The whole state of the anti-theft lock. The microcontroller keeps it, out of reach of files and registry.
//
//   0  the PIN, one digit a byte      8  PIN tries left      10  1: the start-up lock is on
//   4  the PUK, likewise              9  PUK tries left      11  two reserved bytes, only written
struct PinRecord {
    static constexpr std::size_t kSize = hw::kPinRecordSize;
    static constexpr std::size_t kCodeLength = 4;
    static constexpr int kTries = 3;

    // Each stored byte in hexadecimal, so a sound code is four decimal digits. Neither may ever be logged.
    CString pin;
    CString puk;
    int pinTries = kTries;
    int pukTries = kTries;
    bool lockOn = false;

    // A PIN or PUK that equals this counts as not set.
    static CStringView NotSetCode();
    static PinRecord Blank() { return {CString(NotSetCode()), CString(NotSetCode())}; }

    // Missing bytes read as 0. Encode gives the record's kSize bytes, with 0 for what is no decimal digit.
    static PinRecord Decode(ByteView bytes);
    Bytes Encode() const;

    bool IsPinUnset() const { return pin == NotSetCode(); }
    bool IsPukUnset() const { return puk == NotSetCode(); }
    bool IsBlocked() const { return pinTries <= 0 && pukTries <= 0; }

    // The start-up lock holds the device: its flag is on, or every try is used up while a code is set, since
    // whoever used them up in the settings has blocked the device even with the flag off. Such a device goes on
    // only when the lock program lets the owner in, never because that program ended.
    bool HoldsDevice() const { return lockOn || (IsBlocked() && !(IsPinUnset() && IsPukUnset())); }

    // A code has a letter among its first four characters, as in a new chip's erased memory.
    bool IsDamaged() const;

    bool operator==(const PinRecord&) const = default;
};

// Both try twice, and give nothing when the microcontroller does not answer. The occasion goes into the
// debug lines of a failed read.
std::optional<Bytes> ReadPinRecordBytes(std::string_view occasion = {});
std::optional<PinRecord> ReadPinRecord(std::string_view occasion = {});

bool WritePinRecord(const PinRecord& record);
