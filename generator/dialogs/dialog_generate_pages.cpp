// The output, HTML and image pages of the Generate dialog.
#include "generator/dialogs/dialog_generate_pages.h"

#include "controls/folder_picker_dialog.h"
#include "controls/hover_button.h"
#include "controls/input_dialogs.h"
#include "controls/xp_group_box.h"
#include "generator/dialogs/core/generate_pages.h"
#include "generator/dialogs/generate_dialog_ids.h"
#include "model/options/global_option.h"
#include "model/project/project.h"
#include "model/text/help_popup.h"

#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// Project text is UTF-8; this and ToModel are the two directions between it and the controls.
wxString FromModel(const std::string& text)
{
    return wxString::FromUTF8(text);
}

std::string ToModel(const wxString& text)
{
    return text.utf8_string();
}

// The default for m_fnEditPageName. The dialog's text is the path and its link is the file name;
// both are handed back after OK alone, so a cancel leaves the caller's strings untouched.
bool RunPageNameDialog(wxWindow* parent, std::string& subFolder, std::string& fileName)
{
    CDialogGet2String dialog(parent, subFolder, fileName);
    dialog.SetLabels("Path", "Name");
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    subFolder = dialog.GetText();
    fileName = dialog.GetLink();
    return true;
}

// The browse buttons made here share one id. That works because each handler is bound to the
// button itself, so a handler bound by id on a parent could not tell them apart.
CHoverButton* MakeBrowseButton(wxWindow* parent, const wxString& toolTip)
{
    auto* button = new CHoverButton(parent, kIdGenerateBrowse, "...", wxDefaultPosition, wxDefaultSize);
    button->LoadStateBitmap(kBitmapBrowse);
    button->SetToolTipText(toolTip, true);
    return button;
}


} // namespace

// Used by the additional-files page as well, so a change to the frame shows on all the pages.
wxSizer* FramedGroup(wxWindow* parent, const wxString& heading)
{
    return MakeDialogGroupBox(parent, wxID_ANY, heading, wxVERTICAL);
}

wxWindow* MakePageNote(wxWindow* parent, const wxString& text)
{
    auto* note = new wxStaticText(parent, wxID_ANY, text);
    note->SetForegroundColour(wxColour(64, 64, 64));
    return note;
}

// Creates no controls. A derived constructor adds the shared ones it wants through
// AddOutputFolderControls and AddPageListControls, and ShowOutputFolder and FillPageList may be
// called only on a page that did so. The output and HTML pages add both, the image page neither.
// The options pointer may be null, see BrowseFolderWithHistory.
CGeneratePageBase::CGeneratePageBase(
    wxWindow* parent, CProject* project, CGlobalOption* options, IQuestionPrompter* prompter)
    : wxPanel(parent, wxID_ANY)
    , m_pProject(project)
    , m_pOptions(options)
    , m_pPrompter(prompter)
    , m_fnEditPageName(RunPageNameDialog)
{
    SetBackgroundColour(*wxWHITE);
}

void CGeneratePageBase::AddOutputFolderControls(wxSizer* sizer)
{
    sizer->Add(new wxStaticText(this, wxID_ANY, "Output Folder"), 0, wxBOTTOM, 3);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // One line: a line break typed into a folder path would become part of it.
    m_pOutputFolder = new wxTextCtrl(this, kIdGenerateOutputFolder, FromModel(m_pProject->m_strOutputFolder));
    m_pBrowse = MakeBrowseButton(this, "Browse the output folder");
    row->Add(m_pOutputFolder, 1, wxEXPAND | wxRIGHT, 4);
    row->Add(m_pBrowse, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(row, 0, wxEXPAND | wxBOTTOM, 8);
    // Each change of the text goes into the project at once, so there is nothing to collect when
    // the dialog closes. The edit got its first text at creation, before this binding.
    m_pOutputFolder->Bind(
        wxEVT_TEXT, [this](wxCommandEvent&) { m_pProject->m_strOutputFolder = ToModel(m_pOutputFolder->GetValue()); });
    m_pBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const std::string folder = BrowseFolderWithHistory(ToModel(m_pOutputFolder->GetValue()));
        // An empty folder means that the picker was cancelled. ChangeValue sends no wxEVT_TEXT, so
        // the handler above does not run and the project has to be set by hand.
        if (!folder.empty()) {
            m_pOutputFolder->ChangeValue(FromModel(folder));
            m_pProject->m_strOutputFolder = folder;
        }
    });
}

