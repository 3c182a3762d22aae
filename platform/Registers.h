#pragma once

#include "platform/Types.h"

#include <memory>

// A view of a register block, or of the driver globals page. On real hardware each accessor is one volatile
// access; here a write also lets the chip behind it answer. An empty view must not be used.
class CRegisterView {
public:
    CRegisterView() = default;
    explicit operator bool() const { return m_words != nullptr; }

    DWORD Read(DWORD offset) const;
    void Write(DWORD offset, DWORD value) const { WriteBits(offset, value, MAXDWORD); }
    void WriteByte(DWORD offset, BYTE value) const;

    // Atomic, because other programs use the other bits of the word.
    void SetBits(DWORD offset, DWORD bits) const { WriteBits(offset, MAXDWORD, bits); }
    void ClearBits(DWORD offset, DWORD bits) const { WriteBits(offset, 0, bits); }

private:
    friend CRegisterView VirtualCopy(DWORD address, DWORD size);
    friend CRegisterView StaticRegisters(DWORD address);

    void WriteBits(DWORD offset, DWORD value, DWORD mask) const;

    std::shared_ptr<const DWORD> m_words;
    DWORD m_address = 0;
};

// Maps a block by its kernel address into the process until the last copy of the view goes; empty on failure.
CRegisterView VirtualCopy(DWORD address, DWORD size);

// A block at its statically mapped kernel address, which is always within reach.
CRegisterView StaticRegisters(DWORD address);
