// The big style pages' and the Rich Hover page's windows.
#include "element_pages/big_style_page_windows.h"

#include "element_pages/core/big_style_pages.h"
#include "element_pages/core/rich_hover_page.h"
#include "element_pages/element_page_windows.h"
#include "element_tool/page_panel_builder.h"

#include <utility>

namespace {

// A caption and its edits, each after its own short label (none for an
// edit without one), then the windows given.
wxBoxSizer* EditsRow(CPanelBuilder& b, const char* caption, std::initializer_list<std::pair<const char*, int>> edits,
    std::initializer_list<wxWindow*> after = {})
{
    // The row runs from the caption through the edits in list order to the extra windows. The gaps
    // show what belongs together: 2 between a label and its edit, 3 after an edit, 4 after the
    // caption.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (caption) {
        row->Add(b.Label(caption), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    }
    for (const auto& [label, id] : edits) {
        // An edit with a null label follows its neighbour directly: { "T", a }, { nullptr, b }
        // gives the label T, the edit a and then the edit b.
        if (label) {
            row->Add(b.Label(label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
        }
        row->Add(b.Edit(id, 20), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3);
    }
    // These windows were created while the caller's arguments were evaluated, so before this row's
    // own labels and edits. It is their place in the sizer that comes last.
    for (wxWindow* window : after) {
        row->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3);
    }
    return row;
}

// The four sides of a space, "L", "T", "R", "B".
wxBoxSizer* SidesRow(CPanelBuilder& b, const char* caption, int left, int top, int right, int bottom,
    std::initializer_list<wxWindow*> after = {})
{
    // The four numbers are control ids in the order left, top, right, bottom. They are plain ints,
    // so two swapped ids would still compile and tie an edit to the wrong side.
    return EditsRow(b, caption, { { "L", left }, { "T", top }, { "R", right }, { "B", bottom } }, after);
}

} // namespace

// A coroutine in two parts: the overview and contents groups, then the table group. The builder
// and the page sizer are locals and are kept in the coroutine's frame across a pause. The parent
// and the surface are not copied, so they must outlive the last part.
CPanelInParts CreateBigShadeBoxPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* overview = b.Group("Overview");
    overview->Add(b.Row({ b.Label("Theme"), b.Choice(kShadeArrangement), b.Color(kShadeTitleBackground) }));
    // A frame space has three sides here, without a bottom, so the row calls EditsRow directly and
    // not SidesRow.
    overview->Add(
        EditsRow(b, "Space", { { "L", kShadeFrameLeft }, { "T", kShadeFrameTop }, { "R", kShadeFrameRight } }), 0,
        wxTOP, 4);
    page->Add(overview, 0, wxEXPAND);

    wxStaticBoxSizer* contents = b.Group("Contents");
    // The last place of the font rows, which the other blocks on these pages use for their
    // alignment list, takes a second colour control here. The title's alignment list moves to the
    // end of the Title row below.
    contents->Add(FontRows(b, kShadeListFont, kShadeTitleColor, kShadeTitleSize, kShadeTitleUnit, kShadeTitleWeight,
        b.Color(kShadeFontColor, true)));
    contents->Add(SidesRow(b, "Title", kShadeTitleLeft, kShadeTitleTop, kShadeTitleRight, kShadeTitleBottom,
                      { b.Choice(kShadeTitleAlign) }),
        0, wxTOP, 4);
    contents->Add(SidesRow(b, "Body", kShadeBodyLeft, kShadeBodyTop, kShadeBodyRight, kShadeBodyBottom), 0, wxTOP, 2);
    contents->Add(SidesRow(b, "List", kShadeLineLeft, kShadeLineTop, kShadeLineRight, kShadeLineBottom), 0, wxTOP, 2);
    contents->Add(b.Row({ b.Label("List\nType"), b.Choice(kShadeListStyle), b.Label("Font"),
                      b.Edit(kShadeListSize, 24), b.Choice(kShadeListUnit) }),
        0, wxTOP, 4);
    page->Add(contents, 0, wxEXPAND | wxTOP, 4);
    // Both groups are already in the page sizer at this point, so a pause leaves no group half
    // filled. A group must not be split across this line without checking what is shown meanwhile.
    co_await b.NextPart();

