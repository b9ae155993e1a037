// The element pictures made of text: the logo (a line of text filled with a
// four-colour blend on a transparent ground, GIF, prefix "logo") and the
// advert (text on a four-colour ground, JPEG, prefix "adv").
#pragma once

#include "imaging/generated_image_files.h"
#include "imaging/output/image_output_context.h"
#include "imaging/text/text_image_writer.h"
#include "imaging/text/text_rasteriser.h"
#include "model/types.h"

#include <array>
#include <cstdint>
#include <string>

// The logo's fill for a text of width x height: the text's own size when it
// has at most 254 pixels, else a small grid (18 x 14, or one row or column
// where two opposite colours are equal) that the text samples, so the
// picture never needs more than 253 colours. Colours: left, top, right,
// bottom.
CRgbPicture BuildTextGradientFill(int32_t width, int32_t height, const std::array<COLORREF, 4>& colours);

// The logo picture of a drawn text mask: text cells take the fill colour
// under them, all others a key colour that the fill lacks, transparent.
CRgbPicture BuildLogoPicture(const CTextMask& mask, const std::array<COLORREF, 4>& colours);

// Draws the text in the face at the point size and writes the logo GIF.
// Returns its reference; empty when no file was made: a text of no width,
// or a picture too large to hold, which is listed among the run's missing
// pictures. A failed write throws CImageOutputError.
std::string WriteLogoTextImage(const CImageOutputContext& context, const std::string& text,
    const std::string& faceName, int32_t pointSize, bool bold, const std::array<COLORREF, 4>& colours,
    ITextRasteriser& rasteriser);

// Writes the advert picture of width x height (background kind 0 two-axis
// ground, else bilinear); its reference, empty when no file was made (and
// listed as missing when the picture or its text is too large). A failed
// write throws CImageOutputError.
std::string WriteAdvertTextImage(const CImageOutputContext& context, int32_t width, int32_t height,
    int32_t backgroundKind, const std::string& text, const CTextImageStyle& style,
    ITextRasteriser& rasteriser);
