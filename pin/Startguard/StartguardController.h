#pragma once

#include "pin/common/PinRules.h"

namespace startguard {

// The start-up lock. It is finished when the device may start: at once without a lock, after the right PIN, or
// after the right PUK and a new PIN.
class CStartguardController : public pin::CPinRules {
public:
    explicit CStartguardController(pin::RecordKeeper keeper);

private:
    void OnRightPin() override { Enter(pin::State::Finished); }
    pin::Signal OnNewPin(const CString& pin) override { return ChangePin(pin, pin::State::Finished); }
};

}
