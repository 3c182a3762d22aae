#include "pin/common/KeypadPage.h"

#include "appkit/ScreenParts.h"
#include "pin/common/Slots.h"
#include "platform/Format.h"

namespace pin {
namespace {

constexpr int kStay = -1;
constexpr int kDigitsInRow = 5;

// For each button, where the keys left, up, right and down lead.
constexpr int kNeighbours[][4] = {
    {kStay, kBack, kStay, 1}, // delete
    {5, kDelete, 2, 6},       // 1
    {1, kDelete, 3, 7},       // 2
    {2, kDelete, 4, 8},       // 3
    {3, kDelete, 5, 9},       // 4
    {4, kDelete, 1, kZero},   // 5
    {kZero, 1, 7, kBack},     // 6
    {6, 2, 8, kBack},         // 7
    {7, 3, 9, kBack},         // 8
    {8, 4, kZero, kBack},     // 9
    {9, 5, 6, kBack},         // 0
    {kBack, 6, kBack, kBack}, // OK
    {kOk, 6, kOk, kDelete},   // back
};

// Without a back button, OK is alone in the bottom row and takes its part.
int Neighbour(int button, UINT arrow, bool hasBack)
{
    const int next = kNeighbours[!hasBack && button == kOk ? kBack : button][arrow - VK_LEFT];
    if (hasBack)
        return next;
    return next == kBack ? kOk : next == kOk ? kStay : next;
}

std::optional<Slot> PromptOf(State state)
{
    switch (state) {
    case State::EnterPin: return kEnterPinText;
    case State::EnterCurrentPin: return kEnterCurrentPinText;
    case State::EnterPuk:
    case State::Blocked: return kEnterPukText;
    case State::NewPin: return kNewPinText;
    case State::ConfirmPin: return kConfirmPinText;
    case State::NewPuk: return kNewPukText;
    case State::ConfirmPuk: return kConfirmPukText;
    default: return std::nullopt;
    }
}

}

BrowserButton WideOkButton(int firstImage, int focusKey)
{
    return {.rect = kOkButtonRect,
            .images = ImagesFrom(firstImage),
            .focusKey = focusKey,
            .caption = BrowserCaption{.text = u"OK"}};
}

BrowserLayout KeypadLayout(CBrowserPainter& painter, const KeypadImages& images)
{
    BrowserLayout layout{.version = ToolkitVersion::V1_11_1,
                         .painter = &painter,
                         .background = images.background,
                         .focusKeys = BrowserKeys{.activate = VK_RETURN}};
    layout.buttons[kDelete] = {.rect = Box(403, 48, 67, 46), .images = ImagesFrom(images.erase), .focusKey = kBack + 1};
    layout.buttons[kOk] = WideOkButton(images.ok, kOk);
    for (int button = kOne; button <= kZero; ++button) {
        const auto [row, column] = std::div(button - kOne, kDigitsInRow);
        layout.buttons[button] = {.rect = Box(9 + 93 * column, 103 + 55 * row, 90, 52),
                                  .images = ImagesFrom(images.one + 3 * (button - kOne)),
                                  .focusKey = button};
    }
    return layout;
}

void NewCodePage::Build(CWnd& frame, UINT id, BrowserLayout layout)
{
    m_bHasBack = layout.buttons.contains(kBack);
    Create(frame, kScreen, id);
    SetLayout(std::move(layout));
}

void NewCodePage::ShowEntry(const CPinRules& rules, const CLanguageTexts& texts)
{
    if (const auto prompt = PromptOf(rules.GetState()))
        SetText(kPrompt, texts[*prompt]);
    SetText(kEcho, rules.Echo());
}

void NewCodePage::OnKey(UINT key)
{
    const int focused = GetFocusId() - CFocusOrder::kFirstButton;
    HandleKey(key);
    if (key >= VK_LEFT && key <= VK_DOWN && focused >= 0)
        SetFocusToButton(Neighbour(focused, key, m_bHasBack));
}

void PinKeypadPage::ShowTries(int tries, const CLanguageTexts& texts)
{
    SetText(kTriesCaption, texts[kTriesLeftText]);
    SetText(kTries, Format("{}", tries));
}

void PinKeypadPage::GreyOk(bool grey)
{
    SetButtonTextColour(kOk, grey ? kGrey : kWhite);
    Redraw(false, kButtons);
}

}
