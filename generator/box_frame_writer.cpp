// Box frames as nested divs over generated side and corner pictures.
#include "generator/box_frame_writer.h"

#include "generator/render_node.h"
#include "imaging/frame_corners.h"
#include "model/box/border_style.h"
#include "model/box/layout_box.h"
#include "model/text/css_text.h"

#include <array>
#include <utility>

namespace {

// Draws a box's frame as nested divs, each with a side or corner picture as its CSS background.
// CSiteFramePass makes one CBoxFrameWriter per node and hands it two picture maps that live as
// long as the pass, so boxes with equal edges can share pictures. The writer does the sides first
// and leaves their pixels in the node, because the corners are built from them. Opening tags go to
// the node's m_strText1, closing tags to m_strText2, and the style rules are returned as text.
constexpr int kLeft = 0;
constexpr int kTop = 1;
constexpr int kRight = 2;
constexpr int kBottom = 3;

// Here a RECT holds four values, one per side, not a rectangle. The side must be 0 to 3, as it
// indexes the array unchecked.
int32_t SideValue(const RECT& rect, int side)
{
    const int32_t values[] = { rect.left, rect.top, rect.right, rect.bottom };
    return values[side];
}

bool AnySide(const RECT& rect)
{
    return rect.left != 0 || rect.top != 0 || rect.right != 0 || rect.bottom != 0;
}

CEdgeBand InnerBand(const CBorderStyle& border, int side)
{
    return { SideValue(border.m_rcInnerWidth, side), SideValue(border.m_rcInnerStyle, side),
        border.m_aclrInner[size_t(side)] };
}

CEdgeBand OuterBand(const CBorderStyle& border, int side)
{
    return { SideValue(border.m_rcOuterWidth, side), SideValue(border.m_rcOuterStyle, side),
        border.m_aclrOuter[size_t(side)] };
}

// Added in 64 bits so that two large widths cannot overflow.
int64_t BandsWidth(const CBorderStyle& border, int side)
{
    return int64_t(SideValue(border.m_rcInnerWidth, side)) + SideValue(border.m_rcOuterWidth, side);
}

// The class of a side's div and how its picture lies in it: the position pins it to its edge, and
// the repeat runs it along that edge.
struct CSideMarkup
{
    const char* m_pClass;
    const char* m_pPosition;
    const char* m_pRepeat;
};

// Indexed by kLeft to kBottom, so the order must follow those constants.
constexpr CSideMarkup kSides[] = {
    { "ll", "0 0", "repeat-y" },
    { "lt", "0 0", "repeat-x" },
    { "lr", "100% 0", "repeat-y" },
    { "lb", "0 100%", "repeat-x" },
};

struct CCornerMarkup
{
    const char* m_pClass;
    const char* m_pPosition;
    bool m_bFullHeight; // the top corners fill the height, the bottom ones take the box's
};

// In the order top left, top right, bottom left, bottom right, which WriteCorners shares with its
// own arrays.
constexpr CCornerMarkup kCorners[] = {
    { "tl", "0 0", true },
    { "tr", "100% 0", true },
    { "bl", "0 100%", false },
    { "br", "100% 100%", false },
};

} // namespace

// The node and both maps are held by reference and must outlive the writer. What this box adds to
// the maps is there for the next writer that gets them.
CBoxFrameWriter::CBoxFrameWriter(CRenderNode& node, std::string referringFolder, std::string imageFolder,
    CFrameEdgeMap& plainMap, CFrameBandedEdgeMap& bandedMap, bool relativeReference,
    bool reuseIdenticalImages)
    : m_strReferringFolder(std::move(referringFolder))
    , m_strImageFolder(std::move(imageFolder))
    , m_node(node)
    , m_box(*node.m_pBox)
    , m_bMainBand(AnySide(m_box.m_border.m_rcWidth))
    , m_bInnerBand(AnySide(m_box.m_border.m_rcInnerWidth))
    , m_bOuterBand(AnySide(m_box.m_border.m_rcOuterWidth))
    , m_bRelativeReference(relativeReference)
    , m_bReuseIdenticalImages(reuseIdenticalImages)
    , m_mapPlain(plainMap)
    , m_mapBanded(bandedMap)
{
}

