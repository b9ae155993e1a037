/*
 * Connects the theme controller to the screen: the window owns the controller and hands itself
 * over as the host, so menu commands and clicks in the view reach the controller, which calls back
 * here for dialogs, progress and repainting. Each dialog request goes to m_pDialogHost when one is
 * set and otherwise opens a real modal dialog. Save As Theme and the theme download also leave
 * something behind, thumbnail files and a job that may still be ending, which this window keeps
 * until it can dispose of them.
 */
#include "themes/dialog_theme.h"

#include "controls/file_dialogs.h"
#include "controls/main_window_messages.h"
#include "controls/progress_dialog.h"
#include "model/options/global_option.h"
#include "themes/core/theme_download_job.h"
#include "themes/core/theme_server_settings.h"
#include "themes/theme_dialogs.h"
#include "themes/theme_download_dialog.h"
#include "themes/theme_request_dialogs.h"
#include "themes/theme_view.h"

#include <wx/filedlg.h>

#include <filesystem>

namespace {

constexpr char kThemeFileFilter[] = "Tessellon Theme Files(*.t3)|*.t3|";

} // namespace

CDialogTheme::CDialogTheme(wxWindow* parent, CThemeWindowServices services)
    : wxFrame(parent, wxID_ANY, "Theme", wxDefaultPosition, wxSize(380, 520),
        wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT)
    , m_services(std::move(services))
{
    // The values are given by position and must follow the field order of SServices, with this
    // window last as the host. The controller has to exist before the view, which takes a
    // reference to it.
    m_pController = std::make_unique<CThemeWindowController>(CThemeWindowController::SServices {
        m_services.pProject, m_services.pCurrentBox, m_services.pPrompter, m_services.pSettings, this });
    m_pView = new CViewTheme(
        this, *m_pController, [this](int command) { m_pController->OnCommand(command); },
        [this] { RunThemeDownload(); });
    m_minClientSize.Attach(this);
    m_minClientSize.Set(m_pView->GetSmallestSize());
    Bind(wxEVT_MOVE, &CDialogTheme::OnMove, this);
}

// Defined here, where CThemeDownloadJob is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete the job.
CDialogTheme::~CDialogTheme() = default;

void CDialogTheme::RefreshThemeList()
{
    m_pView->RefreshThemeList();
}

// The controller asks for the texts through InputThemeInformation, which fills m_vecMadeThumbnails
// during this call. The files may be removed only after it returns, and they go after a cancelled
// dialog too.
void CDialogTheme::SaveAsTheme()
{
    m_pController->SaveAsTheme();
    // The theme keeps the thumbnail's bytes; the generator's files go.
    for (const std::string& file : m_vecMadeThumbnails) {
        // With an error code, remove does not throw, so a file that is already gone does not stop
        // the others from being removed.
        std::error_code error;
        std::filesystem::remove(file, error);
    }
    m_vecMadeThumbnails.clear();
}

void CDialogTheme::RunThemeDownload()
{
    // A cancelled job of an earlier window has stopped at its checkpoint
    // by now: it ends before a new one writes into the same folders.
    m_pEndingDownload.reset();
    const std::string server
        = m_services.pSettings ? ReadThemeServer(*m_services.pSettings) : std::string(kDefaultThemeServer);
    CDialogThemeDownload dialog(this, std::make_unique<CThemeDownloadJob>(server, *m_services.pPrompter),
        [this] { m_pView->RefreshThemeList(); });
    // The pointer refers to a local dialog, so it is set only while the dialog runs and cleared
    // before the dialog is destroyed.
    m_pDownload = &dialog;
    dialog.ShowModal();
    m_pDownload = nullptr;
    // The job is taken out of the dialog before the dialog is destroyed, so it can go on ending
    // after the window has closed.
    m_pEndingDownload = dialog.ReleaseJob();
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
    // Made with the first theme loaded: most runs never load one.
    if (!m_pProgress) {
        m_pProgress = new CDialogProgress(this);
        m_pProgress->SetProgress("Loading the theme...\r\nReading from theme file.", 10);
    }
    m_pProgress->Show();
    // Update paints the window at once instead of waiting for the event loop, which may not run
    // during the load.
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
    // An empty path from the file dialog means that nothing was chosen; the controller's interface
    // expects an empty optional for that.
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> CDialogTheme::ChooseExportFile(const std::string& suggested)
{
    if (m_pDialogHost) {
        return m_pDialogHost->ChooseExportFile(suggested);
    }
    return ShowThemeSaveDialog(this, suggested);
}

std::optional<CThemeExportValues> CDialogTheme::EditExport(const CThemeExportValues& values)
{
    if (m_pDialogHost) {
        return m_pDialogHost->EditExport(values);
    }
    CDialogThemeExport dialog(
        this, values, [this](const std::string& suggested) { return ChooseExportFile(suggested); });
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
    // The Export and OK buttons both end the dialog with wxID_OK, so only this flag tells them
    // apart.
    return dialog.m_bExport;
}

std::string CDialogTheme::UploadServer() const
{
    return m_services.pSettings ? ReadThemeUploadServer(*m_services.pSettings) : std::string(kDefaultThemeServer);
}

void CDialogTheme::UploadTheme(const CThemeDescription& theme)
{
    if (m_pDialogHost) {
        m_pDialogHost->UploadTheme(theme);
        return;
    }
    CDialogThemeUpload dialog(this, *m_services.pPrompter, UploadServer(), theme);
    dialog.ShowModal();
}

void CDialogTheme::RequestThemeDeletion(const std::string& fileName)
{
    if (m_pDialogHost) {
        m_pDialogHost->RequestThemeDeletion(fileName);
        return;
    }
    CDialogThemeDelete dialog(this, *m_services.pPrompter, UploadServer(), fileName);
    dialog.ShowModal();
}

std::optional<CThemeDescription> CDialogTheme::InputThemeInformation()
{
    if (m_pDialogHost) {
        return m_pDialogHost->InputThemeInformation();
    }
    CDialogThemeInputName dialog(this, *m_services.pPrompter, m_services.pThumbnailMaker.get());
    const bool ok = dialog.ShowModal() == wxID_OK;
    // The files are noted before the result is looked at, so that SaveAsTheme also removes those
    // made in a dialog that was then cancelled.
    m_vecMadeThumbnails.insert(
        m_vecMadeThumbnails.end(), dialog.GetMadeThumbnails().begin(), dialog.GetMadeThumbnails().end());
    if (!ok) {
        return std::nullopt;
    }
    return dialog.GetValues();
}
