// The property pages' controls, grouped as their dialogs group them.
#include "element_tool/element_page_panels.h"

#include "controls/combo_color_picker.h"
#include "controls/side_order_list.h"
#include "element_tool/core/border2_page.h"
#include "element_tool/core/border_page.h"
#include "element_tool/core/common_page.h"
#include "element_tool/core/custom_page.h"
#include "element_tool/page_panel_builder.h"
#include "element_tool/wx_control_surface.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Rows of four sides (or corners) and their all row: a label, then the
// row's controls made by make(index) from the ids.
template <typename Make> wxFlexGridSizer* SideGrid(CPanelBuilder& b, std::initializer_list<const char*> labels, int columns, Make make)
{
    auto* grid = new wxFlexGridSizer(columns + 1, 3, 4);
    int index = 0;
    for (const char* label : labels) {
        grid->Add(b.Label(label), 0, wxALIGN_CENTER_VERTICAL);
        for (wxWindow* window : make(index)) {
            grid->Add(window, 0, wxALIGN_CENTER_VERTICAL);
        }
        ++index;
    }
    return grid;
}

constexpr std::initializer_list<const char*> kSideLabels = { "All", "Left", "Top", "Right", "Bottom" };
constexpr std::initializer_list<const char*> kCornerLabels
    = { "All", "Top-Left", "Top-Right", "Bottom-Left", "Bottom-Right" };

} // namespace

