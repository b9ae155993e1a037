// The Background page's window over its core.
#include "element_tool/background_panel.h"

#include "controls/combo_color_picker.h"
#include "controls/control_widths.h"
#include "element_tool/core/background_page.h"
#include "element_tool/wx_control_surface.h"
#include "imaging/decoration_tiles.h"
#include "imaging/gradient_strips.h"
#include "imaging/pictures/pattern_cache.h"
#include "model/box/background_style.h"
#include "model/options/global_option.h"

#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Index i means the same kind here, in kPictures and in the panel's m_bitmaps and m_abRead, so all
// four must keep one length and order. The values have a gap: kind 10 sits at index 5 and is
// painted from resource 212.
constexpr int kKinds[] = { 0, 1, 2, 3, 4, 10 };
constexpr int kPictures[] = { 207, 208, 209, 210, 211, 212 };
// Side of the square previews. The three rectangles below must stay this wide and high (118 - 66 =
// 52), because the decoration preview takes only its left and top from its rectangle.
constexpr int kLargePreview = 52;

// The large previews' places, per kind.
constexpr RECT kGradientPreview { 66, 158, 118, 210 };
constexpr RECT kPatternPreview { 66, 164, 118, 216 };
constexpr RECT kStylePreview { 66, 216, 118, 268 };

// Same words in the same order as the list the page binds to this choice in background_page.cpp;
// change both together.
constexpr const char* kRepeats[] = { "no-repeat", "repeat-x", "repeat-y", "repeat-both" };

wxColour Colour(COLORREF colour)
{
    return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

wxRect Rect(const RECT& rect)
{
    // Right and bottom are exclusive, so { 66, 158, 118, 210 } becomes 52 x 52 pixels at (66,
    // 158).
    return wxRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// width x height pixels, rows from the top, at (x, y).
void DrawPixels(wxDC& dc, int x, int y, int width, int height, const std::vector<COLORREF>& pixels)
{
    // A buffer shorter than the picture draws nothing, as the loop below would read past its end.
    if (pixels.size() < size_t(width) * size_t(height)) {
        return;
    }
    wxImage image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const COLORREF colour = pixels[size_t(row) * size_t(width) + size_t(column)];
            image.SetRGB(column, row, GetRValue(colour), GetGValue(colour), GetBValue(colour));
        }
    }
    dc.DrawBitmap(wxBitmap(image), x, y);
}

// A gradient type's strip over a square: across it (one colour per
// column) or down it.
void DrawGradient(wxDC& dc, const RECT& cell, int type, const CBackgroundStyle& record)
{
    // The large preview passes the record's type unchecked; a type without a style leaves the area
    // as the picture shows it.
    const CGradientStyle* style = FindGradientStyle(type);
    if (!style) {
        return;
    }
    // The width serves as the length in both directions, so the cells handed in must be square.
    const int size = cell.right - cell.left;
    const CColourStrip strip
        = style->m_pBuild(size, record.m_clrGradient1, record.m_clrGradient2, record.m_clrGradient3);
    for (int i = 0; i < int(strip.size()) && i < size; ++i) {
        dc.SetPen(wxPen(Colour(strip[size_t(i)])));
        if (style->m_bAcross) {
            // DrawLine leaves out its end point, which fits the exclusive right and bottom of the
            // cell.
            dc.DrawLine(cell.left + i, cell.top, cell.left + i, cell.bottom);
        } else {
            dc.DrawLine(cell.left, cell.top + i, cell.right, cell.top + i);
        }
    }
}

// A picture repeated over a rectangle.
void DrawTiled(wxDC& dc, const RECT& area, const CPatternImage& picture)
{
    const int width = area.right - area.left, height = area.bottom - area.top;
    // Also keeps the remainders below from dividing by zero.
    if (picture.m_nWidth <= 0 || picture.m_nHeight <= 0) {
        return;
    }
    std::vector<COLORREF> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The picture starts at the area's top left corner and wraps by remainder: with a
            // picture 10 pixels wide, column 23 of a cell takes source column 3.
            pixels[size_t(y) * size_t(width) + size_t(x)]
                = picture.m_vecPixels[size_t(y % picture.m_nHeight) * size_t(picture.m_nWidth)
                    + size_t(x % picture.m_nWidth)];
        }
    }
    DrawPixels(dc, area.left, area.top, width, height, pixels);
}

