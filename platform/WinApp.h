#pragma once

#include "platform/Wnd.h"

// Every program defines this; its result is the exit code.
int WinMain(const CString& commandLine);

// The application object: `return CSomeApp().Run(commandLine);`
class CWinApp {
public:
    // The name is the program's key in the registry profile.
    explicit CWinApp(CStringView name);
    CWinApp(const CWinApp&) = delete;
    virtual ~CWinApp();

    // Runs the message loop, unless InitInstance says no, until the main window is destroyed or a quit is posted.
    int Run(const CString& commandLine);

    // The profile lies under HKCU\Software\<registry key>\<name>\<section>.
    void SetRegistryKey(CStringView key) { m_strRegistryKey = key; }
    bool WriteProfileInt(CStringView section, CStringView name, DWORD value) const;

    // The command line, split at blanks.
    const std::vector<CString>& Parameters() const { return m_parameters; }

    // The first frame that is loaded, or dialog that is run, unless the program names another.
    CWnd* m_pMainWnd = nullptr;

protected:
    virtual bool InitInstance() = 0;

private:
    CString ProfileKey(CStringView section) const;

    CString m_strName;
    CString m_strRegistryKey;
    std::vector<CString> m_parameters;
};

// Null in a program without an application object.
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// It shows while the program is in the foreground.
void BeginWaitCursor();
void EndWaitCursor();

// A program's full-screen top-level window.
class CFrameWnd : public CWnd {
public:
    // Creates it, as the main window, and shows it.
    bool LoadFrame(DWORD style = 0);
};

// The whole application of a program that only shows one frame.
template <class Frame>
class CFrameApp : public CWinApp {
public:
    using CWinApp::CWinApp;

protected:
    bool InitInstance() override { return m_frame.emplace().LoadFrame(); }

private:
    std::optional<Frame> m_frame;
};

// The whole application of a program that only runs one dialog.
template <class Dialog>
class CDialogApp : public CWinApp {
public:
    using CWinApp::CWinApp;

protected:
    bool InitInstance() override
    {
        Dialog().DoModal();
        return false;
    }
};
