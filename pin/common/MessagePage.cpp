#include "pin/common/MessagePage.h"

#include "appkit/ScreenParts.h"

namespace pin {
namespace {

enum Label { kMessage, kAddress };

}

const CStringView PukRequestAddress = u"" PUK_REQUEST_ADDRESS;

void MessagePage::Build(CWnd& frame, CBrowserPainter& painter, const Parts& parts)
{
    m_blockedText = parts.blockedText;
    Create(frame, kPopupRect, parts.id);
    SetLayout({.version = ToolkitVersion::V1_11_1,
               .painter = &painter,
               .background = parts.background,
               .buttons = {{kButton, {.rect = places::kPopupButton, .images = ImagesFrom(parts.firstButtonImage)}}},
               .labels = {{kMessage, {Box(50, 50, 300, 22)}},
                          {kAddress, {Box(180, 10, 300, 22), DT_LEFT, kWhite, Bold(14), false}}},
               .notify = parts.notify,
               .focusKeys = kListKeys});
}

void MessagePage::Tell(Notice notice, const CLanguageTexts& texts)
{
    SetText(kMessage, TextOf(notice, texts));
    SetText(kAddress, notice == Notice::PukTriesUsedUp ? PukRequestAddress : u"");
}

CStringView MessagePage::TextOf(Notice notice, const CLanguageTexts& texts) const
{
    switch (notice) {
    case Notice::FourDigitsNeeded: return texts[kFourDigitsText];
    case Notice::WrongPin: return texts[kWrongPinText];
    case Notice::WrongPuk: return texts[kWrongPukText];
    case Notice::PinTriesUsedUp: return texts[kPinTriesUsedUpText];
    case Notice::PukTriesUsedUp: return texts[m_blockedText];
    case Notice::PukNeeded: return texts[kPukNeededText];
    case Notice::BlockedAtStart: return u"PUK Code Error! System Block!";
    case Notice::CodeNotAllowed: return texts[kCodeNotAllowedText];
    case Notice::PinsDiffer: return texts[kPinsDifferText];
    case Notice::PuksDiffer: return texts[kPuksDifferText];
    case Notice::PinChanged: return texts[kPinChangedText];
    case Notice::PukChanged: return texts[kPukChangedText];
    case Notice::SetUpBegins: return texts[kSetUpBeginsText];
    case Notice::FirstPinAccepted: return texts[kFirstPinAcceptedText];
    case Notice::SetUpComplete: return texts[kSetUpCompleteText];
    case Notice::NotSaved: return texts[kNotSavedText];
    }
    return {};
}

}
