// The additional-files page and the additional-file dialog.
#include "generator/dialogs/dialog_generate_files.h"

#include "controls/dialog_buttons.h"
#include "controls/file_dialogs.h"
#include "controls/hover_button.h"
#include "controls/hover_button_table.h"
#include "generator/dialogs/dialog_generate_pages.h"
#include "generator/dialogs/generate_dialog_ids.h"
#include "model/files/question_prompter.h"
#include "model/project/project.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Model strings are UTF-8, so text from the project goes through here before it reaches a control,
// and the way back is utf8_string(). Bytes that are not valid UTF-8 give an empty wxString.
wxString FromModel(const std::string& text)
{
    return wxString::FromUTF8(text);
}

const char kFileListFilter[] = "Tessellon File List (*.kv3)|*.kv3";

// The default for the page's m_fnEditEntry. The caller's entry is written after OK alone, so a
// cancelled dialog leaves it as it was.
bool RunEntryDialog(wxWindow* parent, CAdditionalFile& entry, IQuestionPrompter& prompter)
{
    CDialogGetAdditionalFile dialog(parent, entry, prompter);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    entry = dialog.GetEntry();
    return true;
}

// The default for m_fnPickFileList. A cancel is reported as an empty path, which OnImport and
// OnExport both test before they do anything.
std::string PickFileList(wxWindow* parent, bool save)
{
    wxFileDialog dialog(parent, save ? "Save as" : "Open", wxString(), save ? "files.kv3" : "", kFileListFilter,
        save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return {};
    }
    std::string path = dialog.GetPath().utf8_string();
    // Saving under the name "list" returns "list.kv3", while "list.kv3" stays as it is. A path
    // picked for opening is returned unchanged.
    if (save && !path.ends_with(".kv3")) {
        path += ".kv3";
    }
    return path;
}

} // namespace

// The fields are split from the entry first, because the edits below take their starting texts
// from m_fields. From then on m_fields holds the dialog's state: the radio buttons update its
// destination at once, the edits update it when ReadFields runs.
CDialogGetAdditionalFile::CDialogGetAdditionalFile(
    wxWindow* parent, const CAdditionalFile& entry, IQuestionPrompter& prompter)
    : wxDialog(parent, wxID_ANY, "Add or edit an additional file")
    , m_prompter(prompter)
    , m_fields(CAdditionalFileFields::FromEntry(entry))
{
    SetBackgroundColour(*wxWHITE);
    const wxSize editSize(ConvertDialogToPixels(wxSize(110, 0)).x, -1);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "File"), 0, wxLEFT | wxRIGHT | wxTOP, 12);
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    m_pFile = new wxTextCtrl(this, kIdAdditionalFileEdit, FromModel(m_fields.m_strFile), wxDefaultPosition,
        wxSize(ConvertDialogToPixels(wxSize(200, 0)).x, -1));
    CHoverButton* browse = MakeHoverButton(this, { kIdGenerateBrowse, "...", kBitmapBrowse, "Browse" });
    fileRow->Add(m_pFile, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    fileRow->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
    top->Add(fileRow, 0, wxEXPAND | wxALL, 12);

    const wxString heading = "Destination";
    wxSizer* group = FramedGroup(this, heading);
    // wxRB_GROUP starts a new group and the three buttons created next join it, so no other radio
    // button may be created in between. The array index doubles as the EAdditionalFileDestination
    // value, so this order has to follow the enum.
    m_apMode[0] = new wxRadioButton(
        this, kIdAdditionalFileOutput, "Output Folder", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_apMode[1] = new wxRadioButton(this, kIdAdditionalFileImage, "Image Folder");
    m_apMode[2] = new wxRadioButton(this, kIdAdditionalFileOutputSub, "Subfolder in the output folder");
    m_apMode[3] = new wxRadioButton(this, kIdAdditionalFileUpperSub, "Subfolder in the upper folder of the output folder");
    m_pOutputSub = new wxTextCtrl(this, kIdAdditionalFileOutputSubEdit, FromModel(m_fields.m_strOutputSubFolder),
        wxDefaultPosition, editSize);
    m_pUpperSub = new wxTextCtrl(this, kIdAdditionalFileUpperSubEdit, FromModel(m_fields.m_strUpperSubFolder),
        wxDefaultPosition, editSize);
    // The grid fills row by row with two cells each. The empty spacers take the second cell of the
    // two modes that have no edit; without them the subfolder edits would move away from their own
    // radio buttons.
    auto* grid = new wxFlexGridSizer(2, wxSize(6, 6));
    grid->Add(m_apMode[0], 0, wxALIGN_CENTER_VERTICAL);
    grid->AddSpacer(0);
    grid->Add(m_apMode[1], 0, wxALIGN_CENTER_VERTICAL);
    grid->AddSpacer(0);
    grid->Add(m_apMode[2], 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pOutputSub, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_apMode[3], 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pUpperSub, 0, wxALIGN_CENTER_VERTICAL);
    group->Add(grid, 0, wxALL, 6);
    group->Add(MakePageNote(this, "( If the output folder is \"/home/me/web/out\", the upper folder is \"/home/me/web\".)"),
        0, wxALL, 6);
    top->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);

    // OK closes the dialog only when Accept agrees, so a missing file name leaves it open with
    // everything the user typed.
    top->Add(CreateOkCancelButtons(this, [this] {
        if (Accept()) {
            EndModal(wxID_OK);
        }
    }),
        0, wxEXPAND | wxALL, 12);
    SetSizerAndFit(top);
    // This touches all the radio buttons and both subfolder edits, so it has to come after they
    // are created.
    SetDestinationMode(m_fields.m_destination);

    // The index is captured by value and cast back to the enum: a click on the third button (mode
    // 2) selects the destination whose value is 2.
    for (int mode = 0; mode < 4; ++mode) {
        m_apMode[mode]->Bind(wxEVT_RADIOBUTTON,
            [this, mode](wxCommandEvent&) { SetDestinationMode(EAdditionalFileDestination(mode)); });
    }
    // A cancelled file picker returns an empty string, and the typed path is then kept.
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const std::string file = BrowseForFileWithFilter("All files (*.*)|*.*;|");
        if (!file.empty()) {
            m_pFile->ChangeValue(FromModel(file));
        }
    });
    CentreOnParent();
}

