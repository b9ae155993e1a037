// The per-box style rules of a page.
#include "generator/layout_writer.h"

#include "generator/elements/element_code_generator.h"
#include "generator/generation_settings.h"
#include "generator/render_node.h"
#include "generator/site_paths.h"
#include "imaging/output/missing_pictures.h"
#include "imaging/output/user_image_copier.h"
#include "model/box/background_style.h"
#include "model/box/element_defaults.h"
#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/box/slots/menu_slots.h"
#include "model/files/program_folders.h"
#include "model/project/project.h"
#include "model/text/css_text.h"

#include <iterator>

namespace {

// Turns a tree of boxes into the CSS text of a page. Write clears the previous output, works out
// the menu z-indexes for the whole tree, then lets WriteBox append each node's rules before those
// of its children. The z-indexes must be complete first, because a box's rule depends on menus
// further down that have not been written yet. The public folder and flag fields steer pictures
// and element styles, so they have to be set before Write is called. Writing backgrounds, frames
// and elements can also produce image files on the way.
bool IsMenu(const CLayoutBox& box)
{
    return box.m_nType == int32_t(ElementType::Menu);
}

// One positive side is enough. Negative sides count as no space, matching WriteBox, which writes
// left and top only when they are positive.
bool HasSpace(const RECT& space)
{
    return space.left > 0 || space.top > 0 || space.right > 0 || space.bottom > 0;
}

std::string Colour(COLORREF colour)
{
    return FormatCssColor(colour);
}

std::string Px(int value)
{
    return FormatCssPixels(value);
}

// "#" and the box's name (with a suffix for its wrappers) as a CSS
// identifier, so any name a user can type selects its own div.
std::string Selector(const CLayoutBox& box, const char* suffix = "")
{
    // The suffix is joined before escaping, so name and suffix form one identifier: "box1" with
    // "sp" gives #box1sp.
    return "#" + EscapeCssIdentifier(box.m_strName + suffix);
}

// A menu box writes its z-index always; other boxes only a positive one.
std::string ZIndexPart(const CLayoutBox& box, int z, bool allowed)
{
    // A menu ignores both z and allowed and writes its raw slot value. With 5 in the slot and
    // ZIndexToGroup off, its own rule says 5 while its ancestors get kMenuZIndexBase.
    if (IsMenu(box)) {
        return " z-index:" + FormatInt(box.m_element[MenuSlots::ZIndex]) + ";";
    }
    if (z > 0 && allowed) {
        return " z-index:" + FormatInt(z) + ";";
    }
    return {};
}

const char* PictureRepeat(const CBackgroundStyle& background)
{
    static const char* const kPositions[]
        = { "no-repeat top left;", "no-repeat top center;", "no-repeat top right;", "no-repeat center left;",
              "no-repeat center center;", "no-repeat center right;", "no-repeat bottom left;",
              "no-repeat bottom center;", "no-repeat bottom right;" };
    // The range check below uses kPositionCount, not the table's size, so a position added without
    // its string would read past the end.
    static_assert(std::size(kPositions) == size_t(kPositionCount));
    // Positions count from 1, row by row: 5 picks index 4, "center center". A tiled picture, or a
    // position that is unset or out of range, falls through to the plain repeat word.
    if (background.m_nRepeat == kNoRepeat && background.m_nPosition > kPositionNotSet
        && background.m_nPosition <= kPositionCount) {
        return kPositions[background.m_nPosition - 1];
    }
    return GetCssRepeatWord(background.m_nRepeat);
}

} // namespace

// Searches depth first and stops at a menu without looking at its children. An applied value of 7
// gives 7; an applied 0 or negative value gives kMenuZIndexBase, so 0 can stand for "no menu
// found".
int MenuZIndex(const CRenderNode& node)
{
    const CLayoutBox& box = *node.m_pBox;
    if (IsMenu(box)) {
        const int value = box.m_element[MenuSlots::ZIndex];
        return box.m_element[MenuSlots::ZIndexToGroup] && value >= 1 ? value : kMenuZIndexBase;
    }
    for (const CRenderNode& child : node.m_vecChildren) {
        // The first menu in tree order wins, not the highest: sibling menus applying 5 and 20 give
        // 5.
        if (int z = MenuZIndex(child)) {
            return z;
        }
    }
    return 0;
}

