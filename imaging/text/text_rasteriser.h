// What the text pictures need of a font engine: pick a font, measure a line
// and draw it as a one-bit mask. The pictures compose their own effects on
// the mask, so they look the same whatever engine draws the glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Cells of a text picture, row after row: 0 empty, 1 text, and the effect
// marks that the text image writer adds around the text.
struct CTextMask
{
    CTextMask() = default;
    CTextMask(int32_t width, int32_t height)
        : m_nWidth(width)
        , m_nHeight(height)
        , m_vecCells(size_t(width) * size_t(height), 0)
    {
    }

    bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    uint8_t At(int32_t x, int32_t y) const { return m_vecCells[size_t(y) * size_t(m_nWidth) + size_t(x)]; }
    uint8_t& Cell(int32_t x, int32_t y) { return m_vecCells[size_t(y) * size_t(m_nWidth) + size_t(x)]; }

    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    std::vector<uint8_t> m_vecCells;
};

struct CTextExtent
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;

    friend bool operator==(const CTextExtent&, const CTextExtent&) = default;
};

// A font as the pictures ask for it: a face name (matched by the system's
// font configuration, which falls back to its best match), the em height in
// pixels and the bold weight.
struct CFontRequest
{
    std::string m_strFace;
    int32_t m_nPixelSize = 0;
    bool m_bBold = false;
};

class ITextRasteriser
{
public:
    virtual ~ITextRasteriser() = default;

    // The font of the calls that follow.
    virtual void SelectFont(const CFontRequest& font) = 0;
    // A line of UTF-8 text in the selected font: the width is the sum of the
    // glyphs' advances (no kerning), the height the font's ascent plus its
    // descent, also for an empty line. Nothing selected: 0 x 0.
    virtual CTextExtent MeasureText(std::string_view text) = 0;
    // Sets to 1 the cells that the line's glyphs cover, its top-left corner
    // at (x, y); cells outside the mask are left out.
    virtual void DrawText(std::string_view text, int32_t x, int32_t y, CTextMask& mask) = 0;
};

// The system's font engine: monochrome glyphs at 96 pixels per inch, faces
// found through fontconfig; a code point the face lacks is drawn from the
// first font fontconfig ranks next that has it.
std::unique_ptr<ITextRasteriser> MakeSystemTextRasteriser();
