// A screen window with every kind of part, which logs its notifications by name. Words of its command line:
// old (the older toolkit), release (act on release), jump and steps (the scroll bar), checks, and measure.

#include "appkit/BrowserWnd.h"
#include "appkit/ScreenFrame.h"
#include "appkit/ScreenParts.h"
#include "shell/Localepick/Skin.h"
#include "tests/programs/Checks.h"

namespace {

using namespace localepick;

enum Button { kToggle, kPlain, kPageDown };

bool Has(CStringView word)
{
    return std::ranges::count(AfxGetApp()->Parameters(), word) != 0;
}

BrowserLayout Layout(CBrowserPainter& painter)
{
    BrowserLayout layout{
        .version = Has(u"old") ? ToolkitVersion::V1_11_1 : ToolkitVersion::V1_11_6,
        .painter = &painter,
        .background = kBackground,
        .buttons = {{kToggle, {.rect = kBackButtonRect, .images = ImagesFrom(kBack), .focusKey = 20, .toggle = true}},
                    {kPlain, OkButton(kOkPressed, kOkFocused, 20)},
                    {kPageDown,
                     {.rect = kRightButtonRect,
                      .images = ImagesFrom(kForward),
                      .focusKey = 30,
                      .listAction = ListAction::ScrollDown,
                      .listActionCount = 5}}},
        .list = SettingsList(kRow, 10),
        .counter = BrowserCounter{Box(227, 1, 82, 20)},
        .scrollBar =
            BrowserScrollBar{.rect = Box(468, 35, 12, 185),
                             .thumb = kBattery,
                             .thumbLength = 14,
                             .trackStart = {468, 35},
                             .trackEnd = {468, 205},
                             .steps = Has(u"steps") ? std::optional(4) : std::nullopt,
                             .touchRect = Box(468, 35, 12, 185),
                             .touch = Has(u"jump") ? BrowserScrollBar::Touch::Jump : BrowserScrollBar::Touch::Page},
        .icons = {{0, BatteryIcon(kBattery)}},
        .labels = {{0, TitleLabel()}},
        .notify = {WM_USER, WM_USER + 1, WM_USER + 2, WM_USER + 3, WM_USER + 4, WM_USER + 5, WM_USER + 6},
        .focusKeys = kListKeys,
        .actOnRelease = Has(u"release")};
    layout.list->checks = {kCheckMark, 2, {425, 6}};
    return layout;
}

double BestMicroseconds(const std::function<void()>& work)
{
    auto best = std::chrono::duration<double, std::micro>::max();
    for (int run = 0; run < 200; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

class CMainFrame : public CScreenFrame {
    bool OnCreate() override
    {
        CScreenFrame::OnCreate();
        for (UINT message = WM_USER; const char* name : {"pressed", "released", "item", "edge", "down", "up", "start"})
            OnMessage(message++,
                      [name](WPARAM wParam, LPARAM lParam) { DebugPrint("{} {} {};", name, wParam, lParam); });
        m_painter.LoadImages();
        m_screen.SetLayout(Layout(m_painter));
        m_screen.Create(*this, kScreen, 1);
        m_screen.SetText(0, u"A title that is far too long for its label");
        Fill(12);
        if (Has(u"checks"))
            CheckOperations();
        if (Has(u"measure"))
            Measure();
        return !Has(u"checks") && !Has(u"measure");
    }

    void OnKeyDown(UINT key, LPARAM) override { m_screen.HandleKey(key); }

    void Fill(int items)
    {
        m_screen.RemoveAllItems();
        for (int i = 1; i <= items; ++i)
            m_screen.AppendItem({Format("Item number {}", i), 100 + i});
    }

    void CheckOperations()
    {
        CBrowserWnd& screen = m_screen;
        CHECK(screen.SetText(15, u"") != Has(u"old") && !screen.SetText(16, u"") && !screen.SetText(-1, u""));
        CHECK(!screen.SetIconState(3, 0) && !screen.SetButtonImageSet(0, 5) && !screen.SetButtonCaption(9, u""));
        CHECK(!screen.SetItemText(-1, u"") && !screen.SetItemCheck(12, 0) && !screen.SetItemCheck(0, 2) &&
              !screen.GetItem(-1));
        CHECK(screen.SelectItemByData(108) && !screen.SelectItemByData(1));
        for (const int outside : {-1, 12}) {
            screen.SetSelectedIndex(outside);
            screen.SetStartIndex(outside);
        }
        CHECK(screen.GetSelectedIndex() == 7 && screen.GetStartIndex() == 3);

        screen.ShowList(false);
        CHECK(screen.GetFocusId() == CFocusOrder::kFirstButton + kToggle);
        screen.HandleKey(VK_LEFT);
        CHECK(screen.GetFocusId() == CFocusOrder::kFirstButton + kPlain);

        // Nothing but the list and its button; and sizes that would divide by zero.
        BrowserLayout layout = Layout(m_painter);
        std::erase_if(layout.buttons, [](const auto& button) { return button.first != kPageDown; });
        layout.list->checks->frames = layout.icons[0].frames = layout.list->rowSize.cy = 0;
        layout.scrollBar->steps = 1;
        layout.scrollBar->touch = BrowserScrollBar::Touch::Jump;
        screen.SetLayout(layout);
        screen.ShowList(false);
        CHECK(screen.GetFocusId() == CFocusOrder::kParked);
        screen.ShowList(true);
        CHECK(screen.GetFocusId() == CFocusOrder::kList);
        screen.SendMessage(WM_PAINT);
        screen.SendMessage(WM_LBUTTONDOWN, 0, 470 | 35 << 16);
        DebugPrint("checks done\n");
    }

    void Measure()
    {
        DebugPrint("redraw {}\n", BestMicroseconds([&] { m_screen.SendMessage(WM_PAINT); }));
        for (const int items : {100, 10'000}) {
            Fill(items);
            m_screen.SetSelectedIndex(items - 10);
            DebugPrint("scroll{} {}\n", items, BestMicroseconds([&] {
                           m_screen.ScrollUp(5);
                           m_screen.ScrollDown(5);
                       }));
        }
    }

    CSkinPainter m_painter{kSkin};
    CBrowserWnd m_screen;
};

}

int WinMain(const CString& commandLine)
{
    return CFrameApp<CMainFrame>(u"ListScreen").Run(commandLine);
}
