/*
 * Draws the layout views on a wx device context, going through stored texts to avoid laying them
 * out again. DrawText asks Picture for the text as a transparent bitmap; on a miss Picture gets
 * the size from Measure, which in turn measures only texts it has not stored. Sizes and pictures
 * live in the CLayoutFonts passed in, so they outlast the canvas, which announces a new repaint to
 * them when it is made.
 */
#include "layout_editor/wx_layout_canvas.h"

#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>

namespace {

const wxFont& FontOf(const CLayoutFonts& fonts, LayoutFont font)
{
    switch (font) {
    case LayoutFont::Size:
        return fonts.m_size;
    case LayoutFont::Depth:
        return fonts.m_depth;
    case LayoutFont::Label:
        return fonts.m_label;
    case LayoutFont::Name:
        // Name leaves the switch to share the return below, which also serves a value outside the
        // enumeration.
        break;
    }
    return fonts.m_name;
}

} // namespace

CLayoutFonts CLayoutFonts::Default()
{
    CLayoutFonts fonts;
    fonts.m_name = wxFont(wxFontInfo(8).FaceName("Verdana"));
    fonts.m_size = wxFont(wxFontInfo(8).FaceName("Arial"));
    // The same font as the sizes, yet its texts are stored apart, because the stores are indexed
    // by LayoutFont.
    fonts.m_depth = fonts.m_size;
    fonts.m_label = wxFont(wxFontInfo(10).FaceName("Arial"));
    return fonts;
}

CLayoutFonts& CLayoutFonts::Shared()
{
    // Kept to the program's end: the toolkit's fonts and pictures must not
    // outlive the toolkit, which goes before static objects do.
    static CLayoutFonts* const shared = new CLayoutFonts(Default());
    return *shared;
}

CWxLayoutCanvas::CWxLayoutCanvas(wxDC& dc, CLayoutFonts& fonts)
    : m_dc(dc)
    , m_fonts(fonts)
{
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (size_t i = 0; i < m_fonts.m_measured.size(); ++i) {
        m_fonts.m_measured[i].BeginRepaint();
        m_fonts.m_pictures[i].BeginRepaint();
    }
}

bool CWxLayoutCanvas::Shows(const RECT& rect) const
{
    // Without an update rectangle everything shows. Rectangles that merely touch do not overlap:
    // one ending at 10 is outside an update starting at 10.
    return !m_rcUpdate
        || (rect.left < m_rcUpdate->right && m_rcUpdate->left < rect.right && rect.top < m_rcUpdate->bottom
            && m_rcUpdate->top < rect.bottom);
}

CWxLayoutCanvas::~CWxLayoutCanvas()
{
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    m_dc.SetFont(wxNullFont);
}

void CWxLayoutCanvas::FillRect(const RECT& rect, COLORREF colour)
{
    // With no pen the fill colour reaches the rectangle's edges; DrawBox differs just in its black
    // outline.
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(ToWxColour(colour)));
    m_dc.DrawRectangle(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void CWxLayoutCanvas::DrawBox(const RECT& rect, COLORREF fill)
{
    m_dc.SetPen(*wxBLACK_PEN);
    m_dc.SetBrush(wxBrush(ToWxColour(fill)));
    m_dc.DrawRectangle(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void CWxLayoutCanvas::UseFont(LayoutFont font)
{
    const wxFont* wanted = &FontOf(m_fonts, font);
    // Comparing addresses is enough because FontOf returns members of m_fonts. It relies on
    // nothing else changing the device context's font during the canvas's life.
    if (wanted != m_pCurrentFont) {
        m_dc.SetFont(*wanted);
        m_pCurrentFont = wanted;
    }
}

wxSize CWxLayoutCanvas::Measure(LayoutFont font, const std::string& text)
{
    // The key is the text alone, so a size measured on one device context is reused on the next.
    CLayoutFonts::CSizes& measured = m_fonts.m_measured[size_t(font)];
    if (const wxSize* found = measured.Find(text)) {
        return *found;
    }
    UseFont(font);
    return measured.Insert(text, m_dc.GetTextExtent(wxString::FromUTF8(text)));
}

CTextSize CWxLayoutCanvas::MeasureText(LayoutFont font, const std::string& text)
{
    const wxSize size = Measure(font, text);
    return { size.GetWidth(), size.GetHeight() };
}

const wxBitmap& CWxLayoutCanvas::Picture(LayoutFont font, COLORREF colour, const std::string& text)
{
    CLayoutFonts::CPictures& pictures = m_fonts.m_pictures[size_t(font)];
    // The line break keeps colour and text apart: colour 1 with "23" and colour 12 with "3" would
    // otherwise share a key.
    std::string key = std::to_string(colour);
    key += '\n';
    key += text;
    if (const wxBitmap* found = pictures.Find(key)) {
        return *found;
    }
    // An empty size is raised to one pixel below, since a bitmap needs some extent.
    const wxSize size = Measure(font, text);
    // White text on black gives each pixel's coverage; the picture takes the
    // colour everywhere and the coverage as its transparency.
    wxBitmap plain(std::max(size.GetWidth(), 1), std::max(size.GetHeight(), 1), 24);
    {
        // The inner block ends this device context, and so releases the bitmap, before the bitmap
        // is converted.
        wxMemoryDC dc(plain);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(FontOf(m_fonts, font));
        dc.SetTextForeground(*wxWHITE);
        dc.DrawText(wxString::FromUTF8(text), 0, 0);
    }
    wxImage image = plain.ConvertToImage();
    image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const size_t count = size_t(image.GetWidth()) * size_t(image.GetHeight());
    for (size_t i = 0; i < count; ++i) {
        // Font smoothing may give the channels different values, so the strongest counts: 90, 140
        // and 200 give an alpha of 200. It must be read before the colour overwrites them.
        alpha[i] = std::max({ rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2] });
        rgb[3 * i] = GetRValue(colour);
        rgb[3 * i + 1] = GetGValue(colour);
        rgb[3 * i + 2] = GetBValue(colour);
    }
    return pictures.Insert(std::move(key), wxBitmap(image));
}

void CWxLayoutCanvas::DrawText(
    LayoutFont font, COLORREF colour, const std::string& text, int32_t x, int32_t y, const RECT& clip)
{
    // Checked before Picture is called, so a text that cannot show is neither drawn nor stored.
    if (clip.right <= clip.left || clip.bottom <= clip.top) {
        return;
    }
    if (text.empty()) {
        return;
    }
    const wxBitmap& picture = Picture(font, colour, text);
    // A picture wholly inside the clip needs no clipping region. The sums are made in 64 bits so
    // that a far-off position cannot overflow.
    if (x >= clip.left && y >= clip.top && int64_t(x) + picture.GetWidth() <= clip.right
        && int64_t(y) + picture.GetHeight() <= clip.bottom) {
        m_dc.DrawBitmap(picture, x, y, false);
        return;
    }
    // The clipper puts the clipping region of the paint back afterwards.
    wxDCClipper clipper(m_dc, wxRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
    m_dc.DrawBitmap(picture, x, y, false);
}