    wxStaticBoxSizer* table = b.Group("Table");
    // A single ampersand in a wxWidgets label marks the shortcut letter, so it is doubled to be
    // shown. The label stands on three lines: Font, &, Border.
    table->Add(b.Row({ b.Label("Font\n&&\nBorder"), b.Choice(kShadeTableFont), b.Color(kShadeTableColor),
        b.Color(kShadeCellColor) }));
    table->Add(b.Row({ b.Edit(kShadeTableSize, 24), b.Choice(kShadeTableUnit), b.Edit(kShadeBorderWidth, 20),
                   b.Label("px"), b.Choice(kShadeBorderStyle), b.Color(kShadeBorderColor) }),
        0, wxTOP, 2);
    table->Add(SidesRow(b, "Header", kShadeHeaderLeft, kShadeHeaderTop, kShadeHeaderRight, kShadeHeaderBottom,
                   { b.Choice(kShadeHeaderAlign) }),
        0, wxTOP, 4);
    table->Add(SidesRow(b, "Body", kShadeCellLeft, kShadeCellTop, kShadeCellRight, kShadeCellBottom,
                   { b.Choice(kShadeCellAlign) }),
        0, wxTOP, 2);
    page->Add(table, 0, wxEXPAND | wxTOP, 4);

    // Finish comes after the last group has been added to the page sizer and before the panel is
    // handed out.
    b.Finish(page);
    co_return b.Panel();
}

// One block of the Big List Box: its font, colour, size, unit, weight,
// alignment, its space and its background. (Outside the unnamed namespace:
// the making of the panel keeps its blocks between its parts.)
struct CListBlock
{
    // The group's title; the blocks below point it at string literals, so the pointer stays valid.
    const char* m_pszCaption;
    // These are control ids, not font or size values. The blocks are filled by position, so a
    // change of the order here has to be made in the three initialisers of CreateBigListBoxPanel
    // too.
    int m_nFont, m_nColor, m_nSize, m_nUnit, m_nWeight, m_nAlign;
    // ListBlockGroup leaves these five alone; CreateBigListBoxPanel uses them for the Space row it
    // adds itself.
    int m_nLeft, m_nTop, m_nRight, m_nBottom, m_nBackground;
};

namespace {

// Makes the group with its font rows and stops there. The caller adds the Space row, which has
// four edits for two of the blocks and six for the third, and puts the group into the page.
wxStaticBoxSizer* ListBlockGroup(CPanelBuilder& b, const CListBlock& block)
{
    wxStaticBoxSizer* group = b.Group(block.m_pszCaption);
    group->Add(FontRows(b, block.m_nFont, block.m_nColor, block.m_nSize, block.m_nUnit, block.m_nWeight,
        b.Choice(block.m_nAlign)));
    return group;
}

} // namespace

