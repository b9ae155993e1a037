// The decoration pictures that the image generator draws for a page (box
// backgrounds, gradient strips, frames, the background pixels of the render
// tree), as the page and layout writers ask for them. CSiteImageBuilders
// draws them; tests of the writers put fakes in its place.
#pragma once

#include "imaging/output/image_output_context.h"
#include "model/types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CProject;
class CProjectPage;
class CRenderNode;

// The frame pictures of one writing pass: identical sides and corners
// written in the pass share one file.
class CFramePass
{
public:
    virtual ~CFramePass() = default;
    // Writes the frame pictures of the node's box and returns the frame's
    // style rules; appends the frame's opening and closing markup to the
    // node's m_strText1 and m_strText2. A box without a frame writes nothing.
    virtual std::string Write(CRenderNode& node) = 0;
};

// The logo's text picture: the text in its face, size and weight, filled
// with a blend of four colours (left, top, right, bottom) on a transparent
// ground.
struct CLogoTextPicture
{
    std::string m_strText;
    std::string m_strFace;
    int32_t m_nPointSize = 0;
    bool m_bBold = false;
    std::array<COLORREF, 4> m_aclrFill {};
};

// The advert's picture: its text drawn onto a four-colour ground of the
// box's size, with the advert page's settings as stored.
struct CAdvertTextPicture
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    std::string m_strText;
    std::string m_strFace;
    int32_t m_nFontSize = 0;
    bool m_bBold = false;
    // 0 to 8: column (left, centre, right) times 3 plus row (top, middle, bottom).
    int32_t m_nAlignment = 0;
    int32_t m_nSpaceX = 0;
    int32_t m_nSpaceY = 0;
    COLORREF m_clrText = 0;
    // 0 "Low File Size", 1 "Average", 2 "High Quality".
    int32_t m_nQuality = 0;
    // 0 "Smooth", 1 "Focus".
    int32_t m_nTextDrawing = 0;
    // 0 none, 1 to 4 shadows, 5 "Brighten", 6 "Darken" in m_clrEffect.
    int32_t m_nEffect = 0;
    COLORREF m_clrEffect = 0;
    // Extra space between the text lines.
    int32_t m_nLineSpacing = 0;
    // How the four ground colours lie: 0 "Rectangle", 1 "Rhombus".
    int32_t m_nColourArrangement = 0;
    std::array<COLORREF, 4> m_aclrBackground {};
};

// A list symbol picture (prefix "sym"): the symbol of a shape family and
// variant, size x size pixels in two colours; a frame kind other than 0 adds
// a frame in its colour, widening the picture by twice each space.
struct CSymbolPicture
{
    int32_t m_nFamily = 0;
    int32_t m_nVariant = 0;
    int32_t m_nSize = 0;
    COLORREF m_clrFirst = 0;
    COLORREF m_clrSecond = 0;
    int32_t m_nFrameKind = 0;
    COLORREF m_clrFrame = 0;
    int32_t m_nSpaceX = 0;
    int32_t m_nSpaceY = 0;
};

// The gradient strips of the element backgrounds besides the plain vertical
// and horizontal ones: one-pixel-wide vertical strips of the given length
// (file prefixes "umd", "upp", "umd", "umd", "udp", "utp", "stp"), and the
// horizontal edge fade ("lrs").
enum class CGradientStrip
{
    CentreHighlight,
    TopFade,
    UpperHighlight,
    LowerHighlight,
    BottomFade,
    TwoTone,
    StepGradient,
    EdgeFade,
};

// The line strips of the menu's hover pictures: a strip with a line of the
// given thickness at its top or bottom (vertical strips, "btl", "bbl") or at
// its left or right (horizontal strips, "bll", "brl"), filled beside it.
enum class CBorderLineStrip
{
    Top,
    Bottom,
    Left,
    Right,
};

// Every writer returns the reference text of the file it wrote, or the empty
// text when it wrote none; the callers then leave the url() out.
class CImageBuilders
{
public:
    virtual ~CImageBuilders() = default;

    // The background picture of the context's box, by gradient type 0 to 11
    // (background kind 2) or by decoration 0 to 10 (kind 4).
    virtual std::string WriteBoxGradient(const CImageOutputContext& context, int32_t gradientType) = 0;
    virtual std::string WriteBoxDecoration(const CImageOutputContext& context, int32_t decoration) = 0;
    // One-pixel strips for page backgrounds: top to bottom, left to right.
    virtual std::string WriteVerticalGradientImage(
        int32_t length, const CImageOutputContext& context, COLORREF first, COLORREF second)
        = 0;
    virtual std::string WriteHorizontalGradientImage(
        int32_t length, const CImageOutputContext& context, COLORREF first, COLORREF second)
        = 0;
    virtual std::unique_ptr<CFramePass> BeginFramePass(const std::string& referringFolder,
        const std::string& imageFolder, bool relativeReferences, bool reuseIdenticalImages)
        = 0;
    // Fills the pixels and offsets of the render tree from the page and box
    // backgrounds; patternPaths are the pattern list (stored paths) that
    // numbered patterns index.
    virtual void PaintBackgrounds(CRenderNode& root, const CProject& project, const CProjectPage& page,
        const std::vector<std::string>& patternPaths)
        = 0;

    // The text pictures of the logo (a GIF, prefix "logo") and the advert (a
    // JPEG, prefix "adv").
    virtual std::string WriteLogoTextImage(const CImageOutputContext& context, const CLogoTextPicture& picture)
        = 0;
    virtual std::string WriteAdvertTextImage(
        const CImageOutputContext& context, const CAdvertTextPicture& picture)
        = 0;
    // The element pictures of the image generator's symbol and strip
    // builders.
    virtual std::string WriteSymbolImage(const CImageOutputContext& context, const CSymbolPicture& picture) = 0;
    // A list bullet ("li"): ListBullet::kSquare a 3 x 3 square, kRound a 5 x 5 square with
    // cut corners; and the 3 x 5 "more" arrow ("mo"); both in the colour.
    virtual std::string WriteListBulletImage(const CImageOutputContext& context, int32_t mode, COLORREF colour)
        = 0;
    virtual std::string WriteMoreArrowImage(const CImageOutputContext& context, COLORREF colour) = 0;
    // The placeholder of a box without its own picture ("tem"): white inside
    // a black one-pixel border, each side held to 1 to 1800 pixels.
    virtual std::string WritePlaceholderImage(const CImageOutputContext& context, int32_t width, int32_t height)
        = 0;
    // The strip of the given length from the first colour to the second.
    virtual std::string WriteGradientStripImage(const CImageOutputContext& context, CGradientStrip strip,
        int32_t length, COLORREF first, COLORREF second)
        = 0;
    // The strip of the given length in the fill colour with a line of the
    // given thickness in the line colour at its one end.
    virtual std::string WriteBorderLineImage(const CImageOutputContext& context, CBorderLineStrip strip,
        int32_t length, int32_t thickness, COLORREF line, COLORREF fill)
        = 0;
};
