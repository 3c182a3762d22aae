#include "pin/common/PinVault.h"

namespace pin {

RecordKeeper Microcontroller(std::string_view occasion)
{
    return {[occasion = std::string(occasion)] { return ReadPinRecord(occasion); }, WritePinRecord};
}

void CPinVault::Reload()
{
    const auto record = m_keeper.read();
    m_bRead = record.has_value();
    m_record = record.value_or(PinRecord());
    if (m_record.IsDamaged()) {
        m_record = PinRecord::Blank();
        m_keeper.write(m_record);
    }
}

Verdict CPinVault::Try(Code code, CStringView guess)
{
    // Nothing keeps a second copy of the program from running, and from having spent tries meanwhile.
    const auto current = m_bRead ? m_keeper.read() : std::nullopt;
    if (!current)
        return Verdict::NotRecorded;
    PinRecord next = m_record = *current;
    int& tries = code == Code::Pin ? next.pinTries : next.pukTries;
    if (tries <= 0)
        return Verdict::Wrong;

    const bool right = guess == (code == Code::Pin ? next.pin : next.puk);
    tries = right ? PinRecord::kTries : tries - 1;
    if (code == Code::Puk && right)
        next.pinTries = PinRecord::kTries;
    if (code == Code::Pin && tries == 0)
        next.pukTries = PinRecord::kTries;

    if (!Store(next))
        return Verdict::NotRecorded;
    return right ? Verdict::Right : Verdict::Wrong;
}

bool CPinVault::StoreCodes(CStringView pin, CStringView puk)
{
    return IsCurrent() && Store({.pin = CString(pin), .puk = CString(puk), .lockOn = m_record.lockOn});
}

bool CPinVault::StoreLock(bool on)
{
    PinRecord next = m_record;
    next.lockOn = on;
    return IsCurrent() && Store(next);
}

// What was allowed for the record as we knew it is not allowed for one that a second copy has changed since.
bool CPinVault::IsCurrent() const
{
    const auto stored = m_keeper.read();
    return stored && stored->Encode() == m_record.Encode();
}

bool CPinVault::Store(const PinRecord& record)
{
    if (!m_bRead || !m_keeper.write(record))
        return false;
    m_record = record;
    return true;
}

}
