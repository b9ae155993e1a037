// The owner-drawn drop-downs' shared looks. wx reads the theme again at
// every call (for the combo box colours by making a combo box of its own)
// and its native renderer builds its style anew for every button it draws,
// which made a page with many pickers slow to make and to paint.
#include "controls/owner_drawn_combo.h"

#include <wx/combobox.h>
#include <wx/dcmemory.h>

#include <map>
#include <optional>
#include <tuple>

namespace {

struct SComboLooks
{
    std::optional<wxVisualAttributes> comboBox;
    std::optional<wxVisualAttributes> ownerDrawn;
    // By size, state, flags, the two background colours and the scale.
    std::map<std::tuple<int, int, int, int, wxUint32, wxUint32, double>, wxBitmap> buttons;
};

SComboLooks& Looks()
{
    static SComboLooks looks;
    return looks;
}

} // namespace

COwnerDrawnCombo::COwnerDrawnCombo()
{
    ForgetLooksOnThemeChange();
}

COwnerDrawnCombo::COwnerDrawnCombo(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : wxOwnerDrawnComboBox(parent, id, wxString(), pos, size, wxArrayString(), wxCB_READONLY)
{
    ForgetLooksOnThemeChange();
}

void COwnerDrawnCombo::ForgetLooksOnThemeChange()
{
    // Before the base class takes the new theme's colours.
    Bind(wxEVT_SYS_COLOUR_CHANGED, [](wxSysColourChangedEvent& event) {
        Looks() = {};
        event.Skip();
    });
}

wxVisualAttributes COwnerDrawnCombo::GetDefaultAttributes() const
{
    std::optional<wxVisualAttributes>& shared = Looks().ownerDrawn;
    if (!shared)
        shared = wxOwnerDrawnComboBox::GetDefaultAttributes();
    return *shared;
}

void COwnerDrawnCombo::OnThemeChange()
{
    // As the base class does, over the shared reading.
    std::optional<wxVisualAttributes>& comboBox = Looks().comboBox;
    if (!comboBox)
        comboBox = wxComboBox::GetClassDefaultAttributes();
    if (!m_hasTcBgCol)
        m_tcBgCol = comboBox->colBg;
    if (!m_hasFgCol)
        SetOwnForegroundColour(comboBox->colFg);
    if (!HasTransparentBackground())
        SetOwnBackgroundColour(GetParent()->GetBackgroundColour());
}

void COwnerDrawnCombo::DrawButton(wxDC& dc, const wxRect& rect, int flags)
{
    // Only a button drawn with its background can be copied whole.
    if (!(flags & Button_PaintBackground) || rect.IsEmpty()) {
        wxOwnerDrawnComboBox::DrawButton(dc, rect, flags);
        return;
    }
    // The state the base class draws in.
    int state = m_btnState;
    if ((m_iFlags & wxCC_BUTTON_STAYS_DOWN) && GetPopupWindowState() >= Animating)
        state |= wxCONTROL_PRESSED;
    if (!IsEnabled())
        state |= wxCONTROL_DISABLED;
    const double scale = GetDPIScaleFactor();
    wxBitmap& button = Looks().buttons[{ rect.width, rect.height, state, flags, GetBackgroundColour().GetRGBA(),
        GetParent()->GetBackgroundColour().GetRGBA(), scale }];
    if (!button.IsOk()) {
        button.CreateWithDIPSize(rect.GetSize(), scale);
        wxMemoryDC memory(button);
        wxOwnerDrawnComboBox::DrawButton(memory, wxRect(rect.GetSize()), flags);
    }
    dc.DrawBitmap(button, rect.GetPosition());
}
