#include "platform/Registry.h"

#include "platform/internal/Link.h"

namespace {

constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

}

CRegKey::CRegKey(HKEY root, CStringView path, bool create)
    : m_path((root == HKEY_CURRENT_USER ? u"HKCU\\" : u"HKLM\\") + CString(path))
{
    if (!hostlink::Call(wire::OpenKey{m_path, create}).value)
        m_path.clear();
}

std::optional<Bytes> CRegKey::Query(CStringView name, DWORD type) const
{
    auto value = *this ? hostlink::Call(wire::QueryValue{m_path, CString(name)}) : wire::Data{};
    return value.ok && value.type == type ? std::optional(std::move(value.bytes)) : std::nullopt;
}

std::optional<DWORD> CRegKey::QueryDWORD(CStringView name) const
{
    const auto bytes = Query(name, REG_DWORD);
    return bytes && bytes->size() == sizeof(DWORD) ? std::optional(ReadAt<DWORD>(*bytes)) : std::nullopt;
}

std::optional<CString> CRegKey::QueryString(CStringView name) const
{
    const auto bytes = Query(name, REG_SZ);
    return bytes ? std::optional(FromWideBytes(*bytes)) : std::nullopt;
}

std::optional<Bytes> CRegKey::QueryBinary(CStringView name) const
{
    return Query(name, REG_BINARY);
}

bool CRegKey::SetDWORD(CStringView name, DWORD value) const
{
    return *this && hostlink::Call(wire::SetValue{m_path, CString(name), REG_DWORD, BytesOf(value)}).value;
}

bool CRegKey::DeleteValue(CStringView name) const
{
    return *this && hostlink::Call(wire::DeleteValue{m_path, CString(name)}).value;
}

std::vector<CString> CRegKey::EnumKeys() const
{
    return *this ? hostlink::Call(wire::ListSubkeys{m_path}).texts : std::vector<CString>();
}

CRegKey RegOpenKey(HKEY root, CStringView path)
{
    return {root, path, false};
}

CRegKey RegCreateKey(HKEY root, CStringView path)
{
    return {root, path, true};
}

bool RegFlushKey(HKEY)
{
    return hostlink::Call(wire::FlushRegistry{}).value != 0;
}