// A coroutine with two pauses, hence three parts: the overview with the title block, the
// description block, and the list block. As its locals are kept in the frame, the parent and the
// surface must stay alive until the last part is done.
CPanelInParts CreateBigListBoxPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* overview = b.Group("Overview");
    overview->Add(b.Row({ b.Label("Top Space "), b.Edit(kBigListTopSpace, 24), b.Label("px") }));
    overview->Add(SidesRow(b, "Space", kBigListPadLeft, kBigListPadTop, kBigListPadRight, kBigListPadBottom), 0,
        wxTOP, 4);
    page->Add(overview, 0, wxEXPAND);

    const CListBlock title { "Title", kBigListTitleFont, kBigListTitleColor, kBigListTitleSize, kBigListTitleUnit,
        kBigListTitleWeight, kBigListTitleAlign, kBigListTitleLeft, kBigListTitleTop, kBigListTitleRight,
        kBigListTitleBottom, kBigListTitleBackground };
    const CListBlock description { "Description", kBigListTextFont, kBigListTextColor, kBigListTextSize,
        kBigListTextUnit, kBigListTextWeight, kBigListTextAlign, kBigListTextLeft, kBigListTextTop,
        kBigListTextRight, kBigListTextBottom, kBigListTextBackground };
    // The loop holds pointers to the two named blocks. They stay valid over the co_await below,
    // because locals of a coroutine outlive its pauses.
    for (const CListBlock* block : { &title, &description }) {
        wxStaticBoxSizer* group = ListBlockGroup(b, *block);
        group->Add(SidesRow(b, "Space", block->m_nLeft, block->m_nTop, block->m_nRight, block->m_nBottom,
                       { b.Color(block->m_nBackground, true) }),
            0, wxTOP, 4);
        page->Add(group, 0, wxEXPAND | wxTOP, 4);
        // Reached once after the title and once after the description, so the larger list group
        // starts a part of its own.
        co_await b.NextPart();
    }

    const CListBlock list { "List", kBigListListFont, kBigListListColor, kBigListListSize, kBigListListUnit,
        kBigListListWeight, kBigListListAlign, kBigListListLeft, kBigListListTop, kBigListListRight,
        kBigListListBottom, kBigListListBackground };
    // Kept out of the loop because its Space row has two more edits than SidesRow can make.
    wxStaticBoxSizer* group = ListBlockGroup(b, list);
    // The list's own top and bottom paddings stand after the block's top
    // and bottom spaces.
    group->Add(EditsRow(b, "Space",
                   { { "L", kBigListListLeft }, { "T", kBigListListTop }, { nullptr, kBigListInnerTop },
                       { "R", kBigListListRight }, { "B", kBigListListBottom }, { nullptr, kBigListInnerBottom } },
                   { b.Color(kBigListListBackground, true) }),
        0, wxTOP, 4);
    group->Add(SidesRow(b, "Line", kBigListLineLeft, kBigListLineTop, kBigListLineRight, kBigListLineBottom,
                   { b.Choice(kBigListStyle) }),
        0, wxTOP, 2);
    page->Add(group, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    co_return b.Panel();
}

