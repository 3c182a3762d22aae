#include "setting/ProductInfo.h"

#include "platform/File.h"
#include "platform/Registry.h"
#include "setting/Trace.h"

namespace setting {
namespace {

constexpr std::size_t kLongestLine = 99;
constexpr std::size_t kLongestOsValue = 128;

CString TakeLine(std::string_view& file)
{
    std::string line;
    for (; !file.empty() && line.size() < kLongestLine && !line.ends_with('\n'); file.remove_prefix(1))
        if (!file.starts_with("\r\n"))
            line += file.front();
    return ToUtf16(line);
}

InfoLines ReadInfoFile(CStringView path, const char* whose)
{
    const auto file = ReadFile(path, 2 * (kLongestLine + 1));
    if (!file) {
        Trace("{} info file not found", whose);
        return {};
    }
    InfoLines lines = ParseInfoFile(AsText(*file));
    if (!lines.version.empty())
        Trace("{} info updated", whose);
    if (!lines.date.empty())
        Trace("{} date updated", whose);
    return lines;
}

CString FindMap()
{
    for (const CFindData& entry : FindFiles(u"\\ResidentFlash\\mapdata"))
        if (EndsWithNoCase(entry.name, u".map"))
            return entry.name;
    return {};
}

CString ReadOsValue(CStringView name)
{
    const CRegKey key = RegOpenKey(HKEY_LOCAL_MACHINE, u"\\Platform\\OS");
    return key.QueryString(name).value_or(CString()).substr(0, kLongestOsValue);
}

}

InfoLines ParseInfoFile(std::string_view file)
{
    return {TakeLine(file), TakeLine(file)};
}

ProductInfo ReadProductInfo()
{
    return {ReadOsValue(u"Version"), ReadOsValue(u"Date"), FindMap(),
            ReadInfoFile(u"\\ResidentFlash\\Tavon\\info.txt", "navi"),
            ReadInfoFile(u"\\ResidentFlash\\System\\info.txt", "system")};
}

}
