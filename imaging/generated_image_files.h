// The common steps of every generated decoration picture: take the first
// free name of its prefix in the image folder, build the pixels, write them
// as GIF (no transparency) or JPEG, and return the reference text that the
// page or style sheet holds.
#pragma once

#include "imaging/output/image_output_context.h"
#include "model/types.h"

#include "imaging/gif_image.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

enum class CImageFormat
{
    Gif,
    Jpeg
};

// The pixels of a width x height picture, rows from the top.
using CPixelBuilder = std::function<std::vector<COLORREF>()>;

// Writes the picture that build makes and returns its reference. Nothing is
// built or written, and the reference is empty, when a side is below 1 or
// above what the format stores, or when no free name is left or the folder
// cannot be looked at. A picture that cannot be written throws
// CImageOutputError naming the file and the reason.
std::string WriteGeneratedImage(const CImageOutputContext& context, const char* prefix, CImageFormat format,
    int width, int height, const CPixelBuilder& build);

// A picture of RGB bytes (red first, rows from the top) with an optional
// transparent key colour.
struct CRgbPicture
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    std::vector<uint8_t> m_vecRgb;
    bool m_bKeyColour = false;
    COLORREF m_clrKey = 0;
};

// Whether a picture of these sides may be made: both above 0, none above
// 65535, and not more pixels than a picture may hold.
bool GeneratedSidesAllowed(int64_t width, int64_t height);

// Throws CImageOutputError naming the picture at path and the system's
// reason (an errno value, 0 when unknown): a picture that was built but could
// not be written fails the run rather than leave a page that refers to no file.
[[noreturn]] void FailPicture(const std::string& path, int error);

// Puts the encoded picture at path (a name the folder index already holds
// may be taken instead) and returns its reference; a failed write throws as
// FailPicture does.
std::string PlaceOrFail(const CImageOutputContext& context, std::string& path, std::span<const uint8_t> bytes);

// Lists, among the run's missing pictures, one that is not made because it
// would be larger than a picture may hold; what names it ("logo picture of
// 70000 x 20 pixels").
void NoteTooLargePicture(const CImageOutputContext& context, const std::string& what);

// Writes the picture as a GIF (the key transparent) and returns its
// reference; empty when nothing was made, and a failed write throws, as
// for WriteGeneratedImage.
std::string WriteGeneratedGif(
    const CImageOutputContext& context, const char* prefix, const CRgbPicture& picture);

// Writes the frames (each width x height RGB bytes with its delay) as a
// looping animation with one palette; empty when nothing was made, and a
// failed write throws, as for WriteGeneratedImage.
std::string WriteGeneratedAnimation(const CImageOutputContext& context, const char* prefix, int32_t width,
    int32_t height, std::vector<CGifFrame>& frames);
