#pragma once

#include "platform/controls/Control.h"

// Dialog units to pixels: the base units are 7 x 13.
constexpr CRect MapDialogRect(const CRect& units)
{
    return {units.left * 7 / 4, units.top * 13 / 8, units.right * 7 / 4, units.bottom * 13 / 8};
}

enum class ControlKind {
    Button,        // CButton
    DefaultButton, // CButton, which has the focus at first
    Text,          // CStatic
    CentredText,   // CStatic
    Group,         // CGroupBox
    Edit,          // CEdit
    SortedList,    // CListBox
    DropList,      // CComboBox; its height is that of the open list
    Progress,      // CProgressCtrl
    TrackBar,      // CSliderCtrl
};

// A row of a dialog's or a form's table. Later rows lie above earlier ones.
struct ControlTemplate {
    ControlKind kind;
    UINT id;
    CRect rect; // in dialog units
    CStringView text = {};
};
