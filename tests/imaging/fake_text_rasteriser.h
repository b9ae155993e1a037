// A text rasteriser for the imaging tests whose glyphs are plain blocks, so
// that sizes and places of drawn text can be worked out by hand: every code
// point advances 6 pixels and fills the 4 x 6 block 1 pixel right of and 2
// pixels below its cell's corner; a line is 10 pixels high.
#pragma once

#include "imaging/text/text_rasteriser.h"
#include "model/text/utf8_text.h"

#include <vector>

class CBlockTextRasteriser final : public ITextRasteriser
{
public:
    static constexpr int32_t kAdvance = 6;
    static constexpr int32_t kLineHeight = 10;

    void SelectFont(const CFontRequest& font) override { m_vecSelected.push_back(font); }

    CTextExtent MeasureText(std::string_view text) override
    {
        return { CodePoints(text) * kAdvance, kLineHeight };
    }

    void DrawText(std::string_view text, int32_t x, int32_t y, CTextMask& mask) override
    {
        m_vecDrawn.push_back({ std::string(text), x, y });
        for (int32_t glyph = 0; glyph < CodePoints(text); ++glyph) {
            for (int32_t row = 2; row < 8; ++row) {
                for (int32_t column = 1; column < 5; ++column) {
                    const int32_t cellX = x + glyph * kAdvance + column;
                    if (mask.Inside(cellX, y + row)) {
                        mask.Cell(cellX, y + row) = 1;
                    }
                }
            }
        }
    }

    static int32_t CodePoints(std::string_view text)
    {
        int32_t count = 0;
        for (size_t at = 0; at < text.size(); ++count) {
            size_t length = 1;
            DecodeUtf8At(text, at, length);
            at += length;
        }
        return count;
    }

    struct Drawn
    {
        std::string text;
        int32_t x;
        int32_t y;
    };
    std::vector<CFontRequest> m_vecSelected;
    std::vector<Drawn> m_vecDrawn;
};
