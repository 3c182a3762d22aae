#include "factory/Satcheck/GpsView.h"

#include "appkit/Text.h"
#include "factory/Satcheck/Charts.h"
#include "platform/File.h"
#include "platform/Format.h"
#include "platform/controls/Labels.h"
#include "platform/controls/ListBox.h"

namespace satcheck {
namespace {

enum Id : UINT { kLatitude = 1, kLongitude, kAltitude, kHdop, kDate, kTime, kSpeed, kHeading, kStatus, kCount, kList };

constexpr UINT LabelOf(Id value)
{
    return value + 100;
}

// The sky view takes the left column's place; three of its values then move over, and the others hide.
constexpr struct {
    Id id;
    Bilingual label;
    CPoint at;
    int width;
    std::optional<int> topBesideSky;
} kValues[] = {
    {kLatitude, {u"LAT.", u"위　도"}, {40, 170}, 100, 170}, {kLongitude, {u"LON.", u"경　도"}, {40, 192}, 100, 192},
    {kAltitude, {u"ALT.", u"고　도"}, {40, 214}, 100},      {kHdop, {u"HDOP", u"정밀도"}, {40, 236}, 100, 214},
    {kDate, {u"Date", u"날  짜"}, {185, 170}, 105},         {kTime, {u"Time", u"시  간"}, {185, 192}, 105},
    {kSpeed, {u"Km/h", u"속  도"}, {185, 214}, 105},        {kHeading, {u"Hdng", u"방  향"}, {185, 236}, 105},
};

constexpr CSize kLabelSize{40, 18};
constexpr int kListWidth = 960;
constexpr int kMostSentences = 500;

// Every byte is a character, whatever the line held.
CString Widened(std::string_view text)
{
    const ByteView bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

CString AngleText(const Angle& angle, int degreeDigits)
{
    return Format("{:0{}}.{:02}.{:02}", angle.degrees, degreeDigits, angle.minutes, angle.seconds);
}

}

void CGpsView::InitScreen()
{
    m_bKorean = GetFileAttributes(u"\\네트워크").has_value();
    for (const auto& value : kValues) {
        auto& label = AddControl<CStatic>(LabelOf(value.id), {}, value.label.In(m_bKorean));
        label.SetFont(Bold(m_bKorean || value.id == kLatitude ? 14 : 16));
        label.SetFormat(DT_CENTER);
        label.SetColours(kBlack, kChartBackground);
        AddField(value.id, {}, Bold(16), DT_LEFT);
    }
    AddField(kStatus, Box(30, 45, 420, 20), m_bKorean ? CFont() : Bold(20), DT_CENTER);
    AddField(kCount, Box(336, 235, 93, 20), Bold(16), DT_CENTER);
    auto& list = AddControl<CListBox>(kList, Box(0, 0, kListWidth, 230));
    list.SetFont({10});
    list.ShowWindow(SW_HIDE);

    PlaceValues();
    SetStatus({u"Initialize for searching...", u"GPS를 초기화 하고 있습니다."});
    m_snrChart = DrawSnrChart({}, false);
}

void CGpsView::AddField(UINT id, const CRect& rect, const CFont& font, UINT format)
{
    auto& field = AddControl<CStatic>(id, rect);
    field.SetFont(font);
    field.SetFormat(format);
    field.SetColours(kBlack, kWhite);
}

void CGpsView::PlaceValues()
{
    for (const auto& value : kValues) {
        const bool moved = m_bSkyView && value.topBesideSky;
        const CRect label = Box(moved ? CPoint{185, *value.topBesideSky} : value.at, kLabelSize);
        GetDlgItem(LabelOf(value.id)).MoveWindow(label);
        GetDlgItem(value.id).MoveWindow(Box(moved ? 228 : label.right, label.top, value.width, label.Height()));
        for (const UINT id : {LabelOf(value.id), UINT{value.id}})
            GetDlgItem(id).ShowWindow(moved || !m_bSkyView ? SW_SHOW : SW_HIDE);
    }
}

// Around the fields, whose texts need their whole height. A label and its value share one.
void CGpsView::DrawFieldEdges(CDC& dc) const
{
    const auto surround = [&](const CRect& rect) {
        look::DrawFace(dc, rect.Deflated(-1, -1), kChartBackground, {kEdge});
    };
    surround(GetDlgItem(kStatus).Bounds());
    surround(GetDlgItem(kCount).Bounds());
    for (const auto& value : kValues)
        if (const CControl& field = GetDlgItem(value.id); field.IsWindowVisible())
            surround(GetDlgItem(LabelOf(value.id)).Bounds().Deflated(-1, 0) | field.Bounds());
}

void CGpsView::OnEraseBkgnd(CDC& dc)
{
    dc.FillSolidRect(kScreen, kWindowBackground);
    DrawFieldEdges(dc);
    dc.DrawText(u"RF: 1.1.1", {410, 0, 476, 14}, DT_LEFT, Bold(14), kBlack);
    dc.DrawText(m_strFirmware, {410, 20, 476, 34}, DT_LEFT, Bold(14), kBlack);
    dc.BitBlt(kSnrChartRect.TopLeft(), m_snrChart);
    if (m_bSkyView)
        dc.BitBlt(kSkyViewRect.TopLeft(), m_skyView);
}

void CGpsView::SetStatus(const Bilingual& text)
{
    SetDlgItemText(kStatus, text.In(m_bKorean));
}

void CGpsView::UpdateValues(const SatelliteData& data)
{
    const RmcData& rmc = data.rmc;
    SetDlgItemText(kDate, Format("{:02}/{:02}/20{:02}", rmc.day, rmc.month, rmc.year));
    SetDlgItemText(kTime, Format("{:02}:{:02}:{:02}", rmc.time.hour, rmc.time.minute, rmc.time.second));
    SetDlgItemText(kLatitude, AngleText(rmc.position.latitude, 2));
    SetDlgItemText(kLongitude, AngleText(rmc.position.longitude, 3));
    SetDlgItemText(kCount, Format("Sat.{:2} / Trk.{:2}", data.gga.satellitesUsed, data.gsv.satellitesInView));
    SetDlgItemText(kAltitude, Format("{:.3f}", data.gga.altitude));
    SetDlgItemText(kHdop, Format("{:.3f}", data.gga.hdop));
    SetDlgItemText(kSpeed, Format("{}", static_cast<int>(data.vtg.kilometresPerHour)));
    SetDlgItemText(kHeading, HeadingText(rmc.course));
}

// What cannot be relied on without a fix is green until then.
void CGpsView::ShowFix(bool fix)
{
    for (const Id id : {kLatitude, kLongitude, kCount})
        GetDlgItem<CStatic>(id).SetColours(fix ? kBlack : RGB(0, 255, 0), kWhite);
}

void CGpsView::ShowFirmware(std::string_view text)
{
    m_strFirmware = Widened(text);
    Invalidate();
}

void CGpsView::ShowSnrChart(CBitmap chart)
{
    m_snrChart = std::move(chart);
    Invalidate();
}

void CGpsView::ShowSkyView(CBitmap sky)
{
    m_skyView = std::move(sky);
    Invalidate();
}

void CGpsView::ToggleSkyView()
{
    m_bSkyView = !m_bSkyView;
    PlaceValues();
}

void CGpsView::AppendSentence(std::string_view line)
{
    auto& list = GetDlgItem<CListBox>(kList);
    if (list.GetCount() == kMostSentences)
        list.DeleteString(0);
    CString text = Widened(line);
    std::ranges::replace(text, u'\n', u' ');
    list.AddString(text);
    list.SetCurSel(list.GetCount() - 1);
}

// It leaves the foot of the screen free, where a tap hides it again.
void CGpsView::ToggleSentenceList()
{
    auto& list = GetDlgItem<CListBox>(kList);
    m_nListLeft = 0;
    list.MoveWindow(Box(0, 0, kListWidth, 230));
    list.ShowWindow(list.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CGpsView::OnSentenceListKey(UINT key)
{
    auto& list = GetDlgItem<CListBox>(kList);
    if (key == VK_F6) {
        list.ResetContent();
    } else if (key == VK_LEFT || key == VK_RIGHT) {
        m_nListLeft = std::clamp(m_nListLeft + (key == VK_LEFT ? 20 : -20), -640, 0);
        list.MoveWindow(Box(m_nListLeft, 0, kListWidth, 240));
    } else if (key == VK_UP || key == VK_DOWN) {
        list.SetCurSel(list.GetCurSel() + (key == VK_UP ? -1 : 1));
    } else if (key == '3' || key == '9') {
        list.SetCurSel(list.GetCurSel() + (key == '3' ? -1 : 1) * list.LinesPerPage());
    }
}

}
