#include "shell/Homedeck/Menu.h"

#include "appkit/Language.h"
#include "appkit/Text.h"
#include "base/places/Homedeck.h"

namespace homedeck {
namespace {

enum Key { kBackground = 111, kNotice = 112, kNavigationKeys = 131, kMultimediaKeys = 141, kSettingsKeys = 151 };

constexpr BitmapEntry kBitmaps[] = {
    {kBackground, 132},         {kNotice, 148, {58, 32}}, {kNavigationKeys, 136},     {kNavigationKeys + 1, 137},
    {kNavigationKeys + 2, 138}, {kMultimediaKeys, 139},   {kMultimediaKeys + 1, 140}, {kMultimediaKeys + 2, 141},
    {kSettingsKeys, 142},       {kSettingsKeys + 1, 143}, {kSettingsKeys + 2, 144},
};

// All in the order in which the arrow keys go round.
constexpr std::array<ButtonItem, 3> kButtons{
    {{kNavigation, kNavigationKeys, places::homedeck::kNavigation, ButtonState::Focused},
     {kSettings, kSettingsKeys, places::homedeck::kSettings},
     {kMultimedia, kMultimediaKeys, places::homedeck::kMultimedia}}};
constexpr std::array<CRect, 3> kLabelRects{{{189, 149, 311, 167}, {264, 240, 478, 258}, {3, 206, 209, 224}}};

}

CMenu::CMenu(const CWnd& window)
    : m_painter(window),
      m_buttons(kButtons), m_labels{LoadLanguageString(IDS_NAVIGATION), LoadLanguageString(IDS_SETTINGS),
                                    LoadLanguageString(IDS_MULTIMEDIA)}
{
    m_painter.LoadBitmaps(kBitmaps);
}

void CMenu::Paint() const
{
    m_painter.DrawBitmap(kBackground);
    m_painter.DrawButtons(m_buttons);
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_painter.DrawSmallText(kLabelRects[i], kWhite, true, m_labels[i]);
}

void CMenu::ShowSdCardMissing() const
{
    m_painter.DrawBitmap(kNotice);
    m_painter.DrawLargeText({83, 92, 383, 122}, kWhite, true, u"SD 카드가 없습니다.");
    m_painter.DrawLargeText({83, 122, 383, 152}, kWhite, true, u"확인 하십시요.");
}

void CMenu::Press(CPoint point)
{
    if (!(m_pressed = HitButton(m_buttons, point)))
        return;
    for (ButtonItem& button : m_buttons)
        button.state = ButtonState::Normal;
    SetState(*m_pressed, ButtonState::Pressed);
}

std::optional<ItemType> CMenu::Release(CPoint point)
{
    ButtonItem* pressed = std::exchange(m_pressed, nullptr);
    if (!pressed)
        return std::nullopt;
    SetState(*pressed, ButtonState::Normal);
    if (!pressed->rect.PtInRectOrOnEdge(point))
        return std::nullopt;
    Focus(*pressed);
    return Focused();
}

void CMenu::MoveFocus(int direction)
{
    Focus(m_buttons[(m_focused - m_buttons.data() + direction + m_buttons.size()) % m_buttons.size()]);
}

void CMenu::Focus(ButtonItem& button)
{
    SetState(*m_focused, ButtonState::Normal);
    SetState(*(m_focused = &button), ButtonState::Focused);
}

void CMenu::SetState(ButtonItem& button, ButtonState state)
{
    button.state = state;
    m_painter.DrawButton(button);
}

}
