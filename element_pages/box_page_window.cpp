// The Box page's window: the overview, the title part with its link and
// the text part, in the groups of the page.
#include "element_pages/core/box_page.h"
#include "element_pages/element_page_windows.h"
#include "element_tool/page_panel_builder.h"

namespace {

// An edit for a small number.
wxTextCtrl* Number(CPanelBuilder& b, int id)
{
    // One width for the page's small number edits, so that they can be changed together here.
    return b.Edit(id, 18);
}

// A size edit, its unit and weight lists, and its colour.
wxBoxSizer* FontRow(CPanelBuilder& b, const char* label, int size, int unit, int weight, int colour)
{
    // The four numbers are control ids in the order in which the controls stand on screen. They
    // are plain ints, so the compiler does not notice two that are swapped.
    return b.Row(
        { b.Label(label), b.Edit(size, 20), b.Choice(unit), b.Choice(weight), b.Color(colour, false, 45) });
}

} // namespace

// A coroutine in two parts: the overview and the title group, then the text group. The builder and
// the page sizer live in the coroutine's frame and survive the pause; the parent and the surface
// belong to the caller and must outlive the last part.
CPanelInParts CreateBoxPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* overview = b.Group("Overview");
    overview->Add(b.Row({ b.Label("Theme"), b.Choice(kBoxTheme), b.Color(kBoxThemeColor1, false, 45),
        b.Color(kBoxThemeColor2, false, 45) }));
    overview->Add(
        b.Row({ b.Label("Font"), b.Choice(kBoxFont), b.Button(kBoxFontEdit, "Edit") }), 0, wxTOP, 4);
    page->Add(overview, 0, wxEXPAND);

    wxStaticBoxSizer* title = b.Group("Title Part");
    // The title's text colour stands in this row, which is why its font row further down has none.
    title->Add(b.Row(
        { b.Label("Type"), b.Choice(kBoxTitleStyle), b.Label("Text"), b.Color(kBoxTitleColor, false, 45) }));
    title->Add(b.Row({ b.Label("B.G."), b.Choice(kBoxTitleBack), b.Color(kBoxTitleBackColor1, false, 45),
                   b.Color(kBoxTitleBackColor2, false, 45) }),
        0, wxTOP, 4);
    title->Add(b.Row({ b.Label("Line"), Number(b, kBoxUnderline), b.Label("px"), b.Color(kBoxUnderlineColor, false, 45),
                   b.Label("Height"), Number(b, kBoxTitleHeight) }),
        0, wxTOP, 4);
    title->Add(b.Row({ b.Label("Space"), b.Label("L-R"), Number(b, kBoxTitleSpaceSide), b.Label("Top"),
                   Number(b, kBoxTitleSpaceTop), b.Label("Align"), b.Choice(kBoxTitleAlign) }),
        0, wxTOP, 4);
    // Built by hand and not with FontRow, since it has a label before the weight list and no
    // colour at the end.
    title->Add(b.Row({ b.Label("Font"), b.Edit(kBoxTitleSize, 20), b.Choice(kBoxTitleUnit), b.Label("Weight"),
                   b.Choice(kBoxTitleWeight) }),
        0, wxTOP, 4);
    title->Add(b.Row({ b.Label("Link"), b.Choice(kBoxLinkStyle), b.Choice(kBoxLinkSymbol),
                   Number(b, kBoxLinkSymbolSize) }),
        0, wxTOP, 4);
    // Continues the link row above: the same link's space at the sides and at the top.
    title->Add(b.Row({ b.Label("L-R"), Number(b, kBoxLinkSpaceSide), b.Label("Top"), Number(b, kBoxLinkSpaceTop) }), 0,
        wxTOP, 4);
    title->Add(FontRow(b, "Font", kBoxLinkSize, kBoxLinkUnit, kBoxLinkWeight, kBoxLinkColor), 0, wxTOP, 4);
    page->Add(title, 0, wxEXPAND | wxTOP, 4);
    // The title group is complete and in the page before the pause. The text group is not created
    // until the coroutine is resumed.
    co_await b.NextPart();

    wxStaticBoxSizer* text = b.Group("Text Part");
    text->Add(b.Row({ b.Label("Type"), b.Choice(kBoxTextType), b.Label("Set background on the B.G.") }));
    // Two sets of four sides follow, Whole in this row and Part in the next. The label Space is
    // given once and covers both.
    text->Add(b.Row({ b.Label("Space"), b.Label("Whole"), b.Label("L"), Number(b, kBoxWholeLeft), b.Label("T"),
                  Number(b, kBoxWholeTop), b.Label("R"), Number(b, kBoxWholeRight), b.Label("B"),
                  Number(b, kBoxWholeBottom) }),
        0, wxTOP, 4);
    text->Add(b.Row({ b.Label("Part"), b.Label("L"), Number(b, kBoxPartLeft), b.Label("T"), Number(b, kBoxPartTop),
                  b.Label("R"), Number(b, kBoxPartRight), b.Label("B"), Number(b, kBoxPartBottom) }),
        0, wxTOP, 4);
    text->Add(b.Row({ b.Label("Symbol"), b.Choice(kBoxSymbol), Number(b, kBoxSymbolSize), b.Label("px"),
                  b.Label("L-R"), Number(b, kBoxSymbolSpaceSide), b.Label("Top"),
                  Number(b, kBoxSymbolSpaceTop), b.Color(kBoxSymbolColor, false, 45) }),
        0, wxTOP, 4);
    text->Add(FontRow(b, "Text", kBoxTextSize, kBoxTextUnit, kBoxTextWeight, kBoxTextColor), 0, wxTOP, 4);
    text->Add(FontRow(b, "Link", kBoxLinksSize, kBoxLinksUnit, kBoxLinksWeight, kBoxLinksColor), 0, wxTOP, 4);
    text->Add(b.Row({ b.Label("Align"), b.Choice(kBoxAlign) }), 0, wxTOP, 4);
    page->Add(text, 0, wxEXPAND | wxTOP, 4);

    // Has to follow the last group, as the page sizer is handed over here with what it holds.
    b.Finish(page);
    co_return b.Panel();
}
