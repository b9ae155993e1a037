/*
 * Builds the options dialog: a column of toggle buttons beside five page panels that share one
 * spot, with at most one shown at a time. The constructor creates the pages, loads each from the
 * options and measures them, and ShowPage then sizes the window around the chosen one. Pages reach
 * their controls by id through the base class, which turns a missing control into a neutral
 * result. OK first checks the numbers of all pages and only then applies them all, while Cancel
 * closes without applying. The services are shared by the window and its pages, so the help
 * fallback is filled in before the pages are built.
 */
#include "shell/options/dialog_option_new.h"

#include "controls/file_dialogs.h"
#include "controls/folder_picker_dialog.h"
#include "controls/help_popup_window.h"
#include "controls/hover_button.h"
#include "controls/hover_button_table.h"
#include "controls/modal_dialog_keys.h"
#include "controls/xp_group_box.h"
#include "model/files/question_prompter.h"
#include "model/options/global_option.h"
#include "model/text/help_popup.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// Unscaled, as is the constant below; FromDIP is applied at each use. The x leaves room for the
// page buttons, which end at 5 + 88 = 93.
const wxPoint kPageOrigin(100, 5);
// OK and Cancel stand this far above the window's bottom edge.
const int kButtonsAboveBottom = 42;

// The order must match m_pages in the window's constructor, because a button's index here is
// passed to ShowPage as the page's index.
const CHoverButtonEntry kPageButtons[kOptionPageCount] = {
    { kIdPageCommon, "Common", 239, "Common options." },
    { kIdPagePreview, "Preview", 238, "Set the preview program after generation." },
    { kIdPageUpdates, "Auto Save\n& Updates", 237, "Options for auto save and updates." },
    { kIdPageSource, "Source", 240, "Set the source viewer." },
    { kIdPageCodes, "Generated\nCodes", 286, "Options for the generated codes." },
};

// Stands in when no fnBrowseFolder service is given. The window parameter is there only to match
// the way the service is called.
std::string DefaultBrowseFolder(wxWindow*, const std::string& start)
{
    return BrowseForFolder(start);
}

std::string DefaultBrowseProgram(wxWindow*)
{
    return BrowseForExecutableFile();
}

} // namespace

// ---- COptionPage

COptionPage::COptionPage(wxWindow* parent, EOptionPage page, COptionWindowServices& services)
    : wxPanel(parent, wxID_ANY)
    , m_page(page)
    , m_services(services)
{
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_CHAR_HOOK, &COptionPage::OnKeyHook, this);
    // One handler serves all check boxes and radio buttons of the page, since their command events
    // travel up from the control to its parent. Setting a value from code sends no such event, so
    // loading a page does not run it.
    auto clicked = [this](wxCommandEvent& event) {
        OnOptionControlClicked(m_page, event.GetId(), *this);
    };
    Bind(wxEVT_CHECKBOX, clicked);
    Bind(wxEVT_RADIOBUTTON, clicked);
}

// The hook sees a key before the focused control does, and the event climbs from there to the
// dialog. Returning without Skip ends its way here, so the dialog's own Escape handling is not
// reached.
void COptionPage::OnKeyHook(wxKeyEvent& event)
{
    // Enter and Esc do nothing while the focus lies in a page.
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE)
        return;
    // Without this the other keys would be swallowed too and nothing could be typed into the edit
    // boxes.
    event.Skip();
}

// Searches only this page and its children. That matters because kIdCustomRadio and
// kIdBrowseProgram are used on more than one page, so a search from the dialog could find another
// page's control. The result is null when the page has no such id.
wxWindow* COptionPage::Control(int id) const
{
    return FindWindow(id);
}

// Returns UTF-8. An id that is missing or not a text box gives an empty string, the same as an
// empty box.
std::string COptionPage::GetText(int id) const
{
    if (auto* edit = dynamic_cast<wxTextCtrl*>(Control(id)))
        return edit->GetValue().utf8_string();
    return std::string();
}

void COptionPage::SetText(int id, const std::string& text)
{
    // ChangeValue, unlike SetValue, sends no text event, so filling a box from code does not look
    // like typing.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(Control(id)))
        edit->ChangeValue(wxString::FromUTF8(text));
}

// Works on any kind of control. A longer label can need more room than the page was fitted for,
// which is why the window's constructor measures each page again after Load.
void COptionPage::SetLabel(int id, const std::string& label)
{
    if (wxWindow* control = Control(id))
        control->SetLabel(wxString::FromUTF8(label));
}