// Sets the radio button, the enabled state of the edits and m_fields together, so the three can't
// disagree. The constructor and the radio button handlers both come through here. The text of an
// edit that gets disabled is kept and is back in use when its mode is chosen again.
void CDialogGetAdditionalFile::SetDestinationMode(EAdditionalFileDestination destination)
{
    // An entry without a destination is shown as going to the output folder. This also keeps kNone
    // from being used as an index into m_apMode.
    if (destination == EAdditionalFileDestination::kNone) {
        destination = EAdditionalFileDestination::kOutputFolder;
    }
    const int mode = int(destination);
    // One group: checking one clears the others.
    m_apMode[mode]->SetValue(true);
    m_pOutputSub->Enable(destination == EAdditionalFileDestination::kOutputSubFolder);
    m_pUpperSub->Enable(destination == EAdditionalFileDestination::kUpperSubFolder);
    m_fields.m_destination = destination;
}

// Copies the edits into m_fields, the disabled ones included. The destination is not read here
// because SetDestinationMode has already stored it.
void CDialogGetAdditionalFile::ReadFields()
{
    m_fields.m_strFile = m_pFile->GetValue().utf8_string();
    m_fields.m_strOutputSubFolder = m_pOutputSub->GetValue().utf8_string();
    m_fields.m_strUpperSubFolder = m_pUpperSub->GetValue().utf8_string();
}

// ReadFields comes first because both the check below and GetEntry look at m_fields, not at the
// controls. Only an empty file name is refused here: whether the file exists is not checked, and
// an empty subfolder passes.
bool CDialogGetAdditionalFile::Accept()
{
    ReadFields();
    if (m_fields.m_strFile.empty()) {
        m_prompter.Tell("Select a file to append.");
        return false;
    }
    return true;
}

// Builds the entry from m_fields as the last ReadFields left it, so text typed since then is
// missing until Accept has run. Target() turns the mode and the subfolder texts into the one
// folder string that the project stores.
CAdditionalFile CDialogGetAdditionalFile::GetEntry() const
{
    return { m_fields.m_strFile, m_fields.Target() };
}

