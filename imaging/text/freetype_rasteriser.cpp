// The text rasteriser over FreeType and fontconfig: monochrome hinted
// glyphs, faces matched by fontconfig, missing code points taken from the
// fonts fontconfig ranks after the match.
#include "imaging/text/text_rasteriser.h"

#include "model/text/utf8_text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

// fontconfig's configuration and font list, loaded once for the process and
// released when it ends. The program keeps its own rather than the shared
// default, which the desktop libraries hold for the whole run.
FcConfig* FontConfiguration()
{
    // A function-local static is built on the first call, once even if threads race, and destroyed
    // at exit. A rasteriser with static life calls this in its constructor, so the holder is
    // complete before it and outlives it.
    struct CHolder
    {
        FcConfig* m_pConfig = FcInitLoadConfigAndFonts();
        ~CHolder()
        {
            if (m_pConfig) {
                FcConfigDestroy(m_pConfig);
            }
        }
    };
    static CHolder holder;
    return holder.m_pConfig;
}

// One opened font file at the selected size.
struct COpenFace
{
    FT_Face m_face = nullptr;
    bool m_bEmbolden = false;
};

// SelectFont builds one ranked font list and finds the primary face; MeasureText and DrawText then
// go through the text glyph by glyph, by way of FindGlyph and LoadGlyph. Both add up the same
// advances, so drawing keeps to the measured width. Without a usable font m_nPrimary stays -1:
// measuring gives a zero extent and drawing does nothing. FreeType renders into a slot shared by
// the whole face, so a glyph's bitmap and advance must be used before the next LoadGlyph on that
// face.
class CFreeTypeRasteriser final : public ITextRasteriser
{
public:
    CFreeTypeRasteriser()
    {
        if (FT_Init_FreeType(&m_library) != 0) {
            m_library = nullptr;
        }
        m_pConfig = FontConfiguration();
    }

    ~CFreeTypeRasteriser() override
    {
        // Faces belong to the library and are closed before it; FT_Done_FreeType would free them
        // itself and leave ReleaseFont with dead handles.
        ReleaseFont();
        if (m_library) {
            FT_Done_FreeType(m_library);
        }
    }

    CFreeTypeRasteriser(const CFreeTypeRasteriser&) = delete;
    CFreeTypeRasteriser& operator=(const CFreeTypeRasteriser&) = delete;

    void SelectFont(const CFontRequest& font) override;
    CTextExtent MeasureText(std::string_view text) override;
    void DrawText(std::string_view text, int32_t x, int32_t y, CTextMask& mask) override;

private:
    struct CGlyphSource
    {
        // Points into m_faces, whose map nodes keep their address as further fonts are opened;
        // null without a font.
        COpenFace* m_pFace = nullptr;
        FT_UInt m_nIndex = 0;
    };

    void ReleaseFont();
    COpenFace* OpenSortedFont(int index);
    CGlyphSource FindGlyph(char32_t code);
    // Loads and renders the glyph into the face's slot; false when it
    // cannot be loaded.
    bool LoadGlyph(const CGlyphSource& glyph);
    static int32_t Advance(const COpenFace& face);

    FT_Library m_library = nullptr;
    FcConfig* m_pConfig = nullptr;
    FcFontSet* m_pSorted = nullptr;
    int32_t m_nPixelSize = 0;
    bool m_bBold = false;
    // By the font's place in the sorted set; a null face is a font that
    // could not be opened.
    std::map<int, COpenFace> m_faces;
    std::unordered_map<char32_t, CGlyphSource> m_glyphs;
    // The matched font's place in the sorted set; -1 without a font.
    int m_nPrimary = -1;
    int32_t m_nAscent = 0;
    int32_t m_nDescent = 0;
};

void CFreeTypeRasteriser::ReleaseFont()
{
    for (auto& [index, face] : m_faces) {
        if (face.m_face) {
            FT_Done_Face(face.m_face);
        }
    }
    m_faces.clear();
    // The remembered glyphs point at the faces just removed and must go with them.
    m_glyphs.clear();
    if (m_pSorted) {
        FcFontSetDestroy(m_pSorted);
        m_pSorted = nullptr;
    }
    m_nPrimary = -1;
    m_nAscent = m_nDescent = 0;
}

