#include "appkit/BrowserWnd.h"

#include "platform/Debug.h"
#include "platform/WinApp.h"

namespace {

constexpr int kImageSets = 5;
constexpr std::size_t kLongestCaption = 40;

bool IsIndex(int index, std::size_t count)
{
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

void KeepIndexes(auto& parts, std::size_t count)
{
    std::erase_if(parts, [&](const auto& part) { return !IsIndex(part.first, count); });
}

std::size_t LabelCount(ToolkitVersion version)
{
    return version == ToolkitVersion::V1_11_1 ? 10 : 16;
}

}

bool CBrowserWnd::Create(CWnd& parent, const CRect& rect, UINT id)
{
    return CWnd::Create(u"BrowserWnd", WS_CHILD | WS_VISIBLE, rect, &parent, id);
}

bool CBrowserWnd::OnCreate()
{
    m_bFrozen = false;
    return true;
}

void CBrowserWnd::SetLayout(BrowserLayout layout)
{
    m_layout = std::move(layout);
    KeepIndexes(m_layout.buttons, m_buttons.size());
    KeepIndexes(m_layout.icons, m_iconFrames.size());
    KeepIndexes(m_layout.labels, LabelCount(m_layout.version));
    m_bListShown = HasList() && m_layout.list->shown;
    m_cursor.visibleRows = HasList() ? std::max(m_layout.list->visibleRows, 1) : 1;

    m_focus = {};
    if (IsFocusEnabled()) {
        if (HasList())
            m_focus.Add({CFocusOrder::kList, m_layout.list->focusKey, true});
        for (const auto& [index, button] : m_layout.buttons)
            m_focus.Add({CFocusOrder::kFirstButton + index, button.focusKey, button.listAction != ListAction::None});
        if (HasList() && !m_bListShown)
            m_focus.LeaveList(1);
    }
    DebugPrint("BW/ {}\r\n", m_layout.version == ToolkitVersion::V1_11_1 ? "V1.11.1" : "V1.11.6");
}

void CBrowserWnd::Redraw(bool freeze, UINT parts)
{
    m_bFrozen = freeze;
    if (!freeze)
        parts& kWholeWindow ? Invalidate() : DrawParts(parts);
}

bool CBrowserWnd::SetText(int label, CStringView text)
{
    if (!IsIndex(label, LabelCount(m_layout.version)))
        return false;
    m_texts[label] = text;
    DrawLabel(label, true);
    return true;
}

bool CBrowserWnd::SetIconState(int icon, int frame)
{
    if (!IsIndex(icon, m_iconFrames.size()) || frame < 0)
        return false;
    m_iconFrames[icon] = frame;
    DrawIcon(icon);
    return true;
}

bool CBrowserWnd::SetButtonImageSet(int button, int set)
{
    if (!IsIndex(button, m_buttons.size()) || !IsIndex(set, kImageSets))
        return false;
    m_buttons[button].imageSet = set;
    DrawButton(button);
    return true;
}

bool CBrowserWnd::SetButtonCaption(int button, CStringView text)
{
    if (!m_layout.buttons.contains(button))
        return false;
    if (auto& caption = m_layout.buttons[button].caption)
        caption->text = text.substr(0, kLongestCaption);
    DrawButton(button);
    return true;
}

bool CBrowserWnd::SetButtonTextColour(int button, const PerState<COLORREF>& colour)
{
    if (!m_layout.buttons.contains(button))
        return false;
    if (auto& caption = m_layout.buttons[button].caption)
        caption->colour = colour;
    return true;
}

void CBrowserWnd::ResetPressState()
{
    for (const auto& [index, button] : m_layout.buttons)
        if (!button.toggle)
            m_buttons[index].down = false;
    m_bRowPressed = false;
    m_pressedButton.reset();
}

void CBrowserWnd::Notify(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (const CWnd* main = AfxGetMainWnd(); main && message != 0)
        main->PostMessage(message, wParam, lParam);
}