// Check boxes and radio buttons have no common class with GetValue, so each type is tried in turn;
// any other id counts as not checked.
bool COptionPage::IsChecked(int id) const
{
    if (auto* check = dynamic_cast<wxCheckBox*>(Control(id)))
        return check->GetValue();
    if (auto* radio = dynamic_cast<wxRadioButton*>(Control(id)))
        return radio->GetValue();
    return false;
}

// Checking a radio button makes the toolkit clear the others of its group.
void COptionPage::SetChecked(int id, bool checked)
{
    if (auto* check = dynamic_cast<wxCheckBox*>(Control(id)))
        check->SetValue(checked);
    else if (auto* radio = dynamic_cast<wxRadioButton*>(Control(id)))
        radio->SetValue(checked);
}

void COptionPage::Enable(int id, bool enable)
{
    if (wxWindow* control = Control(id))
        control->Enable(enable);
}

int COptionPage::GetSelection(int id) const
{
    if (auto* choice = dynamic_cast<wxChoice*>(Control(id)))
        return choice->GetSelection();
    // The same value wxChoice gives when nothing is selected, so callers have one case to handle.
    return -1;
}

// Replaces the whole list, so it can be called again on a filled box. Selecting from code sends no
// choice event; on the Common page this keeps loading from offering the charset to the project.
void COptionPage::SetChoices(int id, const std::vector<std::string>& choices, int selection)
{
    auto* choice = dynamic_cast<wxChoice*>(Control(id));
    if (!choice)
        return;
    choice->Clear();
    for (const std::string& entry : choices)
        choice->Append(wxString::FromUTF8(entry));
    choice->SetSelection(selection);
}

CXPGroupBoxSizer* COptionPage::AddGroup(wxSizer* parent, int id, const char* caption)
{
    CXPGroupBoxSizer* group = MakeDialogGroupBox(this, id, caption, wxVERTICAL, kGroupCaptionBlue);
    // A proportion of 0 with wxEXPAND stretches the group to the page's width but leaves its
    // height to its contents.
    parent->Add(group, 0, wxEXPAND | wxALL, 5);
    return group;
}

// Puts label, box, trailing text and button in one row; label, after and button may each be null.
// The button must already be a child of this page, since the sizer only places it. The width is
// unscaled.
void COptionPage::AddEdit(
    CXPGroupBoxSizer* group, int id, const char* label, const char* after, int width, wxWindow* button)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (label)
        row->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(FromDIP(width), -1)), 0,
        wxALIGN_CENTER_VERTICAL);
    if (after)
        row->Add(new wxStaticText(this, wxID_ANY, after), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    if (button)
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    group->Add(row, 0, wxALL, 4);
}

// Returns the control so that the caller can find its sizer item and change it, as the Source page
// does.
wxWindow* COptionPage::AddCheck(CXPGroupBoxSizer* group, int id, const char* label)
{
    auto* check = new wxCheckBox(this, id, label);
    group->Add(check, 0, wxALL, 4);
    return check;
}

// A radio passed with startsGroup opens a new group, and those added after it join until the next
// such radio. The first radio of each group must therefore pass true.
wxWindow* COptionPage::AddRadio(CXPGroupBoxSizer* group, int id, const char* label, bool startsGroup)
{
    // The page table checks one radio of a group and clears the rest; the
    // toolkit keeps one of each group checked.
    auto* radio
        = new wxRadioButton(this, id, label, wxDefaultPosition, wxDefaultSize, startsGroup ? wxRB_GROUP : 0);
    group->Add(radio, 0, wxALL, 4);
    return radio;
}

CHoverButton* COptionPage::MakeButton(
    wxWindow* parent, int id, const char* label, int bitmapId, const char* toolTip, wxSize size)
{
    // Only a size with both parts left at default is replaced. One such as (-1, 28) goes through
    // as it is, which the Preview page's reset button uses.
    if (size == wxDefaultSize)
        size = wxSize(FromDIP(28), FromDIP(24));
    return MakeHoverButton(parent, { id, label, bitmapId, toolTip }, wxDefaultPosition, size);
}

void COptionPage::AddNote(CXPGroupBoxSizer* group, const char* text, int indent)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(indent);
    row->Add(new wxStaticText(this, wxID_ANY, text));
    group->Add(row, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
}

