// The New Project dialog.
#include "shell/dialog_new.h"

#include "controls/dialog_buttons.h"
#include "controls/folder_picker_dialog.h"
#include "controls/xp_group_box.h"
#include "model/files/question_prompter.h"
#include "model/options/global_option.h"
#include "model/tables/charset_table.h"
#include "shell/project_dialog_rules.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Collects the name, folder, page size and character set for a new project. The constructor builds
// the controls and then fills them from the options; after that the bound events keep path, preset
// list and size edits in step. ChangeValue sets a text silently while SetValue sends wxEVT_TEXT,
// and the code relies on that difference to decide which handlers run. Accept copies the controls
// into a form, checks it, and stores the result only when each check has passed.
wxString FolderWithName(const CGlobalOption& options, const wxString& name)
{
    // The name is appended as it stands, so an empty name gives the folder with a trailing slash.
    return wxString::FromUTF8(options.m_strProjectFolder) + "/" + name;
}

} // namespace

CDialogNew::CDialogNew(wxWindow* parent, const CGlobalOption& options, IQuestionPrompter& prompter)
    : wxDialog(parent, wxID_ANY, "New Project")
    , m_options(options)
    , m_prompter(prompter)
{
    SetBackgroundColour(*wxWHITE);
    // Must come first: the control pointers used below are null until this has run.
    CreateControls();

    const wxString name = wxString::FromUTF8(m_options.m_strProjectName);
    // ChangeValue does not trigger the name handler, so the path is filled separately on the next
    // line.
    m_pName->ChangeValue(name);
    m_pPath->ChangeValue(FolderWithName(m_options, name));
    for (const SSizePreset& preset : kNewProjectResolutions)
        m_pResolution->Append(preset.label);
    // The custom entry follows the presets, so its index equals kNewProjectResolutions.size();
    // OnSizeEdited counts on that.
    m_pResolution->Append(kCustomSizeLabel);
    m_pWidth->ChangeValue(std::to_string(m_options.m_nTargetWidth));
    m_pHeight->ChangeValue(std::to_string(m_options.m_nTargetHeight));
    // The count includes the custom entry, so with three presets the indices 0 to 3 are accepted.
    // Any other index leaves nothing selected. Selecting here sends no choice event, so the stored
    // width and height stay in the edits.
    if (m_options.m_nTargetWidthIndex >= 0 && m_options.m_nTargetWidthIndex < int(m_pResolution->GetCount()))
        m_pResolution->SetSelection(m_options.m_nTargetWidthIndex);
    for (const CCharsetEntry& entry : g_charsetTable)
        m_pCharset->Append(wxString::FromUTF8(entry.m_strDisplayName));
    // A negative result from FindCharsetIndex becomes 0, the first entry. An empty table is
    // skipped because the list would have no entry to select.
    if (!g_charsetTable.empty())
        m_pCharset->SetSelection(std::max(FindCharsetIndex(m_options.m_strCharset), 0));
    CentreOnParent();
}

