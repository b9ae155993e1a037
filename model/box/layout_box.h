// One box of a page's layout tree: its size, spacing, element settings,
// background, font, border and custom code, and its children by value.
#pragma once

#include "model/box/background_style.h"
#include "model/box/border_style.h"
#include "model/box/box_font.h"
#include "model/box/element_data.h"
#include "model/box/element_type.h"
#include "model/box/size_arithmetic.h"
#include "model/types.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CLayoutBox;
class CLayoutInsertContext;
struct CBoxOutlineEntry;

// Box names in use, compared byte by byte; used to hand out unique names.
using CNameSet = std::set<std::string>;

// The outer size of a box's children: summed along its stacking direction,
// the largest across it.
struct CBoxExtent
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;

    friend bool operator==(const CBoxExtent&, const CBoxExtent&) = default;
};

// Everything a box holds except its children. Kept apart so that copying
// the properties of a box (copy style, tree edits that keep the children)
// cannot miss a field that is added later.
struct CLayoutBoxProperties
{
    // An ElementType number; kept as stored, even outside the enumeration.
    int32_t m_nType = int32_t(ElementType::Group);
    // Pixels, or percent of the parent's size with the matching flag.
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    bool m_bWidthPercent = false;
    bool m_bHeightPercent = false;
    // Children stacked top to bottom when true, left to right when false.
    bool m_bVertical = true;
    // No fixed height is written, so the box follows its content.
    bool m_bFlexibleHeight = false;
    // The layout editor does not resize a locked box.
    bool m_bLocked = false;
    // Worked out from the locks of the subtree while resizing; never stored.
    bool m_bWidthAdjustable = true;
    bool m_bHeightAdjustable = true;
    // Kept below the content of a flexible-height box.
    int32_t m_nBottomSpace = 20;
    RECT m_rcSpace {};
    // A plain pointer that every copy and tree edit leaves stale: relink with
    // CLayoutBox::LinkParents before it is used.
    CLayoutBox* m_pParent = nullptr;
    // Used as the CSS id; a page's root box is "sitemain".
    std::string m_strName;
    // Layout templates keep their file name here.
    std::string m_strTitle;
    CElementData m_element;
    CBackgroundStyle m_background;
    CBoxFont m_font;
    CBorderStyle m_border;
    // Appended to the style sheet.
    std::string m_strCustomCss;
    std::string m_strCustomTagAfterDivStart;
    // Declarations added to the box's own rule.
    std::string m_strCustomDivStyle;
    std::string m_strCustomTagBeforeDivEnd;
};

class CLayoutBox : public CLayoutBoxProperties
{
public:
    CLayoutBox() = default;
    CLayoutBox(const CLayoutBox& other) = default;
    CLayoutBox(CLayoutBox&& other) noexcept = default;
    ~CLayoutBox() = default;

    // Deep copy of the whole subtree. Parent links are copied as they are,
    // so the copied descendants still point into the source tree.
    CLayoutBox& operator=(const CLayoutBox& other);
    CLayoutBox& operator=(CLayoutBox&& other) noexcept;

    // Every member of other except the children; the parent link included.
    void CopyProperties(const CLayoutBox& other);

    // Points this box at parent (null for a root) and every descendant at
    // the box that holds it.
    void LinkParents(CLayoutBox* parent);

    // The caption under a layout thumbnail; empty for kinds without one.
    std::string GetTypeShortName() const;

    // Files older than version 8100 kept the texts of Big Text Box, Big List
    // Box and Big Two Panel rows and the Big Mixed Box text as plain text;
    // this turns them into the HTML those kinds now hold.
    void ConvertOldTextToHtml();

