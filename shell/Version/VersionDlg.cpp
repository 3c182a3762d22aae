#include "shell/Version/VersionDlg.h"

#include "platform/File.h"
#include "platform/Format.h"
#include "platform/Registry.h"
#include "platform/Resources.h"
#include "platform/controls/ListBox.h"

namespace version {
namespace {

using enum ControlKind;

enum Id : UINT { kOsVersion = 1002, kOsDate, kNbootVersion, kNbootDate, kEbootVersion, kEbootDate, kPrograms };

constexpr ControlTemplate kControls[] = {
    {Group, IDC_STATIC, Box(3, 2, 74, 39), u"OS"},
    {Text, IDC_STATIC, Box(9, 15, 19, 10), u"Ver:"},
    {Text, kOsVersion, Box(30, 15, 44, 10)},
    {Text, IDC_STATIC, Box(9, 26, 19, 10), u"Date:"},
    {Text, kOsDate, Box(30, 26, 44, 10)},
    {Group, IDC_STATIC, Box(3, 41, 74, 39), u"NBOOT"},
    {Text, IDC_STATIC, Box(9, 54, 19, 10), u"Ver:"},
    {Text, kNbootVersion, Box(30, 54, 44, 10)},
    {Text, IDC_STATIC, Box(9, 65, 19, 10), u"Date:"},
    {Text, kNbootDate, Box(30, 65, 44, 10)},
    {Group, IDC_STATIC, Box(3, 80, 74, 39), u"EBOOT"},
    {Text, IDC_STATIC, Box(9, 93, 19, 10), u"Ver:"},
    {Text, kEbootVersion, Box(30, 93, 44, 10)},
    {Text, IDC_STATIC, Box(9, 104, 19, 10), u"Date:"},
    {Text, kEbootDate, Box(30, 104, 44, 10)},
    {SortedList, kPrograms, Box(78, 3, 100, 90)},
    {DefaultButton, IDOK, Box(78, 96, 100, 22), u"Exit"},
};

constexpr struct {
    CStringView versionName, dateName;
    Id version, date;
} kImages[] = {{u"Version", u"Date", kOsVersion, kOsDate},
               {u"Nboot Ver", u"NDate", kNbootVersion, kNbootDate},
               {u"Eboot Ver", u"EDate", kEbootVersion, kEbootDate}};

constexpr std::size_t kLongestVersion = 49;
constexpr std::size_t kLongestDate = 19;
constexpr std::size_t kLongestModelName = 29;

constexpr CStringView kSystemFolder = u"\\ResidentFlash\\System";
constexpr CStringView kProgramNames[] = {u"Viewer.exe", u"MP3.exe",      u"FLICK.exe",
                                         u"DMB.exe",    u"Homedeck.exe", u"Playfold.exe"};

bool IsListed(const CFindData& entry)
{
    return !entry.IsDirectory() &&
           std::ranges::any_of(kProgramNames, [&](CStringView name) { return EqualsNoCase(entry.name, name); });
}

std::optional<CString> FormatVersionLine(CStringView path, CStringView name)
{
    const auto parts = GetFileVersionInfo(path);
    if (!parts)
        return std::nullopt;
    const auto [major, minor, patch, build] = *parts;
    return Format("{} : {}.{}.{}.{}", name, major, minor, patch, build);
}

}

CVersionDlg::CVersionDlg() : CDialog({u"Version information", {182, 122}, kControls, WS_CAPTION | WS_SYSMENU}) {}

void CVersionDlg::OnInitDialog()
{
    ShowPlatformVersions();
    ListProgramVersions();
}

void CVersionDlg::ShowPlatformVersions()
{
    const CRegKey key = RegOpenKey(HKEY_LOCAL_MACHINE, u"\\Platform\\OS");
    if (!key)
        return;
    for (const auto& image : kImages) {
        if (const auto version = key.QueryString(image.versionName))
            SetDlgItemText(image.version, (u'v' + *version).substr(0, kLongestVersion));
        SetDlgItemText(image.date, key.QueryString(image.dateName).value_or(u"").substr(0, kLongestDate));
    }
    SetWindowText(u"Version Information - " + key.QueryString(u"ModelName").value_or(u"").substr(0, kLongestModelName));
}

void CVersionDlg::ListProgramVersions()
{
    auto& list = GetDlgItem<CListBox>(kPrograms);
    for (const CFindData& entry : FindFiles(kSystemFolder))
        if (IsListed(entry))
            if (const auto line = FormatVersionLine(Format("{}\\{}", kSystemFolder, entry.name), entry.name))
                list.AddString(*line);
    list.SetCurSel(list.GetCount() - 1);
}

}
