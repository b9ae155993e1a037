// The corner pictures of a framed box: a mitre of the two sides that meet
// there (Connected), a round, triangular or empty cut that shows the
// parent's pixels outside it, or the user's own picture (Custom).
#pragma once

#include "imaging/frame_edges.h"
#include "imaging/output/image_output_context.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CLayoutBox;

// A corner: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
enum class CFrameCorner
{
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

// What a corner picture is made from: the box, the side pictures written
// just before (left, top, right, bottom; their key colours may be changed
// to a common one), the box's background pixels, its offset in its parent,
// and the parent's background pixels and size.
struct CFrameCornerInputs
{
    const CLayoutBox* m_pBox = nullptr;
    std::array<CFrameSideImage*, 4> m_apSides {};
    const std::vector<uint32_t>* m_pPixels = nullptr;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    const std::vector<uint32_t>* m_pParentPixels = nullptr;
    int32_t m_nParentWidth = 0;
    int32_t m_nParentHeight = 0;
};

class CFrameCornerContext
{
public:
    CFrameCornerContext(const CFrameCornerInputs& inputs, std::string referringFolder,
        std::string imageFolder, bool relativeReference, bool reuseIdenticalImages);

    // Each writes the corner's picture by the box's corner type and returns
    // its reference; empty when no picture was written or copied.
    std::string MakeTopLeftCorner() { return MakeCorner(CFrameCorner::TopLeft); }
    std::string MakeTopRightCorner() { return MakeCorner(CFrameCorner::TopRight); }
    std::string MakeBottomLeftCorner() { return MakeCorner(CFrameCorner::BottomLeft); }
    std::string MakeBottomRightCorner() { return MakeCorner(CFrameCorner::BottomRight); }
    std::string MakeCorner(CFrameCorner corner);

private:
    CFrameCornerInputs m_inputs;
    CImageOutputContext m_context;
};

// Masks in corner coordinates (x', y' counted from the box's outer corner),
// width x height cells, row after row: 0 outside the shape, else 1 + the
// frame layer shown there.
std::vector<int32_t> BuildRoundCornerMask(int32_t size, int32_t width, int32_t height);
std::vector<int32_t> BuildTriangleCornerMask(int32_t size, int32_t width, int32_t height);

// The common transparent colour of two side pictures: when both have keys
// that differ, a colour free in both replaces both keys (in the pixels and
// in the records). False when neither has a key.
bool UnifyKeyColour(CFrameSideImage& horizontal, CFrameSideImage& vertical, COLORREF& key);