// Only the folder is copied. The tree and the settings are held by pointer and reference and must
// outlive the writer.
CLayoutWriter::CLayoutWriter(
    CRenderNode* root, const std::string& referringFolder, const CGenerationSettings& settings)
    : m_pRenderRoot(root)
    , m_strReferringFolder(referringFolder)
    , m_settings(settings)
{
}

// Defined here because the header only forward-declares CFramePass, and unique_ptr needs the
// complete type to delete it.
CLayoutWriter::~CLayoutWriter() = default;

void CLayoutWriter::Write(int align)
{
    m_listRules.clear();
    m_strOutput.clear();
    // Begun at the first Write and kept for later ones, so folder and flags are handed to the pass
    // only once.
    if (!m_pFramePass) {
        m_pFramePass = m_settings.ImageBuilders().BeginFramePass(
            m_strReferringFolder, m_strImageFolder, m_bRelativeImages, m_bReuseImages);
    }
    // The leading blank lets the text be appended inside an open rule. Any other alignment value
    // adds nothing.
    const char* alignText = align == kPageAlignLeft ? " float:left;"
        : align == kPageAlignCentre                 ? " margin:0 auto 0 auto;"
        : align == kPageAlignRight                  ? " float:right;"
                                                    : "";
    // The keys are node addresses, so entries from an earlier run must not survive a changed tree.
    m_mapMenuZIndex.clear();
    CollectMenuZIndexes(*m_pRenderRoot);
    // The root counts as standing in a vertical parent, so it clears floats, but it gets no
    // "float:left" of its own that would compete with the page alignment.
    WriteBox(*m_pRenderRoot, true, alignText, true);
}

// Works from the leaves up and visits every child even after a value is found, since each node
// needs its own map entry.
int CLayoutWriter::CollectMenuZIndexes(const CRenderNode& node)
{
    // MenuZIndex node by node would walk every subtree again.
    int first = 0;
    for (const CRenderNode& child : node.m_vecChildren) {
        const int z = CollectMenuZIndexes(child);
        if (first == 0) {
            first = z;
        }
    }
    const CLayoutBox& box = *node.m_pBox;
    // MenuZIndex returns at once for a menu, so this call walks no subtree.
    const int z = IsMenu(box) ? MenuZIndex(node) : first;
    m_mapMenuZIndex[&node] = z;
    return z;
}

