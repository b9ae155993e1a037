/*
 * Shapes short texts through Pango, keeps the glyphs by font and text, and draws neighbouring
 * texts as one glyph string. CGlyphRunPainter::Draw asks CGlyphCache::Shape for the glyphs and
 * queues them in m_run; Flush joins the queue into one string. The queue holds pointers into the
 * cache, so the cache has to outlive the painter. Where Shape answers null, Draw uses the DC
 * instead.
 */
#include "html_editor/glyph_runs.h"

#include "controls/colour_conversion.h"

#include <cairo.h>
#include <pango/pangocairo.h>
#include <wx/dc.h>
#include <wx/fontutil.h>

wxString FromUtf8OrLatin1(std::string_view text)
{
    wxString converted = wxString::FromUTF8(text.data(), text.size());
    // FromUTF8 reports invalid input by returning an empty string, so an empty result from a text
    // with bytes in it means that it was not UTF-8.
    if (converted.empty() && !text.empty()) {
        converted = wxString(text.data(), wxConvISO8859_1, text.size());
    }
    return converted;
}

CGlyphCache::CGlyphCache() = default;

CGlyphCache::~CGlyphCache()
{
    for (auto& [description, entry] : m_fonts) {
        for (auto& [text, shaped] : entry.m_texts) {
            // An entry may be null (a text left to the DC) or have no font (an empty text).
            if (shaped && shaped->m_pFont) {
                g_object_unref(shaped->m_pFont);
            }
        }
    }
}

const CGlyphCache::CShaped* CGlyphCache::Shape(void* cairo, const wxFont& font, std::string_view text)
{
    if (!cairo || !font.IsOk() || font.GetUnderlined() || font.GetStrikethrough()) {
        return nullptr;
    }
    const PangoFontDescription* description = font.GetNativeFontInfo()->description;
    const void* key = font.GetRefData();
    if (key != m_pLastKey) {
        CFontEntry& found = m_fonts[key];
        if (!found.m_font.IsOk()) {
            // The copy shares the font's reference-counted data and keeps it alive, so no other
            // font can come to have the same address as its key.
            found.m_font = font;
        }
        m_pLastKey = key;
        // Map nodes stay where they are when others are added, so this pointer holds while m_fonts
        // grows.
        m_pLastEntry = &found;
    }
    CFontEntry& entry = *m_pLastEntry;
    const auto found = entry.m_texts.find(text);
    // A stored null is a hit too: a text already found to need the DC is not laid out again.
    if (found != entry.m_texts.end()) {
        return found->second.get();
    }
    // Held to a size no fragment's characters need.
    constexpr size_t kMostTexts = 16384;
    if (entry.m_texts.size() >= kMostTexts) {
        for (auto& [kept, shaped] : entry.m_texts) {
            if (shaped && shaped->m_pFont) {
                g_object_unref(shaped->m_pFont);
            }
        }
        entry.m_texts.clear();
    }

    // Laid out as the DC lays out a text it draws; kept only when it is one
    // run of one face.
    std::unique_ptr<CShaped> shaped;
    PangoLayout* layout = pango_cairo_create_layout(static_cast<cairo_t*>(cairo));
    pango_layout_set_font_description(layout, description);
    const wxString wide = FromUtf8OrLatin1(text);
    const wxScopedCharBuffer utf8 = wide.utf8_str();
    pango_layout_set_text(layout, utf8.data(), int(utf8.length()));
    if (pango_layout_get_line_count(layout) == 1) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
        if (line->runs && !line->runs->next) {
            auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
            shaped = std::make_unique<CShaped>();
            // The run belongs to the layout, which is released below; the extra reference keeps
            // the font for later paints.
            shaped->m_pFont = PANGO_FONT(g_object_ref(run->item->analysis.font));
            shaped->m_nBaseline = pango_layout_get_baseline(layout);
            PangoRectangle logical {};
            pango_layout_line_get_extents(line, nullptr, &logical);
            int x = logical.x;
            for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& info = run->glyphs->glyphs[i];
                shaped->m_glyphs.push_back(
                    { info.glyph, x + info.geometry.x_offset, info.geometry.y_offset, info.geometry.width });
                // The pen moves by the advance alone; a glyph's own offset shifts that glyph but
                // not the ones after it.
                x += info.geometry.width;
            }
        } else if (!line->runs) {
            // Nothing to draw (an empty text).
            shaped = std::make_unique<CShaped>();
        }
    }
    g_object_unref(layout);
    // Moving the unique_ptr into the map leaves the object where it is, so the address taken here
    // stays good.
    const CShaped* result = shaped.get();
    entry.m_texts.emplace(std::string(text), std::move(shaped));
    return result;
}