void CBoxFrameWriter::Write()
{
    // Starts with "; " because it is appended to a width declaration. For a box of flexible height
    // it is empty, so no rule fixes the height.
    const std::string heightText
        = m_box.m_bFlexibleHeight ? std::string() : "; height:" + std::to_string(m_box.m_nHeight) + "px";
    // The sides must come first: they fill m_aSideImages, which WriteCorners tests and passes on.
    // It also places the corner divs inside the side divs.
    WriteSides(heightText);
    const bool corners = WriteCorners(heightText);
    if (m_bMainBand || m_bInnerBand || m_bOuterBand || corners) {
        m_node.m_strText1 += "\r\n";
        m_node.m_strText2 += "\r\n";
    }
}

void CBoxFrameWriter::WriteSides(const std::string& heightText)
{
    const CBorderStyle& border = m_box.m_border;
    // The decimal digits name the sides, lowest digit first, and the first side written becomes
    // the outermost div. 3210 gives left, top, right, bottom; 321 gives top, right, bottom and
    // then left, since the missing digit reads as 0.
    int32_t code = border.m_nPriority;
    for (int i = 0; i < 4; ++i) {
        const int side = code % 10;
        code /= 10;
        // Digits 4 to 9 name no side, and going on would index past the four values.
        if (side < kLeft || side > kBottom) {
            continue;
        }
        if (int64_t(SideValue(border.m_rcWidth, side)) + BandsWidth(border, side) <= 0) {
            continue;
        }
        // Bands need one picture that holds them together with the main line; a side without them
        // can use the simpler plain pictures.
        if (BandsWidth(border, side) > 0) {
            WriteBandedSide(side, heightText);
        } else {
            WritePlainSide(side, heightText);
        }
    }
}

void CBoxFrameWriter::WritePlainSide(int side, const std::string& heightText)
{
    const CBorderStyle& border = m_box.m_border;
    const int32_t width = SideValue(border.m_rcWidth, side);
    if (width <= 0) {
        return;
    }
    const int32_t style = SideValue(border.m_rcStyle, side);
    const COLORREF colour = border.m_aclrColor[size_t(side)];
    const bool vertical = side == kLeft || side == kRight;
    // The second field tells upright from level pictures. It stays 0 for a solid line, so a solid
    // left and a solid top side of the same colour and width share one picture, while dotted ones
    // do not.
    const CFrameEdgeImageKey key { style, vertical && style != FrameLine::kSolid ? 1 : 0, colour, width };
    // Refers into the node, so the pixels are still there when the corners are made.
    CFrameSideImage& image = m_node.m_aSideImages[size_t(side)];

    const auto found = m_mapPlain.find(key);
    std::string reference;
    // Shading is drawn afresh each time: its shade width and second colour are not in the key, so
    // a stored picture could belong to another shading.
    if (found != m_mapPlain.end() && style != FrameLine::kShading) {
        reference = found->second.m_strReference;
        // The reference alone would do for the CSS, but a connected corner needs the side's
        // pixels, so these are copied as well.
        image = found->second.m_image;
    } else {
        const CImageOutputContext context(
            &m_box, m_strReferringFolder, m_strImageFolder, m_bRelativeReference, m_bReuseIdenticalImages);
        switch (style) {
        case FrameLine::kSolid:
            reference = WriteSolidEdgeImage(context, image, width, colour);
            break;
        case FrameLine::kDot:
            reference = WriteDottedEdgeImage(context, image, width, FrameLine::kDot, !vertical, colour);
            break;
        case FrameLine::kLight:
            reference = WritePulseEdgeImage(context, image, width, colour);
            break;
        case FrameLine::kNeon:
            reference = WriteBlinkEdgeImage(context, image, width, colour, 100);
            break;
        case FrameLine::kNeonFast:
            reference = WriteBlinkEdgeImage(context, image, width, colour, 50);
            break;
        case FrameLine::kShading:
            reference = WriteShadingEdgeImage(context, image, width, SideValue(border.m_rcShade, side),
                colour, border.m_aclrShade[size_t(side)], vertical);
            break;
        default:
            break;
        }
        // An entry already there keeps its picture and takes the new reference.
        const auto [entry, added] = m_mapPlain.try_emplace(key, CFrameEdgeEntry { reference, image });
        // Only shading can find its key taken here; the other styles took the stored entry above.
        if (!added) {
            entry->second.m_strReference = reference;
        }
    }
    AppendSide(side, reference, heightText, false);
}

