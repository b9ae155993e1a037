// Draws the editor's texts, one short text per layout item (mostly a
// character), without shaping each one on every paint: a text's glyphs are
// shaped once per font and kept, and the texts of one line in one font and
// colour go to cairo in one call, each glyph at its item's place, as drawing
// the texts one by one would put them.
#pragma once

#include "model/types.h"

#include <wx/font.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class wxDC;
struct _PangoFont;

// A fragment's text as wx text: UTF-8, or Latin-1 where it is not UTF-8.
wxString FromUtf8OrLatin1(std::string_view text);

// The shaped texts of the fonts drawn so far; kept from paint to paint.
class CGlyphCache
{
public:
    CGlyphCache();
    ~CGlyphCache();
    CGlyphCache(const CGlyphCache&) = delete;
    CGlyphCache& operator=(const CGlyphCache&) = delete;

    struct CGlyph
    {
        unsigned int m_nGlyph = 0;
        int m_nXOffset = 0; // Pango units, from the text's start
        int m_nYOffset = 0;
        int m_nWidth = 0;
    };
    // A text shaped in one font face: its glyphs and how far its baseline
    // lies below the top at which the DC draws it.
    struct CShaped
    {
        _PangoFont* m_pFont = nullptr; // owned by the cache
        std::vector<CGlyph> m_glyphs;
        int m_nBaseline = 0; // Pango units
    };

    // The text shaped in the font through the cairo context, or null when
    // its glyphs come from more than one face or need attributes a glyph
    // string does not draw (underline).
    const CShaped* Shape(void* cairo, const wxFont& font, std::string_view text);

private:
    struct CFontEntry
    {
        wxFont m_font; // holds the font's data, whose address is the key
        std::map<std::string, std::unique_ptr<CShaped>, std::less<>> m_texts;
    };
    std::map<const void*, CFontEntry> m_fonts;
    // The font drawn last, as a line's texts come mostly in one font.
    const void* m_pLastKey = nullptr;
    CFontEntry* m_pLastEntry = nullptr;
};

// One paint's text drawing over a DC. Texts that cannot be drawn as glyphs
// (no cairo context, a mixed-face or underlined text) are drawn through the
// DC itself. Runs are drawn when the font, colour or line changes and at
// the end.
class CGlyphRunPainter
{
public:
    CGlyphRunPainter(wxDC& dc, CGlyphCache& cache);
    ~CGlyphRunPainter();
    CGlyphRunPainter(const CGlyphRunPainter&) = delete;
    CGlyphRunPainter& operator=(const CGlyphRunPainter&) = delete;

    // The text with its top-left corner at (x, y), as wxDC::DrawText puts it.
    void Draw(const wxFont& font, COLORREF colour, std::string_view text, int x, int y);
    void Flush();

private:
    struct CPlaced
    {
        const CGlyphCache::CShaped* m_pShaped;
        int m_nX;
    };

    wxDC& m_dc;
    CGlyphCache& m_cache;
    void* m_pCairo = nullptr;
    std::vector<CPlaced> m_run;
    _PangoFont* m_pRunFont = nullptr;
    COLORREF m_clrRun = 0;
    int m_nRunY = 0;
    int m_nRunBaseline = 0;
};
