// The small pictures beside the built-in layout templates in the template
// list: the template's boxes to scale, each in its background colour, with
// a sketch of what its element shows: lines of text, a row or column of
// items, a field, a picture.
#pragma once

#include "model/box/layout_box.h"

#include <cstdint>
#include <string>
#include <vector>

// The size the template list shows a picture at without cutting it.
inline constexpr int kLayoutThumbnailWidth = 100;
inline constexpr int kLayoutThumbnailHeight = 64;

struct CLayoutThumbnail
{
    int m_nWidth = 0;
    int m_nHeight = 0;
    // Rows from the top; where nothing is drawn the alpha is 0.
    std::vector<COLORREF> m_vecPixels;
    std::vector<uint8_t> m_vecAlpha;
};

// The box's tree kept to its proportions, centred in the picture. box's
// parent links must be current.
CLayoutThumbnail DrawLayoutThumbnail(CLayoutBox& box, int width, int height);

// Writes the picture as an 8-bit RGBA PNG file. False, with the reason in
// error, when the file cannot be written.
bool WriteThumbnailPng(const std::string& path, const CLayoutThumbnail& picture, std::string& error);
