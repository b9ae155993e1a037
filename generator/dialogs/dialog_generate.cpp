// The Generate dialog.
#include "generator/dialogs/dialog_generate.h"

#include "controls/hover_button.h"
#include "controls/hover_button_table.h"
#include "controls/progress_dialog.h"
#include "controls/resource_bitmaps.h"
#include "generator/dialogs/core/generate_run.h"
#include "generator/dialogs/dialog_generate_files.h"
#include "generator/dialogs/dialog_generate_pages.h"
#include "generator/dialogs/dialog_generation_complete.h"
#include "generator/dialogs/generate_dialog_ids.h"
#include "generator/generation_settings.h"
#include "model/options/global_option.h"
#include "model/project/project.h"

#include <wx/dcclient.h>

namespace {

// Where the pictures and pages lie, in client pixels.
const wxPoint kTabStripOrigin(16, 145);
// The clickable tab rows end at y 189, so a page placed at y 190 covers none of them. A child
// window lying over the tabs would take their clicks.
const wxPoint kPageOrigin(10, 190);
constexpr int kButtonGap = 3;
constexpr int kMargin = 10;

// A missing picture gives an empty bitmap. The callers test IsOk, so the dialog still opens and
// lays itself out without it.
wxBitmap LoadBitmap(int id)
{
    const wxBitmapBundle bundle = LoadResourceBitmap(id);
    return bundle.IsOk() ? bundle.GetBitmap(bundle.GetDefaultSize()) : wxBitmap();
}

} // namespace

CDialogGenerate::CDialogGenerate(wxWindow* parent, CProject* project, CGenerateDialogServices services)
    : wxDialog(parent, wxID_ANY, "Generate the Website", wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
    , m_pProject(project)
    , m_services(std::move(services))
{
    SetBackgroundColour(*wxWHITE);
    // With this style the system does not erase the background, so OnPaint has to fill the whole
    // area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_banner = LoadBitmap(kBitmapGenerateBanner);
    m_tabStrip = LoadBitmap(kBitmapGenerateTabs);
    // Kept before the pages are created, since they receive the project pointer and can change the
    // settings through it.
    m_backup.Keep(*m_pProject);

    IQuestionPrompter* prompter = m_services.pPrompter;
    m_pBasicPage = new CDialogGenerateBasic(this, m_pProject, m_services.pOptions, prompter);
    m_pHtmlPage = new CDialogGenerateHTML(this, m_pProject, m_services.pOptions, prompter);
    m_pImagePage = new CDialogGenerateImage(this, m_pProject, m_services.pOptions, prompter);
    m_pFilesPage = new CDialogGenerateFiles(this, m_pProject, prompter);
    // The index is the page number, so the order must match EGeneratePage.
    m_apPages = { m_pBasicPage, m_pHtmlPage, m_pImagePage, m_pFilesPage };
    // The width is measured from the left edge of the pages to the right edge of the strip: a
    // strip 400 pixels wide gives 16 + 400 - 10 = 406.
    m_nPageWidth = m_tabStrip.IsOk() ? kTabStripOrigin.x + m_tabStrip.GetWidth() - kPageOrigin.x : 0;
    for (wxWindow* page : m_apPages) {
        m_nPageWidth = std::max(m_nPageWidth, page->GetBestSize().x);
    }
    if (m_banner.IsOk()) {
        // The banner starts at x 0 and so also spans the margins of 10 pixels on both sides, which
        // are taken off here.
        m_nPageWidth = std::max(m_nPageWidth, m_banner.GetWidth() - 2 * kPageOrigin.x);
    }
    // All pages get the common width, so changing the tab alters only the dialog's height. They
    // stay hidden until ShowPage picks one.
    for (wxWindow* page : m_apPages) {
        page->SetSize(wxRect(kPageOrigin, wxSize(m_nPageWidth, page->GetBestSize().y)));
        page->Hide();
    }

    // Listed from left to right. The loop below reads one entry for each element of m_apButtons,
    // so the two sizes must agree.
    const CHoverButtonEntry kButtons[] = {
        { wxID_OK, "Generate", kBitmapGenerate, "Generate Current Project to Webiste" },
        { wxID_CANCEL, "Cancel", kBitmapGenerateCancel, "Cancel" },
        { kIdGenerateApply, "Apply", kBitmapGenerateApply, "Save Changes" },
    };
    for (size_t i = 0; i < m_apButtons.size(); ++i) {
        m_apButtons[i] = MakeHoverButton(this, kButtons[i]);
    }
    // By id on the dialog, so that the dialog's own OK and Cancel (Enter in
    // an edit) take the same way as the buttons.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnGenerate(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancelChanges(); }, wxID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApply(); }, kIdGenerateApply);
    // Escape and the close box cancel, putting the settings back.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancelChanges(); });
    // The hook sees keys before the focused control does. Without Skip for the other keys, the
    // edits would receive no typing.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            OnCancelChanges();
        } else {
            event.Skip();
        }
    });
    Bind(wxEVT_PAINT, &CDialogGenerate::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CDialogGenerate::OnLeftDown, this);

    const int remembered = m_services.pOptions ? m_services.pOptions->m_nGenerationPanel : 0;
    ShowPage(ValidGeneratePage(remembered));
    if (parent) {
        const wxPoint origin = parent->GetScreenPosition();
        Move(origin.x + 330, origin.y + 30);
    } else {
        Centre();
    }
}

