/*
 * Runs the View Source command: ShowPageSource gets a plan naming the file and perhaps an outside
 * program, and either starts that program or shows the file in the modal viewer. The viewer keeps
 * the loaded text, passes it to its CCodeWnd and copies the font, colours and tab size there from
 * the options. Its option dialog edits the same CGlobalOption object by reference, writing the
 * controls back on OK, after which the viewer applies the options again. SourceColours and
 * kColourRows tie option fields, ECodeColour and picker ids together.
 */
#include "shell/source_view/dialog_view_source.h"

#include "controls/combo_color_picker.h"
#include "controls/dialog_buttons.h"
#include "controls/dialog_controls.h"
#include "controls/hover_button.h"
#include "controls/modal_dialog_keys.h"
#include "controls/xp_group_box.h"
#include "model/files/question_prompter.h"
#include "model/options/global_option.h"
#include "model/text/control_values.h"
#include "platform/programs.h"
#include "shell/source_view/code_wnd.h"
#include "shell/source_view/source_view_options.h"

#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// The seven source colours of the options, in the window's order.
std::array<COLORREF*, kCodeColourCount> SourceColours(CGlobalOption& options)
{
    // The order must match ECodeColour, because callers index this array by it; m_clrSourceSymbol,
    // for instance, sits at kColourTag. The pointers lead into the options object, so writing
    // through them changes the options themselves.
    return { &options.m_clrSourceBackground, &options.m_clrSourceDefault, &options.m_clrSourceSymbol,
        &options.m_clrSourceString, &options.m_clrSourceStyle, &options.m_clrSourceComment,
        &options.m_clrSourceLineNumber };
}

// The option dialog's colour pickers and the option each shows.
struct SColourRow
{
    // GetColourPicker finds the control by this id, so it must be unique within the dialog.
    int id;
    const char* label;
    ECodeColour colour;
};

// Rows stand in display order, which differs from ECodeColour; each names its colour, so they can
// be moved freely. The doubled ampersand shows as a single one in a label.
const SColourRow kColourRows[] = {
    { kIdTagColour, "Tag && Symbol", kColourTag },
    { kIdStringColour, "String", kColourString },
    { kIdStyleColour, "Style Tag", kColourStyle },
    { kIdCommentColour, "Comment", kColourComment },
    { kIdLineNumberColour, "Line Number", kColourLineNumber },
    { kIdBackgroundColour, "Background", kColourBackground },
    { kIdDefaultColour, "Default", kColourDefault },
};

// These are only suggestions: the combo box is editable, and ApplyOptions clamps whatever was
// typed.
const char* const kFontSizes[] = { "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19",
    "20", "22", "24", "26", "28", "30", "36", "42" };

const wxSize kViewerSize(760, 560);
// The button row under the source window, and the widths below which
// Option and Exit no longer fit.
const int kButtonRowHeight = 40;
const int kOptionMinWidth = 340;
const int kExitMinWidth = 230;

} // namespace

// ---- CDialogViewSource

CDialogViewSource::CDialogViewSource(wxWindow* parent, CGlobalOption& options, IQuestionPrompter& prompter)
    : wxDialog(parent, wxID_ANY, "Source View", wxDefaultPosition, wxDefaultSize,
          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX)
    , m_options(options)
    , m_prompter(prompter)
{
    SetBackgroundColour(*wxWHITE);
    // The child windows belong to the dialog, which destroys them, so the raw member pointers are
    // never deleted here.
    m_btnCopyAll = new CHoverButton(this, kIdCopyAll, "Copy All", wxDefaultPosition, wxSize(67, 21));
    m_btnCopyAll->LoadStateBitmap(289);
    m_btnCopyAll->SetToolTipText("Copy all the source codes.", true);
    m_btnOption = new CHoverButton(this, kIdSourceOption, "Option", wxDefaultPosition, wxSize(67, 21));
    m_btnOption->LoadStateBitmap(288);
    m_btnOption->SetToolTipText("Open a dialog for option of source.", true);
    m_btnExit = new CHoverButton(this, wxID_OK, "Exit", wxDefaultPosition, wxSize(67, 21));
    m_btnExit->LoadStateBitmap(287);
    m_btnExit->SetToolTipText("Exit", true);
    // The position and size given here are provisional; LayOut replaces both.
    m_codeWnd = new CCodeWnd(this, kIdCodeWindow, wxPoint(10, 10), wxSize(90, 370));

    m_btnCopyAll->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CopyAll(); });
    m_btnOption->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunOptionDialog(); });
    m_btnExit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    EndModalOnEscapeAndClose(this);
    // Bound only once all controls exist, since LayOut moves every one of them.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        LayOut();
    });
    SetClientSize(kViewerSize);
    // Over the top-left corner of the window it was opened from.
    if (parent)
        Move(parent->GetScreenPosition());
    ApplyViewOptions();
    LayOut();
}

