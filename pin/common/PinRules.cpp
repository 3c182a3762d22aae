#include "pin/common/PinRules.h"

namespace pin {

using enum State;

bool CPinRules::ChecksCode() const
{
    return m_state == EnterPin || m_state == EnterCurrentPin || m_state == EnterPuk;
}

bool CPinRules::ChoosesCode() const
{
    return m_state == NewPin || m_state == ConfirmPin || m_state == NewPuk || m_state == ConfirmPuk;
}

int CPinRules::TriesLeft() const
{
    return m_state == EnterPuk || m_state == Blocked ? Record().pukTries : Record().pinTries;
}

Signal CPinRules::Press(int button)
{
    if (m_notice || !(ChecksCode() || ChoosesCode()))
        return Signal::None;
    if (button >= kDelete && button <= kZero)
        return Edit(button);
    if (button == kBack)
        OnBack();
    if (button != kOk)
        return Signal::None;

    const CString code = std::exchange(m_entry, {});
    if (ChecksCode())
        return Check(code);
    return m_state == NewPin || m_state == NewPuk ? Propose(code) : Confirm(code);
}

void CPinRules::Acknowledge()
{
    if (m_state != Blocked)
        m_notice.reset();
}

void CPinRules::Enter(State state, std::optional<Notice> notice)
{
    m_state = state;
    m_notice = notice;
    m_entry.clear();
}

Signal CPinRules::Accept(State state, std::optional<Notice> notice)
{
    Enter(state, notice);
    return Signal::Accepted;
}

Signal CPinRules::Refuse(State state, Notice notice)
{
    Enter(state, notice);
    return Signal::Error;
}

Signal CPinRules::ChangePin(const CString& pin, State then)
{
    return m_vault.StoreCodes(pin, Record().puk) ? Accept(then, Notice::PinChanged) : Refuse(NewPin, Notice::NotSaved);
}

Signal CPinRules::Edit(int button)
{
    if (m_entry.size() == (button == kDelete ? 0 : PinRecord::kCodeLength))
        return Signal::Warning;
    if (button == kDelete)
        m_entry.pop_back();
    else
        m_entry += static_cast<WCHAR>(u'0' + button % kZero);
    return Signal::None;
}

Signal CPinRules::Check(const CString& code)
{
    if (code.empty())
        return Refuse(m_state, Notice::FourDigitsNeeded);

    const Verdict verdict = m_vault.Try(m_state == EnterPuk ? Code::Puk : Code::Pin, code);
    if (verdict == Verdict::NotRecorded)
        return Refuse(m_state, Notice::NotSaved);
    if (verdict == Verdict::Wrong)
        return RefuseWrongCode();
    if (m_state != EnterPin)
        return Accept(NewPin);
    OnRightPin();
    return Signal::Accepted;
}

Signal CPinRules::RefuseWrongCode()
{
    if (m_state == EnterPuk)
        return TriesLeft() > 0 ? Refuse(EnterPuk, Notice::WrongPuk) : Refuse(Blocked, Notice::PukTriesUsedUp);
    return TriesLeft() > 0 ? Refuse(m_state, Notice::WrongPin) : Refuse(EnterPuk, Notice::PinTriesUsedUp);
}

Signal CPinRules::Propose(const CString& code)
{
    if (code.size() < PinRecord::kCodeLength)
        return Refuse(m_state, Notice::FourDigitsNeeded);
    if (code == PinRecord::NotSetCode())
        return Refuse(m_state, Notice::CodeNotAllowed);
    m_proposed = code;
    Enter(m_state == NewPin ? ConfirmPin : ConfirmPuk);
    return Signal::None;
}

Signal CPinRules::Confirm(const CString& code)
{
    const bool same = code == std::exchange(m_proposed, {});
    if (m_state == ConfirmPin)
        return same ? OnNewPin(code) : Refuse(NewPin, Notice::PinsDiffer);
    return same ? OnNewPuk(code) : Refuse(NewPuk, Notice::PuksDiffer);
}

}