// Call this after the last control is added: the fit measures what the sizer holds at that moment.
// The page owns the sizer from here on.
void COptionPage::Finish(wxSizer* sizer)
{
    SetSizerAndFit(sizer);
}

// ---- the five pages

CDialogOptionCommon::CDialogOptionCommon(wxWindow* parent, COptionWindowServices& services)
    : COptionPage(parent, EOptionPage::Common, services)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    CXPGroupBoxSizer* group = AddGroup(sizer, kIdCommonGroup, "Common Options");
    CHoverButton* browse
        = MakeButton(this, kIdBrowseProjectFolder, "...", 292, "Browse the default project folder");
    group->Add(new wxStaticText(this, wxID_ANY, "Default Project Path"), 0, wxLEFT | wxTOP, 4);
    AddEdit(group, kIdProjectFolder, nullptr, nullptr, 330, browse);
    // Two columns with gaps of 8 across and 6 down. Cells fill row by row, so each label must be
    // added right before its field.
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    auto addRow = [&](int id, const char* label) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(FromDIP(140), -1)));
    };
    addRow(kIdOutputSuffix, "Default suffix for output folder ");
    addRow(kIdImageSuffix, "Default suffix for image folder ");
    addRow(kIdCssFileName, "Default CSS style filename");
    grid->Add(new wxStaticText(this, wxID_ANY, "Default Charset"), 0, wxALIGN_CENTER_VERTICAL);
    auto* charset = new wxChoice(this, kIdCharset, wxDefaultPosition, wxSize(FromDIP(260), -1));
    grid->Add(charset);
    group->Add(grid, 0, wxALL, 4);
    Finish(sizer);

    // The service is looked up at the click, not when the page is built. The box's current text is
    // the starting folder, and whatever comes back replaces it.
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const auto browseFolder = m_services.fnBrowseFolder ? m_services.fnBrowseFolder : DefaultBrowseFolder;
        SetText(kIdProjectFolder, browseFolder(this, GetText(kIdProjectFolder)));
    });
    // Runs only when the user picks an entry. m_pProject is the window's project, copied here by
    // ShowPage and ShowModal.
    charset->Bind(wxEVT_CHOICE, [this, charset](wxCommandEvent&) {
        if (m_services.pPrompter)
            OfferCharsetToProject(charset->GetSelection(), m_pProject, *m_services.pPrompter);
    });
}

CDialogOptionPreview::CDialogOptionPreview(wxWindow* parent, COptionWindowServices& services)
    : COptionPage(parent, EOptionPage::Preview, services)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    CXPGroupBoxSizer* group = AddGroup(sizer, kIdPreviewGroup, "Preview Program ( After Generation )");
    // Only this radio starts a group, so the six choices down to Custom exclude one another.
    AddRadio(group, kIdPreviewDefault, "Internet Explorer", true);
    AddRadio(group, kIdPreviewFirefox, "Firefox");
    AddRadio(group, kIdPreviewOpera, "Opera");
    AddRadio(group, kIdPreviewSafari, "Safari");
    AddRadio(group, kIdPreviewChrome, "Google Chrome");
    AddRadio(group, kIdCustomRadio, "Custom");
    CHoverButton* browse = MakeButton(this, kIdBrowseProgram, "...", 292, "Browse the preview program.");
    AddEdit(group, kIdPreviewCustomPath, nullptr, nullptr, 330, browse);
    AddNote(group, "* If Tessellon cannot find specific web browser, please set custom and find manually.");
    CHoverButton* reset = MakeButton(this, kIdResetPageView, "Reset position and size of the preview window", 374,
        "reset the preview window.", wxSize(-1, FromDIP(28)));
    // The width comes from the caption's measured text plus a margin, so the caption fits whatever
    // the font. It must be set before Finish, which sizes the page from these minimums.
    reset->SetMinSize(wxSize(reset->GetTextExtent(reset->GetLabel()).x + FromDIP(24), FromDIP(28)));
    sizer->Add(reset, 0, wxALL, 5);
    Finish(sizer);

    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const auto browseProgram = m_services.fnBrowseProgram ? m_services.fnBrowseProgram : DefaultBrowseProgram;
        // Preview and Source share the ids of the Custom radio and the browse button, so the page
        // is passed along to tell them apart.
        ChooseCustomProgram(m_page, browseProgram(this), *this);
    });
    reset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Calling an empty std::function would throw, so the button does nothing to the view when
        // no service is given.
        if (m_services.fnResetPageView)
            m_services.fnResetPageView();
        SetFocus();
    });
}