void CDialogViewSource::LoadSourceFile(const std::string& path)
{
    m_strSource = LoadSourceText(path);
    // The copy text is kept without line numbers; the view adds those to its own text only.
    m_strCopy = m_strSource;
    m_codeWnd->SetCodeText(m_strSource);
}

void CDialogViewSource::ApplyViewOptions()
{
    // The tab size must be set before SetCodeFont, which passes it on to the view through
    // MeasureMaxLineWidth. The colours are read at paint time, so for them a refresh is enough.
    m_codeWnd->m_nTabSize = ClampSourceTabSize(m_options.m_nSourceTabSize);
    const auto colours = SourceColours(m_options);
    for (size_t i = 0; i < colours.size(); ++i)
        m_codeWnd->m_aColors[i] = *colours[i];
    m_codeWnd->SetCodeFont(m_options.m_strSourceFontName, m_options.m_nSourceFontSize);
    m_codeWnd->MeasureMaxLineWidth();
    m_codeWnd->UpdateScrollRanges();
    m_codeWnd->Refresh();
}

void CDialogViewSource::LayOut()
{
    if (!m_codeWnd)
        return;
    const wxSize client = GetClientSize();
    // Keeps the source window's height from going negative when the dialog is lower than the
    // button row.
    const int bottom = std::max(0, client.y - kButtonRowHeight);
    m_codeWnd->SetSize(0, 0, client.x, bottom);
    m_btnCopyAll->SetSize(10, bottom + 8, 67, 21);
    // Option and Exit keep their distance from the right edge: in a client 760 wide Option starts
    // at 603 and Exit at 683, which leaves 10 pixels after it. Copy All stays at the left and is
    // never hidden.
    m_btnOption->SetSize(client.x - 157, bottom + 8, 67, 21);
    m_btnExit->SetSize(client.x - 77, bottom + 8, 67, 21);
    m_btnOption->Show(client.x >= kOptionMinWidth);
    m_btnExit->Show(client.x >= kExitMinWidth);
}

void CDialogViewSource::CopyAll()
{
    // Opens the clipboard and closes it again on every way out of the function.
    wxClipboardLocker locker;
    if (!locker) {
        m_prompter.Tell("Cannot open the clipboard.", PromptIcon::Warning);
        return;
    }
    wxTheClipboard->Clear();
    // The clipboard takes ownership of the data object, so it is not deleted here, even on
    // failure.
    if (!wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(m_strCopy)))) {
        m_prompter.Tell("Unable to set clipboard Data", PromptIcon::Warning);
        return;
    }
    // Asks for the text to stay on the clipboard after the program ends.
    wxTheClipboard->Flush();
    m_prompter.Tell("Copied to the clipboard successfully.");
}

void CDialogViewSource::RunOptionDialog()
{
    CDialogViewSourceOption dialog(this, m_options);
    // The dialog has written the options before it returns wxID_OK, so they can be read straight
    // away. The text already loaded is kept; the file is not read again.
    if (dialog.ShowModal() == wxID_OK)
        ApplyViewOptions();
}

// ---- CDialogViewSourceOption

