#pragma once

#include "appkit/BrowserLayout.h"
#include "appkit/FocusOrder.h"
#include "appkit/ListCursor.h"
#include "platform/Wnd.h"

#include <functional>

struct CBrowserItem {
    CString text;
    int data = 0;
    int check = 0; // its frame of the check strip
};

// The text of a row from its data, for a list whose texts its owner keeps.
using CBrowserRowText = std::function<CString(int data)>;

// A skinned screen: buttons, labels, icons and a list, as its layout says. It draws itself, and reports what
// the user does to the program's main window. Operations that return bool refuse what the layout lacks.
class CBrowserWnd : public CWnd {
public:
    enum Parts : UINT {
        kNothing = 0,
        kList = 0x01,
        kButtons = 0x02,
        kIcons = 0x04,
        kLabels = 0x08,
        kCounter = 0x10,
        kCallback = 0x20,
        kWholeWindow = 0x40, // by a WM_PAINT, later
    };

    bool Create(CWnd& parent, const CRect& rect, UINT id);
    void SetLayout(BrowserLayout layout);
    void BringToTop() { SetWindowPos(HWND_TOP); }

    // A frozen screen draws nothing and ignores presses and keys. Unfreezing draws the parts named.
    void Redraw(bool freeze, UINT parts = kNothing);
    void RestoreBackground(const CRect& rect);

    bool SetText(int label, CStringView text);
    bool SetIconState(int icon, int frame);
    bool SetButtonImageSet(int button, int set);
    bool SetButtonCaption(int button, CStringView text);
    bool SetButtonTextColour(int button, const PerState<COLORREF>& colour); // without drawing
    void ResetPressState();                                                 // without drawing

    bool HasList() const { return m_layout.list.has_value(); }
    bool IsListShown() const { return HasList() && m_bListShown; }
    bool ShowList(bool show); // without drawing
    void AddItem(CBrowserItem item);
    void AppendItem(CBrowserItem item); // without drawing
    void ResetContent();
    void RemoveAllItems(); // without drawing
    // A long list whose rows are their data, each row's text asked for when it is drawn: a list of 100,000 tracks
    // then holds 100,000 numbers. Its rows have no checks. Without drawing.
    void SetItems(std::vector<int> data, CBrowserRowText text);
    int GetItemCount() const { return m_cursor.count; }
    std::optional<CBrowserItem> GetItem(int index) const;
    bool SetItemText(int index, CStringView text);
    bool SetItemCheck(int index, int frame);
    bool ClearChecks();

    int GetSelectedIndex() const { return m_cursor.selected; }
    int GetStartIndex() const { return m_cursor.start; }
    void SetSelectedIndex(int index);
    void SetStartIndex(int index);
    bool SelectItemByData(int data);
    void ScrollUp(int rows) { RunListAction(ListAction::ScrollUp, rows); }
    void ScrollDown(int rows) { RunListAction(ListAction::ScrollDown, rows); }
    void SelectUp(int rows) { RunListAction(ListAction::SelectUp, rows); }
    void SelectDown(int rows) { RunListAction(ListAction::SelectDown, rows); }

    bool IsFocusEnabled() const { return m_layout.focusKeys.has_value(); }
    int GetFocusId() const { return m_focus.FocusedId(); }
    void FocusList();
    bool SetFocusToButton(int button);
    void HandleKey(UINT key);

protected:
    bool OnCreate() override;
    void OnPaint(CDC& dc) override;
    void OnKeyDown(UINT key, LPARAM) override { HandleKey(key); }
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;

private:
    struct ButtonStatus {
        bool down = false;
        int imageSet = 0;
    };

    bool IsUsable(const BrowserButton& button) const { return button.listAction == ListAction::None || IsListShown(); }
    bool CanDraw() const { return !m_bFrozen && m_layout.painter; }
    void Notify(UINT message, WPARAM wParam, LPARAM lParam = 0) const;

    // BrowserDrawing.cpp
    void DrawParts(UINT parts);
    void DrawButton(int index);
    void DrawIcon(int index);
    void DrawLabel(int index, bool erase);
    void DrawList();
    void DrawRow(int index);
    void DrawRow(CDC& dc, CPoint listOrigin, int index);
    void DrawListBackground(CDC& dc, CPoint listOrigin, const CRect& part);
    void DrawScrollBar();
    void DrawCounter();
    const BrowserRowStyle& StyleOf(int index) const;

    // BrowserList.cpp
    void RunListAction(ListAction action, int rows);
    void DrawCursorMove(const ListCursor& before);
    void NotifyListItem() const;
    bool HasItem(int index) const { return index >= 0 && index < m_cursor.count; }
    CString TextOf(int index) const;

    // BrowserInput.cpp
    void PressButton(CPoint point);
    bool PressRow(CPoint point);
    void TouchScrollBar(CPoint point);
    void ActivateFocused();
    void MoveFocus(const std::function<void()>& move);

    BrowserLayout m_layout;
    std::array<CString, 16> m_texts;
    std::array<int, 3> m_iconFrames{};
    std::array<ButtonStatus, 16> m_buttons;
    std::optional<int> m_pressedButton;
    std::vector<CBrowserItem> m_items;
    std::vector<int> m_itemData; // or else, with SetItems, only their data
    CBrowserRowText m_itemText;
    ListCursor m_cursor;
    CFocusOrder m_focus;
    bool m_bRowPressed = false;
    bool m_bListShown = false;
    bool m_bFrozen = true;
};
