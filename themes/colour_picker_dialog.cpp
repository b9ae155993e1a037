/*
 * Lets the user choose a colour from a palette picture, a row of swatches, RGB or HSI fields with
 * sliders, or a web value, and shows it beside the colour the dialog started with. One current
 * colour, m_clrColor, is the shared state: input handlers turn what they read into a COLORREF,
 * store it, rewrite the other controls through ShowColour and ask for a repaint. OnPaint draws the
 * pictures and sample bars from that colour. m_bBusy is set around these updates so that the edit,
 * web and slider handlers ignore anything raised meanwhile. ChooseColor runs the dialog modally
 * and hands the colour back only on OK.
 */
#include "themes/colour_picker_dialog.h"

#include "controls/colour_conversion.h"
#include "controls/resource_bitmaps.h"
#include "themes/core/colour_picker_core.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const wxColour kOutline(0x80, 0xC0, 0xFF); // 0xFFC080

// The two id arrays, the labels, m_apEdit and m_apSlider share one index: 0 to 2 for red, green
// and blue, 3 to 5 for hue, saturation and intensity. Their order must change together.
const int kEditIds[6] = { 1001, 1002, 1003, 1007, 1008, 1009 };
const int kSliderIds[6] = { 1394, 1395, 1396, 1397, 1398, 1399 };
const char* const kLabels[6] = { "R (255)", "G (255)", "B (255)", "H (360)", "S (255)", "I (255)" };

wxString Number(int value)
{
    return wxString::Format("%d", value);
}

// The palette picture (bitmap 130) by the pixel, column by column; white
// where the picture is missing or not of the palette's size. Its magenta
// swatch is a colour here, so the file is read as it is.
std::vector<COLORREF> LoadPalettePixels()
{
    // The vector has its full size before anything can fail, so PickAt and OnPaint may index it
    // without a check even when the picture is missing.
    std::vector<COLORREF> pixels(size_t(kPaletteWidth) * kPaletteHeight, RGB(255, 255, 255));
    RegisterPictureDecoders();
    wxImage image;
    const wxString file = wxString::FromUTF8(GetResourceBitmapFolder() + "/130.png");
    if (!wxFileExists(file) || !image.LoadFile(file, wxBITMAP_TYPE_PNG) || image.GetWidth() != kPaletteWidth
        || image.GetHeight() != kPaletteHeight) {
        return pixels;
    }
    for (int x = 0; x < kPaletteWidth; ++x) {
        for (int y = 0; y < kPaletteHeight; ++y) {
            // Column-major: the pixel at x, y sits at x * kPaletteHeight + y. PickAt and OnPaint
            // use the same formula, so all of them must change together.
            pixels[size_t(x) * kPaletteHeight + size_t(y)]
                = RGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        }
    }
    return pixels;
}

} // namespace

