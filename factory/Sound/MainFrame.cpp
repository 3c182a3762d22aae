#include "factory/Sound/MainFrame.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "appkit/Skin.h"
#include "appkit/Text.h"
#include "appkit/WaveSound.h"
#include "platform/Sound.h"
#include "platform/Thread.h"

namespace sound {
namespace {

struct TestWaveFile {
    CStringView name;
    CStringView path;
};

constexpr TestWaveFile kFiles[] = {
    {u"Sample wave file 1", u"\\ResidentFlash\\System\\test1.wav"},
    {u"Sample wave file 2", u"\\ResidentFlash\\System\\test2.wav"},
    {u"Sample wave file 3", u"\\ResidentFlash\\System\\test3.wav"},
    {u"Sample wave file 4", u"\\ResidentFlash\\System\\test4.wav"},
};
constexpr int kRows = std::size(kFiles);

enum Key { kTitleKey = 110, kButtonKey };
constexpr BitmapEntry kBitmaps[] = {{kTitleKey, 131}, {kButtonKey, 132}, {kButtonKey + 1, 133}};

// The type of a file's button is its row.
constexpr int kExit = kRows;
constexpr ButtonItem kButtons[] = {
    {0, kNoImage, Box(100, 73, 280, 30)},        {1, kNoImage, Box(100, 108, 280, 30)},
    {2, kNoImage, Box(100, 143, 280, 30)},       {3, kNoImage, Box(100, 178, 280, 30)},
    {kExit, kButtonKey, Box(190, 220, 100, 30)},
};

// The silence between two volumes, by which the operator tells them apart.
constexpr DWORD kPause = 200;

}

CMainFrame::CMainFrame() : m_buttons(kButtons) {}

bool CMainFrame::OnCreate()
{
    m_painter.LoadBitmaps(kBitmaps);
    KORVEL_Init();
    waveOutSetVolume(0x0000FFFF);
    KORVEL_SetVolume(m_volume.Level());
    SelectTestFile(0);
    return true;
}

// The tools that follow on the line expect the device at its full level, as this found it.
void CMainFrame::OnDestroy()
{
    constexpr int kRestingLevel = 10;
    StopSound();
    KORVEL_SetVolume(kRestingLevel);
    KORVEL_DeInit();
}

void CMainFrame::OnKeyDown(UINT key, LPARAM)
{
    if (key >= VK_F1 && key <= VK_F4)
        SelectTestFile(static_cast<int>(key - VK_F1));
    else if (key == VK_UP || key == VK_F6)
        SelectTestFile((m_nSelected + kRows - 1) % kRows);
    else if (key == VK_DOWN || key == VK_F7)
        SelectTestFile((m_nSelected + 1) % kRows);
    else if (key == VK_LEFT || key == VK_F8)
        StepVolume(-5);
    else if (key == VK_RIGHT || key == VK_F9)
        StepVolume(5);
    else if (key == VK_ESCAPE || key == VK_HOME)
        DestroyWindow();
}

void CMainFrame::OnLButtonDown(CPoint point)
{
    m_buttons.Press(point);
    Invalidate();
}

void CMainFrame::OnLButtonUp(CPoint point)
{
    const auto chosen = m_buttons.Release(point);
    Invalidate();
    if (m_volume.Tap(point))
        OnVolumeTapped();
    else if (chosen == kExit)
        DestroyWindow();
    else if (chosen)
        SelectTestFile(*chosen);
}

void CMainFrame::SelectTestFile(int row)
{
    m_nSelected = row;
    Invalidate();
    StartSound(kFiles[row].path);
}

void CMainFrame::StepVolume(int percent)
{
    StopSound();
    Sleep(kPause);
    m_volume.Step(percent);
    KORVEL_SetVolume(m_volume.Level());
    SelectTestFile(m_nSelected);
    UpdateWindow();
}

void CMainFrame::OnVolumeTapped()
{
    UpdateWindow();
    KORVEL_SetVolume(m_volume.Level());
    StopSound();
    Sleep(kPause);
    SelectTestFile(m_nSelected);
}

void CMainFrame::OnPaint(CDC& dc)
{
    CMemoryCanvas canvas(kScreen.Size());
    DrawSoundScreen(canvas);
    dc.BitBlt({}, canvas.Bitmap());
}

void CMainFrame::DrawSoundScreen(CDC& dc) const
{
    dc.FillSolidRect(kScreen, kWhite);
    m_painter.DrawAt(dc, kTitleKey, {(kScreenWidth - m_painter.FindImage(kTitleKey).Width()) / 2, 5});
    m_volume.Draw(dc);
    for (const ButtonItem& button : m_buttons.Items())
        DrawSoundButton(dc, button);
}

void CMainFrame::DrawSoundButton(CDC& dc, const ButtonItem& button) const
{
    if (button.type == kExit) {
        m_painter.DrawAt(dc, button.Key(), button.rect.TopLeft());
        dc.DrawText(u"EXIT", button.CaptionRect(), DT_CENTRED, Bold(18), kBlack);
        return;
    }
    const bool selected = button.type == m_nSelected;
    const CRect row{95, button.rect.top, button.rect.right, button.rect.bottom};
    dc.RoundRect(row, 11, {RGB(10, 255, 255)}, {selected ? RGB(0, 0, 255) : RGB(70, 255, 255)});
    dc.DrawText(kFiles[button.type].name, row.Deflated(20, 0), DT_VCENTER, Bold(18), selected ? kWhite : kBlack);
}

}
