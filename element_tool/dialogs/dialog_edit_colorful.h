// "Edit Contents": one piece of a Colorful Text element, its text, link,
// size, unit, bold switch and colour. The dialog only shows and returns
// its members, and says whether a colour was picked.
#pragma once

#include "element_tool/dialogs/core/colorful_item.h"

#include <wx/dialog.h>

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
    bool m_bColorPicked = false;
};
