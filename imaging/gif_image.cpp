/*
 * Turns RGB pixels into GIF bytes, as a single picture or as a looping animation whose frames
 * share one global palette. BuildPalette maps each pixel to a palette index, ComputeColourBits
 * derives the table size, and EncodeGif then writes the screen header, colour table, control
 * blocks, descriptors and LZW data from the indices. BuildPalette therefore has to run before
 * encoding. Unusable input is not reported at once: it leads to an empty byte vector, which the
 * file writers turn into false.
 */
#include "imaging/gif_image.h"

#include "imaging/gif_lzw_coder.h"
#include "imaging/image_file_output.h"
#include "imaging/pixels.h"

#include <algorithm>
#include <new>
#include <string_view>

namespace {

// GIF stores its numbers low byte first: 300 is written as 2C 01.
void PutU16(std::vector<uint8_t>& out, unsigned value)
{
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

bool SidesFit(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxGifSide && height <= kMaxGifSide;
}

// A palette built after ComputeColourBits still gets a table that holds it.
int TableBits(int colourBits, const CGifPalette& palette)
{
    return std::max(colourBits, GetGifColourBits(palette.GetColourCount()));
}

// Header, logical screen descriptor and global colour table.
void WriteScreen(std::vector<uint8_t>& out, int width, int height, int bits, const CGifPalette& palette)
{
    for (char c : std::string_view("GIF89a")) {
        out.push_back(uint8_t(c));
    }
    PutU16(out, unsigned(width));
    PutU16(out, unsigned(height));
    // The high bits announce a global colour table and 8 bits per channel; the low three hold the
    // table size as bits - 1. With 4 bits the byte is F3, for 16 entries.
    out.push_back(uint8_t(0xF0 | ((bits - 1) & 7)));
    out.push_back(0); // background colour index
    out.push_back(0); // pixel aspect ratio
    const std::vector<COLORREF>& colours = palette.GetColours();
    // Readers expect exactly 2^bits entries, so the rest is padded with black: with 3 bits and 5
    // colours, entries 5 to 7 are padding.
    for (size_t i = 0; i < (size_t(1) << bits); ++i) {
        const COLORREF colour = i < colours.size() ? colours[i] : 0;
        out.push_back(GetRValue(colour));
        out.push_back(GetGValue(colour));
        out.push_back(GetBValue(colour));
    }
}

void WriteImageDescriptor(std::vector<uint8_t>& out, int width, int height)
{
    out.push_back(0x2C);
    PutU16(out, 0);
    PutU16(out, 0);
    PutU16(out, unsigned(width));
    PutU16(out, unsigned(height));
    out.push_back(0x00); // no local table, not interlaced
}


} // namespace

// A refused picture returns before m_width is set, and EncodeGif takes a width of zero as nothing
// to write. A buffer that is too long is accepted and its surplus left out.
CGifImage::CGifImage(std::span<const uint8_t> rgb, int width, int height)
{
    if (!SidesFit(width, height)) {
        return;
    }
    const size_t bytes = size_t(width) * size_t(height) * 3;
    if (rgb.size() < bytes) {
        return;
    }
    m_width = width;
    m_height = height;
    m_rgb->assign(rgb.begin(), rgb.begin() + ptrdiff_t(bytes));
    m_indices->resize(size_t(width) * size_t(height));
}

void CGifImage::BuildPalette(const uint8_t* keyColour, uint8_t useKey)
{
    if (useKey == 1 && keyColour != nullptr) {
        // The key goes in before any pixel, so it has an entry even if no pixel uses it or the
        // picture has very many colours.
        m_palette.AddKey(GetRgbPixel(keyColour));
    }
    const uint8_t* rgb = m_rgb->data();
    for (uint8_t& index : *m_indices) {
        index = m_palette.MapColour(GetRgbPixel(rgb));
        rgb += 3;
    }
}

void CGifImage::ComputeColourBits()
{
    m_colourBits = GetGifColourBits(m_palette.GetColourCount());
}

int CGifImage::FindPaletteIndex(const uint8_t* colour) const
{
    // A colour that Find does not know gives entry 0, so EncodeGif needs the same key that
    // BuildPalette was given.
    return std::max(m_palette.Find(GetRgbPixel(colour)), 0);
}

void CGifImage::WriteGraphicControlExtension(std::vector<uint8_t>& out, uint8_t transparentIndex) const
{
    // The 01 is the transparency flag, followed by a delay of zero, the transparent entry and the
    // block's end. It applies to the image that comes next, so it precedes the descriptor.
    const uint8_t block[] = { 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, transparentIndex, 0x00 };
    out.insert(out.end(), std::begin(block), std::end(block));
}

std::vector<uint8_t> CGifImage::EncodeGif(uint8_t useKey, const uint8_t* keyColour) const
{
    std::vector<uint8_t> out;
    EncodeGif(out, useKey, keyColour);
    return out;
}

void CGifImage::EncodeGif(std::vector<uint8_t>& out, uint8_t useKey, const uint8_t* keyColour) const
{
    // The vector may be reused memory with old bytes in it, so it is emptied even when nothing
    // gets written.
    out.clear();
    if (m_width == 0) {
        return;
    }
    const int bits = TableBits(m_colourBits, m_palette);
    WriteScreen(out, m_width, m_height, bits, m_palette);
    if (useKey == 1 && keyColour != nullptr) {
        WriteGraphicControlExtension(out, uint8_t(FindPaletteIndex(keyColour)));
    }
    WriteImageDescriptor(out, m_width, m_height);
    // The coder must get the same bits as the colour table, because they set the starting code
    // size for the indices.
    CGifLzwCoder().EncodeImage(bits, out, *m_indices);
    out.push_back(0x3B);
}

bool CGifImage::WriteGifFile(const std::string& path, uint8_t useKey, const uint8_t* keyColour) const
{
    try {
        CScratchVector<uint8_t> bytes;
        EncodeGif(*bytes, useKey, keyColour);
        // An empty encoding counts as a failure and no file is attempted.
        return !bytes->empty() && WriteImageFileBytes(path, *bytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void CGifAnimation::BuildPalette()
{
    if (m_pFrames == nullptr) {
        return;
    }
    for (CGifFrame& frame : *m_pFrames) {
        // An incomplete last pixel is dropped here; FramesAreValid later rejects such a frame, as
        // its byte count is not exactly three per pixel.
        const size_t pixels = frame.m_vecRgb.size() / 3;
        frame.m_vecIndices.assign(pixels, 0);
        for (size_t i = 0; i < pixels; ++i) {
            frame.m_vecIndices[i] = m_palette.MapColour(GetRgbPixel(frame.m_vecRgb.data() + i * 3));
        }
    }
}

void CGifAnimation::ComputeColourBits()
{
    m_colourBits = GetGifColourBits(m_palette.GetColourCount());
}

bool CGifAnimation::FramesAreValid() const
{
    if (m_pFrames == nullptr || m_pFrames->empty() || !SidesFit(m_nWidth, m_nHeight)) {
        return false;
    }
    const size_t pixels = size_t(m_nWidth) * size_t(m_nHeight);
    return std::all_of(m_pFrames->begin(), m_pFrames->end(), [pixels](const CGifFrame& frame) {
        // The index count also shows whether BuildPalette has run on the frame; without it the
        // animation encodes to nothing.
        return frame.m_vecRgb.size() == pixels * 3 && frame.m_vecIndices.size() == pixels;
    });
}

void CGifAnimation::WriteLoopExtension(std::vector<uint8_t>& out) const
{
    // The loop count in the two bytes before the terminator is zero, which means repeat without
    // end.
    const uint8_t block[] = { 0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03,
        0x01, 0x00, 0x00, 0x00 };
    out.insert(out.end(), std::begin(block), std::end(block));
}

void CGifAnimation::WriteFrameControlExtension(std::vector<uint8_t>& out, uint16_t delay) const
{
    // The flags are zero: no transparent entry and no special disposal. Each frame covers the
    // whole screen, so it simply replaces the one before.
    const uint8_t block[] = { 0x21, 0xF9, 0x04, 0x00 };
    out.insert(out.end(), std::begin(block), std::end(block));
    PutU16(out, delay);
    out.push_back(0x00); // transparent index, unused
    out.push_back(0x00);
}

void CGifAnimation::WriteFrameDescriptor(std::vector<uint8_t>& out) const
{
    WriteImageDescriptor(out, m_nWidth, m_nHeight);
}

std::vector<uint8_t> CGifAnimation::EncodeGif() const
{
    std::vector<uint8_t> out;
    EncodeGif(out);
    return out;
}

void CGifAnimation::EncodeGif(std::vector<uint8_t>& out) const
{
    out.clear();
    if (!FramesAreValid()) {
        return;
    }
    const int bits = TableBits(m_colourBits, m_palette);
    WriteScreen(out, m_nWidth, m_nHeight, bits, m_palette);
    WriteLoopExtension(out);
    for (const CGifFrame& frame : *m_pFrames) {
        WriteFrameControlExtension(out, frame.m_nDelay);
        WriteFrameDescriptor(out);
        // Every frame gets a fresh coder, as each image in a GIF starts its own LZW stream.
        CGifLzwCoder().EncodeImage(bits, out, frame.m_vecIndices);
    }
    out.push_back(0x3B);
}

bool CGifAnimation::WriteGifFile(const std::string& path) const
{
    try {
        CScratchVector<uint8_t> bytes;
        EncodeGif(*bytes);
        return !bytes->empty() && WriteImageFileBytes(path, *bytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
}