// Appends one box's rules, then recurses. At equal specificity later CSS rules win, so the user's
// custom CSS comes after the generated rules of the same box.
void CLayoutWriter::WriteBox(
    CRenderNode& node, bool parentVertical, const std::string& alignText, bool isRoot)
{
    const CLayoutBox& box = *node.m_pBox;
    const RECT& space = box.m_rcSpace;
    const int z = m_mapMenuZIndex[&node];
    std::string text;

    if (HasSpace(space)) {
        // Sizes and spaces come from project and theme files: any 32-bit
        // value, so the sums are held to the range.
        const int outerWidth = box.GetOuterWidth();
        // With a flexible height the wrapper gets no height and can grow with its content.
        text += WriteSpacerRule(
            box, "sp", outerWidth, box.GetOuterHeight(), !box.m_bFlexibleHeight, !isRoot, parentVertical, z);
        // The height covers both spaces: top 10 and bottom 20 give 30px. The sum is made in 64
        // bits so that it cannot overflow before it is clamped. The z of 0 suppresses the z-index
        // except for a menu, which writes its own.
        if (space.bottom > 0 && box.m_bFlexibleHeight) {
            text += WriteSpacerRule(box, "bot", outerWidth, SaturateSize(int64_t(space.top) + space.bottom),
                true, !isRoot, parentVertical, 0);
        }
    }

    // Relative positioning is what makes the left, top and z-index declarations below take effect.
    text += Selector(box) + " { position:relative;";
    if (!isRoot) {
        text += " float:left;";
    }
    if (parentVertical) {
        text += " clear:both;";
    }
    if (space.left > 0) {
        text += " left:" + Px(space.left) + ";";
    }
    if (space.top > 0) {
        text += " top:" + Px(space.top) + ";";
    }
    text += " width:" + Px(box.m_nWidth) + ";";
    if (!box.m_bFlexibleHeight) {
        text += " height:" + Px(box.m_nHeight) + ";";
    }
    text += WriteBackgroundCss(box);
    text += WriteFontCss(box);
    // The root's own rule gets a z-index only if the root is itself a menu; its spacer wrapper is
    // not restricted this way.
    text += ZIndexPart(box, z, !isRoot);
    text += alignText;
    // Comes last in the block, so a property set here overrides the same one generated above.
    text += box.m_strCustomDivStyle;
    text += "}\r\n";

    text += WriteFrameCss(node);
    if (box.m_bFlexibleHeight && box.m_nType != int32_t(ElementType::Group)) {
        text += WriteBottomSpaceRule(box);
    }
    text += WriteElementCss(node);
    if (!box.m_strCustomCss.empty()) {
        const std::string& custom = box.m_strCustomCss;
        const std::string marker = "<%NAME%>";
        const std::string name = EscapeCssIdentifier(box.m_strName);
        size_t start = 0;
        // Each marker becomes the escaped name without "#", which the custom text must supply
        // itself. For "#<%NAME%> a{}" the marker is found at 1, "#" and the name are written, and
        // the search resumes at 9. Searching the source rather than the result means inserted
        // names are never scanned again.
        for (size_t at = custom.find(marker); at != std::string::npos; at = custom.find(marker, start)) {
            text.append(custom, start, at - start);
            text += name;
            start = at + marker.size();
        }
        // Copies what follows the last marker, or the whole text when there is none.
        text.append(custom, start, std::string::npos);
    }

    m_strOutput += text;
    // The entry holds this box's rules without its children's, under the unescaped name.
    if (m_bCollectRules) {
        m_listRules.push_back({ box.m_strName, text });
    }
    for (CRenderNode& child : node.m_vecChildren) {
        WriteBox(child, box.m_bVertical, std::string(), false);
    }
}

// Shared by the "sp" and "bot" wrappers; height is ignored unless writeHeight is set.
std::string CLayoutWriter::WriteSpacerRule(const CLayoutBox& box, const char* suffix, int width, int height,
    bool writeHeight, bool floatLeft, bool clearBoth, int z) const
{
    std::string text = Selector(box, suffix) + " { position:relative;";
    if (floatLeft) {
        text += " float:left;";
    }
    if (clearBoth) {
        text += " clear:both;";
    }
    text += " width:" + Px(width) + ";";
    if (writeHeight) {
        text += " height:" + Px(height) + ";";
    }
    text += " background:transparent; ";
    if (m_bOnePixelFont) {
        text += " font-size:1px;";
    }
    text += ZIndexPart(box, z, true);
    text += "} \r\n";
    return text;
}

std::string CLayoutWriter::WriteBottomSpaceRule(const CLayoutBox& box) const
{
    if (box.m_nBottomSpace <= 0) {
        return {};
    }
    // Clearing puts the .bspc element below floated content, so its padding extends a box that has
    // no fixed height.
    return Selector(box) + " .bspc {padding-bottom:" + Px(box.m_nBottomSpace)
        + "; clear:both; font-size:1px;}\r\n";
}

std::string CLayoutWriter::WriteFontCss(const CLayoutBox& box) const
{
    const CBoxFont& font = box.m_font;
    std::string text;
    if (!font.m_strFamily.empty()) {
        text += " font-family:" + font.m_strFamily + ";";
    }
    text += MakeCssFontWeight(font.m_nWeight);
    text += MakeCssFontSize(font.m_fSize, font.m_nSizeUnit);
    text += MakeCssTextAlign(font.m_nAlign, true);
    text += MakeCssLineHeight(font.m_fLineHeight, font.m_nLineHeightUnit);
    text += MakeCssLetterSpacing(font.m_nLetterSpacing);
    // A flag is needed because every colour value, including 0 for black, is a valid choice.
    if (font.m_bColorSet) {
        text += " color:" + Colour(font.m_clrColor) + ";";
    }
    return text;
}