CDialogViewSourceOption::CDialogViewSourceOption(wxWindow* parent, CGlobalOption& options)
    : wxDialog(parent, wxID_ANY, "Option")
    , m_options(options)
{
    SetBackgroundColour(*wxWHITE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Adds a captioned box below the previous ones and returns it for the caller to fill.
    auto group = [this, sizer](int id, const char* caption) {
        CXPGroupBoxSizer* box = MakeDialogGroupBox(this, id, caption, wxVERTICAL);
        sizer->Add(box, 0, wxEXPAND | wxALL, 6);
        return box;
    };

    CXPGroupBoxSizer* colours = group(kIdColourGroup, "Color");
    // Four columns hold two label and picker pairs per line, so the seven colours take four lines,
    // the last half full.
    auto* grid = new wxFlexGridSizer(4, wxSize(8, 6));
    const auto optionColours = SourceColours(m_options);
    for (const SColourRow& row : kColourRows) {
        grid->Add(new wxStaticText(this, wxID_ANY, row.label), 0, wxALIGN_CENTER_VERTICAL);
        auto* picker = new CComboColorPicker(this, row.id, wxDefaultPosition, wxSize(FromDIP(140), -1));
        picker->SelectColor(*optionColours[static_cast<size_t>(row.colour)]);
        grid->Add(picker, 0, wxEXPAND);
    }
    colours->Add(grid, 0, wxALL, 4);

    CXPGroupBoxSizer* font = group(kIdFontGroup, "Font");
    wxArrayString families;
    for (const std::string& name : GetInstalledFontNames())
        families.Add(wxString::FromUTF8(name));
    families.Sort([](const wxString& a, const wxString& b) { return a.CmpNoCase(b); });
    m_fontName = new wxComboBox(
        this, kIdFontName, wxString(), wxDefaultPosition, wxSize(FromDIP(220), -1), families, wxCB_READONLY);
    const wxString wanted = wxString::FromUTF8(m_options.m_strSourceFontName);
    // Takes the first family that begins with the stored name, ignoring case. In the sorted list a
    // shorter name comes first, so a stored "Courier" picks "Courier" if it is installed and
    // otherwise something like "Courier New". An empty name is ruled out because every family
    // begins with it.
    for (size_t i = 0; i < families.size(); ++i)
        if (!wanted.empty() && families[i].Lower().StartsWith(wanted.Lower())) {
            m_fontName->SetSelection(static_cast<int>(i));
            break;
        }
    // A face this computer lacks (fontconfig shows a stand-in) stays the choice.
    if (m_fontName->GetSelection() == wxNOT_FOUND && !wanted.empty()) {
        m_fontName->Insert(wanted, 0);
        m_fontName->SetSelection(0);
    }
    wxArrayString sizes;
    for (const char* size : kFontSizes)
        sizes.Add(size);
    // The stored size is given as text, so one missing from the list, such as 21, still shows.
    m_fontSize = new wxComboBox(this, kIdFontSize, std::to_string(m_options.m_nSourceFontSize),
        wxDefaultPosition, wxSize(FromDIP(70), -1), sizes, wxCB_DROPDOWN);
    auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
    fontRow->Add(m_fontName, 0, wxRIGHT, 8);
    fontRow->Add(m_fontSize);
    font->Add(fontRow, 0, wxALL, 4);

    CXPGroupBoxSizer* other = group(kIdOtherGroup, "ETC.");
    wxArrayString tabs;
    // The entries run from 0 without a gap, so an entry's index is the tab size itself and
    // ApplyOptions can use the selection without parsing.
    for (int i = 0; i <= 9; ++i)
        tabs.Add(std::to_string(i));
    m_tabSize = new wxChoice(this, kIdTabSize, wxDefaultPosition, wxDefaultSize, tabs);
    if (m_options.m_nSourceTabSize >= 0 && m_options.m_nSourceTabSize <= 9)
        m_tabSize->SetSelection(m_options.m_nSourceTabSize);
    auto* tabRow = new wxBoxSizer(wxHORIZONTAL);
    tabRow->Add(new wxStaticText(this, wxID_ANY, "Tab Size"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    tabRow->Add(m_tabSize);
    other->Add(tabRow, 0, wxALL, 4);

    // The options are written before EndModal, so the caller of ShowModal finds them up to date.
    sizer->Add(CreateOkCancelButtons(this, [this] {
        ApplyOptions();
        EndModal(wxID_OK);
    }),
        0, wxALIGN_RIGHT | wxALL, 8);
    // Fitting comes after all groups are filled, and centring after fitting, since each needs the
    // final size.
    SetSizerAndFit(sizer);
    EndModalOnEscapeAndClose(this);
    CentreOnParent();
}

CComboColorPicker* CDialogViewSourceOption::GetColourPicker(int id) const
{
    // Gives null when no window has this id or it is not a colour picker, so callers must check.
    return dynamic_cast<CComboColorPicker*>(FindWindow(id));
}

void CDialogViewSourceOption::ApplyOptions()
{
    // Pointers into m_options, so each assignment in the loop stores a picker's colour directly in
    // the options.
    const auto optionColours = SourceColours(m_options);
    for (const SColourRow& row : kColourRows)
        if (CComboColorPicker* picker = GetColourPicker(row.id))
            *optionColours[static_cast<size_t>(row.colour)] = picker->GetSelectedColor();
    m_options.m_nSourceTabSize = ClampSourceTabSize(m_tabSize->GetSelection());
    // A face the list did not hold keeps the one stored.
    if (!m_fontName->GetValue().empty())
        m_options.m_strSourceFontName = m_fontName->GetValue().utf8_string();
    m_options.m_nSourceFontSize = ClampSourceFontSize(ParseControlInt(m_fontSize->GetValue().utf8_string()));
}

// ---- the View Source command

void ShowPageSource(
    wxWindow* parent, const std::string& previewPath, CGlobalOption& options, IQuestionPrompter& prompter)
{
    // The plan's path is the preview page or, when formatting is on and succeeded, the reformatted
    // copy; both the outside program and the viewer get that path.
    const CSourceViewPlan plan = PlanSourceView(previewPath, options);
    // A filled command holds the program and the file path. The built-in viewer then stays closed,
    // even if the program fails to start.
    if (!plan.customCommand.empty()) {
        if (!StartProgram(plan.customCommand))
            prompter.Tell("The source viewer could not be started.", PromptIcon::Warning);
        return;
    }
    CDialogViewSource dialog(parent, options, prompter);
    dialog.LoadSourceFile(plan.strPath);
    dialog.ShowModal();
}
