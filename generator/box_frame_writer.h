// The image frame of a box: up to three bands per side (main, inner and
// outer) drawn as generated side pictures laid out as backgrounds of nested
// divs, and a shaped picture at each corner. Equal sides of the boxes of one
// writing pass share one file.
#pragma once

#include "generator/image_builders.h"
#include "imaging/frame_edges.h"

#include <map>
#include <string>
#include <tuple>

class CLayoutBox;
class CRenderNode;

// A plain side's settings (orientation 1 for a left or right side whose
// style is not 0).
struct CFrameEdgeImageKey
{
    int32_t m_nStyle = 0;
    int32_t m_nOrientation = 0;
    COLORREF m_clrColour = 0;
    int32_t m_nWidth = 0;

    friend auto operator<=>(const CFrameEdgeImageKey&, const CFrameEdgeImageKey&) = default;
};

// A banded side's settings: side 0 left, 1 top, 2 right, 3 bottom.
struct CFrameBandedEdgeImageKey
{
    int32_t m_nSide = 0;
    int32_t m_nMainWidth = 0;
    int32_t m_nMainStyle = 0;
    COLORREF m_clrMain = 0;
    CEdgeBand m_inner;
    CEdgeBand m_outer;

    friend auto operator<=>(const CFrameBandedEdgeImageKey&, const CFrameBandedEdgeImageKey&) = default;
};

// A written side picture: its reference and the picture.
struct CFrameEdgeEntry
{
    std::string m_strReference;
    CFrameSideImage m_image;
};

using CFrameEdgeMap = std::map<CFrameEdgeImageKey, CFrameEdgeEntry>;
using CFrameBandedEdgeMap = std::map<CFrameBandedEdgeImageKey, CFrameEdgeEntry>;

// Writes the frame of one box: the side and corner pictures, one CSS rule
// per side and corner, and one div per side and corner around the box's
// contents (appended to the node's opening and closing markup).
class CBoxFrameWriter
{
public:
    CBoxFrameWriter(CRenderNode& node, std::string referringFolder, std::string imageFolder,
        CFrameEdgeMap& plainMap, CFrameBandedEdgeMap& bandedMap, bool relativeReference,
        bool reuseIdenticalImages);

    void Write();
    const std::string& GetCss() const { return m_strCss; }

private:
    void WriteSides(const std::string& heightText);
    void WritePlainSide(int side, const std::string& heightText);
    void WriteBandedSide(int side, const std::string& heightText);
    void AppendSide(int side, const std::string& reference, const std::string& heightText, bool banded);
    bool WriteCorners(const std::string& heightText);

    std::string m_strCss;
    std::string m_strReferringFolder;
    std::string m_strImageFolder;
    CRenderNode& m_node;
    const CLayoutBox& m_box;
    bool m_bMainBand;
    bool m_bInnerBand;
    bool m_bOuterBand;
    bool m_bRelativeReference;
    bool m_bReuseIdenticalImages;
    CFrameEdgeMap& m_mapPlain;
    CFrameBandedEdgeMap& m_mapBanded;
};

// The frame pass of one writing pass: one pair of side caches shared by
// every box it writes.
class CSiteFramePass final : public CFramePass
{
public:
    CSiteFramePass(std::string referringFolder, std::string imageFolder, bool relativeReferences,
        bool reuseIdenticalImages);
    std::string Write(CRenderNode& node) override;

private:
    std::string m_strReferringFolder;
    std::string m_strImageFolder;
    bool m_bRelativeReferences;
    bool m_bReuseIdenticalImages;
    CFrameEdgeMap m_mapPlain;
    CFrameBandedEdgeMap m_mapBanded;
};