void CDialogNew::CreateControls()
{
    CXPGroupBoxSizer* nameBox = MakeDialogGroupBox(this, kIdNewGroupName, "Project Name && Path", wxVERTICAL);
    auto* nameGrid = new wxFlexGridSizer(3, 6, 6);
    nameGrid->AddGrowableCol(1);
    nameGrid->Add(new wxStaticText(this, wxID_ANY, "Project Name"), 0, wxALIGN_CENTRE_VERTICAL);
    m_pName = new wxTextCtrl(this, kIdNewProjectName, wxString(), wxDefaultPosition, wxSize(260, -1));
    nameGrid->Add(m_pName, 1, wxEXPAND);
    // The name row has no button, so a spacer fills its third cell and the path label starts the
    // next row.
    nameGrid->AddSpacer(0);
    nameGrid->Add(new wxStaticText(this, wxID_ANY, "Project Path"), 0, wxALIGN_CENTRE_VERTICAL);
    m_pPath = new wxTextCtrl(this, kIdNewProjectPath);
    nameGrid->Add(m_pPath, 1, wxEXPAND);
    auto* browse
        = new wxButton(this, kIdNewBrowseFolder, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    nameGrid->Add(browse);
    nameBox->Add(nameGrid, 0, wxEXPAND | wxALL, 6);

    CXPGroupBoxSizer* siteBox = MakeDialogGroupBox(this, kIdNewGroupWebsite, "Website Option", wxVERTICAL);
    auto* siteGrid = new wxFlexGridSizer(2, 6, 6);
    siteGrid->AddGrowableCol(1);
    siteGrid->Add(new wxStaticText(this, wxID_ANY, "Taget Resolution"), 0, wxALIGN_CENTRE_VERTICAL);
    m_pResolution = new wxChoice(this, kIdNewResolution);
    siteGrid->Add(m_pResolution, 1, wxEXPAND);
    siteGrid->Add(new wxStaticText(this, wxID_ANY, "Actual Width"), 0, wxALIGN_CENTRE_VERTICAL);
    // Width, height and the label between them share one cell of the two-column grid.
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    m_pWidth = new wxTextCtrl(this, kIdNewWidth, wxString(), wxDefaultPosition, wxSize(70, -1));
    sizeRow->Add(m_pWidth);
    sizeRow->Add(
        new wxStaticText(this, wxID_ANY, "Actual Height"), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT | wxRIGHT, 8);
    m_pHeight = new wxTextCtrl(this, kIdNewHeight, wxString(), wxDefaultPosition, wxSize(70, -1));
    sizeRow->Add(m_pHeight);
    siteGrid->Add(sizeRow);
    siteGrid->Add(new wxStaticText(this, wxID_ANY, "Charset"), 0, wxALIGN_CENTRE_VERTICAL);
    m_pCharset = new wxChoice(this, kIdNewCharset);
    siteGrid->Add(m_pCharset, 1, wxEXPAND);
    siteBox->Add(siteGrid, 0, wxEXPAND | wxALL, 6);
    siteBox->Add(new wxStaticText(this, wxID_ANY,
                     "** You can also change Target Resolution and Charset \nin the option in Layout Control "
                     "dialog after a project created. \n ** You can set different Target Resolution and "
                     "Charset for each page."),
        0, wxALL, 6);
    siteBox->Add(new wxStaticText(this, wxID_ANY,
                     "** Please just delete the overflow contents\nin the defalut layouts when setting a low "
                     "Target Resolution."),
        0, wxLEFT | wxRIGHT | wxBOTTOM, 6);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(nameBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    column->Add(siteBox, 0, wxEXPAND | wxALL, 10);
    column->Add(CreateOkCancelButtons(this, [this] { Accept(); }), 0,
        wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);

    // Only the user's choice sends this event; the SetSelection inside ChooseResolution does not,
    // so the two cannot loop.
    m_pResolution->Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseResolution(m_pResolution->GetSelection()); });
    m_pWidth->Bind(wxEVT_TEXT, &CDialogNew::OnSizeEdited, this);
    m_pHeight->Bind(wxEVT_TEXT, &CDialogNew::OnSizeEdited, this);
    // The path is rebuilt from the options' folder, not from its present text, so editing the name
    // replaces a path typed or browsed to earlier.
    m_pName->Bind(wxEVT_TEXT,
        [this](wxCommandEvent&) { m_pPath->ChangeValue(FolderWithName(m_options, m_pName->GetValue())); });
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const std::string folder = BrowseForFolder(m_pPath->GetValue().utf8_string());
        // An empty result keeps the old path. A chosen folder becomes the whole path, without the
        // project name added.
        if (!folder.empty())
            m_pPath->ChangeValue(wxString::FromUTF8(folder));
    });
}

// The custom entry's index equals the number of presets and so returns early, which leaves the
// numbers in the edits for the user to change.
void CDialogNew::ChooseResolution(int index)
{
    if (index < 0 || index >= int(kNewProjectResolutions.size()))
        return;
    m_pResolution->SetSelection(index);
    // SetValue calls OnSizeEdited before it returns. Without the flag around both calls, filling
    // in the preset's width would at once switch the list to the custom entry.
    m_bUpdatingPreset = true;
    m_pWidth->SetValue(std::to_string(kNewProjectResolutions[size_t(index)].width));
    m_pHeight->SetValue(std::to_string(kNewProjectResolutions[size_t(index)].height));
    m_bUpdatingPreset = false;
}

// A size typed by hand no longer stands for a preset, so the list moves to the custom entry, even
// if the numbers happen to match one.
void CDialogNew::OnSizeEdited(wxCommandEvent& event)
{
    event.Skip();
    if (!m_bUpdatingPreset)
        m_pResolution->SetSelection(int(kNewProjectResolutions.size()));
}

void CDialogNew::Accept()
{
    SNewProjectForm form;
    form.name = m_pName->GetValue().utf8_string();
    form.folder = m_pPath->GetValue().utf8_string();
    form.widthText = m_pWidth->GetValue().utf8_string();
    form.heightText = m_pHeight->GetValue().utf8_string();
    form.charsetIndex = m_pCharset->GetSelection();
    SNewProjectValues values;
    // An error ends the attempt before the size check, with m_values unchanged.
    if (std::optional<std::string> error = CheckNewProjectForm(form, values)) {
        m_prompter.Tell(*error, PromptIcon::Error);
        return;
    }
    // A page of no width or height cannot be laid out: the bounds of the
    // project options hold here too.
    const STargetSizeCheck size = CheckTargetSize(values.width, values.height);
    // The adjusted numbers go into the edits before any message, so the user sees them while
    // reading it. ChangeValue keeps the list's selection as it is.
    if (size.widthChanged)
        m_pWidth->ChangeValue(std::to_string(size.width));
    if (size.heightChanged)
        m_pHeight->ChangeValue(std::to_string(size.height));
    // Width and height are tested separately, so one attempt can bring up both messages.
    if (size.widthTooSmall)
        m_prompter.Tell(kTargetWidthTooSmall);
    if (size.heightTooSmall)
        m_prompter.Tell(kTargetHeightTooSmall);
    // The changed flags alone do not stop the dialog: a size that was adjusted but accepted goes
    // on with the adjusted numbers.
    if (!size.Accepted())
        return;
    values.width = size.width;
    values.height = size.height;
    // Stored before EndModal, so the values are ready when ShowModal returns.
    m_values = values;
    EndModal(wxID_OK);
}