// The selection frame: black, then grey, then a light rounded frame.
void DrawSelection(wxDC& dc, const RECT& cell)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Each frame lies one pixel further outside the cell, three in all. Cells are 24 wide at a
    // step of 30, so the 6 pixel gap keeps a frame off the neighbouring cells.
    wxRect rect = Rect(cell).Inflate(1);
    dc.SetPen(wxPen(wxColour(0, 0, 0)));
    dc.DrawRectangle(rect);
    rect.Inflate(1);
    dc.SetPen(wxPen(wxColour(100, 100, 100)));
    dc.DrawRectangle(rect);
    rect.Inflate(1);
    dc.SetPen(wxPen(wxColour(200, 200, 200)));
    dc.DrawRoundedRectangle(rect, 2);
}

} // namespace

// Makes one control for each place and registers it with the surface under its id, which is how
// the page reaches it. The shift rows are adjusted in a second pass, since that needs both the
// slider and its number to exist.
CBackgroundPanel::CBackgroundPanel(wxWindow* parent, CWxControlSurface& surface)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(kBackgroundPageWidth, kBackgroundPageHeight),
        wxBORDER_SIMPLE)
{
    SetMinSize(wxSize(kBackgroundPageWidth, kBackgroundPageHeight));
    // wxAutoBufferedPaintDC requires this style; OnPaint then has to fill the whole background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxColour(222, 253, 173));
    for (const CBackgroundPlace& place : BackgroundControlPlaces()) {
        const wxRect rect = Rect(place.m_rect);
        wxWindow* control = nullptr;
        switch (place.m_nId) {
        case kBackImage:
        case kBackHueEdit:
        case kBackSaturationEdit:
        case kBackIntensityEdit:
            // Only the width of the place is used; a height of -1 leaves the control its natural
            // height.
            control = new wxTextCtrl(this, place.m_nId, wxString(), rect.GetPosition(), wxSize(rect.width, -1),
                wxTE_PROCESS_ENTER | (place.m_nId == kBackImage ? 0 : wxTE_CENTRE));
            break;
        case kBackRepeat:
        case kBackPosition: {
            auto* choice = new wxChoice(this, place.m_nId, rect.GetPosition(), wxSize(rect.width, -1));
            if (place.m_nId == kBackRepeat) {
                for (const char* item : kRepeats) {
                    choice->Append(item);
                }
            }
            control = choice;
            break;
        }
        case kBackHueSlider:
        case kBackSaturationSlider:
        case kBackIntensitySlider:
            // The range is 0 to 198 with 99 in the middle; the page shows position - 99 as the
            // number, -99 to 99.
            control = new wxSlider(this, place.m_nId, kShiftMiddle, 0, 2 * kShiftMiddle, rect.GetPosition(),
                wxSize(rect.width, -1));
            break;
        default:
            // Every id without a case above becomes a colour picker, so a new place of another
            // sort needs its own case.
            control = new CComboColorPicker(
                this, place.m_nId, rect.GetPosition(), wxSize(rect.width, -1), place.m_nId == kBackUnderColor);
            break;
        }
        surface.Add(place.m_nId, control);
    }
    // A shift's number shows its widest value, "-99", whole; its slider
    // keeps its right end and the gap between them.
    const std::pair<int, int> shifts[] = { { kBackHueSlider, kBackHueEdit },
        { kBackSaturationSlider, kBackSaturationEdit }, { kBackIntensitySlider, kBackIntensityEdit } };
    for (const auto& [sliderId, editId] : shifts) {
        auto* edit = static_cast<wxTextCtrl*>(FindWindow(editId));
        wxWindow* slider = FindWindow(sliderId);
        const wxRect number = edit->GetRect();
        const wxRect track = slider->GetRect();
        const int width = std::max(number.width, EditWidthFor(*edit, "-99"));
        // The slider's left end moves by as much as the number grows. If 26 pixels become 34, a
        // slider at 105 with width 222 goes to 113 with width 214, and its right end stays at 327.
        const int left = track.x + width - number.width;
        edit->SetSize(number.x, number.y, width, -1);
        slider->SetSize(left, track.y, track.GetRight() + 1 - left, -1);
    }
    // A moved slider puts the focus into its number, the whole text
    // selected, once the page has written it.
    for (const auto& [sliderId, editId] : shifts) {
        auto* edit = static_cast<wxTextCtrl*>(FindWindow(editId));
        FindWindow(sliderId)->Bind(wxEVT_SLIDER, [this, edit](wxCommandEvent& event) {
            // Without Skip the event would end here and no later handler would hear of the move.
            event.Skip();
            CallAfter([edit] {
                edit->SetFocus();
                edit->SelectAll();
            });
        });
    }
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_LEFT_DOWN, &CBackgroundPanel::OnClick, this);
    // The second press of a quick pair arrives as a double click instead of a button press, so
    // both are bound to let each press count.
    Bind(wxEVT_LEFT_DCLICK, &CBackgroundPanel::OnClick, this);
}

