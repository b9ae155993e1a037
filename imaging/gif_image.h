// The GIF89a writers of every generated decoration image: a still image with
// an optional transparent key colour, and a looping animation whose frames
// share one palette. Pixels come as RGB bytes (red first, rows from the top).
#pragma once

#include "imaging/encoder_scratch.h"
#include "imaging/gif_palette.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// GIF stores each side in 16 bits.
constexpr int kMaxGifSide = 65535;

// One still image. Callers go through the steps in order: construct,
// BuildPalette, ComputeColourBits, WriteGifFile.
class CGifImage
{
public:
    // Copies width x height pixels. Nothing is copied, and nothing will be
    // written, when a side is 0 or above kMaxGifSide or rgb holds too few bytes.
    CGifImage(std::span<const uint8_t> rgb, int width, int height);

    // keyColour points to red, green, blue; only useKey 1 makes it entry 0.
    void BuildPalette(const uint8_t* keyColour, uint8_t useKey);
    void ComputeColourBits();

    // The same useKey and keyColour as given to BuildPalette. False when no
    // file was written (refused sides, or the file could not be written).
    bool WriteGifFile(const std::string& path, uint8_t useKey, const uint8_t* keyColour) const;

    // The file's bytes; empty when the image is refused.
    std::vector<uint8_t> EncodeGif(uint8_t useKey, const uint8_t* keyColour) const;
    // The same into out, which is emptied first and keeps its capacity.
    void EncodeGif(std::vector<uint8_t>& out, uint8_t useKey, const uint8_t* keyColour) const;

    int GetColourBits() const { return m_colourBits; }
    const CGifPalette& GetPalette() const { return m_palette; }
    const std::vector<uint8_t>& GetIndices() const { return *m_indices; }

private:
    int FindPaletteIndex(const uint8_t* colour) const;
    void WriteGraphicControlExtension(std::vector<uint8_t>& out, uint8_t transparentIndex) const;

    int m_width = 0;
    int m_height = 0;
    int m_colourBits = 1;
    // Reused from picture to picture.
    CScratchVector<uint8_t> m_rgb;
    CScratchVector<uint8_t> m_indices;
    CGifPalette m_palette;
};

// One frame of an animation: its delay in hundredths of a second, its
// width x height RGB pixels and the palette indices BuildPalette gives them.
struct CGifFrame
{
    uint16_t m_nDelay = 0;
    std::vector<uint8_t> m_vecRgb;
    std::vector<uint8_t> m_vecIndices;
};

// A looping animation. The caller sets the frames (not owned) and the shared
// sides, then calls BuildPalette, ComputeColourBits and WriteGifFile.
class CGifAnimation
{
public:
    std::vector<CGifFrame>* m_pFrames = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;

    void BuildPalette();
    void ComputeColourBits();

    // False when no file was written: no frames, refused sides, a frame
    // that does not hold width x height pixels, or a failed write.
    bool WriteGifFile(const std::string& path) const;
    std::vector<uint8_t> EncodeGif() const;
    // The same into out, which is emptied first and keeps its capacity.
    void EncodeGif(std::vector<uint8_t>& out) const;

    int GetColourBits() const { return m_colourBits; }
    const CGifPalette& GetPalette() const { return m_palette; }

private:
    bool FramesAreValid() const;
    void WriteLoopExtension(std::vector<uint8_t>& out) const;
    void WriteFrameControlExtension(std::vector<uint8_t>& out, uint16_t delay) const;
    void WriteFrameDescriptor(std::vector<uint8_t>& out) const;

    int m_colourBits = 1;
    CGifPalette m_palette;
};