wxPanel* CreateCommonPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* name = b.Group("Name");
    name->Add(b.Row({ b.Label("Name"), b.Edit(kCommonName, 120) }));
    name->Add(b.Edit(kCommonNameMessage, 160, wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL), 0, wxTOP, 2);
    page->Add(name, 0, wxEXPAND);

    wxStaticBoxSizer* size = b.Group("Size && Space");
    size->Add(b.Row({ b.Label("Size (px)"), b.Edit(kCommonWidth), b.Label("x"), b.Edit(kCommonHeight) }));
    size->Add(b.Row({ b.Check(kCommonFlexibleHeight, "Flexible Height"), b.Label("bottom space"),
        b.Edit(kCommonBottomSpace, 24), b.Label("px") }));
    size->Add(b.Check(kCommonLock, "Lock"));
    size->Add(b.Row({ b.Label("Space (px)"), b.Edit(kCommonAllSpaces, 24) }));
    size->Add(b.Row({ b.Label("Left"), b.Edit(kCommonSpaceLeft, 24), b.Label("Top"), b.Edit(kCommonSpaceTop, 24),
        b.Label("Right"), b.Edit(kCommonSpaceRight, 24), b.Label("Bottom"), b.Edit(kCommonSpaceBottom, 24) }));
    size->Add(b.Label("You must decrease size of layout when increase the space manually as same amount."));
    page->Add(size, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* font = b.Group("Font");
    font->Add(b.Row({ b.Label("Family"), b.Choice(kCommonFamily, 110), b.Button(kCommonEditFamilies, "Edit") }));
    font->Add(b.Row({ b.Label("Size"), b.Edit(kCommonFontSize), b.Choice(kCommonFontSizeUnit, 40),
        b.Label("Weight"), b.Choice(kCommonFontWeight, 50) }));
    font->Add(b.Row({ b.Label("Color"), b.Color(kCommonFontColor, true), b.Label("Align"),
        b.Choice(kCommonAlign, 50) }));
    page->Add(font, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* advanced = b.Group("Advanced Font");
    advanced->Add(b.Row({ b.Label("Line Height"), b.Edit(kCommonLineHeight), b.Choice(kCommonLineHeightUnit, 40) }));
    advanced->Add(b.Row({ b.Label("Letter Spacing\n( -20 ~ 20 )"), b.Edit(kCommonLetterSpacing, 24), b.Label("px") }));
    page->Add(advanced, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* adjust = b.Group("Color Adjustment");
    adjust->Add(b.Row({ b.Button(kCommonAdjust, "Adjust"),
        b.Label("Adjust all color on this layout at once.\nSuch as background, font, border and etc.") }));
    page->Add(adjust, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

wxPanel* CreateBorderPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(b.Choice(kBorderPreset, 120));

    struct CSide
    {
        int width, style, colour, shadeWidth, shadeColour;
    };
    static constexpr CSide kSides[] = {
        { kBorderAllWidth, kBorderAllStyle, kBorderAllColor, kBorderAllShadeWidth, kBorderAllShadeColor },
        { kBorderWidthLeft, kBorderStyleLeft, kBorderColorLeft, kBorderShadeWidthLeft, kBorderShadeColorLeft },
        { kBorderWidthTop, kBorderStyleTop, kBorderColorTop, kBorderShadeWidthTop, kBorderShadeColorTop },
        { kBorderWidthRight, kBorderStyleRight, kBorderColorRight, kBorderShadeWidthRight, kBorderShadeColorRight },
        { kBorderWidthBottom, kBorderStyleBottom, kBorderColorBottom, kBorderShadeWidthBottom,
            kBorderShadeColorBottom },
    };
    wxStaticBoxSizer* border = b.Group("Border");
    border->Add(SideGrid(b, kSideLabels, 5, [&](int i) {
        const CSide& side = kSides[i];
        return std::vector<wxWindow*> { b.Edit(side.width, 24), b.Choice(side.style, 50), b.Color(side.colour),
            b.Edit(side.shadeWidth, 20), b.Color(side.shadeColour) };
    }));
    auto* priority = new wxBoxSizer(wxHORIZONTAL);
    priority->Add(b.Label("Priority"), 0, wxRIGHT, 4);
    priority->Add(b.SideOrder(kBorderPriority));
    border->Add(priority, 0, wxTOP, 4);
    page->Add(border, 0, wxEXPAND | wxTOP, 4);

    struct CCorner
    {
        int size, kind, image, browse;
    };
    static constexpr CCorner kCorners[] = {
        { kBorderAllCornerSize, kBorderAllCornerKind, kBorderAllCornerImage, kBorderBrowseAll },
        { kBorderCornerSizeTopLeft, kBorderCornerKindTopLeft, kBorderCornerImageTopLeft, kBorderBrowseTopLeft },
        { kBorderCornerSizeTopRight, kBorderCornerKindTopRight, kBorderCornerImageTopRight, kBorderBrowseTopRight },
        { kBorderCornerSizeBottomLeft, kBorderCornerKindBottomLeft, kBorderCornerImageBottomLeft,
            kBorderBrowseBottomLeft },
        { kBorderCornerSizeBottomRight, kBorderCornerKindBottomRight, kBorderCornerImageBottomRight,
            kBorderBrowseBottomRight },
    };
    wxStaticBoxSizer* corner = b.Group("Corner");
    corner->Add(SideGrid(b, kCornerLabels, 4, [&](int i) {
        const CCorner& c = kCorners[i];
        return std::vector<wxWindow*> { b.Edit(c.size, 24), b.Choice(c.kind, 50), b.Edit(c.image, 80),
            b.Button(c.browse, "...") };
    }));
    page->Add(corner, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

wxPanel* CreateBorder2Panel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);
    struct CSide
    {
        int width, style, colour;
    };
    static constexpr CSide kInner[] = {
        { kInnerAllWidth, kInnerAllStyle, kInnerAllColor },
        { kInnerWidthLeft, kInnerStyleLeft, kInnerColorLeft },
        { kInnerWidthTop, kInnerStyleTop, kInnerColorTop },
        { kInnerWidthRight, kInnerStyleRight, kInnerColorRight },
        { kInnerWidthBottom, kInnerStyleBottom, kInnerColorBottom },
    };
    static constexpr CSide kOuter[] = {
        { kOuterAllWidth, kOuterAllStyle, kOuterAllColor },
        { kOuterWidthLeft, kOuterStyleLeft, kOuterColorLeft },
        { kOuterWidthTop, kOuterStyleTop, kOuterColorTop },
        { kOuterWidthRight, kOuterStyleRight, kOuterColorRight },
        { kOuterWidthBottom, kOuterStyleBottom, kOuterColorBottom },
    };
    for (const auto& [caption, sides] : { std::pair { "Inner Border", kInner }, std::pair { "Outer Border", kOuter } }) {
        wxStaticBoxSizer* group = b.Group(caption);
        group->Add(SideGrid(b, kSideLabels, 3, [&](int i) {
            const CSide& side = sides[i];
            return std::vector<wxWindow*> { b.Edit(side.width, 24), b.Choice(side.style, 50), b.Color(side.colour) };
        }));
        page->Add(group, 0, wxEXPAND | wxTOP, 4);
    }
    b.Finish(page);
    return b.Panel();
}

wxPanel* CreateCustomPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface, 0xD3F9E0);
    auto* page = new wxBoxSizer(wxVERTICAL);
    static constexpr std::pair<int, const char*> kTexts[] = {
        { kCustomDivStyle, "Append custom style to CSS for current DIV" },
        { kCustomCss, "Append custom style to CSS" },
        { kCustomTagAfterDivStart, "Append custom tag after start of current DIV" },
        { kCustomTagBeforeDivEnd, "Append custom tag before end of current DIV" },
    };
    for (const auto& [id, label] : kTexts) {
        page->Add(b.Label(label), 0, wxTOP, 4);
        page->Add(b.MultiLine(id, 50), 0, wxEXPAND);
    }
    b.Finish(page);
    return b.Panel();
}
