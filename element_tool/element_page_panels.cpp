// The property pages' controls, grouped as their dialogs group them.
#include "element_tool/element_page_panels.h"

#include "controls/combo_color_picker.h"
#include "controls/hover_button.h"
#include "controls/side_order_list.h"
#include "element_tool/core/border2_page.h"
#include "element_tool/core/border_page.h"
#include "element_tool/core/common_page.h"
#include "element_tool/core/custom_page.h"
#include "element_tool/core/page_pages.h"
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

#include <span>

namespace {

// Rows of four sides (or corners) and their all row: a label, then the
// row's controls made by make(index) from the ids.
template <typename Make> wxFlexGridSizer* SideGrid(CPanelBuilder& b, std::initializer_list<const char*> labels, int columns, Make make)
{
    // One column more than the controls, for the label. The sizer fills its cells in order of
    // adding, so make must return exactly as many windows as columns says; one too few would pull
    // the next row's label up into this row.
    auto* grid = new wxFlexGridSizer(columns + 1, 3, 4);
    int index = 0;
    for (const char* label : labels) {
        grid->Add(b.Label(label), 0, wxALIGN_CENTER_VERTICAL);
        // The row's windows are created here, after its label. Their creation order is also the
        // order in which Tab visits them, so it follows the rows from left to right.
        for (wxWindow* window : make(index)) {
            grid->Add(window, 0, wxALIGN_CENTER_VERTICAL);
        }
        // The index counts labels from 0, so it is also the row number in the caller's id table:
        // with kSideLabels, 0 is the all row and 2 is Top.
        ++index;
    }
    return grid;
}

// A multi-line text under its caption and "?" button.
struct CLabelledText
{
    // The id under which the builder makes the text control; the button beside the caption has its
    // own in m_nHelpId.
    int m_nId;
    const char* m_pszLabel;
    int m_nHelpId;
    // Used by entries that leave the fourth value out, as the custom page's do.
    const char* m_pszTooltip = "Help about this contents.";
};

// Each text under its caption and "?" button (the button's picture given).
void AddLabelledTexts(CPanelBuilder& b, wxSizer& page, std::span<const CLabelledText> texts, int heightDlu, int bitmap)
{
    // The caption row goes in before its text, so each pair stays together and the pairs follow
    // the order of the table.
    for (const CLabelledText& text : texts) {
        page.Add(b.Row({ b.Label(text.m_pszLabel), b.Help(text.m_nHelpId, text.m_pszTooltip, bitmap) }), 0, wxTOP, 4);
        // wxEXPAND gives the text the full width of the column; only its height comes from the
        // caller.
        page.Add(b.MultiLine(text.m_nId, heightDlu), 0, wxEXPAND);
    }
}

// The order is a contract with the id tables below: row i of a table belongs to label i. A label
// added here without a row in each of those tables would make the lambdas read past the end of an
// array.
constexpr std::initializer_list<const char*> kSideLabels = { "All", "Left", "Top", "Right", "Bottom" };
// The same contract with kCorners: the all row, then the top pair and the bottom pair, left before
// right.
constexpr std::initializer_list<const char*> kCornerLabels
    = { "All", "Top-Left", "Top-Right", "Bottom-Left", "Bottom-Right" };

} // namespace