void CFreeTypeRasteriser::SelectFont(const CFontRequest& font)
{
    // Released before any early return, so a failed selection leaves no font rather than the
    // previous one.
    ReleaseFont();
    m_nPixelSize = std::max(font.m_nPixelSize, 1);
    m_bBold = font.m_bBold;
    if (!m_library || !m_pConfig) {
        return;
    }
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) {
        return;
    }
    if (!font.m_strFace.empty()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.m_strFace.c_str()));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, font.m_bBold ? FC_WEIGHT_EXTRABOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, double(m_nPixelSize));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontSort expects both substitutions first: the configured rules, then defaults for what
    // the request left open.
    FcConfigSubstitute(m_pConfig, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcTrue trims fonts that add no code points to those ranked before them, which shortens
    // FindGlyph's search.
    m_pSorted = FcFontSort(m_pConfig, pattern, FcTrue, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!m_pSorted || m_pSorted->nfont < 1) {
        return;
    }
    // The line's height is the matched face's, whichever fonts its glyphs
    // come from; a match that cannot be opened gives way to the next.
    for (int index = 0; index < m_pSorted->nfont; ++index) {
        const COpenFace* face = OpenSortedFont(index);
        if (!face) {
            continue;
        }
        const FT_Face ft = face->m_face;
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
        // FreeType marks a missing OS/2 table with version 0xFFFF. A table whose two heights add
        // up to 0 is passed over too, as it would give lines no height.
        if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
            // The OS/2 table's win ascent and descent: the line height the
            // fonts' makers give for text extents.
            const FT_Fixed scale = ft->size->metrics.y_scale;
            // FT_MulFix turns font units into 64ths of a pixel, and adding 63 before the shift
            // rounds up. At 16 pixels with 2048 units to the em, a win ascent of 1854 becomes 927,
            // and (927 + 63) >> 6 is 15.
            m_nAscent = int32_t((FT_MulFix(os2->usWinAscent, scale) + 63) >> 6);
            m_nDescent = int32_t((FT_MulFix(os2->usWinDescent, scale) + 63) >> 6);
        } else {
            m_nAscent = int32_t((ft->size->metrics.ascender + 63) >> 6);
            m_nDescent = int32_t((-ft->size->metrics.descender + 63) >> 6);
        }
        m_nPrimary = index;
        break;
    }
}

COpenFace* CFreeTypeRasteriser::OpenSortedFont(int index)
{
    const auto found = m_faces.find(index);
    if (found != m_faces.end()) {
        return found->second.m_face ? &found->second : nullptr;
    }
    // The entry is made before the file is opened, so a failure stays on record as a null face and
    // later calls do not try again.
    COpenFace& open = m_faces[index];
    FcChar8* file = nullptr;
    int faceIndex = 0;
    FcPattern* font = m_pSorted->fonts[index];
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
        return nullptr;
    }
    FcPatternGetInteger(font, FC_INDEX, 0, &faceIndex);
    FT_Face face = nullptr;
    if (FT_New_Face(m_library, reinterpret_cast<const char*>(file), faceIndex, &face) != 0) {
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(m_nPixelSize)) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    open.m_face = face;
    // A family without a bold face is thickened, as the system does.
    open.m_bEmbolden = m_bBold && weight < FC_WEIGHT_DEMIBOLD;
    return &open;
}

CFreeTypeRasteriser::CGlyphSource CFreeTypeRasteriser::FindGlyph(char32_t code)
{
    const auto known = m_glyphs.find(code);
    if (known != m_glyphs.end()) {
        return known->second;
    }
    CGlyphSource source;
    if (m_nPrimary < 0) {
        return source;
    }
    // SelectFont sets m_nPrimary only after opening that face, so the entry exists and its face is
    // not null.
    COpenFace& primary = m_faces[m_nPrimary];
    source.m_pFace = &primary;
    source.m_nIndex = FT_Get_Char_Index(primary.m_face, FT_ULong(code));
    // Glyph index 0 is FreeType's answer for a missing character; the search ends at the first
    // font that yields another.
    for (int index = 0; source.m_nIndex == 0 && index < m_pSorted->nfont; ++index) {
        if (index == m_nPrimary) {
            continue;
        }
        FcCharSet* charset = nullptr;
        // The listed coverage is asked first, so further files are opened only for fonts that
        // claim the character.
        if (FcPatternGetCharSet(m_pSorted->fonts[index], FC_CHARSET, 0, &charset) != FcResultMatch
            || !FcCharSetHasChar(charset, FcChar32(code))) {
            continue;
        }
        COpenFace* face = OpenSortedFont(index);
        const FT_UInt glyph = face ? FT_Get_Char_Index(face->m_face, FT_ULong(code)) : 0;
        if (glyph != 0) {
            source = { face, glyph };
        }
    }
    // No font has it: the matched face's missing-glyph box stands for it.
    m_glyphs.emplace(code, source);
    return source;
}