    // First-use defaults and upgrades of the element data that the element
    // pages apply when they load a box and the site generator applies before
    // it writes one, so both see the same values (element_defaults.cpp; the
    // other kinds' rules are in element_defaults.h). Each default runs once:
    // its marker flag is set and stored with the box.
    //
    // Big Text Box II table cells of the old form (a 3-character prefix)
    // get the 20-character prefix; only for kind 17 with its contents set.
    void UpgradeTableCells();
    // The small boxes (kinds 9 to 14), in this order: the spaces between the
    // parts of the image types, the title link's symbol, then the underline
    // and list symbol; InitBoxFirstUseDefaults runs the three in order.
    void InitBoxPartSpaceDefaults();
    void InitBoxTitleLinkDefaults();
    void InitBoxElementDefaults();
    void InitBoxFirstUseDefaults();
    // A small box's body picture: the stock picture of its text type, or the
    // user's picture when contents row 1 names one.
    void InitBoxContentsDefaults();
    // A small box's contents rows replaced by the sample of its text type,
    // with the body picture's source and template size it goes with
    // (box_sample_contents.cpp); marks the samples as set.
    void ResetBoxSampleContents();
    // What the contents page gives a small box on its first showing: the
    // title "Title" with its link "more" to "#" and the sample contents
    // (once, by the samples' mark), then the body picture's defaults while
    // they are undecided. True when it changed the box.
    bool PutBoxFirstContents();

    // Size with the spaces around the box, held to the int32_t range.
    int32_t GetOuterWidth() const
    {
        return SaturateSize(int64_t(m_rcSpace.left) + m_nWidth + m_rcSpace.right);
    }
    int32_t GetOuterHeight() const
    {
        return SaturateSize(int64_t(m_rcSpace.top) + m_nHeight + m_rcSpace.bottom);
    }

    // Lookup and structure edits (box_tree.cpp). A box's address changes
    // whenever its parent's child list changes; the edits return the box at
    // its new place where the caller needs it, and the caller relinks the
    // tree from the root afterwards.
    int IndexOfChild(const CLayoutBox* child) const;
    bool IsLastChild(const CLayoutBox* child) const;
    CLayoutBox* GetNextSibling() const;
    CLayoutBox* GetPrevSibling() const;
    // Pre-order: the first box met with exactly this name.
    CLayoutBox* FindByName(const std::string& name);
    void CollectNames(CNameSet& names) const;
    void RemoveEmptyGroups();
    void MoveTrailingSpaceToPrevious(bool autoSpace, int32_t space);
    void MergeWithPrevious();
    void MergeWithNext();
    CLayoutBox* PeelGroup();
    bool CanMoveDown() const;
    bool CanMoveRight() const;
    CLayoutBox* SwapWithNext();
    CLayoutBox* SwapWithPrevious();
    bool EqualizeSiblingWidths();
    bool EqualizeSiblingHeights();
    void SetDefaultSpaces();
    void ClearSpaces();
    void FlipVertical();
    void FlipHorizontal();
    void RotateLeft();
    void RotateRight();

    // Size arithmetic (box_sizing.cpp).
    void SetResizableRecursive();
    int32_t GetShrinkableWidth() const;
    int32_t GetShrinkableHeight() const;
    CBoxExtent GetChildrenExtent() const;
    // Bottom-up; returns the box's outer size.
    CBoxExtent RecalcSizeFromChildren();
    int32_t GetMinHeight() const;
    bool TouchesRightEdge() const;
    void GrowWidth(int32_t amount, int removedIndex = -1);
    void GrowHeight(int32_t amount);
    void ScaleToOuterWidth(int32_t outerWidth);
    void ScaleToOuterHeight(int32_t outerHeight);
    void DistributeOuterWidth(int32_t outerWidth);
    void StretchChildrenAcross(bool equalRowHeights);

    // Navigation and outline (box_navigation.cpp).
    CLayoutBox* FindNextLeaf(const CLayoutBox* root) const;
    CLayoutBox* FindPreviousLeaf(const CLayoutBox* root) const;
    void CollectOutline(std::vector<CBoxOutlineEntry>& entries, int32_t depth);

    // Insertion (layout_insert.cpp): called on a page's root box.
    CLayoutInsertContext MakeInsertContext(
        bool autoSpace, int32_t space, int32_t pageWidth, int32_t pageMinHeight, bool refit);

    std::vector<CLayoutBox> m_vecChildren;
};