// Makes one picture for the main line and its inner and outer band. The main width may be 0 here,
// as the bands alone are enough to bring a side to this method.
void CBoxFrameWriter::WriteBandedSide(int side, const std::string& heightText)
{
    const CBorderStyle& border = m_box.m_border;
    const int32_t width = SideValue(border.m_rcWidth, side);
    const int32_t style = SideValue(border.m_rcStyle, side);
    const int32_t shade = SideValue(border.m_rcShade, side);
    const COLORREF colour = border.m_aclrColor[size_t(side)];
    const CEdgeBand inner = InnerBand(border, side);
    const CEdgeBand outer = OuterBand(border, side);
    CFrameSideImage& image = m_node.m_aSideImages[size_t(side)];
    const CImageOutputContext context(
        &m_box, m_strReferringFolder, m_strImageFolder, m_bRelativeReference, m_bReuseIdenticalImages);

    std::string reference;
    // A shading without width or shade has nothing to blend and takes the keyed path below. A real
    // one is not stored, because the key has no shade values.
    if (style == FrameLine::kShading && width > 0 && shade > 0) {
        reference = WriteShadedBandedEdgeImage(
            context, image, side, width, shade, colour, border.m_aclrShade[size_t(side)], inner, outer);
    } else {
        // The side is part of the key, so a left and a right side with equal bands get a picture
        // each.
        const CFrameBandedEdgeImageKey key { side, width, style, colour, inner, outer };
        const auto found = m_mapBanded.find(key);
        if (found != m_mapBanded.end()) {
            reference = found->second.m_strReference;
            image = found->second.m_image;
        } else {
            reference = WriteBandedEdgeImage(context, image, side, { width, style, colour }, inner, outer);
            m_mapBanded.emplace(key, CFrameEdgeEntry { reference, image });
        }
    }
    AppendSide(side, reference, heightText, true);
}

void CBoxFrameWriter::AppendSide(
    int side, const std::string& reference, const std::string& heightText, bool banded)
{
    // A top side gets only the width; the upright sides and the bottom one also take the height,
    // if it is fixed.
    std::string sizeText = "width:100%";
    if (side == kLeft || side == kRight) {
        sizeText += heightText;
    } else if (side == kBottom && !m_box.m_bFlexibleHeight) {
        sizeText += heightText;
        // A bottom band alone must stick to the bottom of the box.
        const CBorderStyle& border = m_box.m_border;
        // Starts true and turns false at the first other side that has a width. The bands of the
        // others count only when the bottom side is banded itself.
        bool othersEmpty = true;
        for (const int other : { kLeft, kTop, kRight }) {
            othersEmpty = othersEmpty && SideValue(border.m_rcWidth, other) == 0
                && (!banded || BandsWidth(border, other) == 0);
        }
        if (othersEmpty) {
            // This comes after the position:relative that opens the rule, and the later
            // declaration wins. A fixed-height box with only a bottom line of 4 gets it; with a
            // left line of 1 as well it does not.
            sizeText += "; position:absolute; bottom:0px";
        }
    }
    const CSideMarkup& markup = kSides[side];
    // The box's name becomes an id selector, so characters with a meaning in CSS must be escaped.
    m_strCss += "#" + EscapeCssIdentifier(m_box.m_strName) + " ." + markup.m_pClass
        + " { position:relative; float:left; background: url(\"" + reference + "\") " + markup.m_pPosition
        + " " + markup.m_pRepeat + "; " + sizeText + ";}\r\n";
    // Each call nests its div inside those before it. The closing tags are all alike, so appending
    // them in the same order still closes the divs properly.
    m_node.m_strText1 += std::string("<div class=\"") + markup.m_pClass + "\">";
    m_node.m_strText2 += "</div>";
}

