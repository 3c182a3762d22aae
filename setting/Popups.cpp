#include "setting/Popups.h"

#include "appkit/ScreenParts.h"
#include "platform/Touch.h"
#include "platform/WinApp.h"
#include "setting/Resets.h"
#include "setting/SettingController.h"
#include "setting/Skin.h"

namespace setting {
namespace {

constexpr int kTextLabel = 0;
constexpr int kOkButton = 0;

Slot MessageFor(ResetResult result, Slot done)
{
    if (result == ResetResult::Done)
        return done;
    return result == ResetResult::NavigationRuns ? kNavigationRunsMessage : kResetFailedMessage;
}

}

void ConfirmPage::Build(CWnd& frame)
{
    CreatePage(frame, kPopupRect, 1005,
               QuestionLayout(ToolkitVersion::V1_11_6, m_controller.Painter(),
                              {kQuestionField, kYes, kNo, Text(kYesText), Text(kNoText), UM_QUESTION_BUTTON}));
}

void ConfirmPage::Ask(Question question)
{
    constexpr Slot kQuestions[] = {kCalibrationQuestion, kResetNavigationQuestion, kResetMultimediaQuestion};
    m_question = question;
    SetText(kTextLabel, Text(kQuestions[static_cast<int>(question)]));
    SetFocusToButton(QuestionParts::kNo);
    m_controller.ShowScreen(*this);
}

void ConfirmPage::OnButton(int button)
{
    if (button == QuestionParts::kYes)
        OnYes();
    else if (button == QuestionParts::kNo)
        OnBack();
}

void ConfirmPage::OnYes()
{
    MessagePage& message = m_controller.pages.message;
    if (m_question == Question::NavigationReset) {
        message.Tell(MessageFor(ResetNavigationSettings(), kNavigationResetMessage));
    } else if (m_question == Question::MultimediaReset) {
        BeginWaitCursor();
        const ResetResult result = ResetMultimediaSettings();
        EndWaitCursor();
        message.Tell(MessageFor(result, kMultimediaResetMessage));
    } else {
        OnBack();
        if (!TouchCalibrate(Text(kCalibrationText)))
            message.Tell(kStoreFailedMessage, m_controller.pages.menu);
    }
}

void ConfirmPage::OnBack()
{
    if (m_question == Question::Calibration)
        m_controller.ShowScreen(m_controller.pages.menu);
    else
        m_controller.ShowScreen(m_controller.pages.group);
}

void MessagePage::Build(CWnd& frame)
{
    const BrowserButton ok{.rect = places::kPopupButton, .images = ImagesFrom(kMessageOk), .focusKey = 20};
    CreatePage(frame, kPopupRect, 1006,
               {.painter = &m_controller.Painter(),
                .background = kMessageField,
                .buttons = {{kOkButton, ok}},
                .labels = {{kTextLabel, kPopupLabel}},
                .notify = {.buttonReleased = UM_MESSAGE_BUTTON},
                .focusKeys = kButtonKeys,
                .actOnRelease = true});
}

void MessagePage::Tell(Slot message, CPage& back)
{
    m_pBack = &back;
    SetText(kTextLabel, Text(message));
    m_controller.ShowScreen(*this);
}

void MessagePage::Tell(Slot message)
{
    Tell(message, m_controller.pages.group);
}

void MessagePage::OnButton(int button)
{
    if (button == kOkButton)
        OnBack();
}

void MessagePage::OnBack()
{
    m_controller.ShowScreen(*m_pBack);
}

}