bool CFreeTypeRasteriser::LoadGlyph(const CGlyphSource& glyph)
{
    if (!glyph.m_pFace) {
        return false;
    }
    const FT_Face face = glyph.m_pFace->m_face;
    if (FT_Load_Glyph(face, glyph.m_nIndex, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) {
        return false;
    }
    // Thickening has to come before rendering to show in the bitmap. It widens the advance too, so
    // Advance is read only after LoadGlyph.
    if (glyph.m_pFace->m_bEmbolden) {
        FT_GlyphSlot_Embolden(face->glyph);
    }
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) == 0;
}

int32_t CFreeTypeRasteriser::Advance(const COpenFace& face)
{
    // Rounds 64ths to the nearest pixel: 8.5 pixels is 544, and (544 + 32) >> 6 is 9.
    return int32_t((face.m_face->glyph->advance.x + 32) >> 6);
}

CTextExtent CFreeTypeRasteriser::MeasureText(std::string_view text)
{
    if (m_nPrimary < 0) {
        return {};
    }
    int64_t width = 0;
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        const CGlyphSource glyph = FindGlyph(DecodeUtf8At(text, at, length));
        at += length;
        // A glyph that cannot be loaded takes no room; DrawText skips it the same way.
        if (LoadGlyph(glyph)) {
            width += Advance(*glyph.m_pFace);
        }
    }
    return { int32_t(std::min<int64_t>(width, INT32_MAX)), m_nAscent + m_nDescent };
}

void CFreeTypeRasteriser::DrawText(std::string_view text, int32_t x, int32_t y, CTextMask& mask)
{
    if (m_nPrimary < 0) {
        return;
    }
    int64_t pen = x;
    // y is the top of the line, and the baseline that glyphs are placed on lies one ascent below
    // it.
    const int64_t baseline = int64_t(y) + m_nAscent;
    // Stops once the pen reaches the right edge; a pen left of the mask goes on, since later
    // glyphs may still reach it.
    for (size_t at = 0; at < text.size() && pen < mask.m_nWidth;) {
        size_t length = 1;
        const CGlyphSource glyph = FindGlyph(DecodeUtf8At(text, at, length));
        at += length;
        if (!LoadGlyph(glyph)) {
            continue;
        }
        const FT_GlyphSlot slot = glyph.m_pFace->m_face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const int64_t left = pen + slot->bitmap_left;
        const int64_t top = baseline - slot->bitmap_top;
        const int64_t pitch = bitmap.pitch < 0 ? -int64_t(bitmap.pitch) : int64_t(bitmap.pitch);
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int64_t cellY = top + row;
            if (cellY < 0 || cellY >= mask.m_nHeight) {
                continue;
            }
            // A negative pitch is read as rows stored bottom first: of 10 rows, the top one is row
            // 9 in the buffer.
            const unsigned stored = bitmap.pitch < 0 ? bitmap.rows - 1 - row : row;
            const unsigned char* bits = bitmap.buffer + int64_t(stored) * pitch;
            for (unsigned column = 0; column < bitmap.width; ++column) {
                // Monochrome rows pack eight pixels to a byte, the leftmost in the highest bit:
                // column 10 is byte 1, bit 0x20. Grey bitmaps are cut at half strength.
                const bool set = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                    ? (bits[column / 8] & (0x80 >> (column % 8))) != 0
                    : bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bits[column] >= 128;
                const int64_t cellX = left + column;
                if (set && cellX >= 0 && cellX < mask.m_nWidth) {
                    mask.Cell(int32_t(cellX), int32_t(cellY)) = 1;
                }
            }
        }
        pen += Advance(*glyph.m_pFace);
    }
}

} // namespace

std::unique_ptr<ITextRasteriser> MakeSystemTextRasteriser()
{
    // An object is returned even when FreeType or fontconfig fails to start; it then measures 0
    // and draws nothing.
    return std::make_unique<CFreeTypeRasteriser>();
}
