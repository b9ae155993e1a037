// The Page View.
#include "shell/page_view/dialog_page.h"

#include "controls/hover_button.h"
#include "controls/hover_button_table.h"
#include "generator/generation_settings.h"
#include "generator/preview_page_writer.h"
#include "model/files/question_prompter.h"
#include "model/options/global_option.h"
#include "model/project/project.h"
#include "shell/page_view/dialog_preview_option.h"
#include "shell/page_view/html_web_view.h"
#include "shell/source_view/dialog_view_source.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/webview.h>

namespace {

// The toolbar's buttons.
constexpr CHoverButtonEntry kRefreshButton { kIdPageViewRefresh, "Refresh", 273, "Refresh Now" };
constexpr CHoverButtonEntry kSourceButton { kIdPageViewSource, "Source", 274, "View the HTML source" };
constexpr CHoverButtonEntry kOptionButton { kIdPageViewOption, "Option", 297, "Options for Preview" };

// The gap between the toolbar's last edit and the view.
constexpr int kViewGap = 4;

SViewSize ToViewSize(const wxSize& size)
{
    return { size.x, size.y };
}

} // namespace

// Builds the toolbar first, because the web view becomes a child of the panel made there. Without
// a web view the user is told and the main loop is ended, but the window is still completed, so
// the other methods must cope with a null m_pView.
CDialogPage::CDialogPage(wxWindow* owner, const SPageViewContext& context)
    // The one tool window that can be minimised on its own: its taskbar
    // entry brings it back.
    : wxFrame(owner, wxID_ANY, "Website Preview", wxDefaultPosition, wxSize(500, 800), wxDEFAULT_FRAME_STYLE)
    , m_pProject(context.pProject)
    , m_pPreviewWriter(context.pPreviewWriter)
    , m_pPrompter(context.pPrompter)
{
    CreateControls();

    m_pView = CHTMLWebView::Create(m_pClient);
    if (!m_pView) {
        if (m_pPrompter)
            m_pPrompter->Tell("You must have WebKitGTK to execute Preview.", PromptIcon::Error);
        wxTheApp->ExitMainLoop();
    } else {
        m_pView->m_pProject = m_pProject;
        // The writer wrote the file when it was made: the first navigation finds it.
        if (m_pPreviewWriter)
            m_pView->NavigateOrRefresh(m_pPreviewWriter->m_strPath);
        m_pView->SetRefreshMode(true);
    }

    // Until this is set, LayoutView and OnEditKillFocus do nothing, so events that arrive during
    // construction cannot work on a half-built window.
    m_bInitialized = true;
    Bind(wxEVT_SIZE, &CDialogPage::OnSize, this);
    Bind(wxEVT_MOVE, &CDialogPage::OnMove, this);
    Bind(wxEVT_CHAR_HOOK, &CDialogPage::OnCharHook, this);
    // Sizes set before the handlers were bound went unnoticed, so the first layout is done
    // directly.
    LayoutView();
}

CDialogPage::~CDialogPage()
{
    // The edits lose the focus while the window goes; nothing is resized then.
    m_bInitialized = false;
    // The edits are child windows and are destroyed by the base class, after this class's members
    // are gone. Unbinding keeps a late focus event from calling a handler of an object that no
    // longer exists in full.
    for (wxTextCtrl* edit : { m_pWidthEdit, m_pHeightEdit })
        edit->Unbind(wxEVT_KILL_FOCUS, &CDialogPage::OnEditKillFocus, this);
}

