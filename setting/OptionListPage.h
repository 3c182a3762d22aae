#pragma once

#include "appkit/SharedSettings.h"
#include "setting/Page.h"

namespace setting {

enum class Choice { Zone, DayLevel, NightLevel, Usb, Video };

CStringView NameOf(UsbFunction function); // empty for a value that is none
CStringView NameOf(VideoStandard standard);

// The list from which one value is chosen. OK hands it to the group's page, which is the one to store it.
class OptionListPage : public CListPage {
public:
    using CListPage::CListPage;

    void Build(CWnd& frame) override;
    void OnKey(UINT key) override;

    void Open(Choice choice);

private:
    void OnBack() override;
    void OnOk() override;
    void OnRow(int row) override;

    void Fill();
    void Add(CStringView text, int value) { AppendItem({CString(text), value, value == m_nPending}); }
    CStringView Title() const;
    int ModelValue() const;
    bool IsLevel() const { return m_choice == Choice::DayLevel || m_choice == Choice::NightLevel; }

    Choice m_choice = Choice::Zone;
    int m_nPending = 0;
};

}
