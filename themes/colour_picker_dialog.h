// "Custom Color" (300): the modal colour picker that every colour combo's
// "more" entry opens. The colour is picked from the palette, from the
// variations, by red, green and blue, by hue, saturation and intensity, or
// as a web value, and shown on white and black beside the starting colour.
#pragma once

#include "controls/core/colour_combo_model.h"
#include "model/types.h"

#include <wx/dialog.h>

#include <array>
#include <optional>
#include <vector>

class wxSlider;
class wxTextCtrl;

class CDialogMyColorV2 : public wxDialog
{
public:
    enum EId : int
    {
        kIdRed = 1001,
        kIdGreen = 1002,
        kIdBlue = 1003,
        kIdHue = 1007,
        kIdSaturation = 1008,
        kIdIntensity = 1009,
        kIdWebValue = 1013,
        kIdStartWebValue = 1014,
        kIdRedSlider = 1394,
        kIdHueSlider = 1397,
    };

    explicit CDialogMyColorV2(wxWindow* parent, COLORREF colour);

    // The colour being edited, the result after OK.
    COLORREF m_clrColor = 0;
    // The colour shown beside it; not changed here.
    COLORREF m_clrStart = 0;

    // The palette marker in window coordinates, or none.
    std::optional<wxPoint> GetMarker() const { return m_marker; }
    // The palette picture's pixels as read, column by column.
    const std::vector<COLORREF>& GetPalette() const { return m_palette; }
    wxTextCtrl* Edit(int id) const;
    wxSlider* Slider(int index) const { return m_apSlider[size_t(index)]; }
    // A left click at the window point (the palette or the swatch area).
    void PickAt(const wxPoint& point);

private:
    void ShowColour(bool rgb, bool hsi, bool web);
    void ColourChanged(COLORREF colour, bool rgb, bool hsi, bool web);
    void OnRgbEdit(int index);
    void OnHsiEdit(int index);
    void OnWebValue();
    void OnSlider(int index);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    std::vector<COLORREF> m_palette;
    std::optional<wxPoint> m_marker;
    bool m_bBusy = false;
    std::array<wxTextCtrl*, 6> m_apEdit {};
    std::array<wxSlider*, 6> m_apSlider {};
    wxTextCtrl* m_pWeb = nullptr;
};

// The picker as the colour combos' dialog.
class CMyColorDialog : public IColorDialog
{
public:
    std::optional<COLORREF> ChooseColor(COLORREF start) override;
};
