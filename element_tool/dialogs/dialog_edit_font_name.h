// "Font Name List": the font-family texts every font combo offers, edited in
// a list (in place on a double click) with a column of command buttons. A
// thin window over CFontNameList.
#pragma once

#include "element_tool/dialogs/core/font_name_list.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class CEditListBox;
class IStringAsker;

class CDialogEditFontName : public wxDialog
{
public:
    enum : int
    {
        kList = 1098,
        kFactoryDefault = 3,
        kStartUpDefault = 4,
        kUp = 1367,
        kDown = 1368,
        kAddNew = 1036,
        kEdit = 1227,
        kDelete = 1010,
    };

    // names: the list without its "not-set" entry; the asker is the input
    // dialog of Add New and Edit.
    CDialogEditFontName(wxWindow* parent, const std::vector<std::string>& names, IStringAsker& asker);

    // After OK: the list as it was shown.
    const std::vector<std::string>& GetNames() const { return m_names.Names(); }
    CEditListBox* List() const { return m_pList; }

    // What the buttons do.
    void OnCommand(int id);
    void OnOk();

private:
    std::vector<int> Selections() const;
    void RefillList(int selected = -1);

    CFontNameList m_names;
    IStringAsker& m_asker;
    CEditListBox* m_pList = nullptr;
};

// The editor that CGlobalOption::EditFontNameList takes: runs the dialog
// over the names and, on OK, puts the edited list in their place.
bool EditFontNamesInDialog(wxWindow* parent, std::vector<std::string>& names);