// Shows one page, stores its number in the options for the next opening, and fits the buttons and
// the dialog to that page's height.
void CDialogGenerate::ShowPage(int page)
{
    page = ValidGeneratePage(page);
    m_nPage = page;
    if (m_services.pOptions) {
        m_services.pOptions->m_nGenerationPanel = page;
    }
    // These two pages show the output folder and the page list. They are filled again whenever
    // they are shown, so that they match what the project holds by then.
    if (page == kGeneratePageOutput) {
        m_pBasicPage->ShowOutputFolder();
        m_pBasicPage->FillPageList();
    } else if (page == kGeneratePageHtml) {
        m_pHtmlPage->ShowOutputFolder();
        m_pHtmlPage->FillPageList();
    }
    for (int i = 0; i < kGeneratePageCount; ++i) {
        m_apPages[i]->Show(i == page);
    }
    const int pageHeight = m_apPages[page]->GetSize().y;
    // The buttons follow the page's height: a page 300 pixels high puts them at 190 + 300 + 3 + 10
    // = 503.
    const int buttonTop = kPageOrigin.y + pageHeight + kButtonGap + kMargin;
    int buttonHeight = 0;
    int right = kPageOrigin.x + m_nPageWidth;
    // Placed from the right edge inwards, so Apply comes first and Generate ends up leftmost, with
    // gaps of 6 pixels. From a right edge at 410, an 80 pixel wide Apply starts at 330 and Cancel
    // ends at 324.
    for (auto it = m_apButtons.rbegin(); it != m_apButtons.rend(); ++it) {
        const wxSize size = (*it)->GetSize();
        right -= size.x;
        (*it)->Move(right, buttonTop);
        right -= 6;
        buttonHeight = std::max(buttonHeight, size.y);
    }
    // Comes after the loop because it needs the height of the tallest button.
    SetClientSize(kPageOrigin.x + m_nPageWidth + kMargin, buttonTop + buttonHeight + kMargin);
    Refresh();
}

void CDialogGenerate::ClickAt(const wxPoint& point)
{
    const int page = GeneratePageAtPoint(point.x, point.y);
    // A click outside the tabs gives -1. That and a click on the current tab change nothing, which
    // spares a refill and a new layout.
    if (page >= 0 && page != m_nPage) {
        ShowPage(page);
        Update();
    }
}