// Builds the whole panel in one call. Other code reaches these controls by id: the tool disables
// kCommonEditFamilies when there are no program options, focuses kCommonWidth when it shows the
// common tab, and looks up the help buttons to place their pictures. Changing an id here therefore
// affects more than the layout.
wxPanel* CreateCommonPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* name = b.Group("Name");
    // The braces matter in each such row: a braced list is evaluated from left to right, so the
    // windows are created, and visited by Tab, in the order they are written.
    name->Add(b.Row({ b.Label("Name"), b.Edit(kCommonName, 120), b.Help(kCommonNameHelp, "Help about the naming.") }));
    // Read-only, so the user cannot type here but the program can still set the text. Without a
    // vertical scroll bar, a message has to fit in the visible lines.
    name->Add(b.Edit(kCommonNameMessage, 160, wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL), 0, wxTOP, 2);
    page->Add(name, 0, wxEXPAND);

    // A single & in a caption marks the next character as a mnemonic; the doubled one shows as one
    // &.
    wxStaticBoxSizer* size = b.Group("Size && Space");
    size->Add(b.Row({ b.Label("Size (px)"), b.Edit(kCommonWidth), b.Label("x"), b.Edit(kCommonHeight) }));
    size->Add(b.Row({ b.Check(kCommonFlexibleHeight, "Flexible Height"),
        b.Help(kCommonFlexibleHelp, "Help about the Flexiable Height."), b.Label("bottom space"),
        b.Edit(kCommonBottomSpace, 24), b.Label("px") }));
    size->Add(b.Row({ b.Check(kCommonLock, "Lock"), b.Help(kCommonLockHelp, "Help about the Lock fcuntion.") }));
    size->Add(b.Row({ b.Label("Space (px)"), b.Edit(kCommonAllSpaces, 24),
        b.Help(kCommonSpaceHelp, "Help about the space.") }));
    size->Add(b.Row({ b.Label("Left"), b.Edit(kCommonSpaceLeft, 24), b.Label("Top"), b.Edit(kCommonSpaceTop, 24),
        b.Label("Right"), b.Edit(kCommonSpaceRight, 24), b.Label("Bottom"), b.Edit(kCommonSpaceBottom, 24) }));
    size->Add(b.Label("You must decrease size of layout when increase the space manually as same amount."));
    page->Add(size, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* font = b.Group("Font");
    font->Add(b.Row({ b.Label("Family"), b.Choice(kCommonFamily), b.Button(kCommonEditFamilies, "Edit") }));
    font->Add(b.Row({ b.Label("Size"), b.Edit(kCommonFontSize), b.Choice(kCommonFontSizeUnit),
        b.Label("Weight"), b.Choice(kCommonFontWeight) }));
    font->Add(b.Row(
        { b.Label("Color"), b.Color(kCommonFontColor, true), b.Label("Align"), b.Choice(kCommonAlign) }));
    page->Add(font, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* advanced = b.Group("Advanced Font");
    advanced->Add(b.Row({ b.Label("Line Height"), b.Edit(kCommonLineHeight), b.Choice(kCommonLineHeightUnit),
        b.Help(kCommonLineHeightHelp, "Help about the line height.") }));
    // The range is caption text only; nothing in this panel limits what the edit accepts.
    advanced->Add(b.Row({ b.Label("Letter Spacing\n( -20 ~ 20 )"), b.Edit(kCommonLetterSpacing, 24), b.Label("px"),
        b.Help(kCommonLetterSpacingHelp, "Help about the letter spacing.") }));
    page->Add(advanced, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* adjust = b.Group("Color Adjustment");
    adjust->Add(b.Row({ b.HoverButton(kCommonAdjust, "Adjust", 315, "Adjust colors."),
        b.Label("Adjust all color on this layout at once.\nSuch as background, font, border and etc.") }));
    page->Add(adjust, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

// A coroutine that makes the panel in two parts, split at the co_await. AddPage in the tool window
// runs it to the end at once when the page is needed, or one part per idle step. Since parent and
// surface are held as a pointer and a reference across the pause, both must outlive the making;
// the tool keeps the surface beside the unfinished panel for that reason.
CPanelInParts CreateBorderPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(b.Row({ b.Choice(kBorderPreset), b.Help(kBorderHelp, "Help") }));

    struct CSide
    {
        // The ids of one grid row, in the order in which its controls stand from left to right.
        int width, style, colour, shadeWidth, shadeColour;
    };
    // Rows in the order of kSideLabels. Being static, the table can be read by the lambda without
    // a capture and takes no room in the coroutine's frame.
    static constexpr CSide kSides[] = {
        { kBorderAllWidth, kBorderAllStyle, kBorderAllColor, kBorderAllShadeWidth, kBorderAllShadeColor },
        { kBorderWidthLeft, kBorderStyleLeft, kBorderColorLeft, kBorderShadeWidthLeft, kBorderShadeColorLeft },
        { kBorderWidthTop, kBorderStyleTop, kBorderColorTop, kBorderShadeWidthTop, kBorderShadeColorTop },
        { kBorderWidthRight, kBorderStyleRight, kBorderColorRight, kBorderShadeWidthRight, kBorderShadeColorRight },
        { kBorderWidthBottom, kBorderStyleBottom, kBorderColorBottom, kBorderShadeWidthBottom,
            kBorderShadeColorBottom },
    };
    wxStaticBoxSizer* border = b.Group("Border");
    // Five controls a row and five labels give a grid of six columns by five rows. The lambda
    // captures by reference, which holds because SideGrid calls it before returning and keeps no
    // copy. For i = 1 it makes the controls of the Left row.
    border->Add(SideGrid(b, kSideLabels, 5, [&](int i) {
        const CSide& side = kSides[i];
        return std::vector<wxWindow*> { b.Edit(side.width, 24), b.Choice(side.style), b.Color(side.colour),
            b.Edit(side.shadeWidth, 20), b.Color(side.shadeColour) };
    }));
    auto* priority = new wxBoxSizer(wxHORIZONTAL);
    // The gaps around the list come from its neighbours: 4 pixels at the right of the label and 4
    // at the left of the button.
    priority->Add(b.Label("Priority"), 0, wxRIGHT, 4);
    priority->Add(b.SideOrder(kBorderPriority));
    priority->Add(b.Help(kBorderPriorityHelp, "Help"), 0, wxLEFT, 4);
    border->Add(priority, 0, wxTOP, 4);
    page->Add(border, 0, wxEXPAND | wxTOP, 4);
    // The first part ends here, with the border group already in the page sizer. The builder and
    // the sizer live on in the coroutine's frame, but the corner controls do not exist yet, so the
    // page must not be bound or initialised until the rest has run. The tool does both only in
    // FinishPage, with the whole panel.
    co_await b.NextPart();

    struct CCorner
    {
        // One corner's ids; browse is the "..." button that stands beside the image edit.
        int size, kind, image, browse;
    };
    // Rows in the order of kCornerLabels, so row 3 is Bottom-Left.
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
    // Four controls a row here, so the grid has five columns, against six in the border group.
    corner->Add(SideGrid(b, kCornerLabels, 4, [&](int i) {
        const CCorner& c = kCorners[i];
        return std::vector<wxWindow*> { b.Edit(c.size, 24), b.Choice(c.kind), b.Edit(c.image, 80),
            b.Button(c.browse, "...") };
    }));
    corner->Add(b.Help(kBorderCornerHelp, "Help"), 0, wxTOP, 4);
    page->Add(corner, 0, wxEXPAND | wxTOP, 4);

    // Reached only in the second part, when both groups are in the sizer; the layout is completed
    // once for the whole panel.
    b.Finish(page);
    // Hands the panel to whoever drives the coroutine; MakeAll returns it to the tool.
    co_return b.Panel();
}

// Two groups of the same shape, made in one call by one loop over two id tables. The tool shows
// this page's help pictures below the button from its left edge, unlike those of the other pages.
wxPanel* CreateBorder2Panel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);
    struct CSide
    {
        int width, style, colour;
    };
    // Both tables follow the order of kSideLabels. They are static because CGroup keeps only a
    // pointer to them.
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
    struct CGroup
    {
        const char* caption;
        // The array's length is lost in this pointer: each table must have the five rows that
        // kSideLabels asks for.
        const CSide* sides;
        int help;
    };
    for (const CGroup& border : { CGroup { "Inner Border", kInner, kInnerHelp }, CGroup { "Outer Border", kOuter, kOuterHelp } }) {
        wxStaticBoxSizer* group = b.Group(border.caption);
        // The row number is the same for both groups and the table changes: i = 0 gives
        // kInnerAllWidth in the first pass and kOuterAllWidth in the second.
        group->Add(SideGrid(b, kSideLabels, 3, [&](int i) {
            const CSide& side = border.sides[i];
            return std::vector<wxWindow*> { b.Edit(side.width, 24), b.Choice(side.style), b.Color(side.colour) };
        }));
        // The "?" in the group's lower left corner.
        group->Add(b.Help(border.help, "Help"), 0, wxTOP, 4);
        page->Add(group, 0, wxEXPAND | wxTOP, 4);
    }
    b.Finish(page);
    return b.Panel();
}

// For this page the tool shows help pictures at the mouse position and not at the button, so the
// place of the "?" buttons does not decide where a picture appears.
wxPanel* CreateCustomPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface, 0xD3F9E0);
    auto* page = new wxBoxSizer(wxVERTICAL);
    static constexpr CLabelledText kTexts[] = {
        { kCustomDivStyle, "Append custom style to CSS for current DIV", kCustomDivStyleHelp },
        { kCustomCss, "Append custom style to CSS", kCustomCssHelp },
        { kCustomTagAfterDivStart, "Append custom tag after start of current DIV", kCustomTagAfterHelp },
        { kCustomTagBeforeDivEnd, "Append custom tag before end of current DIV", kCustomTagBeforeHelp },
    };
    // Four texts of 50 dialog units make 200 units of edit height, the same as the five texts of
    // 40 on the page's custom code panel. The tool's page area grows to its largest page, so
    // taller texts can enlarge the window.
    AddLabelledTexts(b, *page, kTexts, 50, 220);
    b.Finish(page);
    return b.Panel();
}