CDialogOptionUpdates::CDialogOptionUpdates(wxWindow* parent, COptionWindowServices& services)
    : COptionPage(parent, EOptionPage::Updates, services)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    CXPGroupBoxSizer* autoSave = AddGroup(sizer, kIdAutoSaveGroup, "Auto Save");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxCheckBox(this, kIdUseAutoSave, "Use auto save every "), 0, wxALIGN_CENTER_VERTICAL);
    row->Add(new wxTextCtrl(this, kIdAutoSaveMinutes, wxString(), wxDefaultPosition, wxSize(FromDIP(50), -1)),
        0, wxALIGN_CENTER_VERTICAL);
    row->Add(new wxStaticText(this, wxID_ANY, "minutes."), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    autoSave->Add(row, 0, wxALL, 4);
    AddNote(autoSave, "And also auto save when closing the program.", 20);

    CXPGroupBoxSizer* updates = AddGroup(sizer, kIdUpdatesGroup, "Updates");
    // The variable can be reused because the first row now belongs to the Auto Save group's sizer.
    row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxCheckBox(this, kIdUseUpdateCheck, "Check every"), 0, wxALIGN_CENTER_VERTICAL);
    row->Add(new wxTextCtrl(this, kIdUpdateCheckDays, wxString(), wxDefaultPosition, wxSize(FromDIP(50), -1)),
        0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    row->Add(new wxStaticText(this, wxID_ANY, "day(s) for updates."), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    // Pushes Check Now to the right edge. It works only because the row is added with wxEXPAND
    // below; otherwise the row would be no wider than its contents.
    row->AddStretchSpacer();
    CHoverButton* checkNow = MakeButton(
        this, kIdCheckNow, "Check Now...", 344, "Check for updates", wxSize(FromDIP(100), FromDIP(26)));
    row->Add(checkNow, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
    updates->Add(row, 0, wxALL | wxEXPAND, 4);

    CXPGroupBoxSizer* startup = AddGroup(sizer, kIdStartupGroup, "Startup");
    AddRadio(startup, kIdLoadAllElementPages, "Load all element dialog on startup", true);
    AddRadio(startup, kIdLoadElementPageOnUse, "Load each element dialog when it be used");

    CXPGroupBoxSizer* colour = AddGroup(sizer, kIdColorAdjustGroup, "Global Color Adjustment");
    // The true is needed here: without a new group these two radios would join the Startup pair,
    // and only one of the four could be checked.
    AddRadio(colour, kIdFastColorAdjust, "Fast Mode ( Recommended )", true);
    AddRadio(colour, kIdCompatibleColorAdjust, "Compatibility Mode ( This mode will be removed after fully tested. )");
    Finish(sizer);

    checkNow->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The dialog can live on the stack because ShowModal returns only after it has closed.
        CDialogCheckUpdates dialog(this, m_services.updateCheck);
        dialog.ShowModal();
    });
}

CDialogOptionSource::CDialogOptionSource(wxWindow* parent, COptionWindowServices& services)
    : COptionPage(parent, EOptionPage::Source, services)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    CXPGroupBoxSizer* viewer = AddGroup(sizer, kIdSourceViewerGroup, "Source Viewer");
    AddRadio(viewer, kIdInternalViewer, "Internal Viewer", true);
    AddRadio(viewer, kIdCustomRadio, "Custom");
    CHoverButton* browse = MakeButton(this, kIdBrowseProgram, "...", 292, "Browse the preview program.");
    AddEdit(viewer, kIdCustomViewerPath, nullptr, nullptr, 330, browse);
    CXPGroupBoxSizer* formatting = AddGroup(sizer, kIdSourceFormattingGroup, "Source Formatting");
    AddCheck(formatting, kIdSourceFormatting, "Formatting for Source Viewer");
    wxWindow* multiLine = AddCheck(formatting, kIdMultiLineStyle, "Use multi-line in style");
    // Indents this box below the one it follows. A sizer item has a single border width, so the 20
    // applies to both sides named in the flag, and the 4 set by AddCheck is gone.
    formatting->GetItem(multiLine)->SetBorder(20);
    formatting->GetItem(multiLine)->SetFlag(wxLEFT | wxBOTTOM);
    Finish(sizer);

    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const auto browseProgram = m_services.fnBrowseProgram ? m_services.fnBrowseProgram : DefaultBrowseProgram;
        ChooseCustomProgram(m_page, browseProgram(this), *this);
    });
}

