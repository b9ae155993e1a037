// One box of a page's layout tree: its size, spacing, element settings,
// background, font, border and custom code, and its children by value.
#pragma once

#include "model/box/background_style.h"
#include "model/box/border_style.h"
#include "model/box/box_font.h"
#include "model/box/element_data.h"
#include "model/box/element_type.h"
#include "model/types.h"

#include <cstdint>
#include <string>
#include <vector>

class CLayoutBox;

// Everything a box holds except its children. Kept apart so that copying
// the properties of a box (copy style, tree edits that keep the children)
// cannot miss a field that is added later.
struct CLayoutBoxProperties
{
    // An ElementType number; kept as stored, even outside 0 to 29.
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

    std::vector<CLayoutBox> m_vecChildren;
};
