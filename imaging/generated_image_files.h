// The common steps of every generated decoration picture: take the first
// free name of its prefix in the image folder, build the pixels, write them
// as GIF (no transparency) or JPEG, and return the reference text that the
// page or style sheet holds.
#pragma once

#include "imaging/output/image_output_context.h"
#include "model/types.h"

#include <functional>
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
// above what the format stores, when no free name is left or the folder
// cannot be looked at, or when the file cannot be written.
std::string WriteGeneratedImage(const CImageOutputContext& context, const char* prefix, CImageFormat format,
    int width, int height, const CPixelBuilder& build);
