// The application object.
#include "shell/main_app.h"

#include "controls/combo_color_picker.h"
#include "controls/header_button_renderer.h"
#include "controls/help_popup_window.h"
#include "controls/idle_events.h"
#include "controls/resource_bitmaps.h"
#include "controls/status_toast.h"
#include "model/files/path_text.h"
#include "model/files/program_folders.h"
#include "model/options/colour_list_file.h"
#include "platform/settings_file_store.h"
#include "shell/dialog_main.h"
#include "themes/colour_picker_dialog.h"

#include <wx/filename.h>
#include <wx/utils.h>

CMainApp::CMainApp()
    : m_strHelpFile(GetHelpFolder() + "/index.html")
{
    SetAppName("Tessellon");
    LoadColorList();
}

CMainApp::~CMainApp() = default;

bool CMainApp::OnInit()
{
    SendIdleEventsOnlyWhereAsked();
    // A list's header works out its buttons' styles once, not at each drawing.
    DrawHeaderButtonsWithKeptStyles();
    // The buttons, panels and the user's pictures are picture files.
    RegisterPictureDecoders();
    // The whole command line is one file name, as a file manager passes it.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i].utf8_string();
    }
    // The program works with full paths only: a file named relative to the
    // folder it was started in would otherwise be saved elsewhere.
    commandLine = MakeCommandLinePathAbsolute(UnquoteCommandLinePath(commandLine), wxGetCwd().utf8_string());

    m_pSettings = OpenSettingsStore();
    CMainWindowServices services { m_pSettings.get() };
    auto* mainWindow = new CDialogMain(services, commandLine);
    SetTopWindow(mainWindow);
    m_pToasts = std::make_unique<CToastMessageDisplay>(mainWindow);
    SetMessageDisplay(m_pToasts.get());
    m_pHelpPopups = std::make_unique<CHelpPopupWindowHost>(mainWindow);
    SetHelpPopupHost(m_pHelpPopups.get());
    // Every colour combo's "more" opens the custom colour picker.
    m_pColorPicker = std::make_unique<CMyColorDialog>();
    SetSharedColorDialog(m_pColorPicker.get());
    mainWindow->Show();
    return true;
}

int CMainApp::OnExit()
{
    SetMessageDisplay(nullptr);
    SetHelpPopupHost(nullptr);
    SetSharedColorDialog(nullptr);
    if (m_pSettings)
        m_pSettings->Flush();
    return wxApp::OnExit();
}

bool CMainApp::ProcessIdle()
{
    const bool appMore = wxAppConsole::ProcessIdle();
    const bool windowsMore = SendIdleEventsToEachWindowOnce();
    return appMore || windowsMore;
}

int CMainApp::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_KEY_DOWN && static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_F1)
        wxLaunchDefaultBrowser(wxFileName::FileNameToURL(wxString::FromUTF8(m_strHelpFile)));
    return Event_Skip;
}
