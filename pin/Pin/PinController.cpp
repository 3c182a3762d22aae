#include "pin/Pin/PinController.h"

namespace pin {

using enum State;

void CPinController::Choose(Row row)
{
    if (!IsOnMainList())
        return;
    if (Record().IsPinUnset())
        return Enter(NewPin, Notice::SetUpBegins);

    if (row == kChangePinRow)
        m_bLockSwitched = false;
    if (Record().IsBlocked())
        Enter(Blocked, Notice::PukTriesUsedUp);
    else if (Record().pinTries <= 0)
        Enter(EnterPuk, Notice::PukNeeded);
    else
        Enter(row == kLockRow ? EnterPin : EnterCurrentPin);
}

Signal CPinController::Save()
{
    if (!IsOnMainList())
        return Signal::None;
    if (m_bLockSwitched && !m_vault.StoreLock(IsLockOn()))
        return Refuse(MainList, Notice::NotSaved);
    m_bLockSwitched = false;
    Enter(Finished);
    return Signal::None;
}

void CPinController::Leave()
{
    if (IsOnMainList())
        Enter(Finished);
}

void CPinController::OnRightPin()
{
    m_bLockSwitched = !m_bLockSwitched;
    Enter(MainList);
}

Signal CPinController::OnNewPin(const CString& pin)
{
    if (!Record().IsPinUnset())
        return ChangePin(pin, MainList);
    m_firstPin = pin;
    return Accept(NewPuk, Notice::FirstPinAccepted);
}

Signal CPinController::OnNewPuk(const CString& puk)
{
    const Notice done = Record().IsPukUnset() ? Notice::SetUpComplete : Notice::PukChanged;
    return m_vault.StoreCodes(m_firstPin, puk) ? Accept(MainList, done) : Refuse(NewPuk, Notice::NotSaved);
}

// Back from a keypad forgets everything that is not stored.
void CPinController::OnBack()
{
    m_vault.Reload();
    m_bLockSwitched = false;
    m_firstPin.clear();
    Enter(MainList);
}

}