// Both pointers are kept without ownership and must stay valid while the panel can paint or be
// clicked. Until this call the panel paints plain white and passes clicks on.
void CBackgroundPanel::Attach(CBackgroundPage& page, const CGlobalOption* options)
{
    m_pPage = &page;
    m_pOptions = options;
}

void CBackgroundPanel::OnClick(wxMouseEvent& event)
{
    if (m_pPage) {
        // The picture is drawn at (0, 0) without scaling, so mouse positions in the window are
        // already picture pixels.
        m_pPage->ClickAt(event.GetX(), event.GetY());
        Refresh(false);
    }
    event.Skip();
}

void CBackgroundPanel::OnPaint()
{
    // Made before the check for a page, because a paint event must be answered with a paint DC
    // even when there is nothing to show.
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (!m_pPage) {
        return;
    }
    const CBackgroundStyle& record = m_pPage->Shown();
    for (size_t i = 0; i < m_bitmaps.size(); ++i) {
        if (kKinds[i] == record.m_nKind) {
            // Each picture is read when it is first shown.
            if (!m_abRead[i]) {
                // Set before the load, so a picture that cannot be read is not tried again at
                // every paint.
                m_abRead[i] = true;
                m_bitmaps[i].LoadFromResource(kPictures[i], this);
            }
            m_bitmaps[i].Draw(dc, 0, 0);
        }
    }
    switch (record.m_nKind) {
    case kBackGradient:
        // Each cell is drawn with the record's own three colours, so the cells show what every
        // type would look like on this box.
        for (int type = 0; type < BoxGradient::kCount; ++type) {
            DrawGradient(dc, GradientCell(type), type, record);
        }
        DrawGradient(dc, kGradientPreview, record.m_nGradientType, record);
        // GradientCell does not check its argument: type 12 would land on the cell of type 6, so
        // only a type in range gets a frame.
        if (record.m_nGradientType >= 0 && record.m_nGradientType < BoxGradient::kCount) {
            DrawSelection(dc, GradientCell(record.m_nGradientType));
        }
        break;
    case kBackPattern: {
        const int count = m_pPage->PatternCellCount();
        const auto picture = [this](int index) {
            // Without options, or when the entry is no CPatternImage, this gives null and the cell
            // stays empty.
            return m_pOptions ? dynamic_cast<const CPatternImage*>(m_pOptions->GetPatternImage(index)) : nullptr;
        };
        for (int index = 0; index < count; ++index) {
            if (const CPatternImage* image = picture(index)) {
                DrawTiled(dc, PatternCell(index), *image);
            }
        }
        // -1, for no pattern, and numbers beyond the cells get neither preview nor frame.
        if (record.m_nPattern >= 0 && record.m_nPattern < count) {
            if (const CPatternImage* image = picture(record.m_nPattern)) {
                DrawTiled(dc, kPatternPreview, *image);
            }
            DrawSelection(dc, PatternCell(record.m_nPattern));
        }
        break;
    }
    case kBackDecoration: {
        const CDecorationKind* kind = FindDecorationKind(record.m_nDecoration);
        if (!kind) {
            break;
        }
        // The soft vertical bands show their middle part.
        const bool bands = record.m_nDecoration == kSoftVerticalBands;
        // The bands are built 160 wide and columns 60 to 111 are copied out; other styles are
        // built at preview size and copied whole.
        const int width = bands ? 160 : kLargePreview;
        const std::vector<COLORREF> tile
            = kind->m_pBuild(width, kLargePreview, record.m_clrDecorationBack, record.m_clrDecoration1);
        // Starts as zeros, so an empty tile shows as a black square.
        std::vector<COLORREF> shown(size_t(kLargePreview) * kLargePreview);
        const int from = bands ? 60 : 0;
        for (int y = 0; y < kLargePreview && !tile.empty(); ++y) {
            for (int x = 0; x < kLargePreview; ++x) {
                shown[size_t(y * kLargePreview + x)] = tile[size_t(y * width + x + from)];
            }
        }
        DrawPixels(dc, kStylePreview.left, kStylePreview.top, kLargePreview, kLargePreview, shown);
        DrawSelection(dc, StyleCell(record.m_nDecoration));
        break;
    }
    default:
        break;
    }
}