wxPanel* CreatePagePanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* file = b.Group("Page File");
    // EditPageProperties in the tool window looks up kPageFileName on the surface and gives it the
    // focus when it is enabled.
    file->Add(b.Row({ b.Label("Filename"), b.Edit(kPageFileName, 110),
        b.Help(kPageFileNameHelp, "Help about the site title.") }));
    file->Add(b.Row({ b.Label("Subpath"), b.Edit(kPageSubPath, 110),
        b.Help(kPageSubPathHelp, "Help about the site title.") }));
    file->Add(b.Row({ b.Label("Charset"), b.Choice(kPageCharset) }));
    file->Add(b.Row({ b.Label("xml:lang"), b.Edit(kPageLanguage, 40) }));
    page->Add(file, 0, wxEXPAND);

    wxStaticBoxSizer* title = b.Group("Page Title");
    title->Add(b.Row({ b.Edit(kPageTitle, 170), b.Help(kPageTitleHelp, "Help about the site title.") }));
    page->Add(title, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* layout = b.Group("Page Layout");
    layout->Add(b.Row({ b.Label("Align"), b.Choice(kPageAlign) }));
    layout->Add(b.Label("Space (px)"));
    layout->Add(b.Row({ b.Label("Left"), b.Edit(kPageSpaceLeft, 24), b.Label("Top"), b.Edit(kPageSpaceTop, 24),
        b.Label("Right"), b.Edit(kPageSpaceRight, 24), b.Label("Bottom"), b.Edit(kPageSpaceBottom, 24) }));
    page->Add(layout, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* background = b.Group("Page Basic Background");
    background->Add(b.Row({ b.Choice(kPageBackgroundKind), b.Color(kPageColor1), b.Color(kPageColor2) }));
    background->Add(
        b.Row({ b.Edit(kPageImage, 130), b.Button(kPageBrowseImage, "..."), b.Choice(kPageRepeat) }));
    // Filled by the program only; like the name message on the common panel, it has no scroll bar
    // for text that does not fit.
    background->Add(b.Edit(kPageInformation, 200, wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL), 0, wxTOP, 2);
    page->Add(background, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* adjust = b.Group("Global Color Adjustment");
    adjust->Add(b.HoverButton(kPageAdjust, "Adjust", 305, "Adjust global colors."));
    page->Add(adjust, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

wxPanel* CreatePageCustomPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);
    // Each entry brings its own tooltip, so the default in CLabelledText does not apply here.
    static constexpr CLabelledText kTexts[] = {
        { kPageCustomStyles, "Append custom style(s)", kPageCustomStylesHelp, "Help about the custom style." },
        { kPageCustomHeaders, "Append custom header(s)", kPageCustomHeadersHelp, "Help about the custom header." },
        { kPageCustomMetaTags, "Append custom meta tag(s) after the end of meta tag", kPageCustomMetaTagsHelp,
            "Help about the custom meta tag." },
        { kPageCustomAfterBodyStart, "Append custom tag(s) after the start of body tag",
            kPageCustomAfterBodyStartHelp, "Help about the custom tag for body." },
        { kPageCustomBeforeBodyEnd, "Append custom tag(s) before the end of body tag", kPageCustomBeforeBodyEndHelp,
            "Help about the custom tag for body." },
    };
    AddLabelledTexts(b, *page, kTexts, 40, 205);
    b.Finish(page);
    return b.Panel();
}

// The tool also falls back on this page: a tab whose page kind is Count gets the Website panel, so
// the panel can appear behind a tab that names no page of its own.
wxPanel* CreateWebsitePanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* site = b.Group("Site Property");
    site->Add(b.Row({ b.Label("Type"), b.Choice(kSiteDocType),
        b.Help(kSiteDocTypeHelp, "Help about the document type.") }));
    page->Add(site, 0, wxEXPAND);

    wxStaticBoxSizer* keywords = b.Group("Site Keywords");
    keywords->Add(b.Row({ b.Edit(kSiteKeywords, 170), b.Help(kSiteKeywordsHelp, "Help about the site keywords.") }));
    page->Add(keywords, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* icon = b.Group("Site Icon");
    // The edit and its browse button are separate controls with separate ids; nothing here links
    // them, so putting a chosen path into the edit is left to the page.
    icon->Add(b.Row({ b.Edit(kSiteIcon, 150), b.HoverButton(kSiteBrowseIcon, "...", 292, "Browse an icon image."),
        b.Help(kSiteIconHelp, "Help about the site icon.") }));
    page->Add(icon, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* output = b.Group("Output Folder");
    output->Add(b.Row({ b.Edit(kSiteOutputFolder, 150),
        b.HoverButton(kSiteBrowseFolder, "...", 292, "Browse an output folder.") }));
    output->Add(b.Label("This is a folder where your website will be created."));
    page->Add(output, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* adjust = b.Group("Global Color Adjustment");
    adjust->Add(b.HoverButton(kSiteAdjust, "Adjust", 305, "Adjust global colors."));
    page->Add(adjust, 0, wxEXPAND | wxTOP, 4);

    // Comes after the last group, as in the other panels, so that the sizer handed over is
    // complete.
    b.Finish(page);
    return b.Panel();
}