CDialogMyColorV2::CDialogMyColorV2(wxWindow* parent, COLORREF colour)
    : wxDialog(parent, wxID_ANY, "Custom Color"), m_clrColor(colour), m_clrStart(colour)
{
    // wxAutoBufferedPaintDC in OnPaint needs this style: the whole background is painted there and
    // not erased beforehand.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(570, 490);
    m_palette = LoadPalettePixels();
    // The value controls lie inside the outline, below the swatches.
    const std::array<COLORREF, 3> startRgb { GetRValue(colour), GetGValue(colour), GetBValue(colour) };
    const std::array<int32_t, 3> startHsi = ColourToHsiValues(colour);
    for (int i = 0; i < 6; ++i) {
        // RGB rows go on the left from y 236, HSI rows on the right from y 284, 48 apart. For
        // saturation, i = 4, this gives x 338 and y 284 + 48 = 332. The right column starts lower
        // because the sample bars stand above it.
        const int x = i < 3 ? 20 : 338;
        const int y = (i < 3 ? 236 : 284) + (i % 3) * 48;
        new wxStaticText(this, wxID_ANY, kLabels[i], wxPoint(x, y + 4));
        m_apEdit[size_t(i)] = new wxTextCtrl(this, kEditIds[i], wxString(), wxPoint(x + 52, y), wxSize(46, -1));
        // Hue is an angle, so its slider ends at 359: 360 would be the same hue as 0.
        const int maximum = i == 3 ? 359 : 255;
        m_apSlider[size_t(i)]
            = new wxSlider(this, kSliderIds[i], 0, 0, maximum, wxPoint(x + 100, y), wxSize(i < 3 ? 120 : 70, -1));
        const int start = i < 3 ? int(startRgb[size_t(i)]) : startHsi[size_t(i - 3)];
        auto* startEdit = new wxTextCtrl(this, i < 3 ? 1004 + i : 1010 + i - 3, Number(start),
            wxPoint(x + (i < 3 ? 240 : 172), y), wxSize(40, -1), wxTE_READONLY);
        startEdit->SetBackgroundColour(wxColour(240, 240, 240));
        // The index is captured by value, since the loop variable is gone by the time the handler
        // runs.
        m_apEdit[size_t(i)]->Bind(wxEVT_TEXT, [this, i](wxCommandEvent&) { i < 3 ? OnRgbEdit(i) : OnHsiEdit(i - 3); });
        m_apSlider[size_t(i)]->Bind(wxEVT_SLIDER, [this, i](wxCommandEvent&) { OnSlider(i); });
    }
    new wxStaticText(this, wxID_ANY, "Web Value  #", wxPoint(20, 388));
    m_pWeb = new wxTextCtrl(this, kIdWebValue, wxString(), wxPoint(110, 384), wxSize(80, -1));
    m_pWeb->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnWebValue(); });
    new wxStaticText(this, wxID_ANY, "#", wxPoint(222, 388));
    new wxTextCtrl(this, kIdStartWebValue, FormatWebValue(colour), wxPoint(234, 384), wxSize(80, -1), wxTE_READONLY);
    new wxButton(this, wxID_OK, "OK", wxPoint(380, 450));
    new wxButton(this, wxID_CANCEL, "Cancel", wxPoint(470, 450));

    // Comes after every control is made, because ShowColour writes to all the fields and sliders
    // without testing the pointers.
    m_bBusy = true;
    ShowColour(true, true, true);
    m_bBusy = false;
    if (const std::optional<CPaletteMarker> marker = FindPaletteMarker(m_clrColor, m_palette)) {
        m_marker = wxPoint(marker->x, marker->y);
    }
    Bind(wxEVT_PAINT, &CDialogMyColorV2::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CDialogMyColorV2::OnMouse, this);
    Bind(wxEVT_MOTION, &CDialogMyColorV2::OnMouse, this);
}

// Finds an editable field by its control id. The read-only fields with the starting values are not
// known here and give nullptr, as does any other id.
wxTextCtrl* CDialogMyColorV2::Edit(int id) const
{
    if (id == kIdWebValue) {
        return m_pWeb;
    }
    for (int i = 0; i < 6; ++i) {
        if (kEditIds[i] == id) {
            return m_apEdit[size_t(i)];
        }
    }
    return nullptr;
}

// Writes the current colour into the chosen groups of controls. A caller passes false for the
// group the user is working in, so that the text being typed and its caret stay as they are.
void CDialogMyColorV2::ShowColour(bool rgb, bool hsi, bool web)
{
    if (rgb) {
        const int values[3] = { GetRValue(m_clrColor), GetGValue(m_clrColor), GetBValue(m_clrColor) };
        for (int i = 0; i < 3; ++i) {
            // ChangeValue, unlike SetValue, sends no text event, so filling a field does not start
            // its handler.
            m_apEdit[size_t(i)]->ChangeValue(Number(values[i]));
            m_apSlider[size_t(i)]->SetValue(values[i]);
        }
    }
    if (hsi) {
        const std::array<int32_t, 3> values = ColourToHsiValues(m_clrColor);
        for (int i = 0; i < 3; ++i) {
            m_apEdit[size_t(i + 3)]->ChangeValue(Number(values[size_t(i)]));
            m_apSlider[size_t(i + 3)]->SetValue(values[size_t(i)]);
        }
    }
    if (web) {
        m_pWeb->ChangeValue(FormatWebValue(m_clrColor));
    }
}

void CDialogMyColorV2::ColourChanged(COLORREF colour, bool rgb, bool hsi, bool web)
{
    // The same colour again leaves the controls untouched and only repaints.
    if (colour == m_clrColor) {
        Refresh(false);
        return;
    }
    m_clrColor = colour;
    // When the palette has no marker for the colour, the former marker stays where it was.
    if (const std::optional<CPaletteMarker> marker = FindPaletteMarker(colour, m_palette)) {
        m_marker = wxPoint(marker->x, marker->y);
    }
    ShowColour(rgb, hsi, web);
    Refresh(false);
}

