// The main window: the Menu, Save, panel and Generate Website buttons above
// the page strip. It owns the active project and the tool windows.
#pragma once

#include <wx/frame.h>

#include <string>

class ISettingsStore;
class wxPanel;

// What the main window uses from outside: the settings store that keeps the
// options and the window placements between runs.
struct CMainWindowServices
{
    ISettingsStore* pSettings = nullptr;
};

class CDialogMain : public wxFrame
{
public:
    CDialogMain(CMainWindowServices services, std::string strCommandLine);
    ~CDialogMain() override;

private:
    void CreateControls();

    CMainWindowServices m_services;
    std::string m_strCommandLine;
    wxPanel* m_pClient = nullptr;
};
