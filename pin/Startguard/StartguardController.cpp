#include "pin/Startguard/StartguardController.h"

namespace startguard {
namespace {

// Whoever has used up all tries in the settings has blocked the device even with the lock off.
bool IsLocked(const PinRecord& record)
{
    return record.lockOn || (record.IsBlocked() && !(record.IsPinUnset() && record.IsPukUnset()));
}

}

CStartguardController::CStartguardController(pin::RecordKeeper keeper) : CPinRules(std::move(keeper))
{
    using enum pin::State;
    if (!IsLocked(Record()))
        Enter(Finished);
    else if (Record().IsBlocked())
        Enter(Blocked, pin::Notice::BlockedAtStart);
    else
        Enter(Record().pinTries > 0 ? EnterPin : EnterPuk);
}

}
