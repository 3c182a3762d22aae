#pragma once

#include "platform/Types.h"

enum HKEY { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

// Paths ignore case and a leading backslash. A key that is not open has no values and takes none, so
// RegOpenKey(...).QueryDWORD(...) needs no test in between. A value of another type counts as missing.
class CRegKey {
public:
    CRegKey() = default;
    explicit operator bool() const { return !m_path.empty(); }

    std::optional<DWORD> QueryDWORD(CStringView name) const;
    std::optional<CString> QueryString(CStringView name) const;
    std::optional<Bytes> QueryBinary(CStringView name) const;
    bool SetDWORD(CStringView name, DWORD value) const;
    bool DeleteValue(CStringView name) const;

    // In the order of their creation.
    std::vector<CString> EnumKeys() const;

private:
    friend CRegKey RegOpenKey(HKEY, CStringView);
    friend CRegKey RegCreateKey(HKEY, CStringView);

    CRegKey(HKEY root, CStringView path, bool create);
    std::optional<Bytes> Query(CStringView name, DWORD type) const;

    CString m_path;
};

CRegKey RegOpenKey(HKEY root, CStringView path);
CRegKey RegCreateKey(HKEY root, CStringView path);

// Both roots lie in one file, and are flushed together. False when the disk did not take it.
bool RegFlushKey(HKEY root);