// Takes the typed channel over into its slider, then builds the colour from all three sliders.
// With 10, 20, 30 showing, typing 200 for green gives RGB(10, 200, 30). Text that yields no value
// leaves the slider, and so the colour, as it was.
void CDialogMyColorV2::OnRgbEdit(int index)
{
    if (m_bBusy) {
        return;
    }
    m_bBusy = true;
    if (const std::optional<int32_t> value = ChannelSliderFromText(m_apEdit[size_t(index)]->GetValue().utf8_string())) {
        m_apSlider[size_t(index)]->SetValue(*value);
    }
    const COLORREF colour = RGB(uint8_t(m_apSlider[0]->GetValue()), uint8_t(m_apSlider[1]->GetValue()),
        uint8_t(m_apSlider[2]->GetValue()));
    ColourChanged(colour, false, true, true);
    m_bBusy = false;
}

void CDialogMyColorV2::OnHsiEdit(int index)
{
    if (m_bBusy) {
        return;
    }
    m_bBusy = true;
    const std::string text = m_apEdit[size_t(index + 3)]->GetValue().utf8_string();
    const std::optional<int32_t> value = index == 0 ? HueSliderFromText(text) : ChannelSliderFromText(text);
    if (value) {
        m_apSlider[size_t(index + 3)]->SetValue(*value);
    }
    // Reads the sliders instead of converting m_clrColor back: rounding through RGB could shift
    // the two values the user did not touch. A grey, for one, holds no hue at all.
    const COLORREF colour
        = HsiValuesToColour(m_apSlider[3]->GetValue(), m_apSlider[4]->GetValue(), m_apSlider[5]->GetValue());
    ColourChanged(colour, true, false, true);
    m_bBusy = false;
}

void CDialogMyColorV2::OnWebValue()
{
    if (m_bBusy) {
        return;
    }
    const std::optional<COLORREF> colour = ParseWebValue(m_pWeb->GetValue().utf8_string());
    // Text that does not parse, such as a half-typed value, changes nothing. The busy flag is not
    // yet set here, so this return needs no clean-up.
    if (!colour) {
        return;
    }
    m_bBusy = true;
    m_clrColor = *colour;
    ShowColour(true, true, false);
    Refresh(false);
    m_bBusy = false;
}

void CDialogMyColorV2::OnSlider(int index)
{
    if (m_bBusy) {
        return;
    }
    wxTextCtrl* edit = m_apEdit[size_t(index)];
    // The edit handlers read the text, not the slider, so the new position must be in the field
    // first. No event follows from ChangeValue, hence the direct call below.
    edit->ChangeValue(Number(m_apSlider[size_t(index)]->GetValue()));
    if (index < 3) {
        OnRgbEdit(index);
    } else {
        OnHsiEdit(index - 3);
    }
    edit->SetFocus();
    edit->SelectAll();
}

void CDialogMyColorV2::PickAt(const wxPoint& point)
{
    if (point.x >= kPaletteLeft && point.x < kPaletteLeft + kPaletteWidth && point.y >= kPaletteTop
        && point.y < kPaletteTop + kPaletteHeight) {
        const size_t x = size_t(point.x - kPaletteLeft);
        const size_t y = size_t(point.y - kPaletteTop);
        m_bBusy = true;
        m_clrColor = m_palette[x * kPaletteHeight + y];
        // The marker goes to the very pixel clicked. ColourChanged would put it where
        // FindPaletteMarker finds the colour, which may be another spot of the same colour.
        m_marker = point;
        ShowColour(true, true, true);
        m_bBusy = false;
        // The swatch area, in client coordinates, spans x 101 to 320 and y 164 to 223, the extent
        // of what OnPaint draws: its last swatch starts at 176 + 3 * 38 = 290 and is 30 wide.
        Refresh(false);
    } else if (point.x >= 101 && point.x < 321 && point.y >= 164 && point.y < 224) {
        m_bBusy = true;
        ColourChanged(ColourInSwatchArea(point.x, point.y, m_clrColor, m_clrStart), true, true, true);
        m_bBusy = false;
    }
}

// Dragging picks continuously on the palette, but swatches answer only to the press itself: they
// are derived from the current colour, so a drag would keep picking from swatches that change
// under the pointer.
void CDialogMyColorV2::OnMouse(wxMouseEvent& event)
{
    event.Skip();
    const bool down = event.GetEventType() == wxEVT_LEFT_DOWN;
    if (down || event.LeftIsDown()) {
        const wxPoint point = event.GetPosition();
        const bool palette = point.x >= 11 && point.x < 333 && point.y >= 10 && point.y < 142;
        if (palette || down) {
            PickAt(point);
        }
    }
}

