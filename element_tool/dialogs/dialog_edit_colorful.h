// "Edit Contents": one piece of a Colorful Text element, its text, link,
// size, unit, bold switch and colour. The dialog only shows and returns
// its members; EditColorfulItem maps an item's rows to them.
#pragma once

#include "element_tool/dialogs/core/colorful_item.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class CComboColorPicker;
class wxChoice;
class wxTextCtrl;
class wxToggleButton;

class CDialogEditColorful : public wxDialog
{
public:
    enum : int
    {
        kText = 1114,
        kLink = 1369,
        kSize = 1051,
        kUnit = 1050,
        kBold = 1118,
        kColor = 1053,
    };

    // The controls show the item; OK reads them back into it.
    CDialogEditColorful(wxWindow* parent, const CColorfulItem& item);

    const CColorfulItem& GetItem() const { return m_item; }
    wxTextCtrl* TextEdit() const { return m_pText; }
    wxTextCtrl* SizeEdit() const { return m_pSize; }
    wxChoice* UnitChoice() const { return m_pUnit; }
    wxToggleButton* BoldButton() const { return m_pBold; }
    CComboColorPicker* ColorPicker() const { return m_pColor; }

    void OnOk();

private:
    CColorfulItem m_item;
    wxTextCtrl* m_pText = nullptr;
    wxTextCtrl* m_pLink = nullptr;
    wxTextCtrl* m_pSize = nullptr;
    wxChoice* m_pUnit = nullptr;
    wxToggleButton* m_pBold = nullptr;
    CComboColorPicker* m_pColor = nullptr;
};

// The Colorful Text page's "Edit": the item's nine rows (from 9 x index)
// into the dialog and, on OK, back; false when the rows hold no whole item
// there or the user cancelled.
bool EditColorfulItem(wxWindow* parent, std::vector<std::string>& rows, int index);