// The page keeps plain pointers to the project and the prompter, and the default entry editor
// captures the prompter too, so both must outlive the page. Its handlers write straight into the
// project; there is no separate step that collects the values.
CDialogGenerateFiles::CDialogGenerateFiles(wxWindow* parent, CProject* project, IQuestionPrompter* prompter)
    : wxPanel(parent, wxID_ANY)
    , m_pProject(project)
    , m_pPrompter(prompter)
    , m_fnEditEntry([prompter](wxWindow* parent, CAdditionalFile& entry) { return RunEntryDialog(parent, entry, *prompter); })
    , m_fnPickFileList(PickFileList)
{
    SetBackgroundColour(*wxWHITE);
    const wxString heading = "( Append your custom CSS, java-script and image files. )";
    wxSizer* group = FramedGroup(this, heading);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Without wxLC_SINGLE_SEL several rows can be selected at once. Remove works on all of them,
    // Edit on the first.
    m_pList = new wxListCtrl(this, kIdGeneratePageList, wxDefaultPosition,
        ConvertDialogToPixels(wxSize(170, 100)), wxLC_REPORT);
    m_pList->AppendColumn("File", wxLIST_FORMAT_LEFT, 150);
    m_pList->AppendColumn("Output Folder", wxLIST_FORMAT_LEFT, 170);
    m_pList->SetColumnWidth(0, 148);
    m_pList->SetColumnWidth(1, 168);
    row->Add(m_pList, 1, wxEXPAND | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    // One row per button: a new command needs a row here and a member function without parameters.
    struct CButton
    {
        int m_nId;
        const char* m_pLabel;
        void (CDialogGenerateFiles::*m_pHandler)();
    };
    const CButton kButtons[] = {
        { kIdFilesAdd, "&Add", &CDialogGenerateFiles::OnAdd },
        { kIdFilesEdit, "&Edit", &CDialogGenerateFiles::OnEdit },
        { kIdFilesRemove, "&Remove", &CDialogGenerateFiles::OnRemove },
        { kIdFilesImport, "&Import", &CDialogGenerateFiles::OnImport },
        { kIdFilesExport, "E&xport", &CDialogGenerateFiles::OnExport },
    };
    for (const CButton& entry : kButtons) {
        auto* button = new wxButton(this, entry.m_nId, entry.m_pLabel);
        buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
        // The handler pointer is copied into the lambda because kButtons is a local array that is
        // gone once the constructor returns.
        button->Bind(wxEVT_BUTTON, [this, handler = entry.m_pHandler](wxCommandEvent&) { (this->*handler)(); });
    }
    row->Add(buttons);
    group->Add(row, 1, wxEXPAND | wxBOTTOM, 6);
    m_pOverwrite = new wxCheckBox(this, kIdFilesOverwrite, "Automatically overwrite if the files already exist.");
    group->Add(m_pOverwrite);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 1, wxEXPAND);
    SetSizerAndFit(top);
    FillList();
    ShowOverwriteFlag();
    m_pOverwrite->Bind(wxEVT_CHECKBOX,
        [this](wxCommandEvent&) { m_pProject->m_bOverwriteAdditionalFiles = m_pOverwrite->GetValue(); });
    // A double click or Enter on a row arrives here. OnEdit then goes by the selection, not by the
    // row in the event.
    m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnEdit(); });
}

// Rebuilds the list so that row n shows element n of m_vecAdditionalFiles. OnEdit and OnRemove use
// row numbers as indexes into that vector, so each change of the vector must be followed by this
// call. The selection is lost in the process.
void CDialogGenerateFiles::FillList()
{
    m_pList->DeleteAllItems();
    long row = 0;
    for (const CAdditionalFile& file : m_pProject->m_vecAdditionalFiles) {
        m_pList->InsertItem(row, FromModel(file.m_strFile));
        m_pList->SetItem(row, 1, FromModel(file.m_strOutputFolder));
        ++row;
    }
}

void CDialogGenerateFiles::ShowOverwriteFlag()
{
    m_pOverwrite->SetValue(m_pProject->m_bOverwriteAdditionalFiles);
}

// The search starts at -1, before the first row, and ends when GetNextItem returns -1. The result
// is therefore in ascending order: with rows 1 and 3 selected it is { 1, 3 }, and with no
// selection it is empty.
std::vector<size_t> CDialogGenerateFiles::SelectedRows() const
{
    std::vector<size_t> rows;
    for (long row = m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_pList->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        rows.push_back(size_t(row));
    }
    return rows;
}

// The new entry joins the end of the vector once the editor returns true; a cancel drops it.
void CDialogGenerateFiles::OnAdd()
{
    CAdditionalFile entry;
    if (m_fnEditEntry(this, entry)) {
        m_pProject->m_vecAdditionalFiles.push_back(entry);
        FillList();
    }
}

void CDialogGenerateFiles::OnEdit()
{
    const std::vector<size_t> rows = SelectedRows();
    // Besides an empty selection this catches a row beyond the end of the vector, which could
    // occur if the project's files changed without a FillList.
    if (rows.empty() || rows.front() >= m_pProject->m_vecAdditionalFiles.size()) {
        return;
    }
    // The editor works on a copy, which is stored back under the same index, so the order of the
    // files stays the same.
    CAdditionalFile entry = m_pProject->m_vecAdditionalFiles[rows.front()];
    if (m_fnEditEntry(this, entry)) {
        m_pProject->m_vecAdditionalFiles[rows.front()] = entry;
        FillList();
    }
}

void CDialogGenerateFiles::OnRemove()
{
    // The selection is passed on even when it is empty. The list is refilled only when the
    // function returns true.
    if (RemoveAdditionalFiles(m_pProject->m_vecAdditionalFiles, SelectedRows(), *m_pPrompter)) {
        FillList();
    }
}

void CDialogGenerateFiles::OnImport()
{
    const std::string path = m_fnPickFileList(this, false);
    if (!path.empty() && ImportAdditionalFiles(*m_pProject, path, *m_pPrompter)) {
        FillList();
    }
}

// Exporting leaves the project's list as the page shows it, so no refill follows.
void CDialogGenerateFiles::OnExport()
{
    const std::string path = m_fnPickFileList(this, true);
    if (!path.empty()) {
        ExportAdditionalFiles(*m_pProject, path, *m_pPrompter);
    }
}
