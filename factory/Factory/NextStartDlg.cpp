#include "factory/Factory/NextStartDlg.h"

#include "platform/File.h"
#include "platform/Thread.h"
#include "platform/controls/MessageBox.h"

namespace factory {
namespace {

using enum ControlKind;

constexpr ControlTemplate kControls[] = {
    {Text, IDC_STATIC, Box(9, 4, 101, 34), u"Do you want to execute this factory program at next booting time?"},
    {DefaultButton, IDOK, Box(7, 43, 50, 14), u"Yes"},
    {Button, IDCANCEL, Box(62, 43, 50, 14), u"No"},
};

constexpr CStringView kMarker = u"\\ResidentFlash\\System\\factory.txt";

}

CNextStartDlg::CNextStartDlg() : CDialog({u"Dialog", {119, 64}, kControls, WS_CAPTION}) {}

// The question stays while the marker is still in place, so that nothing looks stored that is not.
void CNextStartDlg::OnCancel()
{
    const bool moved = MoveFile(kMarker, u"\\ResidentFlash\\System\\factory2.txt");
    Sleep(200);
    const bool deleted = DeleteFile(kMarker); // the move fails when a marker was parked before
    if (!moved && !deleted)
        MessageBox(this, u"Marker remove Fail!", u"Exit");
    else
        CDialog::OnCancel();
}

}
