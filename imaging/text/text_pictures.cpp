// The logo and advert text pictures.
#include "imaging/text/text_pictures.h"

#include "imaging/frame_edges.h"
#include "imaging/encoder_scratch.h"
#include "imaging/text/image_text_font.h"

namespace {

// Shift 0 picks red, 8 green and 16 blue, the byte order of a COLORREF.
int64_t Channel(COLORREF colour, int shift)
{
    return int64_t((colour >> shift) & 0xFF);
}

std::string Sides(int64_t width, int64_t height)
{
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

} // namespace

// Each cell is the mean of a top-to-bottom and a left-to-right blend, so a direction whose two
// colours match adds no change and needs only one cell. A GIF palette holds 256 colours; at most
// 254 cells here leave room for the key colour that BuildLogoPicture adds.
CRgbPicture BuildTextGradientFill(int32_t width, int32_t height, const std::array<COLORREF, 4>& colours)
{
    const auto& [left, top, right, bottom] = colours;
    int32_t fw = width;
    int32_t fh = height;
    if (int64_t(width) * height > 254) {
        // The top byte of a COLORREF is no part of the colour, so it is masked out before
        // comparing.
        const bool flatAcross = (left & 0xFFFFFF) == (right & 0xFFFFFF);
        const bool flatDown = (top & 0xFFFFFF) == (bottom & 0xFFFFFF);
        if (flatAcross) {
            fw = 1;
            fh = flatDown ? 1 : std::min(height, 254);
        } else if (flatDown) {
            fw = std::min(width, 254);
            fh = 1;
        } else {
            fw = 18;
            fh = 14;
        }
    }
    CRgbPicture fill;
    // A side of 0 keeps the product at 0, so the sizes above stay as given and end here as an
    // empty picture.
    if (fw < 1 || fh < 1) {
        return fill;
    }
    fill.m_nWidth = fw;
    fill.m_nHeight = fh;
    fill.m_vecRgb.reserve(size_t(fw) * size_t(fh) * 3);
    for (int64_t y = 0; y < fh; ++y) {
        for (int64_t x = 0; x < fw; ++x) {
            for (const int shift : { 0, 8, 16 }) {
                // Dividing by the number of steps starts at the first colour and stops one step
                // short of the second: over 14 rows from 0 to 140 the last row, y = 13, gives 130.
                const int64_t down = (Channel(top, shift) * (fh - y) + Channel(bottom, shift) * y) / fh;
                const int64_t across = (Channel(left, shift) * (fw - x) + Channel(right, shift) * x) / fw;
                fill.m_vecRgb.push_back(uint8_t((down + across) / 2));
            }
        }
    }
    return fill;
}

CRgbPicture BuildLogoPicture(const CTextMask& mask, const std::array<COLORREF, 4>& colours)
{
    const CRgbPicture fill = BuildTextGradientFill(mask.m_nWidth, mask.m_nHeight, colours);
    CRgbPicture picture;
    if (fill.m_vecRgb.empty()) {
        return picture;
    }
    picture.m_nWidth = mask.m_nWidth;
    picture.m_nHeight = mask.m_nHeight;
    picture.m_bKeyColour = true;
    // The key is sought against the fill, which holds every colour a text cell can take, so no
    // text cell turns transparent.
    picture.m_clrKey = FindFreeKeyColour(fill.m_vecRgb);
    const uint8_t key[3]
        = { GetRValue(picture.m_clrKey), GetGValue(picture.m_clrKey), GetBValue(picture.m_clrKey) };
    picture.m_vecRgb.resize(size_t(mask.m_nWidth) * size_t(mask.m_nHeight) * 3);
    uint8_t* out = picture.m_vecRgb.data();
    for (int32_t y = 0; y < mask.m_nHeight; ++y) {
        // Scales down to the fill's grid by whole-number division, here and for x below: with 90
        // mask columns over 18 fill columns, x = 89 gives 17, the last one.
        const int64_t fy = int64_t(y) * fill.m_nHeight / mask.m_nHeight;
        for (int32_t x = 0; x < mask.m_nWidth; ++x, out += 3) {
            const uint8_t* colour = key;
            if (mask.At(x, y) == 1) {
                const int64_t fx = int64_t(x) * fill.m_nWidth / mask.m_nWidth;
                colour = &fill.m_vecRgb[size_t(fy * fill.m_nWidth + fx) * 3];
            }
            std::copy(colour, colour + 3, out);
        }
    }
    return picture;
}

std::string WriteLogoTextImage(const CImageOutputContext& context, const std::string& text,
    const std::string& faceName, int32_t pointSize, bool bold, const std::array<COLORREF, 4>& colours,
    ITextRasteriser& rasteriser)
{
    CImageTextFont font(rasteriser);
    font.CreateByPointSize(pointSize, faceName, bold);
    // The font has to be selected before measuring, since the rasteriser reports 0 x 0 with none
    // selected.
    font.SelectIntoRasteriser();
    const CTextExtent extent = rasteriser.MeasureText(text);
    if (extent.m_nWidth < 1 || extent.m_nHeight < 1) {
        return {};
    }
    // Checked before the mask is made, as its memory grows with the sides.
    if (!GeneratedSidesAllowed(extent.m_nWidth, extent.m_nHeight)) {
        NoteTooLargePicture(context, "logo picture of " + Sides(extent.m_nWidth, extent.m_nHeight));
        return {};
    }
    CTextMask mask(extent.m_nWidth, extent.m_nHeight);
    rasteriser.DrawText(text, 0, 0, mask);
    return WriteGeneratedGif(context, "logo", BuildLogoPicture(mask, colours));
}

std::string WriteAdvertTextImage(const CImageOutputContext& context, int32_t width, int32_t height,
    int32_t backgroundKind, const std::string& text, const CTextImageStyle& style,
    ITextRasteriser& rasteriser)
{
    std::string name = MakeUniqueImageName(context.m_strImageFolder, "adv", false);
    if (name.empty()) {
        return {};
    }
    // The constructor takes the height first and the width third; both are int32_t, so a swap
    // would still compile.
    CTextImageWriter writer(height, name, width, backgroundKind, rasteriser);
    CScratchVector<uint8_t> bytes;
    // Encoding only fills the buffer; the finished bytes are then handed to PlaceOrFail with the
    // name chosen above.
    switch (writer.EncodeTextImage(*bytes, text, style)) {
    case CTextImageResult::kWritten:
        return PlaceOrFail(context, name, *bytes);
    case CTextImageResult::kWriteFailed:
        FailPicture(name, errno);
    case CTextImageResult::kPictureTooLarge:
        NoteTooLargePicture(context, "advert picture of " + Sides(width, height));
        return {};
    case CTextImageResult::kTextTooLarge:
        NoteTooLargePicture(context, "advert text at " + std::to_string(style.m_nPointSize) + " points");
        return {};
    // Nothing to draw gives an empty reference without a note of a missing picture.
    case CTextImageResult::kNothingToDraw:
        break;
    }
    return {};
}