// The first fill happens here, so the project's pages must be in place before a page of the dialog
// is built. The activated row's index goes straight to EditPageRow as the number of the project
// page.
void CGeneratePageBase::AddPageListControls(wxSizer* sizer)
{
    sizer->Add(new wxStaticText(this, wxID_ANY, "The generated HTML path and file name ( Double click to edit )"), 0,
        wxBOTTOM, 3);
    m_pPageList = new wxListCtrl(this, kIdGeneratePageList, wxDefaultPosition,
        wxSize(-1, ConvertDialogToPixels(wxSize(0, 60)).y), wxLC_REPORT | wxLC_SINGLE_SEL);
    m_pPageList->AppendColumn("Path", wxLIST_FORMAT_LEFT, 160);
    m_pPageList->AppendColumn("Name", wxLIST_FORMAT_LEFT, 160);
    sizer->Add(m_pPageList, 0, wxEXPAND | wxBOTTOM, 8);
    m_pPageList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) { EditPageRow(event.GetIndex()); });
    FillPageList();
}

// Without options there is no list of recent folders to offer, so the plain picker is used.
// Otherwise the options' own list is handed over.
std::string CGeneratePageBase::BrowseFolderWithHistory(const std::string& current)
{
    if (!m_pOptions) {
        return BrowseForFolder(current);
    }
    return ::BrowseForFolderWithHistory(current, m_pOptions->m_vecRecentFolders);
}

// The output and HTML pages each have their own edit for the same project field. An edit does not
// follow a change made through the other one until this is called. ChangeValue keeps the refresh
// from being written back as if the user had typed it.
void CGeneratePageBase::ShowOutputFolder()
{
    m_pOutputFolder->ChangeValue(FromModel(m_pProject->m_strOutputFolder));
}

// Row n stands for the n-th page of m_listPages, and EditPageRow relies on that when it passes the
// row to GetPage. The list is rebuilt from empty, so repeated calls don't add duplicates.
void CGeneratePageBase::FillPageList()
{
    m_pPageList->DeleteAllItems();
    long row = 0;
    for (const CProjectPage& page : m_pProject->m_listPages) {
        m_pPageList->InsertItem(row, FromModel(page.m_strSubPath));
        m_pPageList->SetItem(row, 1, FromModel(page.m_strFileName));
        ++row;
    }
}

// A negative row, or one for which the project has no page, is ignored. The two names are edited
// as copies and stored after the editor returns true, so a cancel changes neither the page nor the
// list.
void CGeneratePageBase::EditPageRow(long row)
{
    CProjectPage* page = row >= 0 ? m_pProject->GetPage(int(row)) : nullptr;
    if (!page) {
        return;
    }
    std::string subFolder = page->m_strSubPath;
    std::string fileName = page->m_strFileName;
    if (!m_fnEditPageName(this, subFolder, fileName)) {
        return;
    }
    // The page pointer was fetched before the editor ran, so an editor set in place of the default
    // must not delete the page.
    page->m_strSubPath = subFolder;
    page->m_strFileName = fileName;
    // Updating the two cells keeps the selection, which a full refill would lose. The list on the
    // other page still shows the old names until its own FillPageList.
    m_pPageList->SetItem(row, 0, FromModel(subFolder));
    m_pPageList->SetItem(row, 1, FromModel(fileName));
}

