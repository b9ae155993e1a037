/*
 * Keeps the shown list and m_names in step while font names are edited. A button press copies the
 * list into m_names, lets m_names carry out the command, and refills the list from the result. The
 * list and m_names use the same indices, so a selected row can be passed on as it is.
 * EditFontNamesInDialog replaces the caller's names only after OK, so Cancel needs no undo.
 */
#include "element_tool/dialogs/dialog_edit_font_name.h"

#include "controls/list_controls.h"
#include "element_tool/dialogs/string_asker.h"

#include <wx/button.h>
#include <wx/sizer.h>

CDialogEditFontName::CDialogEditFontName(
    wxWindow* parent, const std::vector<std::string>& names, IStringAsker& asker)
    : wxDialog(parent, wxID_ANY, "Font Name List")
    , m_names(names)
    , m_asker(asker)
{
    SetBackgroundColour(*wxWHITE);
    m_pList = new CEditListBox(this, kList, wxDefaultPosition, FromDIP(wxSize(300, 260)), wxLB_MULTIPLE);
    m_pList->SetEditEnabled(true);
    // Entries are font families, not folders.
    m_pList->SetInsertFolderEnabled(false);
    m_pList->CreateChildEdit();
    RefillList();

    // The table's order is the column's order from top to bottom, and the ids are the ones
    // OnCommand switches on.
    const struct
    {
        int id;
        const char* label;
    } buttons[] = {
        { wxID_OK, "&OK" },
        { wxID_CANCEL, "&Cancel" },
        { kStartUpDefault, "&Start-Up\nDefault" },
        { kFactoryDefault, "&Factory\nDefault" },
        { kUp, "Up" },
        { kDown, "Down" },
        { kAddNew, "&Add New" },
        { kEdit, "&Edit" },
        { kDelete, "&Delete" },
    };
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const auto& desc : buttons) {
        auto* button = new wxButton(this, desc.id, desc.label);
        column->Add(button, 0, wxEXPAND | wxBOTTOM, FromDIP(4));
        // Cancel gets no handler here, since wxDialog closes itself on wxID_CANCEL. The others
        // share one handler that captures the id by value, as desc is gone once the constructor
        // returns.
        if (desc.id == wxID_OK)
            button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
        else if (desc.id != wxID_CANCEL)
            button->Bind(wxEVT_BUTTON, [this, id = desc.id](wxCommandEvent&) { OnCommand(id); });
    }
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_pList, 1, wxEXPAND | wxALL, FromDIP(10));
    top->Add(column, 0, wxTOP | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizerAndFit(top);
    CentreOnParent();
}

// Walks the list with a cookie that carries the position from one call to the next. The result is
// empty when nothing is selected.
std::vector<int> CDialogEditFontName::Selections() const
{
    std::vector<int> selected;
    unsigned long cookie = 0;
    for (int item = m_pList->GetFirstSelected(cookie); item != wxNOT_FOUND;
         item = m_pList->GetNextSelected(cookie))
        selected.push_back(item);
    return selected;
}

// Replaces all the entries, so the old selection is dropped. The default of -1 leaves nothing
// selected.
void CDialogEditFontName::RefillList(int selected)
{
    m_pList->SetStrings(m_names.Names());
    m_pList->DeselectAll();
    // With several selectable, this selects the entry and puts the caret on it.
    if (selected >= 0)
        m_pList->SetSelection(selected);
}

void CDialogEditFontName::OnCommand(int id)
{
    // Every command starts from the entries as the list shows them.
    m_names.SetNames(m_pList->GetStrings());
    // Must be read before a RefillList, which clears the selection.
    const std::vector<int> selected = Selections();
    switch (id) {
    case kAddNew:
        if (m_names.AddNew(m_asker))
            RefillList();
        break;
    case kEdit:
        if (m_names.Edit(selected, m_asker))
            RefillList();
        break;
    case kDelete:
        if (m_names.Delete(selected))
            RefillList();
        break;
    case kUp:
    case kDown:
        // The result is the index at which to select the entry again, so Up or Down can be pressed
        // repeatedly; a result of 1 selects the second entry. A negative result leaves the list as
        // it is.
        if (const int moved = id == kUp ? m_names.MoveUp(selected) : m_names.MoveDown(selected); moved >= 0)
            RefillList(moved);
        break;
    case kFactoryDefault:
        m_names.FactoryDefault();
        RefillList();
        break;
    case kStartUpDefault:
        m_names.StartUpDefault();
        RefillList();
        break;
    default:
        break;
    }
}

void CDialogEditFontName::OnOk()
{
    // An entry still open in the in-place editor counts.
    m_pList->CommitEdit();
    // Comes after CommitEdit, or the text still in the editor would be missing from the result.
    m_names.SetNames(m_pList->GetStrings());
    // EndModal is valid only while ShowModal runs. Otherwise just the return code is stored and
    // the window stays open.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

bool EditFontNamesInDialog(wxWindow* parent, std::vector<std::string>& names)
{
    // Declared before the dialog, which keeps a reference to it and so must be destroyed first.
    CDialogStringAsker asker(parent);
    CDialogEditFontName dialog(parent, names, asker);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    names = dialog.GetNames();
    return true;
}