std::string CLayoutWriter::WriteBackgroundCss(const CLayoutBox& box) const
{
    const CBackgroundStyle& background = box.m_background;
    const CImageOutputContext context(
        &box, m_strReferringFolder, m_strImageFolder, m_bRelativeImages, m_bReuseImages);
    CImageBuilders& builders = m_settings.ImageBuilders();
    switch (background.m_nKind) {
    case kBackNone:
        return " background-color:transparent;";
    case kBackColour:
        return " background-color:" + Colour(background.m_clrColor) + ";";
    case kBackGradient: {
        const int type = background.m_nGradientType;
        // Checked before the builder is called; an unknown type writes no background at all.
        if (type < 0 || type >= BoxGradient::kCount) {
            return {};
        }
        const std::string reference = builders.WriteBoxGradient(context, type);
        switch (type) {
        // A picture repeated downwards needs no backing colour here, while the repeat-x cases
        // below add one for the area the strip does not reach.
        case BoxGradient::kHorizontal:
        case BoxGradient::kEdgeFade:
            return MakeCssBackground("", reference, "repeat-y;");
        case BoxGradient::kVertical:
        case BoxGradient::kCentreHighlight:
        case BoxGradient::kUpperHighlight:
        case BoxGradient::kLowerHighlight:
            return MakeCssBackground(Colour(background.m_clrGradient2), reference, "repeat-x;");
        default: // the fades, two-tone, step and three-colour gradients
            return MakeCssBackground(Colour(background.m_clrGradient1), reference, "repeat-x;");
        }
    }
    case kBackPattern: {
        const int pattern = background.m_nPattern;
        // The negative test must come before the cast, which would turn -1 into a huge index. A
        // bad index is logged with the box and leaves it without a background declaration.
        if (pattern < 0 || size_t(pattern) >= m_settings.m_vecPatternPaths.size()) {
            CMissingPictureLog::Note(&box, "background pattern " + std::to_string(pattern),
                "the pattern list has " + std::to_string(m_settings.m_vecPatternPaths.size()) + " patterns");
            return {};
        }
        return MakeCssBackground("",
            CopyImageToOutput(MakeNativePath(m_settings.m_vecPatternPaths[size_t(pattern)]), context),
            "repeat;");
    }
    case kBackDecoration: {
        // Unlike a bad gradient or pattern, an out-of-range decoration still passes its back
        // colour on, with an empty picture reference.
        const int decoration = background.m_nDecoration;
        const std::string reference = decoration >= 0 && decoration < kDecorationCount
            ? builders.WriteBoxDecoration(context, decoration)
            : std::string();
        return MakeCssBackground(Colour(background.m_clrDecorationBack), reference, "repeat;");
    }
    case kBackPicture: {
        const std::string colour
            = background.m_bUnderColor ? Colour(background.m_clrUnderColor) : std::string();
        return MakeCssBackground(colour, CopyImageToOutput(MakeNativePath(background.m_strImage), context),
            PictureRepeat(background));
    }
    // An unknown kind writes nothing, whereas kBackNone explicitly declares transparency.
    default:
        return {};
    }
}

std::string CLayoutWriter::WriteFrameCss(CRenderNode& node)
{
    // Relies on Write having begun the pass before the first WriteBox.
    return m_pFramePass->Write(node);
}

std::string CLayoutWriter::WriteElementCss(CRenderNode& node) const
{
    // Each node gets a fresh generator, so the output read back holds this node's style only.
    CElementCodeGenerator generator(&node, m_strReferringFolder, m_strImageFolder, 0, m_bRelativeImages,
        m_bReuseImages, m_bXhtml, m_bHasComboOptions, &m_settings);
    generator.WriteStyle();
    return generator.GetOutput();
}
