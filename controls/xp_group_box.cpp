// The group frame of the dialogs.
#include "controls/xp_group_box.h"

#include "controls/colour_conversion.h"
#include "controls/core/group_box_layout.h"
#include "controls/memory_dc.h"

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

COLORREF SystemColour(wxSystemColour index)
{
    return FromWxColour(wxSystemSettings::GetColour(index));
}

// A RECT's right and bottom lie just outside it, so the plain differences are the width and
// height.
wxRect ToWxRect(const RECT& r)
{
    return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

// Colours start from the system's and the font from the parent's, or the system's default without
// a parent. The label is only stored here; GetShownCaption makes the caption from it when first
// asked.
CXPGroupBox::CXPGroupBox(
    wxWindow* parent, int id, const wxString& label, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE)
    , m_clrBorder(SystemColour(wxSYS_COLOUR_BTNSHADOW))
    , m_clrTitleBack(SystemColour(wxSYS_COLOUR_BTNFACE))
    , m_clrClientBack(SystemColour(wxSYS_COLOUR_BTNFACE))
    , m_clrCaptionText(SystemColour(wxSYS_COLOUR_ACTIVECAPTION))
    , m_font(parent ? parent->GetFont() : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT))
{
    SetLabel(label);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CXPGroupBox::OnPaint, this);
}

// Update paints at once instead of waiting for the event loop, so each setter in a chain shows its
// change immediately.
void CXPGroupBox::Repaint()
{
    Refresh();
    Update();
}


CXPGroupBox& CXPGroupBox::SetCaptionTextColor(COLORREF colour)
{
    m_clrCaptionText = colour;
    Repaint();
    return *this;
}

CXPGroupBox& CXPGroupBox::SetBackgroundColors(COLORREF title, COLORREF client)
{
    m_clrTitleBack = title;
    m_clrClientBack = client;
    Repaint();
    return *this;
}

CXPGroupBox& CXPGroupBox::SetBackgroundColor(COLORREF colour)
{
    return SetBackgroundColors(colour, colour);
}

CXPGroupBox& CXPGroupBox::SetGroupBoxStyle(int style)
{
    m_nBoxStyle = style;
    Repaint();
    return *this;
}

CXPGroupBox& CXPGroupBox::SetCaptionText(const wxString& text)
{
    // The spaces keep the text off the tab's edges. They also make the caption non-empty for an
    // empty text, so GetShownCaption does not fall back on the label after this call.
    m_strCaption = " " + text + " ";
    Repaint();
    return *this;
}

CXPGroupBox& CXPGroupBox::SetFontBold(bool bold)
{
    m_font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    Repaint();
    return *this;
}






CXPGroupBox& CXPGroupBox::SetAlignment(int alignment)
{
    // Any value other than centre or right counts as left, so the layout is given only these
    // three.
    m_nAlignment
        = alignment == kGroupAlignCentre || alignment == kGroupAlignRight ? alignment : kGroupAlignLeft;
    Repaint();
    return *this;
}

// The caption made from the label is kept, so a label set later does not replace it;
// SetCaptionText does. A label of "&Size" gives " Size ".
wxString CXPGroupBox::GetShownCaption()
{
    // The label as a static box shows it: "&&" is one ampersand.
    if (m_strCaption.empty() && !GetLabelText().empty())
        m_strCaption = " " + GetLabelText() + " ";
    return m_strCaption;
}

void CXPGroupBox::GradientFill(wxDC& dc, const RECT& rect, bool plain)
{
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    // A frame too small for its caption band can leave nothing to fill, and an image needs a real
    // size.
    if (w <= 0 || h <= 0)
        return;
    if (plain) {
        dc.SetBrush(wxBrush(ToWxColour(m_clrTitleBack)));
        // The DC's current pen outlines this rectangle, so the caller's pen matters here.
        dc.DrawRectangle(ToWxRect(rect));
        return;
    }
    // Lighter from left to right, one colour per column.
    const std::vector<COLORREF> colours = MakeCaptionGradient(m_clrTitleBack);
    // The image is not cleared first, because the loops below write every pixel.
    wxImage image(w, h, false);
    unsigned char* rgb = image.GetData();
    for (int x = 0; x < w; ++x) {
        const COLORREF c = colours[CaptionGradientIndex(x, w)];
        for (int y = 0; y < h; ++y) {
            // Three bytes a pixel, row by row: with w = 100, the pixel (5, 2) starts at byte 3 *
            // 205 = 615.
            unsigned char* p = rgb + 3 * (size_t(y) * w + x);
            p[0] = GetRValue(c);
            p[1] = GetGValue(c);
            p[2] = GetBValue(c);
        }
    }
    dc.DrawBitmap(wxBitmap(image), rect.left, rect.top);
}

