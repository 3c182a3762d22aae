#include "factory/LCD/Patterns.h"

#include "appkit/Skin.h"
#include "appkit/Text.h"
#include "platform/Resources.h"

namespace lcd {
namespace {

constexpr UINT kDesktopBitmap = 130;
constexpr UINT kLinesBitmap = 132;

void DrawColourBars(CDC& dc)
{
    CRect bar = Box(0, 0, kScreenWidth / 3, kScreenHeight);
    for (const COLORREF colour : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}) {
        dc.FillSolidRect(bar, colour);
        bar = bar + CPoint{bar.Width(), 0};
    }
}

// From red over yellow, green, cyan and blue to magenta, which fills the rest.
COLORREF HueAt(int x)
{
    constexpr int kSteps = 85;
    const int step = std::min(x, 5 * kSteps - 1);
    const BYTE rising = 3 * (step % kSteps);
    const BYTE falling = 255 - rising;
    const COLORREF sections[] = {RGB(255, rising, 0), RGB(falling, 255, 0), RGB(0, 255, rising), RGB(0, falling, 255),
                                 RGB(rising, 0, 255)};
    return sections[step / kSteps];
}

void DrawHueRamp(CDC& dc)
{
    for (int x = 0; x < kScreenWidth; ++x)
        dc.FillSolidRect(Box(x, 0, 1, kScreenHeight), HueAt(x));
}

}

CBitmap DrawPattern(Pattern pattern)
{
    CMemoryCanvas canvas(kScreen.Size());
    switch (pattern) {
    case Pattern::ColourBars: DrawColourBars(canvas); break;
    case Pattern::HueRamp: DrawHueRamp(canvas); break;
    case Pattern::Desktop: canvas.BitBlt({}, LoadBitmap(kDesktopBitmap)); break;
    case Pattern::White: canvas.FillSolidRect(kScreen, kWhite); break;
    case Pattern::Black: canvas.FillSolidRect(kScreen, kBlack); break;
    case Pattern::Lines: canvas.BitBlt({}, LoadBitmap(kLinesBitmap)); break;
    }
    return canvas.Bitmap();
}

}