// A coroutine in two parts: the title and left groups, then the right and separator groups. It
// follows the same pattern as the two panels above, with Finish after the last group.
CPanelInParts CreateBigTwoPanelPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* title = b.Group("Title");
    title->Add(FontRows(b, kPanelTitleFont, kPanelTitleColor, kPanelTitleSize, kPanelTitleUnit,
        kPanelTitleWeight, b.Choice(kPanelTitleAlign)));
    // Each padding edit stands right of its margin edit.
    title->Add(EditsRow(b, "Space",
                   { { "L", kPanelTitleLeft }, { nullptr, kPanelTitlePadLeft }, { "T", kPanelTitleTop },
                       { nullptr, kPanelTitlePadTop }, { "R", kPanelTitleRight }, { nullptr, kPanelTitlePadRight },
                       { "B", kPanelTitleBottom }, { nullptr, kPanelTitlePadBottom } },
                   { b.Color(kPanelTitleBackground, true) }),
        0, wxTOP, 4);
    page->Add(title, 0, wxEXPAND);

    wxStaticBoxSizer* left = b.Group("Left");
    left->Add(FontRows(b, kPanelLeftFont, kPanelLeftColor, kPanelLeftSize, kPanelLeftUnit, kPanelLeftWeight,
        b.Choice(kPanelLeftAlign)));
    // The width goes in as trailing windows, so it stands after the bottom edit in the same row.
    left->Add(SidesRow(b, "Space", kPanelLeftLeft, kPanelLeftTop, kPanelLeftRight, kPanelLeftBottom,
                  { b.Label("Width"), b.Edit(kPanelLeftWidth, 24) }),
        0, wxTOP, 4);
    page->Add(left, 0, wxEXPAND | wxTOP, 4);
    co_await b.NextPart();

    wxStaticBoxSizer* right = b.Group("Right");
    // The right panel has one font list for its header and its body together, so FontRows does not
    // fit. The font and the fitting stand once on top, and size, unit, weight and colour follow
    // separately for the two.
    right->Add(b.Row({ b.Label("Font"), b.Choice(kPanelRightFont), b.Label("Fitting"),
        b.Edit(kPanelRightFitting, 24), b.Label("px") }));
    right->Add(b.Label("Header"), 0, wxTOP, 4);
    right->Add(b.Row({ b.Edit(kPanelHeaderSize, 24), b.Choice(kPanelHeaderUnit), b.Choice(kPanelHeaderWeight),
                   b.Color(kPanelHeaderColor) }),
        0, wxTOP, 2);
    right->Add(SidesRow(b, "Space", kPanelHeaderLeft, kPanelHeaderTop, kPanelHeaderRight, kPanelHeaderBottom), 0,
        wxTOP, 2);
    right->Add(b.Label("Body"), 0, wxTOP, 4);
    right->Add(b.Row({ b.Edit(kPanelBodySize, 24), b.Choice(kPanelBodyUnit), b.Choice(kPanelBodyWeight),
                   b.Color(kPanelBodyColor) }),
        0, wxTOP, 2);
    right->Add(SidesRow(b, "Space", kPanelBodyLeft, kPanelBodyTop, kPanelBodyRight, kPanelBodyBottom), 0, wxTOP, 2);
    page->Add(right, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* separator = b.Group("Separator");
    // The separator is either a space or a line. A row holds the radio button together with the
    // settings that belong to its choice.
    separator->Add(b.Row({ b.Radio(kPanelSpaceSeparator, "Space", true), b.Edit(kPanelSpaceHeight, 24),
        b.Label("px") }));
    separator->Add(b.Row({ b.Radio(kPanelLineSeparator, "Line"), b.Edit(kPanelLineWidth, 24), b.Label("px"),
                       b.Choice(kPanelLineStyle), b.Color(kPanelLineColor) }),
        0, wxTOP, 2);
    // Despite its caption, this row belongs to the line and not to the Space choice above: its ids
    // are the four sides of the line.
    separator->Add(SidesRow(b, "Space", kPanelLineLeft, kPanelLineTop, kPanelLineRight, kPanelLineBottom), 0, wxTOP, 2);
    page->Add(separator, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    co_return b.Panel();
}

// An ordinary function, not a coroutine: both groups are built in one go and the panel is returned
// complete.
wxPanel* CreateRichHoverPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* link = b.Group("Link Text");
    link->Add(b.Label("Text"));
    // The proportion 0 keeps the height of the edit, while wxEXPAND stretches it to the group's
    // width.
    link->Add(b.MultiLine(kRichText, 36), 0, wxEXPAND | wxTOP, 2);
    link->Add(b.Row({ b.Label("Link"), b.Edit(kRichLink, 130), b.Check(kRichNewWindow, "New Window") }), 0, wxTOP, 4);
    // The words "Right Space" stand in a read-only edit with an id of its own, not in a static
    // label. wxTE_PROCESS_ENTER makes Enter in it send a text event and not go straight to the
    // default button.
    link->Add(b.Row({ b.Label("Align"), b.Choice(kRichAlign),
                  b.EditFor(kRichSideLabel, "Right Space", wxTE_READONLY | wxTE_PROCESS_ENTER),
                  b.DigitsEdit(kRichSideSpace, 22), b.Label("Top Space"), b.DigitsEdit(kRichTopSpace, 22) }),
        0, wxTOP, 4);
    link->Add(b.Row({ b.Label("Color"), b.Color(kRichColor, true), b.Toggle(kRichUnderline, "Underline") }), 0, wxTOP,
        4);
    // The note stands apart from its label.
    wxBoxSizer* font = b.Row({ b.Label("Font") });
    // AddSpacer takes pixels, so the 12 is converted for the display first: it becomes 18 at 150 %
    // scaling.
    font->AddSpacer(b.Panel()->FromDIP(12));
    // This label is made from an id and not from a text, so its wording is not decided here.
    font->Add(b.Label(kRichFontNote), 0, wxALIGN_CENTER_VERTICAL);
    link->Add(font, 0, wxTOP, 4);
    page->Add(link, 0, wxEXPAND);

    wxStaticBoxSizer* hover = b.Group("Hover Shape");
    hover->Add(b.Row({ b.Label("Text"), b.Color(kRichHoverColor, true), b.Toggle(kRichHoverUnderline, "Underline") }));
    hover->Add(b.Row({ b.Label("Background"), b.Choice(kRichBackground) }), 0, wxTOP, 4);
    hover->Add(b.Row({ b.Color(kRichBackground1), b.Color(kRichBackground2), b.Button(kRichSwap, "<->") }), 0, wxTOP,
        4);
    page->Add(hover, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}