void CDialogMyColorV2::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    wxImage palette(kPaletteWidth, kPaletteHeight);
    for (int x = 0; x < kPaletteWidth; ++x) {
        for (int y = 0; y < kPaletteHeight; ++y) {
            const COLORREF pixel = m_palette[size_t(x) * kPaletteHeight + size_t(y)];
            palette.SetRGB(x, y, GetRValue(pixel), GetGValue(pixel), GetBValue(pixel));
        }
    }
    dc.DrawBitmap(wxBitmap(palette), kPaletteLeft, kPaletteTop);
    dc.SetPen(wxPen(kOutline));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // One pixel larger on each side, so the outline covers none of the picture.
    dc.DrawRectangle(kPaletteLeft - 1, kPaletteTop - 1, kPaletteWidth + 2, kPaletteHeight + 2);

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(m_clrColor)));
    dc.DrawRectangle(21, 164, 80, 60);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(ToWxColour(m_clrStart)));
    dc.DrawRectangle(106, 164, 60, 60);
    const std::array<COLORREF, 8> variations = ColourVariations(m_clrColor);
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int i = 0; i < 8; ++i) {
        dc.SetBrush(wxBrush(ToWxColour(variations[size_t(i)])));
        // Two rows of four: i = 5 lands at x 176 + 38 = 214, y 197.
        dc.DrawRectangle(176 + (i % 4) * 38, i < 4 ? 164 : 197, 30, 27);
    }

    const wxColour colour = ToWxColour(m_clrColor);
    // The first variation serves as the complementary background of the last bar.
    const wxColour complement = ToWxColour(variations[0]);
    struct CBar
    {
        wxColour back, text;
        const char* caption;
        const char* boldCaption;
    };
    const CBar bars[5] = { { colour, *wxWHITE, "White Text", "White Text" },
        { colour, *wxBLACK, "Black Text", "Black Text" }, { *wxWHITE, colour, "White background", "White background" },
        { *wxBLACK, colour, "Black background", "Black background" },
        { complement, colour, "Complementary background", "Complementary" } };
    const wxFont small(wxFontInfo(wxSize(0, 13)).FaceName("Verdana"));
    const wxFont bold(wxFontInfo(wxSize(0, 18)).FaceName("Arial").Weight(wxFONTWEIGHT_EXTRABOLD));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (int i = 0; i < 5; ++i) {
        const int top = 25 + i * 48;
        dc.SetBrush(wxBrush(bars[i].back));
        dc.DrawRectangle(355, top, 190, 40);
        dc.SetTextForeground(bars[i].text);
        dc.SetFont(small);
        dc.DrawText(bars[i].caption, 365, top + 5);
        dc.SetFont(bold);
        dc.DrawText(bars[i].boldCaption, 365, top + 18);
    }
    dc.SetPen(wxPen(kOutline));
    // The outline steps down from y 153 to 275 at x 332 to leave room for the bars, the last of
    // which ends at 25 + 4 * 48 + 40 = 257. DrawLines does not close a figure, so the first point
    // is repeated.
    const wxPoint outline[] = { { 11, 153 }, { 332, 153 }, { 332, 275 }, { 554, 275 }, { 554, 440 }, { 11, 440 },
        { 11, 153 } };
    dc.DrawLines(7, outline);

    if (m_marker) {
        // A 5 by 5 square centred on the marker, pushed inwards at the edges: a marker on the left
        // column gets x = kPaletteLeft, not two pixels less.
        int x = std::clamp(m_marker->x - 2, kPaletteLeft, kPaletteLeft + kPaletteWidth - 5);
        int y = std::clamp(m_marker->y - 2, kPaletteTop, kPaletteTop + kPaletteHeight - 5);
        const size_t px = size_t(std::clamp(m_marker->x - kPaletteLeft, 0, kPaletteWidth - 1));
        const size_t py = size_t(std::clamp(m_marker->y - kPaletteTop, 0, kPaletteHeight - 1));
        const COLORREF under = m_palette[px * kPaletteHeight + py];
        dc.SetBrush(wxBrush(ToWxColour(under)));
        // Only the red channel of the pixel beneath decides between a black and a white border.
        dc.SetPen(GetRValue(under) >= 128 ? *wxBLACK_PEN : *wxWHITE_PEN);
        dc.DrawRectangle(x, y, 5, 5);
    }
}

std::optional<COLORREF> CMyColorDialog::ChooseColor(COLORREF start)
{
    CDialogMyColorV2 dialog(wxTheApp->GetTopWindow(), start);
    // Cancelling or closing the dialog gives nullopt, which a caller can tell apart from choosing
    // the starting colour again.
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.m_clrColor;
}
