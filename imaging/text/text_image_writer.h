// Text drawn onto a four-colour ground and written as a JPEG (the advert's
// text picture): the lines are drawn into a one-bit mask, an edge ring and a
// shadow or glow are marked around them, and the mask is painted onto the
// ground by the writer's own rules.
#pragma once

#include "imaging/text/text_rasteriser.h"
#include "model/box/slots/advert_slots.h"
#include "model/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Marks of the text mask.
enum : uint8_t
{
    kMaskEmpty = 0,
    kMaskText = 1,
    kMaskEdge = 2,
    kMaskShadow = 10,
    kMaskLightGlow = 20, // to 22, nearest first
    kMaskDarkGlow = 30, // to 32
};

struct CTextImageStyle
{
    // 0 to 8: column (left, centre, right) times 3 plus row (top, middle, bottom).
    int32_t m_nAlignment = 0;
    int32_t m_nMarginX = 0;
    int32_t m_nMarginY = 0;
    COLORREF m_clrText = 0;
    std::string m_strFace;
    int32_t m_nPointSize = 0;
    bool m_bBold = false;
    // The text's edge ring keeps more of the text colour.
    bool m_bSoftEdge = false;
    // AdvertSlots::Effect: a shadow, or a glow in the glow colour.
    int32_t m_nEffect = AdvertSlots::kEffectNone;
    COLORREF m_clrGlow = 0;
    // Ground colours: with background kind 0 left, top, right, bottom; with
    // any other kind top left, top right, bottom right, bottom left.
    std::array<COLORREF, 4> m_aclrGround {};
    // 0 coarsest, 1 middle, 2 finest.
    int32_t m_nQuality = 0;
    // Extra pixels between two lines; may be negative.
    int32_t m_nLineSpacing = 0;
};

// The lines of a text: cut at each line feed, an empty piece being an empty
// line, and the piece after the last line feed a line when it is not empty;
// carriage returns are dropped and each tab becomes four spaces.
std::vector<std::string> SplitTextLines(std::string_view text);

// The size of a block of lines: the widest line plus 8, and the sum of the
// line heights and the spacing between them plus 8.
struct CTextBlock
{
    std::vector<CTextExtent> m_vecLines;
    int64_t m_nWidth = 0;
    int64_t m_nHeight = 0;
};
CTextBlock MeasureTextLines(
    ITextRasteriser& rasteriser, const std::vector<std::string>& lines, int32_t lineSpacing);

// Grounds of width x height RGB bytes. Two axes: the mean of a top-to-bottom
// blend (second to fourth colour) and a left-to-right blend (first to
// third). Bilinear: the four colours at the corners, clockwise from the top
// left.
std::vector<uint8_t> BuildTwoAxisCanvas(
    int32_t width, int32_t height, const std::array<COLORREF, 4>& colours);
std::vector<uint8_t> BuildBilinearCanvas(
    int32_t width, int32_t height, const std::array<COLORREF, 4>& colours);

// Marks the edge ring around the text cells, then the effect's shadow or
// glow. Only cells of the mask are read or written.
void MarkTextEffects(CTextMask& mask, int32_t effect);

// Paints the marked mask onto the picture with its top-left corner at
// (x, y); cells outside the picture are skipped. edgePercent is the share of
// the picture's own colour in an edge cell.
void PaintTextMask(const CTextMask& mask, int32_t x, int32_t y, std::vector<uint8_t>& rgb, int32_t width,
    int32_t height, COLORREF text, COLORREF glow, int32_t edgePercent);

// What a text picture's write came to.
enum class CTextImageResult
{
    kWritten,
    // A side below 1, or a text without any drawn width (an empty text).
    kNothingToDraw,
    // The picture is beyond what a picture may hold.
    kPictureTooLarge,
    // The block of text to draw on it is.
    kTextTooLarge,
    // The file could not be written; errno holds the reason.
    kWriteFailed,
};

class CTextImageWriter
{
public:
    // A picture of width x height for the file; background kind 0 two-axis
    // ground, any other bilinear.
    CTextImageWriter(int32_t height, std::string fileName, int32_t width, int32_t backgroundKind,
        ITextRasteriser& rasteriser);

    // Draws the text and writes the JPEG; anything but kWritten wrote no file.
    CTextImageResult WriteTextImage(std::string_view text, const CTextImageStyle& style);
    // The same into out (emptied first) without writing a file: kWritten
    // when out holds the JPEG.
    CTextImageResult EncodeTextImage(std::vector<uint8_t>& out, std::string_view text, const CTextImageStyle& style);

    // The text's place on the picture for a text block of the given size.
    std::pair<int32_t, int32_t> PlaceText(int32_t textWidth, int32_t textHeight) const;

private:
    CTextMask DrawTextLines(const std::vector<std::string>& lines, const CTextBlock& block) const;

    ITextRasteriser& m_rasteriser;
    std::string m_strFileName;
    int32_t m_nBackgroundKind;
    int32_t m_nWidth;
    int32_t m_nHeight;
    CTextImageStyle m_style;
};
