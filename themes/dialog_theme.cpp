#include "themes/dialog_theme.h"

#include "controls/file_dialogs.h"
#include "controls/main_window_messages.h"
#include "controls/progress_dialog.h"
#include "model/options/global_option.h"
#include "themes/theme_dialogs.h"
#include "themes/theme_view.h"

#include <wx/filedlg.h>

namespace {

constexpr char kThemeFileFilter[] = "Tessellon Theme Files(*.t3)|*.t3|";

} // namespace

CDialogTheme::CDialogTheme(wxWindow* parent, CThemeWindowServices services)
    : wxFrame(parent, wxID_ANY, "Theme", wxDefaultPosition, wxSize(380, 520),
        wxDEFAULT_FRAME_STYLE | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT)
    , m_services(std::move(services))
{
    m_pController = std::make_unique<CThemeWindowController>(CThemeWindowController::SServices {
        m_services.pProject, m_services.pCurrentBox, m_services.pPrompter, m_services.pSettings, this });
    m_pView = new CViewTheme(
        this, *m_pController, [this](int command) { m_pController->OnCommand(command); },
        [this] {
            if (m_services.fnRefreshFromServer) {
                m_services.fnRefreshFromServer(*m_pView);
            }
        });
    // The upload and deletion-request windows are not part of this build.
    m_pView->SetUnavailableCommands({ kCmdThemeUploadContext, kCmdThemeRequestDeletion, kCmdThemeUploadSelected });
    m_pProgress = new CDialogProgress(this);
    m_pProgress->SetProgress("Loading the theme...\r\nReading from theme file.", 10);
    Bind(wxEVT_MOVE, &CDialogTheme::OnMove, this);
}

CDialogTheme::~CDialogTheme() = default;

void CDialogTheme::RefreshThemeList()
{
    m_pView->RefreshThemeList();
}

void CDialogTheme::OnMove(wxMoveEvent& event)
{
    event.Skip();
    SendMainWindowMessage(GetParent(), kUwmSnapThemeWindow);
}

void CDialogTheme::RefreshAfterDesignChange()
{
    if (m_services.fnRefreshAfterDesignChange) {
        m_services.fnRefreshAfterDesignChange();
    }
}

void CDialogTheme::MarkProjectModified()
{
    ::MarkProjectModified();
}

CProgressBase* CDialogTheme::BeginThemeLoad()
{
    m_pProgress->Show();
    m_pProgress->Update();
    return m_pProgress;
}

void CDialogTheme::RepaintView()
{
    m_pView->UpdateLayout();
}

std::optional<std::string> CDialogTheme::ChooseThemeToImport()
{
    if (m_pDialogHost) {
        return m_pDialogHost->ChooseThemeToImport();
    }
    std::string path = BrowseForFileWithFilter(kThemeFileFilter);
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> CDialogTheme::ChooseExportFile()
{
    if (m_pDialogHost) {
        return m_pDialogHost->ChooseExportFile();
    }
    return ChooseThemeExportFile(this);
}

std::optional<CThemeExportValues> CDialogTheme::EditExport(const CThemeExportValues& values)
{
    if (m_pDialogHost) {
        return m_pDialogHost->EditExport(values);
    }
    CDialogThemeExport dialog(this, values);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetValues();
}

bool CDialogTheme::ShowThemeInfo(const CThemeDescription& theme)
{
    if (m_pDialogHost) {
        return m_pDialogHost->ShowThemeInfo(theme);
    }
    CDialogThemeInfo dialog(this, theme);
    dialog.ShowModal();
    return dialog.m_bExport;
}

void CDialogTheme::UploadTheme(const CThemeDescription& theme)
{
    if (m_pDialogHost) {
        m_pDialogHost->UploadTheme(theme);
    }
}

void CDialogTheme::RequestThemeDeletion(const std::string& fileName)
{
    if (m_pDialogHost) {
        m_pDialogHost->RequestThemeDeletion(fileName);
    }
}
