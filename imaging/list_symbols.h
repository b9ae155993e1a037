// The small symbols at the start of list rows (triangles, chevrons, squares,
// rhombi, plus signs, arrows, circles), shaded with a two-colour gradient,
// turned to their direction and optionally set in a box or rectangle; and
// the plain placeholder picture of a box without its own picture.
#pragma once

#include "imaging/output/image_output_context.h"
#include "model/types.h"

#include <cstdint>
#include <string>
#include <vector>

// A shape mask: width x height cells, row after row: 0 background, 1 symbol,
// 2 transparent cut-out. Shapes point right (the tip at the last column).
struct CSymbolMask
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    std::vector<uint8_t> m_vecCells;

    uint8_t At(int32_t row, int32_t column) const
    {
        return m_vecCells[size_t(row) * size_t(m_nWidth) + size_t(column)];
    }
    void Set(int32_t row, int32_t column, uint8_t value = 1)
    {
        if (row >= 0 && column >= 0 && row < m_nHeight && column < m_nWidth) {
            m_vecCells[size_t(row) * size_t(m_nWidth) + size_t(column)] = value;
        }
    }
};

// Mask builders, one per shape of the given size; each returns an empty mask
// for a size outside 1 to 4096.
CSymbolMask BuildTriangleMask(int32_t size);
// One-pixel chevron for sizes up to 4, two pixels thick above.
CSymbolMask BuildShiftMask(int32_t size);
CSymbolMask BuildThickShiftMask(int32_t size);
CSymbolMask BuildDoubleShiftMask(int32_t size);
CSymbolMask BuildRhombusMask(int32_t size);
CSymbolMask BuildPlusMask(int32_t size);
CSymbolMask BuildArrowMask(int32_t size);
CSymbolMask BuildCircleMask(int32_t size, bool filled);
// Shapes 0 to 9 (triangle, shift, double shift, square, rhombus, plus,
// arrow, circle, filled circle, round square); empty for any other shape
// or a size outside 1 to 4096.
CSymbolMask BuildSymbolMask(int32_t shape, int32_t size);

// Writes the symbol of the shape (0 to 9), frame (0 symbol only, 1 box,
// 2 round box, 3 rectangle, 4 round rectangle; above 4 as 3) and direction
// (0 left, 1 right, 2 up, 3 down). Returns its reference, empty when no
// file was written (a size below 1, an unknown shape).
std::string WriteSymbolImage(const CImageOutputContext& context, int32_t shape, int32_t frame,
    int32_t direction, int32_t size, COLORREF colour1, COLORREF colour2, COLORREF frameColour,
    int32_t horizontalMargin, int32_t verticalMargin);

// A white picture with a one-pixel black border, each side kept within 1 to 1800.
std::string WritePlaceholderImage(const CImageOutputContext& context, int32_t width, int32_t height);
