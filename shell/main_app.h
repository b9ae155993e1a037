// The application object: loads the user's colour list, opens the settings
// store, runs the main window and opens the help pages on F1.
#pragma once

#include <wx/app.h>

#include <memory>
#include <string>

class ISettingsStore;
class IMessageDisplay;
class CHelpPopupHost;
class IColorDialog;

class CMainApp : public wxApp
{
public:
    CMainApp();
    ~CMainApp() override;

    bool OnInit() override;
    int OnExit() override;
    int FilterEvent(wxEvent& event) override;
    // Each window is walked once an idle cycle (controls/idle_events.h).
    bool ProcessIdle() override;

private:
    std::string m_strHelpFile;
    std::unique_ptr<ISettingsStore> m_pSettings;
    std::unique_ptr<IMessageDisplay> m_pToasts;
    std::unique_ptr<CHelpPopupHost> m_pHelpPopups;
    std::unique_ptr<IColorDialog> m_pColorPicker;
};

wxDECLARE_APP(CMainApp);
