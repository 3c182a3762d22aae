#include "pin/Startguard/StartguardController.h"

namespace startguard {

CStartguardController::CStartguardController(pin::RecordKeeper keeper) : CPinRules(std::move(keeper))
{
    using enum pin::State;
    if (!Record().HoldsDevice())
        Enter(Finished);
    else if (Record().IsBlocked())
        Enter(Blocked, pin::Notice::BlockedAtStart);
    else
        Enter(Record().pinTries > 0 ? EnterPin : EnterPuk);
}

}
