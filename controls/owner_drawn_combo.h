// The drop-downs the program draws itself (the colour picker, the layout
// list): what they all draw alike, the toolkit's font, colours and drop
// button, is read and drawn once for all of them.
#pragma once

#include <wx/odcombo.h>

class COwnerDrawnCombo : public wxOwnerDrawnComboBox
{
public:
    // Made later with Create, so that a derived class's handlers take part.
    COwnerDrawnCombo();
    // Made now, read-only, with no entries.
    COwnerDrawnCombo(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    wxVisualAttributes GetDefaultAttributes() const override;

protected:
    // The toolkit's combo box colours, as the base class takes them.
    void OnThemeChange() override;
    // The toolkit's drop button, drawn once for each look and copied.
    void DrawButton(wxDC& dc, const wxRect& rect, int flags) override;

private:
    void ForgetLooksOnThemeChange();
};
