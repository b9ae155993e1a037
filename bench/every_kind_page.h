// The page the element switch benchmark clicks through: a row for every
// element kind under the page's root (an empty group for kind 0, so that a
// click can land on it), each box named after its kind; and where the
// Element Tool (and the floor, which copies its layout) shows the boxes.
#pragma once

#include "layout_editor/core/layout_drawing.h"
#include "model/box/box_geometry.h"
#include "model/box/element_kinds.h"
#include "model/box/layout_box.h"

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <map>
#include <memory>
#include <string>

inline CLayoutBox EveryKindPage()
{
    CLayoutBox root;
    root.m_strName = "sitemain";
    root.m_nWidth = 760;
    root.m_nHeight = 20 * kElementTypeCount;
    for (int32_t kind = 0; kind < kElementTypeCount; ++kind) {
        CLayoutBox box;
        box.m_nType = kind;
        box.m_strName = "kind" + std::to_string(kind);
        box.m_nWidth = 760;
        box.m_nHeight = 20;
        root.m_vecChildren.push_back(box);
    }
    root.LinkParents(nullptr);
    return root;
}

// A rectangle of the Element Tool's dialog layout in pixels of the window
// whose font sets the dialog units.
inline wxRect ElementToolDialogRect(const wxWindow* window, int x, int y, int width, int height)
{
    return wxRect(window->ConvertDialogToPixels(wxPoint(x, y)), window->ConvertDialogToPixels(wxSize(width, height)));
}

// The tool's layout view in its client area: the "Layout" frame less its
// border and caption.
inline RECT ElementToolPreviewRect(const wxWindow* client)
{
    const wxRect frame = ElementToolDialogRect(client, 7, 49, 141, 252);
    return { frame.x + 10, frame.y + 15, frame.x + frame.width - 10, frame.y + frame.height - 15 };
}

// The tab control's place in the client area.
inline wxRect ElementToolTabsRect(const wxWindow* client) { return ElementToolDialogRect(client, 156, 7, 258, 295); }

// The middle of each kind's box in the layout view, by kind.
inline std::map<int32_t, wxPoint> KindBoxCentres(CLayoutBox& page, const RECT& preview)
{
    std::map<int32_t, wxPoint> centres;
    std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, preview, page);
    if (!tree) {
        return centres;
    }
    for (CLayoutBox& box : page.m_vecChildren) {
        if (const CBoxGeometry* node = FindBoxGeometryOfBox(*tree, &box)) {
            const RECT r = GetBoxGeometryRect(*node);
            centres[box.m_nType] = wxPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        }
    }
    return centres;
}
