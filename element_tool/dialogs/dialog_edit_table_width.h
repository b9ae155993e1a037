// "Edit width of each column ": the widths of a table's columns, in pixels
// or percent, or custom widths off. It writes straight into the element's
// fields while it is open (CColumnWidthEditor) and Cancel puts them back.
#pragma once

#include "element_tool/dialogs/core/column_widths.h"

#include <wx/dialog.h>

#include <string>

class IStringAsker;
class wxCheckBox;
class wxListBox;
class wxRadioButton;
class wxButton;

class CDialogEditTableWidth : public wxDialog
{
public:
    enum : int
    {
        kCustom = 1092,
        kPercent = 1371,
        kPixel = 1372,
        kList = 1132,
        kEdit = 1227,
    };

    // custom, pixel, widths: the element's fields, written while the dialog
    // is open; columns: the table's column count (at least 1).
    CDialogEditTableWidth(wxWindow* parent, bool& custom, bool& pixel, std::string& widths, int32_t columns,
        IStringAsker& asker);

    const CColumnWidthEditor& Editor() const { return m_editor; }
    wxCheckBox* CustomBox() const { return m_pCustom; }
    wxListBox* List() const { return m_pList; }

    // What the controls do.
    void OnCustom();
    void OnUnit();
    void OnEdit();
    void OnCancel();

private:
    void RefillWidthList();
    void EnableControls();

    CColumnWidthEditor m_editor;
    IStringAsker& m_asker;
    wxCheckBox* m_pCustom = nullptr;
    wxRadioButton* m_pPercent = nullptr;
    wxRadioButton* m_pPixel = nullptr;
    wxListBox* m_pList = nullptr;
    wxButton* m_pEdit = nullptr;
};