void CDialogPage::CreateControls()
{
    m_pClient = new wxPanel(this, wxID_ANY);
    m_pClient->SetBackgroundColour(*wxWHITE);

    m_pAutoCheck = new wxCheckBox(m_pClient, kIdPageViewAuto, "Auto");
    // The box starts from the project's value and each click writes it back. Without a project it
    // starts unticked and only the box itself holds the state.
    m_pAutoCheck->SetValue(m_pProject && m_pProject->m_nMiscValue);
    m_pAutoCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        if (m_pProject)
            m_pProject->m_nMiscValue = m_pAutoCheck->IsChecked();
    });

    auto makeButton = [this](const CHoverButtonEntry& entry) {
        return MakeHoverButton(m_pClient, entry, wxDefaultPosition, wxSize(64, 24));
    };
    m_pRefreshButton = makeButton(kRefreshButton);
    m_pRefreshButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RefreshPreview(); });

    // As wide as its longest label: a cut "1920 x ..." would not say which size it is.
    wxArrayString labels;
    for (int i = 0; i < CPageViewSizeList::kCount; ++i)
        labels.Add(CPageViewSizeList::Label(i));
    m_pSizeCombo = new wxChoice(m_pClient, kIdPageViewSizeCombo, wxDefaultPosition, wxDefaultSize, labels);
    m_pSizeCombo->SetSelection(CPageViewSizeList::kStartUpIndex);
    m_pSizeCombo->Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { SelectViewSize(m_pSizeCombo->GetSelection()); });

    // The width is given in dialog units, so it follows the font; -1 leaves the height to the
    // control.
    const wxSize editSize(m_pClient->ConvertDialogToPixels(wxSize(24, -1)).x, -1);
    m_pWidthEdit = new wxTextCtrl(m_pClient, kIdPageViewWidth, wxString(), wxDefaultPosition, editSize);
    m_pHeightEdit = new wxTextCtrl(m_pClient, kIdPageViewHeight, wxString(), wxDefaultPosition, editSize);
    for (wxTextCtrl* edit : { m_pWidthEdit, m_pHeightEdit })
        edit->Bind(wxEVT_KILL_FOCUS, &CDialogPage::OnEditKillFocus, this);

    m_pSourceButton = makeButton(kSourceButton);
    m_pSourceButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ViewSource(); });
    m_pOptionButton = makeButton(kOptionButton);
    m_pOptionButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditPreviewOptions(); });

    // Narrow gaps: the whole row fits the 500 pixels the Page View first gets.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_pAutoCheck, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 2);
    row->Add(m_pRefreshButton, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 3);
    row->Add(m_pSizeCombo, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 3);
    row->Add(m_pWidthEdit, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 2);
    row->Add(new wxStaticText(m_pClient, wxID_ANY, "x"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 2);
    row->Add(m_pHeightEdit, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 3);
    row->Add(m_pSourceButton, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 3);
    row->Add(m_pOptionButton, 0, wxALIGN_CENTRE_VERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 0, wxLEFT | wxRIGHT | wxTOP, 4);
    // The view lies below the toolbar, placed by hand (LayoutView).
    column->AddStretchSpacer();
    m_pClient->SetSizer(column);
}

wxWebView* CDialogPage::GetWebView() const
{
    return m_pView ? m_pView->GetWindow() : nullptr;
}

// The first row of the view, in the panel's coordinates. GetBottom is the last row inside the
// edit, hence the + 1: an edit at y 6 with height 30 ends at row 35, and the view starts at 40.
// The value is right only after the sizer has placed the edit.
int CDialogPage::ViewTop() const
{
    return m_pHeightEdit->GetRect().GetBottom() + 1 + kViewGap;
}

SViewSize CDialogPage::GetViewSize() const
{
    return ViewSizeInClient(ToViewSize(GetClientSize()), ViewTop());
}

void CDialogPage::LayoutView()
{
    if (!m_bInitialized)
        return;
    // The panel is sized and laid out before GetViewSize is asked, because that size depends on
    // where the sizer puts the height edit.
    m_pClient->SetSize(GetClientSize());
    m_pClient->Layout();
    const SViewSize view = GetViewSize();
    if (wxWebView* web = GetWebView()) {
        web->SetSize(0, ViewTop(), view.width, view.height);
        web->Refresh();
    }
    ShowSizeInEdits(view);
}

void CDialogPage::OnSize(wxSizeEvent& event)
{
    // Skip lets the frame's own size handling run as well.
    event.Skip();
    LayoutView();
}

void CDialogPage::ShowSizeInEdits(SViewSize size)
{
    m_pWidthEdit->ChangeValue(FormatViewWidth(size.width));
    m_pHeightEdit->ChangeValue(FormatViewHeight(size.height));
}

// Resizes the whole window so that the view gets the wanted size. The toolbar height is passed
// without kViewGap, as ApplyCustomSize does for the largest size, so that both reckon from the
// same figure.
void CDialogPage::ResizeForView(SViewSize view)
{
    const SViewSize window
        = WindowSizeForView(ToViewSize(GetSize()), ToViewSize(GetClientSize()), ViewTop() - kViewGap, view);
    SetSize(window.width, window.height);
    // The size event may come later, or not at all when the size did not change, so the view is
    // placed at once.
    LayoutView();
}

// Stores the view's present size as the start-up entry, so it must be called when the window has
// the size that entry should bring back.
void CDialogPage::RecordStartUpViewSize()
{
    m_sizes.Set(CPageViewSizeList::kStartUpIndex, GetViewSize());
}

