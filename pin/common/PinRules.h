#pragma once

#include "pin/common/PinVault.h"

namespace pin {

enum class State {
    MainList,
    EnterPin,
    EnterCurrentPin, // before it is changed
    EnterPuk,
    NewPin,
    ConfirmPin,
    NewPuk,
    ConfirmPuk,
    Blocked,
    Finished,
};

// A message, which lies over the state that it leads to until it is acknowledged.
enum class Notice {
    FourDigitsNeeded,
    WrongPin,
    WrongPuk,
    PinTriesUsedUp,
    PukTriesUsedUp,
    PukNeeded,
    BlockedAtStart,
    CodeNotAllowed,
    PinsDiffer,
    PuksDiffer,
    PinChanged,
    PukChanged,
    SetUpBegins,
    FirstPinAccepted,
    SetUpComplete,
    NotSaved,
};

enum class Signal { None, Accepted, Error, Warning };

// The keypads' buttons. Those from 1 to 9 are their digits.
enum KeypadButton { kDelete = 0, kOne = 1, kZero = 10, kOk = 11, kBack = 12 };

// Typing, checking and choosing codes, as both programs do it; each adds where it starts and what a right code
// leads to. Any call may come in any state, since any program can post the message that causes it.
class CPinRules {
public:
    virtual ~CPinRules() = default;

    State GetState() const { return m_state; }
    std::optional<Notice> GetNotice() const { return m_notice; }
    const PinRecord& Record() const { return m_vault.Record(); }

    bool ChecksCode() const;
    bool ChoosesCode() const;
    bool IsFinished() const { return Awaits(State::Finished); }
    int TriesLeft() const;
    CString Echo() const { return CString(m_entry.size(), u'*'); }

    Signal Press(int button);
    void Acknowledge();

protected:
    explicit CPinRules(RecordKeeper keeper) : m_vault(std::move(keeper)) {}

    virtual void OnRightPin() = 0;
    virtual Signal OnNewPin(const CString& pin) = 0;
    virtual Signal OnNewPuk(const CString&) { return Signal::None; }
    virtual void OnBack() {}

    bool Awaits(State state) const { return m_state == state && !m_notice; }
    void Enter(State state, std::optional<Notice> notice = {});
    Signal Accept(State state, std::optional<Notice> notice = {});
    Signal Refuse(State state, Notice notice);

    // Stores the PIN and goes on to the state, or has it chosen again.
    Signal ChangePin(const CString& pin, State then);

    CPinVault m_vault;

private:
    Signal Edit(int button);
    Signal Check(const CString& code);
    Signal RefuseWrongCode();
    Signal Propose(const CString& code);
    Signal Confirm(const CString& code);

    State m_state = State::Blocked;
    std::optional<Notice> m_notice;
    CString m_entry;
    CString m_proposed;
};

}