// The calls add to the group from top to bottom, so their order is the layout. The sizer is set
// last, when everything it has to measure exists.
CDialogGenerateBasic::CDialogGenerateBasic(
    wxWindow* parent, CProject* project, CGlobalOption* options, IQuestionPrompter* prompter)
    : CGeneratePageBase(parent, project, options, prompter)
{
    const wxString heading = "( Options for the generated website. )";
    wxSizer* group = FramedGroup(this, heading);
    AddOutputFolderControls(group);
    AddPageListControls(group);
    group->Add(MakePageNote(this, "( If the output folder does not exist, the folder will be created. )"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 1, wxEXPAND);
    SetSizerAndFit(top);
}

// Works in three steps: create the controls, let ShowOptions fill them from the project, then bind
// the handlers.
CDialogGenerateHTML::CDialogGenerateHTML(
    wxWindow* parent, CProject* project, CGlobalOption* options, IQuestionPrompter* prompter)
    : CGeneratePageBase(parent, project, options, prompter)
{
    const wxString heading = "( Options for the generated HTML and CSS file. )";
    wxSizer* group = FramedGroup(this, heading);
    AddOutputFolderControls(group);
    AddPageListControls(group);

    auto* cssRow = new wxBoxSizer(wxHORIZONTAL);
    m_pSeparateCss = new wxCheckBox(this, kIdGenerateSeparateCss,
        "Separate common styles into follow CSS file.\n( Only common parts will be separated. Different "
        "styles\nwith same name will be remained in HTML files. )");
    // Created empty; ShowOptions supplies the name and decides whether the edit is enabled.
    m_pCssFile = new wxTextCtrl(this, kIdGenerateCssFile, wxString(), wxDefaultPosition,
        wxSize(ConvertDialogToPixels(wxSize(60, 0)).x, -1));
    cssRow->Add(m_pSeparateCss, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    cssRow->Add(m_pCssFile, 0, wxALIGN_CENTER_VERTICAL);
    group->Add(cssRow, 0, wxEXPAND | wxBOTTOM, 6);

    auto* linesRow = new wxBoxSizer(wxHORIZONTAL);
    m_pMultipleLines = new wxCheckBox(this, kIdGenerateMultipleLines, "Use multiple lines for each style.");
    m_pHelp = new CHoverButton(this, kIdGenerateStyleLinesHelp, "?", wxDefaultPosition, wxDefaultSize);
    m_pHelp->LoadStateBitmap(kBitmapHelp);
    m_pHelp->SetToolTipText("Help about seperate style lines.", true);
    linesRow->Add(m_pMultipleLines, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    linesRow->Add(m_pHelp, 0, wxALIGN_CENTER_VERTICAL);
    group->Add(linesRow, 0, wxBOTTOM, 6);
    m_pEliminateNewLines = new wxCheckBox(
        this, kIdGenerateEliminateNewLines, "Eliminate new lines and useless spaces to reduce HTML file size.");
    m_pOnePixelFont = new wxCheckBox(
        this, kIdGenerateOnePixelFont, "Use 1-pixel font to space layout to increase accuracy of size.");
    m_pAutoOverwrite = new wxCheckBox(
        this, kIdGenerateAutoOverwrite, "Automatically overwrite the HTML and CSS files if already exist.");
    for (wxCheckBox* check : { m_pEliminateNewLines, m_pOnePixelFont, m_pAutoOverwrite }) {
        group->Add(check, 0, wxBOTTOM, 6);
    }
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 1, wxEXPAND);
    SetSizerAndFit(top);
    ShowOptions();

    m_pCssFile->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_pProject->m_strCssFile = ToModel(m_pCssFile->GetValue()); });
    // Clearing the box disables the edit but leaves m_strCssFile alone, so the name is still there
    // when the box is checked again.
    m_pSeparateCss->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_pProject->m_bHaveCssFile = m_pSeparateCss->GetValue();
        m_pCssFile->Enable(m_pProject->m_bHaveCssFile);
    });
    // SetMultiLineStyles gets the prompter and the project, so the outcome may differ from what
    // was clicked. ShowOptions then reads the flags back, and the boxes show what the project
    // really holds.
    m_pMultipleLines->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        SetMultiLineStyles(*m_pProject, m_pMultipleLines->GetValue(), *m_pPrompter);
        ShowOptions();
    });
    // Handled like the box above. The refresh covers all the options, so a change to the
    // multiple-lines flag made by this call would show as well.
    m_pEliminateNewLines->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        SetCompactOutput(*m_pProject, m_pEliminateNewLines->GetValue(), *m_pPrompter);
        ShowOptions();
    });
    // This flag and the next are stored directly, without a question and without a refresh of the
    // other controls.
    m_pOnePixelFont->Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_pProject->m_bOutputOption3 = m_pOnePixelFont->GetValue(); });
    m_pAutoOverwrite->Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_pProject->m_bAutoOverwrite = m_pAutoOverwrite->GetValue(); });
    // The mouse position is in screen coordinates, and the help picture is placed from there, not
    // from the button.
    m_pHelp->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
        const wxPoint mouse = wxGetMousePosition();
        ShowHelpBitmapRightAligned("helpgeneratesepstyle.bmp", mouse.x, mouse.y);
    });
}