bool CBoxFrameWriter::WriteCorners(const std::string& heightText)
{
    const CBorderStyle& border = m_box.m_border;
    // Here left, top, right and bottom stand for the top left, top right, bottom left and bottom
    // right corner, not for sides.
    const int32_t types[] = { border.m_rcCornerType.left, border.m_rcCornerType.top,
        border.m_rcCornerType.right, border.m_rcCornerType.bottom };
    const int32_t sizes[] = { border.m_rcCornerSize.left, border.m_rcCornerSize.top,
        border.m_rcCornerSize.right, border.m_rcCornerSize.bottom };
    const std::string* custom[] = { &border.m_cornerImages.m_strTopLeft, &border.m_cornerImages.m_strTopRight,
        &border.m_cornerImages.m_strBottomLeft, &border.m_cornerImages.m_strBottomRight };
    // The sides that meet at each corner: vertical, horizontal.
    constexpr std::pair<int, int> kMeeting[]
        = { { kLeft, kTop }, { kRight, kTop }, { kLeft, kBottom }, { kRight, kBottom } };

    CFrameCornerInputs inputs;
    inputs.m_pBox = &m_box;
    for (size_t i = 0; i < 4; ++i) {
        // The inputs hold pointers into the node, its parent and the box, so these must not move
        // while the corners are made.
        inputs.m_apSides[i] = &m_node.m_aSideImages[i];
    }
    inputs.m_pPixels = &m_node.m_vecPixels;
    // The box's offset in its parent, as PaintNodeTree stored it; the background pass must
    // therefore have run before.
    inputs.m_nX = m_node.m_nValue1;
    inputs.m_nY = m_node.m_nValue2;
    // The root has no parent, so its parent fields keep their defaults.
    if (m_node.m_pParent != nullptr) {
        inputs.m_pParentPixels = &m_node.m_pParent->m_vecPixels;
        inputs.m_nParentWidth = m_node.m_pParent->m_pBox->m_nWidth;
        inputs.m_nParentHeight = m_node.m_pParent->m_pBox->m_nHeight;
    }
    CFrameCornerContext corners(
        inputs, m_strReferringFolder, m_strImageFolder, m_bRelativeReference, m_bReuseIdenticalImages);

    bool added = false;
    for (int corner = 0; corner < 4; ++corner) {
        const int32_t type = types[corner];
        const auto& [vertical, horizontal] = kMeeting[corner];
        // A connected corner needs pixels from both sides that meet there, so with a left line but
        // no top line the top left one is skipped. The kinds above it need a size, and a custom
        // one also passes with size 0 if it names a picture.
        const bool qualifies = type > CornerKind::kNone
            && ((type == CornerKind::kConnected && !m_node.m_aSideImages[size_t(vertical)].m_vecRgb.empty()
                    && !m_node.m_aSideImages[size_t(horizontal)].m_vecRgb.empty())
                || (type > CornerKind::kConnected && sizes[corner] > 0)
                || (type == CornerKind::kCustom && !custom[corner]->empty()));
        if (!qualifies) {
            continue;
        }
        // The loop index is cast to CFrameCorner, so the arrays here and that enum must keep the
        // same order.
        const std::string reference = corners.MakeCorner(CFrameCorner(corner));
        // No picture was made, so neither rule nor div is written and the corner does not count as
        // added.
        if (reference.empty()) {
            continue;
        }
        const CCornerMarkup& markup = kCorners[corner];
        m_strCss += "#" + EscapeCssIdentifier(m_box.m_strName) + " ." + markup.m_pClass
            + " { position:relative; float:left; background: url(\"" + reference + "\") " + markup.m_pPosition
            + " no-repeat; width:100%" + (markup.m_bFullHeight ? std::string("; height:100%") : heightText)
            + ";}\r\n";
        m_node.m_strText1 += std::string("<div class=\"") + markup.m_pClass + "\">";
        m_node.m_strText2 += "</div>";
        added = true;
    }
    return added;
}

CSiteFramePass::CSiteFramePass(
    std::string referringFolder, std::string imageFolder, bool relativeReferences, bool reuseIdenticalImages)
    : m_strReferringFolder(std::move(referringFolder))
    , m_strImageFolder(std::move(imageFolder))
    , m_bRelativeReferences(relativeReferences)
    , m_bReuseIdenticalImages(reuseIdenticalImages)
{
}

// The maps outlast the call, so one pass object has to serve all boxes that are to share pictures.
// The returned CSS covers this node only, while its divs stay in the node.
std::string CSiteFramePass::Write(CRenderNode& node)
{
    CBoxFrameWriter writer(node, m_strReferringFolder, m_strImageFolder, m_mapPlain, m_mapBanded,
        m_bRelativeReferences, m_bReuseIdenticalImages);
    writer.Write();
    return writer.GetCss();
}