CDialogOptionCodes::CDialogOptionCodes(wxWindow* parent, COptionWindowServices& services)
    : COptionPage(parent, EOptionPage::Codes, services)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    CXPGroupBoxSizer* window = AddGroup(sizer, kIdNewWindowGroup, "Open as New Window Codes");
    AddRadio(window, kIdNewWindowScript, "onclick=\"window.open(this.href); return false;\"", true);
    AddNote(window, "onkeypress=\"window.open(this.href); return false;\"", 22);
    AddNote(window, "( Compliant standard but long Java-script based codes. )", 22);
    AddRadio(window, kIdNewWindowTarget, "target=\"_blank\"");
    AddNote(window, "( The most common code but not compliant HTML 4.01 Strict and XHTML. )", 22);
    AddRadio(window, kIdCustomRadio, "Custom");
    AddEdit(window, kIdNewWindowCode, nullptr, nullptr, 360);
    CXPGroupBoxSizer* compatibility = AddGroup(sizer, kIdCompatibilityGroup, "Compatibility");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(
        new wxCheckBox(this, kIdCompatibilityTag, "Add a compatibility tag code for Internet Explorer 8"), 0,
        wxALIGN_CENTER_VERTICAL);
    CHoverButton* help = MakeButton(this, kIdCompatibilityHelp, "?", 193, "Help about the compability tag.");
    row->Add(help, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    compatibility->Add(row, 0, wxALL, 4);
    Finish(sizer);

    help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The options window supplies a help host when its caller gave none, so this matters for a
        // page built without that window.
        if (!m_services.pHelp)
            return;
        CHelpPopupRequest request;
        request.m_strBitmapName = "helpoptioncode.bmp";
        // These are screen coordinates, not positions within the page.
        const wxPoint mouse = wxGetMousePosition();
        request.m_nX = mouse.x;
        request.m_nY = mouse.y;
        request.m_bLeftAligned = false;
        m_services.pHelp->ShowHelpPopup(request);
    });
}

// ---- the window

CDialogOptionNew::CDialogOptionNew(wxWindow* parent, CGlobalOption& options, COptionWindowServices services)
    : wxDialog(parent, wxID_ANY, "Option")
    , m_options(options)
    , m_services(std::move(services))
{
    SetBackgroundColour(*wxWHITE);
    // The host is made only when the caller brought none, and before the pages, which use the same
    // services. m_pOwnHelp owns it; pHelp merely points to it.
    if (!m_services.pHelp) {
        m_pOwnHelp = std::make_unique<CHelpPopupWindowHost>(this);
        m_services.pHelp = m_pOwnHelp.get();
    }
    // Stacks the buttons downwards. GetBottom is the last pixel inside, hence the + 1: at scale 1
    // the first button covers y 5 to 48 and the next starts at 48 + 1 + 6 = 55.
    int y = FromDIP(5);
    for (int i = 0; i < kOptionPageCount; ++i) {
        CHoverButton* button = MakeHoverButton(
            this, kPageButtons[i], wxPoint(FromDIP(5), y), wxSize(FromDIP(88), FromDIP(44)));
        button->SetToggleMode(true);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        button->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { ShowPage(i); });
        m_pageButtons[static_cast<size_t>(i)] = button;
        y = button->GetRect().GetBottom() + 1 + FromDIP(6);
    }
    const wxSize okCancelSize(FromDIP(70), FromDIP(28));
    m_btnOK = MakeHoverButton(this, { wxID_OK, "OK", 224, "OK" }, wxDefaultPosition, okCancelSize);
    m_btnCancel
        = MakeHoverButton(this, { wxID_CANCEL, "Cancel", 241, "Cancel" }, wxDefaultPosition, okCancelSize);
    // The handler does not skip the event, so wxDialog's own closing on wxID_OK does not run and
    // OnOK can keep the window open.
    m_btnOK->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    m_btnCancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    EndModalOnEscapeAndClose(this);

    auto* common = new CDialogOptionCommon(this, m_services);
    // The Common page must stay first: ShowPage and ShowModal cast m_pages[0] to it without a
    // check. The pages are child windows, so the dialog destroys them.
    m_pages = { common, new CDialogOptionPreview(this, m_services), new CDialogOptionUpdates(this, m_services),
        new CDialogOptionSource(this, m_services), new CDialogOptionCodes(this, m_services) };
    int width = 0;
    for (COptionPage* page : m_pages) {
        page->Move(FromDIP(kPageOrigin));
        page->Hide();
        // Loading comes before measuring, so that the size takes in the labels as the options set
        // them.
        page->Load(m_options);
        // The captions the options gave may be longer than the first ones.
        page->GetSizer()->SetSizeHints(page);
        page->Layout();
        // The widest page sets the width for all, so the window does not change width when the
        // page changes.
        width = std::max(width, page->GetSize().x);
    }
    m_nPagesWidth = width;
    // ShowPage needs the pages' width, the page buttons, and OK and Cancel, so it comes after all
    // of them. Centring follows, as it depends on the size set there.
    ShowPage(0);
    CentreOnParent();
}

