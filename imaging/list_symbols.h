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

// A shape mask: width x height cells, row after row, each one of these.
// Shapes point right (the tip at the last column).
enum : uint8_t
{
    kSymbolGround = 0,
    kSymbolInk = 1,
    kSymbolCutOut = 2, // transparent
};
struct CSymbolMask
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    std::vector<uint8_t> m_vecCells;

    uint8_t At(int32_t row, int32_t column) const
    {
        return m_vecCells[size_t(row) * size_t(m_nWidth) + size_t(column)];
    }
    void Set(int32_t row, int32_t column, uint8_t value = kSymbolInk)
    {
        if (row >= 0 && column >= 0 && row < m_nHeight && column < m_nWidth) {
            m_vecCells[size_t(row) * size_t(m_nWidth) + size_t(column)] = value;
        }
    }
};

// The shapes of a symbol.
namespace SymbolShape {
inline constexpr int32_t kTriangle = 0;
inline constexpr int32_t kShift = 1;
inline constexpr int32_t kDoubleShift = 2;
inline constexpr int32_t kSquare = 3;
inline constexpr int32_t kRhombus = 4;
inline constexpr int32_t kPlus = 5;
inline constexpr int32_t kArrow = 6;
inline constexpr int32_t kCircle = 7;
inline constexpr int32_t kFilledCircle = 8;
inline constexpr int32_t kRoundSquare = 9;
} // namespace SymbolShape

// The frame a symbol is set in (the Custom List's CustomListSlots::Frame).
namespace SymbolFrame {
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kBox = 1;
inline constexpr int32_t kRoundBox = 2;
inline constexpr int32_t kRectangle = 3;
inline constexpr int32_t kRoundRectangle = 4;
} // namespace SymbolFrame

// The way a symbol points.
namespace SymbolDirection {
inline constexpr int32_t kLeft = 0;
inline constexpr int32_t kRight = 1;
inline constexpr int32_t kUp = 2;
inline constexpr int32_t kDown = 3;
} // namespace SymbolDirection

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
// The mask of a SymbolShape; empty for any other shape or a size outside 1
// to 4096.
CSymbolMask BuildSymbolMask(int32_t shape, int32_t size);

// The symbols the element pages list, by number: triangle, shift and double
// shift each pointing left, right, up and down, square, rhombus, plus, the
// arrow in the four directions, circle, filled circle, round square. False
// for a number outside 0 to 21.
bool FindListedSymbol(int32_t number, int32_t& shape, int32_t& direction);

// Writes the symbol of the SymbolShape, SymbolFrame (above the last as a
// rectangle, below the first as none) and SymbolDirection. Returns its
// reference, empty when no file was written (a size below 1, an unknown
// shape).
std::string WriteSymbolImage(const CImageOutputContext& context, int32_t shape, int32_t frame,
    int32_t direction, int32_t size, COLORREF colour1, COLORREF colour2, COLORREF frameColour,
    int32_t horizontalMargin, int32_t verticalMargin);

// A white picture with a one-pixel black border, each side kept within 1 to 1800.
std::string WritePlaceholderImage(const CImageOutputContext& context, int32_t width, int32_t height);