CGlyphRunPainter::CGlyphRunPainter(wxDC& dc, CGlyphCache& cache)
    : m_dc(dc)
    , m_cache(cache)
    , m_pCairo(dc.GetHandle())
{
}

CGlyphRunPainter::~CGlyphRunPainter()
{
    Flush();
}

void CGlyphRunPainter::Draw(const wxFont& font, COLORREF colour, std::string_view text, int x, int y)
{
    const CGlyphCache::CShaped* shaped = m_cache.Shape(m_pCairo, font, text);
    if (!shaped) {
        // The queued texts came earlier and have to be drawn before this one.
        Flush();
        m_dc.SetFont(font);
        m_dc.SetTextForeground(ToWxColour(colour));
        m_dc.DrawText(FromUtf8OrLatin1(text), x, y);
        return;
    }
    if (shaped->m_glyphs.empty()) {
        return;
    }
    // One glyph string has a single font, colour and base line, so a text that differs in one of
    // them starts a new run.
    if (!m_run.empty()
        && (shaped->m_pFont != m_pRunFont || colour != m_clrRun || y != m_nRunY
            || shaped->m_nBaseline != m_nRunBaseline)) {
        Flush();
    }
    m_pRunFont = shaped->m_pFont;
    m_clrRun = colour;
    m_nRunY = y;
    m_nRunBaseline = shaped->m_nBaseline;
    m_run.push_back({ shaped, x });
}

void CGlyphRunPainter::Flush()
{
    if (m_run.empty()) {
        return;
    }
    auto* cr = static_cast<cairo_t*>(m_pCairo);
    size_t count = 0;
    for (const CPlaced& placed : m_run) {
        count += placed.m_pShaped->m_glyphs.size();
    }
    PangoGlyphString* glyphs = pango_glyph_string_new();
    pango_glyph_string_set_size(glyphs, int(count));
    // Each glyph sits at its text's place: the advance of one glyph is the
    // distance to the next, so the string draws from the first text's left.
    const int origin = m_run.front().m_nX;
    std::vector<int> at;
    at.reserve(count);
    size_t i = 0;
    for (const CPlaced& placed : m_run) {
        for (const CGlyphCache::CGlyph& glyph : placed.m_pShaped->m_glyphs) {
            glyphs->glyphs[i].glyph = glyph.m_nGlyph;
            glyphs->glyphs[i].geometry.y_offset = glyph.m_nYOffset;
            glyphs->glyphs[i].geometry.x_offset = 0;
            glyphs->glyphs[i].attr.is_cluster_start = 1;
            // Texts at x 10 and 18 with unshifted glyphs give 0 and 8 * 1024 = 8192 Pango units.
            at.push_back((placed.m_nX - origin) * PANGO_SCALE + glyph.m_nXOffset);
            ++i;
        }
    }
    for (size_t g = 0; g < count; ++g) {
        glyphs->glyphs[g].geometry.width = g + 1 < count ? at[g + 1] - at[g] : 0;
    }
    // The pen starts at the first text's left; the first glyph may lie off it.
    glyphs->glyphs[0].geometry.x_offset = at[0];
    // An x offset does not move the pen, so the first advance counts from the origin: places 512
    // and 8192 need a width of 8192, not 7680.
    if (count > 1) {
        glyphs->glyphs[0].geometry.width = at[1];
    }

    cairo_save(cr);
    cairo_set_source_rgb(cr, GetRValue(m_clrRun) / 255.0, GetGValue(m_clrRun) / 255.0, GetBValue(m_clrRun) / 255.0);
    // Cairo places glyphs by their base line, while m_nRunY is the top of the text.
    cairo_move_to(cr, origin, m_nRunY + double(m_nRunBaseline) / PANGO_SCALE);
    pango_cairo_show_glyph_string(cr, m_pRunFont, glyphs);
    cairo_restore(cr);
    pango_glyph_string_free(glyphs);
    m_run.clear();
}