void CDialogPage::SelectViewSize(int index)
{
    if (index < 0 || index >= CPageViewSizeList::kCount)
        return;
    // Setting the selection from code sends no choice event, so this does not call the method
    // again.
    m_pSizeCombo->SetSelection(index);
    // The custom entry takes over the size the view has now and leaves the window alone; the other
    // entries resize the window to their stored size.
    if (index == CPageViewSizeList::kCustomIndex)
        m_sizes.Set(index, GetViewSize());
    else
        ResizeForView(m_sizes.Get(index));
    // LayoutView has put the view's real size in the edits; the size held in the list replaces it,
    // should the window not have come out exactly as asked.
    ShowSizeInEdits(m_sizes.Get(index));
}

void CDialogPage::ApplyCustomSize()
{
    // The message below takes the focus from the edit.
    if (m_bRefusingSize)
        return;
    // The limit is worked out anew each time, from the display the window is on now.
    const SViewSize largest = LargestViewSize(ToViewSize(GetSize()), ToViewSize(GetClientSize()),
        ViewTop() - kViewGap, ToViewSize(wxDisplay(this).GetClientArea().GetSize()));
    const std::optional<SViewSize> size = ReadCustomViewSize(
        m_pWidthEdit->GetValue().utf8_string(), m_pHeightEdit->GetValue().utf8_string(), largest);
    if (!size) {
        // The window stays as it is, and so do the sizes the list holds.
        m_bRefusingSize = true;
        if (m_pPrompter)
            m_pPrompter->Tell(CustomViewSizeRefusal(largest), PromptIcon::Warning);
        m_bRefusingSize = false;
        // The refused text is replaced by the size the view really has.
        ShowSizeInEdits(GetViewSize());
        return;
    }
    m_pSizeCombo->SetSelection(CPageViewSizeList::kCustomIndex);
    m_sizes.Set(CPageViewSizeList::kCustomIndex, *size);
    ResizeForView(*size);
}

void CDialogPage::EnableAutoBox(bool enable)
{
    m_pAutoCheck->Enable(enable);
}

// The order matters: settings, then writing, then navigation, so that the view loads a page made
// with the current options. A failed write is reported, yet the view still goes to the writer's
// path.
void CDialogPage::RefreshPreview()
{
    if (!m_pView || !m_pPreviewWriter)
        return;
    // The options that shape the page may have changed since the last time.
    m_pPreviewWriter->SetSettings(GenerationSettingsFromOptions(g_pGlobalOption));
    if (!m_pPreviewWriter->WritePreviewPage() && m_pPrompter)
        m_pPrompter->Tell(m_pPreviewWriter->m_strError, PromptIcon::Error);
    m_pView->NavigateOrRefresh(m_pPreviewWriter->m_strPath);
}

void CDialogPage::RefreshPreviewIfAuto()
{
    // The box decides, not the project's stored value, so this also works without a project.
    if (m_pAutoCheck->IsChecked())
        RefreshPreview();
}

// Shows the file at the writer's path without writing it first, so design changes since the last
// refresh are not in it.
void CDialogPage::ViewSource()
{
    if (!m_pPreviewWriter || !g_pGlobalOption || !m_pPrompter)
        return;
    ShowPageSource(this, m_pPreviewWriter->m_strPath, *g_pGlobalOption, *m_pPrompter);
}

void CDialogPage::EditPreviewOptions()
{
    if (!g_pGlobalOption)
        return;
    // The dialog writes into the global options itself, so its result is not needed. The preview
    // is not rewritten here; RefreshPreview picks the options up next time.
    CDialogPreviewOption dialog(this, *g_pGlobalOption);
    dialog.ShowModal();
}

void CDialogPage::OnMove(wxMoveEvent& event)
{
    event.Skip();
    if (GetParent())
        SendMainWindowMessage(GetParent(), kUwmSnapPageView);
}

// The hook sees keys before the focused control does. Enter therefore applies the edits' size
// wherever the focus is in this window, and Escape is swallowed, since neither is skipped.
void CDialogPage::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        ApplyCustomSize();
        return;
    case WXK_ESCAPE:
        return;
    default:
        event.Skip();
    }
}

void CDialogPage::OnEditKillFocus(wxFocusEvent& event)
{
    // The text control needs the event for its own focus handling, so it is passed on even when no
    // size is applied.
    event.Skip();
    if (m_bInitialized && !IsBeingDeleted())
        ApplyCustomSize();
}