// Copies the project's options into the controls and never the other way. SetValue on a check box
// and ChangeValue on an edit send no events, so the check box handlers can call this without
// setting each other off.
void CDialogGenerateHTML::ShowOptions()
{
    m_pCssFile->ChangeValue(FromModel(m_pProject->m_strCssFile));
    m_pSeparateCss->SetValue(m_pProject->m_bHaveCssFile);
    m_pCssFile->Enable(m_pProject->m_bHaveCssFile);
    m_pMultipleLines->SetValue(m_pProject->m_bSeparate);
    m_pEliminateNewLines->SetValue(m_pProject->m_bOutputOption4);
    m_pOnePixelFont->SetValue(m_pProject->m_bOutputOption3);
    m_pAutoOverwrite->SetValue(m_pProject->m_bAutoOverwrite);
}

// The two folder edits and the clear box take their values while being built; the radio buttons
// and enabled states follow through ShowFolderMode. The handlers are bound last.
CDialogGenerateImage::CDialogGenerateImage(
    wxWindow* parent, CProject* project, CGlobalOption* options, IQuestionPrompter* prompter)
    : CGeneratePageBase(parent, project, options, prompter)
{
    const wxString heading = "( Options for the generated and copied images. )";
    wxSizer* group = FramedGroup(this, heading);
    group->Add(new wxStaticText(this, wxID_ANY, "Select a folder for the generated and copied image files."), 0,
        wxBOTTOM, 6);
    const wxSize editSize(ConvertDialogToPixels(wxSize(120, 0)).x, -1);
    // wxRB_GROUP opens the group that the next two buttons join. The index 0 to 2 is the number
    // SetMode stores in m_nImageFolderMode, so reordering the buttons would change the meaning of
    // saved modes.
    m_apMode[0] = new wxRadioButton(
        this, kIdGenerateImagesInOutput, "Output Folder", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_apMode[1] = new wxRadioButton(this, kIdGenerateImagesInSubfolder, "Subfolder in the output Folder");
    m_apMode[2] = new wxRadioButton(this, kIdGenerateImagesInCustom, "Custom");
    m_pSubfolder = new wxTextCtrl(this, kIdGenerateSubfolderName, FromModel(m_pProject->m_strImageFolder),
        wxDefaultPosition, editSize);
    m_pCustomFolder = new wxTextCtrl(this, kIdGenerateCustomFolder,
        FromModel(m_pProject->m_strCustomImageFolder), wxDefaultPosition, editSize);
    m_pCustomBrowse = MakeBrowseButton(this, "Browse the custom image folder");
    // Three cells a row: radio button, edit, browse button. Mode 0 needs two spacers and mode 1
    // needs one to fill its row, which keeps the custom folder's three controls together in the
    // last row. Column 1 is the one that takes up extra width.
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 6));
    grid->AddGrowableCol(1);
    grid->Add(m_apMode[0], 0, wxALIGN_CENTER_VERTICAL);
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(m_apMode[1], 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pSubfolder, 1, wxEXPAND);
    grid->AddSpacer(0);
    grid->Add(m_apMode[2], 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pCustomFolder, 1, wxEXPAND);
    grid->Add(m_pCustomBrowse, 0, wxALIGN_CENTER_VERTICAL);
    group->Add(grid, 0, wxEXPAND | wxLEFT | wxBOTTOM, 8);
    m_pRemoveDuplicates = new wxCheckBox(this, kIdGenerateRemoveDuplicates,
        "Remove duplicated image files.\n( Always enabled to support multiple pages. )");
    // Shown for information: the box is checked, disabled and has no handler, so it never writes
    // to the project.
    m_pRemoveDuplicates->SetValue(true);
    m_pRemoveDuplicates->Disable();
    m_pClear = new wxCheckBox(this, kIdGenerateClearImageFolder, "Clear all files in the image folder before generation.");
    m_pClear->SetValue(m_pProject->m_bCleanOutputFolder);
    group->Add(m_pRemoveDuplicates, 0, wxBOTTOM, 6);
    group->Add(m_pClear, 0, wxBOTTOM, 3);
    group->Add(MakePageNote(
        this, "( If the image folder is the output folder, the files in the output folder will be deleted. )"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 1, wxEXPAND);
    SetSizerAndFit(top);
    // Must follow the creation of the radio buttons, both edits and the browse button, all of
    // which it changes.
    ShowFolderMode(m_pProject->m_nImageFolderMode);

    for (int mode = 0; mode < 3; ++mode) {
        m_apMode[mode]->Bind(wxEVT_RADIOBUTTON, [this, mode](wxCommandEvent&) { SetMode(mode); });
    }
    m_pSubfolder->Bind(
        wxEVT_TEXT, [this](wxCommandEvent&) { m_pProject->m_strImageFolder = ToModel(m_pSubfolder->GetValue()); });
    // Unlike the subfolder name, which is stored as typed, this text goes through
    // SetCustomImageFolder and can be refused.
    m_pCustomFolder->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnCustomFolderChange(); });
    m_pCustomBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The plain picker is used here, so this choice doesn't involve the recent folders that
        // the output folder's button offers.
        const std::string folder = BrowseForFolder(ToModel(m_pCustomFolder->GetValue()));
        if (folder.empty()) {
            return;
        }
        // The edit is changed after the answer: an accepted folder is shown, and a refused one is
        // replaced by the value the project holds.
        if (SetCustomImageFolder(*m_pProject, folder, *m_pPrompter)) {
            m_pCustomFolder->ChangeValue(FromModel(folder));
        } else {
            m_pCustomFolder->ChangeValue(FromModel(m_pProject->m_strCustomImageFolder));
        }
    });
    m_pClear->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_pProject->m_bCleanOutputFolder = m_pClear->GetValue(); });
}