void CXPGroupBox::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    const COLORREF around = FromWxColour(GetParent()->GetBackgroundColour());
    CMemoryDC buffer(paint, around);
    wxDC& dc = buffer.GetDC();
    // The font has to be set before the caption is measured, as the layout is built on that
    // extent.
    dc.SetFont(m_font);
    const wxString caption = GetShownCaption();
    const wxSize extent = caption.empty() ? wxSize(0, 0) : dc.GetTextExtent(caption);
    const wxSize client = GetClientSize();
    const SGroupBoxLayout layout
        = LayoutGroupBox(client.x, client.y, extent.x, extent.y, m_nBoxStyle, m_nAlignment);
    // Shallow screens get one flat colour: a depth of 16 is plain and 24 has the gradient. A depth
    // of zero or less counts as unknown and has the gradient too.
    const bool plain = dc.GetDepth() > 0 && dc.GetDepth() <= 16;
    const wxPen border(ToWxColour(m_clrBorder), 1);
    dc.SetPen(border);

    if (m_nBoxStyle != kGroupBoxRounded) {
        // The caption fill goes first and the client rectangle is drawn after it with its own
        // border.
        GradientFill(dc, layout.inner, plain);
        dc.SetPen(border);
        dc.SetBrush(wxBrush(ToWxColour(m_clrClientBack)));
        dc.DrawRectangle(ToWxRect(layout.client));
    } else {
        dc.SetBrush(wxBrush(ToWxColour(m_clrClientBack)));
        dc.DrawRoundedRectangle(ToWxRect(layout.frame), 5.0);
        // From here until the end of the painting nothing is drawn outside the tab, so a caption
        // too long for it is cut off.
        dc.SetClippingRegion(ToWxRect(layout.tab));
        RECT fill = layout.tab;
        // One pixel less on each side leaves room for the tab's outline: a tab from 10 to 110 is
        // filled from 11 to 109.
        fill.left += 1;
        fill.top += 1;
        fill.right -= 1;
        fill.bottom -= 1;
        GradientFill(dc, fill, plain);
        dc.SetPen(border);
        // The outline comes after the gradient, so it must have no fill or it would cover it.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRoundedRectangle(ToWxRect(layout.tab), 2.5);
    }
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(ToWxColour(m_clrCaptionText));
    const wxRect text = ToWxRect(layout.text);
    // Centred by height: a text 14 high in a box of 20 starts 3 pixels down.
    dc.DrawText(caption, text.x, text.y + (text.height - extent.y) / 2);
    dc.DestroyClippingRegion();
}

// The box is not added as an item of the sizer, so the sizer moves, sizes and shows it by hand.
// The box must exist for as long as the sizer is used.
CXPGroupBoxSizer::CXPGroupBoxSizer(CXPGroupBox* box, int orient)
    : wxBoxSizer(orient)
    , m_pBox(box)
{
}

int CXPGroupBoxSizer::OtherBorder() const
{
    return m_pBox->FromDIP(8);
}

int CXPGroupBoxSizer::TopBorder() const
{
    // The caption tab reaches 3 pixels below the text; the items start a
    // little below it.
    wxClientDC dc(m_pBox);
    dc.SetFont(m_pBox->GetCaptionFont());
    // A fixed sample is measured, so the border depends on the font and not on the caption, and is
    // there without a caption as well.
    const int captionHeight = dc.GetTextExtent("Ag").y;
    // With a text height of 15 at normal scale this is 1 + 15 + 3 + 6 = 25.
    return 1 + captionHeight + 3 + m_pBox->FromDIP(6);
}

wxSize CXPGroupBoxSizer::CalcMin()
{
    wxSize size = wxBoxSizer::CalcMin();
    size.x += 2 * OtherBorder();
    size.y += TopBorder() + OtherBorder();
    // Wide enough for the caption and its tab.
    wxClientDC dc(m_pBox);
    dc.SetFont(m_pBox->GetCaptionFont());
    const wxString caption = m_pBox->GetShownCaption();
    const int captionWidth = caption.empty() ? 0 : dc.GetTextExtent(caption).x;
    // 14 pixels on each side of the caption. Items needing 166 under a caption 200 wide give a
    // width of 228.
    size.x = std::max(size.x, captionWidth + 2 * 14);
    return size;
}

// The box takes the whole area and the items the part inside the borders. The base class lays out
// from m_position and m_size, so these are narrowed for its call and then put back, or the sizer
// would report the smaller area as its own. With borders of 25 and 8, an area of 300 by 200 at
// (10, 10) leaves the items 284 by 167 at (18, 35).
void CXPGroupBoxSizer::RepositionChildren(const wxSize& minSize)
{
    m_pBox->SetSize(m_position.x, m_position.y, m_size.x, m_size.y);
    const wxPoint position = m_position;
    const wxSize size = m_size;
    const int top = TopBorder();
    const int other = OtherBorder();
    m_position.x += other;
    m_position.y += top;
    m_size.x -= 2 * other;
    m_size.y -= top + other;
    wxBoxSizer::RepositionChildren(minSize);
    m_position = position;
    m_size = size;
}

void CXPGroupBoxSizer::ShowItems(bool show)
{
    // The base class shows or hides only the sizer's items, and the box is not one of them.
    m_pBox->Show(show);
    wxBoxSizer::ShowItems(show);
}

CXPGroupBoxSizer* MakeDialogGroupBox(
    wxWindow* parent, int id, const wxString& caption, int orient, COLORREF captionColour)
{
    auto* box = new CXPGroupBox(parent, id, caption, wxDefaultPosition, wxDefaultSize);
    // The title keeps the system colour it was made with, and only the client area turns white.
    box->SetGroupBoxStyle(kGroupBoxRounded)
        .SetBackgroundColors(box->GetTitleBackColor(), 0xFFFFFF)
        .SetCaptionTextColor(captionColour);
    // The caller gets only the sizer; the box belongs to the parent window, which destroys it.
    return new CXPGroupBoxSizer(box, orient);
}
