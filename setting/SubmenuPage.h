#pragma once

#include "appkit/SharedSettings.h"
#include "setting/OptionListPage.h"

namespace setting {

// The rows of one group of settings. They are stored by OK; until then the backlight and the click only preview them.
class SubmenuPage : public CListPage {
public:
    enum class Group { Time, Display, Factory, AutoNight, ClickSound, Video };

    using CListPage::CListPage;

    void Build(CWnd& frame) override;
    void OnSlider(int steps) override;

    // Reads the group's stored values, and comes to the front.
    void Open(Group group);

    // Shows the model's values anew.
    void Fill();

private:
    struct Row {
        CString text;
        std::function<void()> choose;
    };

    void OnBack() override;
    void OnOk() override;
    void OnRow(int row) override;

    void Read();
    Slot Title() const;
    std::vector<Row> Rows();
    std::vector<Row> TimeRows();
    std::vector<Row> DisplayRows();
    std::vector<Row> FactoryRows();
    std::vector<Row> AutoNightRows();

    // A row that opens an option list, and one that flips a flag and then does what else is given.
    Row ChoiceRow(CString text, Choice choice);
    Row ToggleRow(Slot label, bool& flag, CStringView on, CStringView off, std::function<void()> then = {});

    void RefuseMtp();
    bool Apply();
    void StoreClickSound();

    Group m_group = Group::Time;
    bool m_bClickSoundBefore = false;
    UsbFunction m_usbFunctionBefore{};
};

}
