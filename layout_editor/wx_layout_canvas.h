// The layout views' canvas over a wx device context, with the drawing
// style's four fonts.
#pragma once

#include "controls/colour_conversion.h"
#include "layout_editor/core/layout_canvas.h"
#include "layout_editor/core/repaint_cache.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/font.h>

#include <array>
#include <optional>
#include <string>

// The fonts of the layout drawing (names and the lock mark, sizes, depths
// and the resize label), with the sizes and pictures of the texts drawn in
// them: laying out text is slow next to copying a small picture, and a page
// shows the same texts at every repaint. Each store keeps at least
// kLeastKept texts, and every text of the largest repaint.
struct CLayoutFonts
{
    static constexpr size_t kLeastKept = 2048;
    using CSizes = CRepaintCache<wxSize>;
    using CPictures = CRepaintCache<wxBitmap>;

    wxFont m_name;
    wxFont m_size;
    wxFont m_depth;
    wxFont m_label;
    std::array<CSizes, 4> m_measured { CSizes(kLeastKept), CSizes(kLeastKept), CSizes(kLeastKept),
        CSizes(kLeastKept) };
    // By colour and text: the text in that colour on a transparent picture.
    std::array<CPictures, 4> m_pictures { CPictures(kLeastKept), CPictures(kLeastKept),
        CPictures(kLeastKept), CPictures(kLeastKept) };

    // Verdana 8, Arial 8, Arial 8 and Arial 10 points.
    static CLayoutFonts Default();
    // The default fonts the program's layout views share: the Layout Tool
    // and the Element Tool draw the same page's texts, so what one measured
    // and drew the other finds.
    static CLayoutFonts& Shared();
};

class CWxLayoutCanvas : public ILayoutCanvas
{
public:
    // Measured sizes are kept in fonts. A canvas is made for one repaint.
    CWxLayoutCanvas(wxDC& dc, CLayoutFonts& fonts);
    ~CWxLayoutCanvas() override;

    // Only the part inside the rectangle is being painted (a window's
    // update region): what lies wholly outside it need not be drawn.
    void LimitToUpdate(const RECT& update) { m_rcUpdate = update; }
    bool Shows(const RECT& rect) const override;

    void FillRect(const RECT& rect, COLORREF colour) override;
    void DrawBox(const RECT& rect, COLORREF fill) override;
    CTextSize MeasureText(LayoutFont font, const std::string& text) override;
    void DrawText(LayoutFont font, COLORREF colour, const std::string& text, int32_t x, int32_t y,
        const RECT& clip) override;

private:
    void UseFont(LayoutFont font);
    wxSize Measure(LayoutFont font, const std::string& text);
    const wxBitmap& Picture(LayoutFont font, COLORREF colour, const std::string& text);

    wxDC& m_dc;
    CLayoutFonts& m_fonts;
    const wxFont* m_pCurrentFont = nullptr;
    std::optional<RECT> m_rcUpdate;
};
