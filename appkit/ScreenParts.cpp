#include "appkit/ScreenParts.h"

BrowserButton OkButton(int pressedImage, int focusedImage, int focusKey)
{
    return {.rect = kOkButtonRect,
            .images = {kNoImage, pressedImage, focusedImage},
            .focusKey = focusKey,
            .caption = BrowserCaption{.text = u"OK", .colour = kOkColours}};
}

BrowserList SettingsList(int firstRowImage, int focusKey)
{
    const BrowserRowStyle plain{firstRowImage};
    return {.rect = Box(13, 35, 455, 185),
            .focusKey = focusKey,
            .rowSize = {455, 37},
            .textRect = {16, 0, 392, 37},
            .styles = {plain, plain, {firstRowImage + 1}, plain, {firstRowImage + 2}}};
}

BrowserLayout QuestionLayout(ToolkitVersion version, CBrowserPainter& painter, const QuestionParts& parts)
{
    const auto answer = [](const CRect& rect, int image, int focusKey, const CString& text) {
        return BrowserButton{.rect = rect,
                             .images = {image, image + 2, image + 1},
                             .focusKey = focusKey,
                             .caption = BrowserCaption{text, {kWhite, kWhite, kYellow}, Bold(16), Box(0, 0, 94, 37)}};
    };
    return {.version = version,
            .painter = &painter,
            .background = parts.background,
            .buttons = {{QuestionParts::kYes, answer(Box(12, 167, 94, 37), parts.firstYesImage, 20, parts.yes)},
                        {QuestionParts::kNo, answer(Box(115, 167, 93, 37), parts.firstNoImage, 10, parts.no)}},
            .labels = {{0, kPopupLabel}},
            .notify = {.buttonReleased = parts.released},
            .focusKeys = kButtonKeys,
            .actOnRelease = true};
}
