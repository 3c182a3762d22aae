#pragma once

#include "setting/Page.h"

namespace setting {

// A yes/no question, which does the deed on yes.
class ConfirmPage : public CPage {
public:
    enum class Question { Calibration, NavigationReset, MultimediaReset };

    using CPage::CPage;

    void Build(CWnd& frame) override;
    void Ask(Question question);

private:
    void OnBack() override;
    void OnButton(int button) override;

    void OnYes();

    Question m_question = Question::Calibration;
};

// A message over the group's page.
class MessagePage : public CPage {
public:
    using CPage::CPage;

    void Build(CWnd& frame) override;
    // Over the group's page, or over the page that it goes back to.
    void Tell(Slot message);
    void Tell(Slot message, CPage& back);

private:
    void OnBack() override;
    void OnButton(int button) override;

    CPage* m_pBack = nullptr;
};

}
