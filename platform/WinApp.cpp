#include "platform/WinApp.h"

#include "platform/Registry.h"
#include "platform/internal/Link.h"

namespace {

CWinApp* g_app = nullptr;

}

CWinApp::CWinApp(CStringView name) : m_strName(name)
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    g_app = nullptr;
}

int CWinApp::Run(const CString& commandLine)
{
    for (std::size_t at = 0, end = 0; (at = commandLine.find_first_not_of(u' ', end)) != CString::npos;) {
        end = commandLine.find(u' ', at);
        m_parameters.push_back(commandLine.substr(at, end - at));
    }

    MSG message;
    if (InitInstance())
        while (GetMessage(message))
            DispatchMessage(message);
    if (m_pMainWnd)
        m_pMainWnd->DestroyWindow();
    return static_cast<int>(message.wParam);
}

CString CWinApp::ProfileKey(CStringView section) const
{
    return u"Software\\" + m_strRegistryKey + u'\\' + m_strName + u'\\' + CString(section);
}

bool CWinApp::WriteProfileInt(CStringView section, CStringView name, DWORD value) const
{
    return RegCreateKey(HKEY_CURRENT_USER, ProfileKey(section)).SetDWORD(name, value);
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

void BeginWaitCursor()
{
    hostlink::Call(wire::ShowWaitCursor{true});
}

void EndWaitCursor()
{
    hostlink::Call(wire::ShowWaitCursor{false});
}

bool CFrameWnd::LoadFrame(DWORD style)
{
    if (g_app && !g_app->m_pMainWnd)
        g_app->m_pMainWnd = this;
    if (!Create({}, style | WS_VISIBLE, kScreen))
        return false;
    UpdateWindow();
    return true;
}
