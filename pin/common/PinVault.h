#pragma once

#include "appkit/PinRecord.h"

#include <functional>

namespace pin {

struct RecordKeeper {
    std::function<std::optional<PinRecord>()> read;
    std::function<bool(const PinRecord&)> write;
};

RecordKeeper Microcontroller(std::string_view occasion = {});

enum class Code { Pin, Puk };
enum class Verdict { Right, Wrong, NotRecorded };

// The record as it is stored, and the only ways of changing it. A change that could not be written has not happened.
class CPinVault {
public:
    explicit CPinVault(RecordKeeper keeper) : m_keeper(std::move(keeper)) { Reload(); }

    // A damaged record is reset. One that cannot be read has no codes and its lock off, and is never written.
    void Reload();
    const PinRecord& Record() const { return m_record; }

    // The verdict is given only once its effect on the tries is stored, so that neither a power cut nor a
    // failing write allows a free guess. A code without tries left is wrong whatever it is.
    Verdict Try(Code code, CStringView guess);

    bool StoreCodes(CStringView pin, CStringView puk);
    bool StoreLock(bool on);

private:
    bool IsCurrent() const;
    bool Store(const PinRecord& record);

    RecordKeeper m_keeper;
    PinRecord m_record;
    bool m_bRead = false;
};

}
