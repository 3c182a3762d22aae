#pragma once

#include "appkit/PinRecord.h"
#include "appkit/ScreenParts.h"
#include "host/board/Microcontroller.h"
#include "tests/support/Device.h"

namespace tests {

// A device whose owner has the PIN 1230 and the PUK 9876.
class KeypadTest : public testing::Test {
public:
    static Bytes Record(BYTE pinTries, BYTE pukTries, BYTE lock)
    {
        return {1, 2, 3, 0, 9, 8, 7, 6, pinTries, pukTries, lock};
    }

protected:
    static constexpr Rect kErase = Box(403, 48, 67, 46);
    static constexpr Rect kMessageOk = Box(79, 209, 57, 37);
    static constexpr int kLongestSignal = 600;

    static Rect Digit(char digit)
    {
        const int place = (digit - '0' + 9) % 10;
        return Box(9 + 93 * (place % 5), 103 + 55 * (place / 5), 90, 52);
    }

    fs::path RecordFile() const { return device.State() / host::Microcontroller::kRecordFile; }
    void Store(const Bytes& record) const { WriteFile(RecordFile(), record); }
    Bytes Stored() const { return ReadBytes(RecordFile()); }

    void Type(std::string_view digits) const
    {
        for (const char digit : digits)
            device.Tap(Digit(digit));
    }

    void Enter(std::string_view code) const
    {
        Type(code);
        device.Tap(kOkButtonRect);
        device.Advance(kLongestSignal);
    }

    testing::AssertionResult Acknowledge(std::string_view message) const
    {
        auto shown = device.Shows(message, kPopupRect);
        device.Tap(kMessageOk);
        return shown;
    }

    bool HasFocus(const Rect& button) const { return device.Look().Count(kFocusFill, button) > 1500; }

    Device device;
};

}
