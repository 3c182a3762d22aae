#include "factory/Tmcprobe/TunerDlg.h"
#include "platform/Format.h"
#include "platform/WinApp.h"
#include "platform/controls/MessageBox.h"

#include <charconv>

namespace {

int PortNumber(const CString& commandLine)
{
    constexpr int kDefault = 3;
    const std::string text = ToUtf8(commandLine);
    int number = 0;
    std::from_chars(text.data() + std::min(text.find_first_not_of(' '), text.size()), text.data() + text.size(),
                    number);
    return number > 0 ? number : kDefault;
}

int Fail(CStringView text)
{
    MessageBox(nullptr, text, u"TMC Test", MB_ICONSTOP);
    return 1;
}

}

int WinMain(const CString& commandLine)
{
    const int number = PortNumber(commandLine);
    CSerialPort port(Format("COM{}:", number));
    if (!port)
        return Fail(Format("Unable to access COM{}!\n\nA different port may be selected via \na numeric command-line "
                           "argument\n(e.g. 'Tmcprobe.exe 2' will open COM2)",
                           number));
    // Reads return at once with what has arrived.
    const bool configured = port.SetCommState({.BaudRate = 38400,
                                               .ByteSize = 8,
                                               .fDtrControl = DTR_CONTROL_DISABLE,
                                               .fRtsControl = RTS_CONTROL_DISABLE}) &&
                            port.SetCommTimeouts({.ReadIntervalTimeout = MAXDWORD});
    if (!configured)
        return Fail(Format("Unable to configure COM{}!", number));
    tmcprobe::CTunerDlg(port, number).DoModal();
    return 0;
}
