#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Look.h"

// The controls that only show something.

// Its text is broken into lines where there is room for more than one.
class CStatic : public CControl {
public:
    using CControl::CControl;

    void SetFormat(UINT format) { Change(m_nFormat, format); }
    void SetColours(COLORREF text, std::optional<COLORREF> fill = {}, std::optional<COLORREF> edge = {});

private:
    void Paint(CDC& dc, bool) const override;

    UINT m_nFormat = DT_LEFT;
    COLORREF m_textColour = look::kText;
    std::optional<COLORREF> m_fill;
    std::optional<COLORREF> m_edge;
};

// Lies under the controls that follow it in the template.
class CGroupBox : public CControl {
public:
    using CControl::CControl;

private:
    void Paint(CDC& dc, bool) const override;
};

// Always read-only: the device has no keys to write with.
class CEdit : public CControl {
public:
    using CControl::CControl;

private:
    void Paint(CDC& dc, bool) const override;
};

// Shows its form's caption.
class CTitleBar : public CControl {
public:
    using CControl::CControl;

private:
    void Paint(CDC& dc, bool) const override;
};