// Changes the controls and leaves the project alone, so it can be used to show a stored mode.
// ImageFolderModeControls decides which button is checked and which edits are enabled; the custom
// edit and its browse button share one flag and change together.
void CDialogGenerateImage::ShowFolderMode(int mode)
{
    const CImageFolderModeControls controls = ImageFolderModeControls(mode);
    // One group: checking one clears the others.
    m_apMode[controls.m_nRadio]->SetValue(true);
    m_pSubfolder->Enable(controls.m_bSubFolderEdit);
    m_pCustomFolder->Enable(controls.m_bCustomFolderEdit);
    m_pCustomBrowse->Enable(controls.m_bCustomFolderEdit);
}

// The radio buttons' path: the mode is stored first, then shown. The folder texts of the other
// modes stay in the project.
void CDialogGenerateImage::SetMode(int mode)
{
    m_pProject->m_nImageFolderMode = mode;
    ShowFolderMode(mode);
}

void CDialogGenerateImage::OnCustomFolderChange()
{
    // Runs on each change of the text, so the project is asked about partly typed paths too. On a
    // refusal the edit returns to the stored folder, through ChangeValue because SetValue would
    // send wxEVT_TEXT and enter this handler again.
    if (!SetCustomImageFolder(*m_pProject, ToModel(m_pCustomFolder->GetValue()), *m_pPrompter)) {
        m_pCustomFolder->ChangeValue(FromModel(m_pProject->m_strCustomImageFolder));
    }
}