CDialogOptionNew::~CDialogOptionNew() = default;

// The constructor has already shown a page, so a project set on the window since then would
// otherwise not reach the Common page until the next page change.
int CDialogOptionNew::ShowModal()
{
    static_cast<CDialogOptionCommon*>(m_pages[0])->m_pProject = m_pProject;
    return wxDialog::ShowModal();
}

// Hides all pages and releases all buttons first. An index out of range stops there, leaving no
// page shown and the window's size as it was.
void CDialogOptionNew::ShowPage(int index)
{
    for (size_t i = 0; i < m_pages.size(); ++i) {
        m_pages[i]->Hide();
        m_pageButtons[i]->SetPressed(false);
    }
    if (index < 0 || index >= kOptionPageCount)
        return;
    COptionPage* page = m_pages[static_cast<size_t>(index)];
    m_pageButtons[static_cast<size_t>(index)]->SetPressed(true);
    page->Show();
    static_cast<CDialogOptionCommon*>(m_pages[0])->m_pProject = m_pProject;

    // The height follows the page; OK and Cancel stay at the bottom.
    const int buttonsBottom = m_pageButtons.back()->GetRect().GetBottom() + 1;
    // The window is never shorter than the button column needs. At scale 1 the five buttons end at
    // 249, so a page ending at 205 gives 249 + 50 = 299.
    const int height = std::max(page->GetRect().GetBottom() + 1, buttonsBottom) + FromDIP(50);
    SetClientSize(FromDIP(kPageOrigin.x) + m_nPagesWidth + FromDIP(10), height);
    // Read back instead of reusing the requested size, since the system may grant a different one.
    const wxSize client = GetClientSize();
    // For a client height of 299 at scale 1 this is 299 - 42 + 4 = 261, so buttons 28 high end 10
    // above the edge.
    const int top = client.y - FromDIP(kButtonsAboveBottom) + FromDIP(4);
    // The desktop's order, as every dialog's: Cancel, then OK.
    m_btnOK->Move(client.x - m_btnOK->GetSize().x - FromDIP(12), top);
    // Placed from OK's new position, so OK has to move first. At scale 1 and a client width of
    // 500, OK stands at 418 and Cancel at 340.
    m_btnCancel->Move(m_btnOK->GetPosition().x - m_btnCancel->GetSize().x - FromDIP(8), top);
}

// IsShown tells the page's own state, so the answer is right even before the dialog itself is on
// the screen. It is -1 when ShowPage was given an index out of range.
int CDialogOptionNew::GetShownPage() const
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i]->IsShown())
            return static_cast<int>(i);
    return -1;
}

void CDialogOptionNew::OnOK()
{
    // A number box that cannot be read keeps the window open on its page,
    // showing the value it had.
    for (size_t i = 0; i < m_pages.size(); ++i) {
        // Hidden pages are checked as well, and the first problem ends the search. No page has
        // been applied by then, so an error on a late page does not leave the earlier ones half
        // accepted.
        const std::string problem = m_pages[i]->CheckNumbers(m_options);
        if (!problem.empty()) {
            ShowPage(static_cast<int>(i));
            // Without a prompter the user still sees the page with the problem, only without the
            // message.
            if (m_services.pPrompter)
                m_services.pPrompter->Tell(problem, PromptIcon::Warning);
            return;
        }
    }
    // Reached only when no page reported a problem. Pages the user never opened are applied too,
    // with the values Load gave them.
    for (COptionPage* page : m_pages)
        page->ApplyOptions(m_options);
    EndModal(wxID_OK);
}