void CDialogGenerate::OnLeftDown(wxMouseEvent& event)
{
    ClickAt(event.GetPosition());
    // Passes the click on to the default handling of the window.
    event.Skip();
}

void CDialogGenerate::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (m_banner.IsOk()) {
        dc.DrawBitmap(m_banner, 0, 0, true);
    }
    if (m_tabStrip.IsOk() && m_nPage >= 0) {
        // The picture holds one band per page, stacked from top to bottom, each showing the strip
        // for that page. With a height of 180 a band is 45 high, and page 2 uses the one starting
        // at 90.
        const int band = m_tabStrip.GetHeight() / kGeneratePageCount;
        dc.DrawBitmap(m_tabStrip.GetSubBitmap(wxRect(0, band * m_nPage, m_tabStrip.GetWidth(), band)),
            kTabStripOrigin, true);
    }
}

bool CDialogGenerate::ConfirmOverwrites()
{
    // The record is read from the settings store for each use. pSettings and pPrompter are
    // dereferenced without a test, so both must be set in the services.
    CSettingsClearedFolderRecord record(*m_services.pSettings);
    return ConfirmGeneration(*m_pProject, *m_services.pPrompter, record);
}

bool CDialogGenerate::GenerateWebsite()
{
    CSettingsClearedFolderRecord record(*m_services.pSettings);
    // Created with new because wxWidgets windows are deleted through Destroy, which is called
    // below for a successful and a failed run alike.
    auto* progress = new CDialogProgress(this);
    progress->CentreOnParent();
    progress->Show();
    // Paints the window at once, since the run starts within this same call.
    progress->Update();
    std::vector<CMissingPicture> missingPictures;
    const bool generated = RunSiteGeneration(*m_pProject, GenerationSettingsFromOptions(m_services.pOptions),
        progress, *m_services.pPrompter, record, &missingPictures);
    // The run has hidden it; it goes once the completion dialog is done.
    if (generated) {
        // A caller can supply its own completion display; the built-in dialog opens only when none
        // is set.
        if (m_services.fnShowCompletion) {
            m_services.fnShowCompletion(this, *m_pProject, missingPictures);
        } else {
            CDialogGenerationComplete complete(this, *m_pProject, m_services, missingPictures);
            complete.ShowModal();
        }
    }
    progress->Destroy();
    return generated;
}

// A refused question leaves the dialog open with its edits intact. Once a run has been tried, the
// dialog closes with wxID_OK whatever the outcome.
void CDialogGenerate::OnGenerate()
{
    if (!ConfirmOverwrites()) {
        return;
    }
    GenerateWebsite();
    Finish(wxID_OK);
}

// Goes back to the last Keep, which is the opening of the dialog or the latest Apply. The settings
// are restored first because the pages are then filled from the project.
void CDialogGenerate::OnCancelChanges()
{
    m_backup.Restore(*m_pProject);
    m_pBasicPage->ShowOutputFolder();
    m_pBasicPage->FillPageList();
    m_pFilesPage->FillList();
    m_pFilesPage->ShowOverwriteFlag();
    Finish(wxID_CANCEL);
}

// Writes nothing to disk here: the edits are already in the project, and this only makes them the
// state that a later Cancel returns to.
void CDialogGenerate::OnApply()
{
    m_backup.Keep(*m_pProject);
}

// EndModal may be called only while the dialog runs modally. Shown in any other way, it stores the
// code and hides instead.
void CDialogGenerate::Finish(int code)
{
    if (IsModal()) {
        EndModal(code);
    } else {
        SetReturnCode(code);
        Hide();
    }
}

// Returns the code given to Finish: wxID_OK after a run, wxID_CANCEL after Cancel, Escape or the
// close box.
int RunGenerateDialog(wxWindow* parent, CProject& project, const CGenerateDialogServices& services)
{
    CDialogGenerate dialog(parent, &project, services);
    return dialog.ShowModal();
}
