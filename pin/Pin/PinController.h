#pragma once

#include "pin/common/PinRules.h"

namespace pin {

// The PIN settings: switching the start-up lock, changing the PIN, and choosing the first PIN and PUK.
class CPinController : public CPinRules {
public:
    enum Row { kLockRow, kChangePinRow };

    explicit CPinController(RecordKeeper keeper) : CPinRules(std::move(keeper)) { Enter(State::MainList); }

    bool IsOnMainList() const { return Awaits(State::MainList); }

    // As the list shows it: with the switch that only Save stores.
    bool IsLockOn() const { return Record().lockOn != m_bLockSwitched; }

    // The main list's rows, its OK and its back button.
    void Choose(Row row);
    Signal Save();
    void Leave();

private:
    void OnRightPin() override;
    Signal OnNewPin(const CString& pin) override;
    Signal OnNewPuk(const CString& puk) override;
    void OnBack() override;

    bool m_bLockSwitched = false;
    CString m_firstPin; // stored together with the PUK, so that there is never a PIN without one
};

}
