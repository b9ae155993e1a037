// The Big Text Box and Big Mixed Box pages' tables and hooks.
#include "element_pages/core/big_box_pages.h"

#include "element_pages/core/comment_line_page.h"
#include "model/box/box_font.h"
#include "model/box/element_defaults.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/big_text_box_slots.h"

#include <algorithm>
#include <cmath>

namespace {

// The element types that CBigBoxPage hands to its base class. The list has one entry, so the
// page's rows can name BigTextBoxSlots fields directly.
const int32_t kBigKinds[] = { int32_t(ElementType::BigTextBox) };
const int32_t kMixedKinds[] = { int32_t(ElementType::BigMixedBox) };

// The RECT fields here are not plain rectangles. Left, top and right are spaces, but the bottom of
// Frame holds the theme choice, and the bottom of BigTitlePlace, MiddleTitlePlace and
// ContentsPlace holds the alignment choice. Code that treats bottom as a fourth space would
// overwrite those choices.
const CBindingRow kBigRows[] = {
    SlotRow(kBigTheme, RowKind::Choice, SlotField<BigTextBoxSlots::Frame, &RECT::bottom>(), kBigThemeItems),
    SlotRow(kBigSpaceLeft, RowKind::IntEdit, SlotField<BigTextBoxSlots::Frame, &RECT::left>()),
    SlotRow(kBigSpaceTop, RowKind::IntEdit, SlotField<BigTextBoxSlots::Frame, &RECT::top>()),
    SlotRow(kBigSpaceRight, RowKind::IntEdit, SlotField<BigTextBoxSlots::Frame, &RECT::right>()),
    SlotRow(kBigTitleColor, RowKind::Color, SlotField<BigTextBoxSlots::BigTitleColor>()),
    SlotRow(kBigTitleSize, RowKind::FloatEdit, SlotField<BigTextBoxSlots::BigTitleSize>()),
    SlotRow(kBigTitleUnit, RowKind::Choice, SlotField<BigTextBoxSlots::BigTitleSizeUnit>(), kSizeUnitItems),
    SlotRow(kBigTitleWeight, RowKind::Choice, SlotField<BigTextBoxSlots::BigTitleWeight>(), kFontWeightItems),
    SlotRow(kBigTitleAlign, RowKind::Choice, SlotField<BigTextBoxSlots::BigTitlePlace, &RECT::bottom>(),
        kTextAlignItems),
    SlotRow(kBigTitleLeft, RowKind::IntEdit, SlotField<BigTextBoxSlots::BigTitlePlace, &RECT::left>()),
    SlotRow(kBigTitleTop, RowKind::IntEdit, SlotField<BigTextBoxSlots::BigTitlePlace, &RECT::top>()),
    SlotRow(kBigTitleRight, RowKind::IntEdit, SlotField<BigTextBoxSlots::BigTitlePlace, &RECT::right>()),
    SlotRow(kBigMiddleColor, RowKind::Color, SlotField<BigTextBoxSlots::MiddleTitleColor>()),
    SlotRow(kBigMiddleSize, RowKind::FloatEdit, SlotField<BigTextBoxSlots::MiddleTitleSize>()),
    SlotRow(
        kBigMiddleUnit, RowKind::Choice, SlotField<BigTextBoxSlots::MiddleTitleSizeUnit>(), kSizeUnitItems),
    SlotRow(
        kBigMiddleWeight, RowKind::Choice, SlotField<BigTextBoxSlots::MiddleTitleWeight>(), kFontWeightItems),
    SlotRow(kBigMiddleAlign, RowKind::Choice, SlotField<BigTextBoxSlots::MiddleTitlePlace, &RECT::bottom>(),
        kTextAlignItems),
    SlotRow(kBigMiddleLeft, RowKind::IntEdit, SlotField<BigTextBoxSlots::MiddleTitlePlace, &RECT::left>()),
    SlotRow(kBigMiddleTop, RowKind::IntEdit, SlotField<BigTextBoxSlots::MiddleTitlePlace, &RECT::top>()),
    SlotRow(kBigMiddleRight, RowKind::IntEdit, SlotField<BigTextBoxSlots::MiddleTitlePlace, &RECT::right>()),
    SlotRow(kBigContentsColor, RowKind::Color, SlotField<BigTextBoxSlots::ContentsColor>()),
    SlotRow(kBigContentsSize, RowKind::FloatEdit, SlotField<BigTextBoxSlots::ContentsSize>()),
    SlotRow(
        kBigContentsUnit, RowKind::Choice, SlotField<BigTextBoxSlots::ContentsSizeUnit>(), kSizeUnitItems),
    SlotRow(
        kBigContentsWeight, RowKind::Choice, SlotField<BigTextBoxSlots::ContentsWeight>(), kFontWeightItems),
    SlotRow(kBigContentsAlign, RowKind::Choice, SlotField<BigTextBoxSlots::ContentsPlace, &RECT::bottom>(),
        kTextAlignItems),
    SlotRow(kBigContentsLeft, RowKind::IntEdit, SlotField<BigTextBoxSlots::ContentsPlace, &RECT::left>()),
    SlotRow(kBigContentsTop, RowKind::IntEdit, SlotField<BigTextBoxSlots::ContentsPlace, &RECT::top>()),
    SlotRow(kBigContentsRight, RowKind::IntEdit, SlotField<BigTextBoxSlots::ContentsPlace, &RECT::right>()),
    SlotRow(kBigLineHeight, RowKind::IntEdit, SlotField<BigTextBoxSlots::ContentsLineHeight>()),
    SlotRow(kBigLetterSpacing, RowKind::IntEdit, SlotField<BigTextBoxSlots::ContentsLetterSpacing>()),
};

// Fonts have a table of their own, with just a control and a field per row, because they go
// through ServeFontRows and not through the binding rows. A new font picker belongs here, not in
// kBigRows.
const CFontRow kBigFonts[] = {
    { kBigTitleFont, SlotField<BigTextBoxSlots::BigTitleFont>() },
    { kBigMiddleFont, SlotField<BigTextBoxSlots::MiddleTitleFont>() },
    { kBigContentsFont, SlotField<BigTextBoxSlots::ContentsFont>() },
};

// Unlike in kBigRows, the title, image and text spaces use all four sides of their RECT, and the
// alignments have slots of their own. Spacer has rows for left, top and right only. The two
// alignment lists differ: the text's has its own items, starting with "auto". A change of
// kMixedShape is taken over by CBigMixedBoxPage::ElementChange, as it touches more than its own
// slot.
const CBindingRow kMixedRows[] = {
    SlotRow(kMixedShape, RowKind::Choice, SlotField<BigMixedBoxSlots::Shape>(), kMixedShapeItems),
    SlotRow(kMixedSpaceLeft, RowKind::IntEdit, SlotField<BigMixedBoxSlots::Spacer, &RECT::left>()),
    SlotRow(kMixedSpaceTop, RowKind::IntEdit, SlotField<BigMixedBoxSlots::Spacer, &RECT::top>()),
    SlotRow(kMixedSpaceRight, RowKind::IntEdit, SlotField<BigMixedBoxSlots::Spacer, &RECT::right>()),
    SlotRow(kMixedTitleColor, RowKind::Color, SlotField<BigMixedBoxSlots::TitleColor>()),
    SlotRow(kMixedTitleSize, RowKind::FloatEdit, SlotField<BigMixedBoxSlots::TitleSize>()),
    SlotRow(kMixedTitleUnit, RowKind::Choice, SlotField<BigMixedBoxSlots::TitleSizeUnit>(), kSizeUnitItems),
    SlotRow(kMixedTitleWeight, RowKind::Choice, SlotField<BigMixedBoxSlots::TitleWeight>(), kFontWeightItems),
    SlotRow(kMixedTitleAlign, RowKind::Choice, SlotField<BigMixedBoxSlots::TitleAlign>(), kTextAlignItems),
    SlotRow(kMixedTitleLeft, RowKind::IntEdit, SlotField<BigMixedBoxSlots::TitleSpace, &RECT::left>()),
    SlotRow(kMixedTitleTop, RowKind::IntEdit, SlotField<BigMixedBoxSlots::TitleSpace, &RECT::top>()),
    SlotRow(kMixedTitleRight, RowKind::IntEdit, SlotField<BigMixedBoxSlots::TitleSpace, &RECT::right>()),
    SlotRow(kMixedTitleBottom, RowKind::IntEdit, SlotField<BigMixedBoxSlots::TitleSpace, &RECT::bottom>()),
    SlotRow(kMixedImageLeft, RowKind::IntEdit, SlotField<BigMixedBoxSlots::ImageSpace, &RECT::left>()),
    SlotRow(kMixedImageTop, RowKind::IntEdit, SlotField<BigMixedBoxSlots::ImageSpace, &RECT::top>()),
    SlotRow(kMixedImageRight, RowKind::IntEdit, SlotField<BigMixedBoxSlots::ImageSpace, &RECT::right>()),
    SlotRow(kMixedImageBottom, RowKind::IntEdit, SlotField<BigMixedBoxSlots::ImageSpace, &RECT::bottom>()),
    SlotRow(kMixedTextColor, RowKind::Color, SlotField<BigMixedBoxSlots::TextColor>()),
    SlotRow(kMixedTextSize, RowKind::FloatEdit, SlotField<BigMixedBoxSlots::TextSize>()),
    SlotRow(kMixedTextUnit, RowKind::Choice, SlotField<BigMixedBoxSlots::TextSizeUnit>(), kSizeUnitItems),
    SlotRow(kMixedTextWeight, RowKind::Choice, SlotField<BigMixedBoxSlots::TextWeight>(), kFontWeightItems),
    SlotRow(kMixedTextAlign, RowKind::Choice, SlotField<BigMixedBoxSlots::TextAlign>(), kMixedTextAlignItems),
    SlotRow(kMixedTextLeft, RowKind::IntEdit, SlotField<BigMixedBoxSlots::TextSpace, &RECT::left>()),
    SlotRow(kMixedTextTop, RowKind::IntEdit, SlotField<BigMixedBoxSlots::TextSpace, &RECT::top>()),
    SlotRow(kMixedTextRight, RowKind::IntEdit, SlotField<BigMixedBoxSlots::TextSpace, &RECT::right>()),
    SlotRow(kMixedTextBottom, RowKind::IntEdit, SlotField<BigMixedBoxSlots::TextSpace, &RECT::bottom>()),
};

// Served by CBigMixedBoxPage's constructor in the same way as kBigFonts.
const CFontRow kMixedFonts[] = {
    { kMixedTitleFont, SlotField<BigMixedBoxSlots::TitleFont>() },
    { kMixedTextFont, SlotField<BigMixedBoxSlots::TextFont>() },
};

// The list's last item, "Custom", is the placeholder of the custom size.
static_assert(kMixedTemplateSizeItems.size() == size_t(BigMixedBoxSlots::kPlaceholderPicture) + 1);

// The contents page edits the same element type as the Big Mixed Box page, through other slots.
// The image source has no row here because its two radio buttons are bound by kContentsRadios. The
// template size is kept as an index into its list: the assertion above makes 12 items go with a
// placeholder index of 11, which is "Custom".
const CBindingRow kContentsRows[] = {
    SlotRow(kMixedTitle, RowKind::TextEdit, SlotField<BigMixedBoxSlots::Title>()),
    SlotRow(kMixedTemplateSize, RowKind::Choice, SlotField<BigMixedBoxSlots::StockPicture>(),
        kMixedTemplateSizeItems),
    SlotRow(kMixedWidth, RowKind::IntEdit, SlotField<BigMixedBoxSlots::CustomWidth>()),
    SlotRow(kMixedHeight, RowKind::IntEdit, SlotField<BigMixedBoxSlots::CustomHeight>()),
    SlotRow(kMixedPath, RowKind::TextEdit, SlotField<BigMixedBoxSlots::ImageFile>()),
    SlotRow(kMixedText, RowKind::LongText, SlotField<BigMixedBoxSlots::Text>()),
    SlotRow(kMixedLinkKind, RowKind::Choice, SlotField<BigMixedBoxSlots::LinkedParts>(), kMixedLinkItems),
    SlotRow(kMixedLink, RowKind::TextEdit, SlotField<BigMixedBoxSlots::Link>()),
    SlotRow(kMixedHover, RowKind::Choice, SlotField<BigMixedBoxSlots::HoverEffect>(), kMixedHoverItems),
    SlotRow(kMixedHoverColor, RowKind::Color, SlotField<BigMixedBoxSlots::HoverColor>()),
};

// Source 0 a template image, 10 the user's file; any other number counts as
// the user's file throughout.
const CRadioGroup kContentsRadios[] = {
    { SlotField<BigMixedBoxSlots::ImageSource>(), { kMixedTemplate, kMixedCustom }, 2, false, { 0, 10 } },
};

// UpdateRules switches these as one group. The image spaces are in neither this list nor the next,
// since each shape in kMixedShapeItems has an image.
constexpr int kTitleControls[] = { kMixedTitleFont, kMixedTitleColor, kMixedTitleSize, kMixedTitleUnit,
    kMixedTitleWeight, kMixedTitleAlign, kMixedTitleLeft, kMixedTitleTop, kMixedTitleRight, kMixedTitleBottom };
constexpr int kTextControls[] = { kMixedTextFont, kMixedTextColor, kMixedTextSize, kMixedTextUnit, kMixedTextWeight,
    kMixedTextLeft, kMixedTextTop, kMixedTextRight, kMixedTextBottom };

} // namespace

// Depends on the shape number alone, so ElementChange can work out the new alignment and compare
// it with the stored one before it writes anything.
int32_t MixedShapeTitleAlign(int32_t shape)
{
    return BigMixedBoxSlots::ShapePictureOnRight(shape) ? kAlignRight : kAlignNotSet;
}

CBigBoxPage::CBigBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kBigKinds, kBigRows)
{
    // The base constructor takes only the binding rows, so the font table is added here, once the
    // base exists.
    ServeFontRows(kBigFonts);
}

CBigMixedBoxPage::CBigMixedBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kMixedKinds, kMixedRows)
{
    ServeFontRows(kMixedFonts);
}

// Greys out the settings of a part that the chosen shape does not have. It only switches controls
// and writes nothing to the element, so the title's and text's settings survive a visit to a shape
// without them.
void CBigMixedBoxPage::UpdateRules()
{
    // The shape is read from the control on this page. The contents page has no such control and
    // reads the stored slot instead.
    const int shape = m_surface.GetSelection(kMixedShape);
    const bool noTitle = BigMixedBoxSlots::ShapeHasNoTitle(shape);
    const bool noText = BigMixedBoxSlots::ShapeHasNoText(shape);
    for (int id : kTitleControls) {
        m_surface.Enable(id, !noTitle);
    }
    for (int id : kTextControls) {
        m_surface.Enable(id, !noText);
    }
}

// A new shape sets the title's alignment for its side and the text's to
// "auto".
bool CBigMixedBoxPage::ElementChange(int id)
{
    // Only the shape needs special handling; false tells the caller that this method did nothing
    // for the control.
    if (id != kMixedShape) {
        return false;
    }
    const int shape = m_surface.GetSelection(id);
    // A negative selection means that no item is chosen. It is reported as handled but not
    // written, so the element keeps its last shape instead of getting a negative number.
    if (shape < 0) {
        return true;
    }
    CElementData& data = Data();
    const int32_t titleAlign = MixedShapeTitleAlign(shape);
    // The comparison has to come before the three writes, or it would find no difference. It
    // covers the alignments too: if shape 4 is stored and the text was since set to "center",
    // choosing shape 4 again still counts as a change, because the alignment is reset.
    const bool changed = data[BigMixedBoxSlots::Shape] != shape
        || data[BigMixedBoxSlots::TitleAlign] != titleAlign
        || data[BigMixedBoxSlots::TextAlign] != kAlignNotSet;
    data[BigMixedBoxSlots::Shape] = shape;
    data[BigMixedBoxSlots::TitleAlign] = titleAlign;
    // 0 is the index of "auto" in kMixedTextAlignItems, and the same number is selected in the
    // control below.
    data[BigMixedBoxSlots::TextAlign] = 0;
    NoteWrite(changed, kNoEffect);
    // Both alignment controls are brought in line with what was just stored; otherwise they would
    // go on showing the old choice. The alignment value serves directly as the list index, so the
    // order of kTextAlignItems must match the alignment constants.
    m_surface.SetSelection(kMixedTitleAlign, titleAlign);
    m_surface.SetSelection(kMixedTextAlign, 0);
    return true;
}

// Uses the same element types as CBigMixedBoxPage but its own rows. The empty braces leave one
// table of the base constructor unused, so that the radio groups land in the parameter after it.
CBigMixedBoxContentsPage::CBigMixedBoxContentsPage(
    IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kMixedKinds, kContentsRows, {}, kContentsRadios)
{
}

void CBigMixedBoxContentsPage::LoadSteps()
{
    // Loading can itself alter the element here, so the outcome of the size setup goes to
    // NoteWrite like that of a user's edit.
    NoteWrite(InitMixedBoxPictureSize(Data()), kNoEffect);
}

// Each group depends on the control before it: the image source decides between the template list
// and the file path, the template size opens the custom size, and the link kind opens the link,
// the hover effect and then its colour.
void CBigMixedBoxContentsPage::UpdateRules()
{
    const bool custom = m_surface.IsChecked(kMixedCustom);
    m_surface.Enable(kMixedTemplateSize, !custom);
    EnableAll({ kMixedPath, kMixedBrowse }, custom);
    // Width and height need both conditions. With a template image and "Custom" (index 11) they
    // are on; with "320 x 240" (index 9) they are off; with the user's file they are off even if
    // the list still stands at "Custom".
    EnableAll({ kMixedWidth, kMixedHeight },
        !custom && m_surface.GetSelection(kMixedTemplateSize) == BigMixedBoxSlots::kPlaceholderPicture);
    // Index 0 is "No Link". Testing for more than 0 also treats a list with nothing selected,
    // which gives a negative index, as not linked.
    const bool linked = m_surface.GetSelection(kMixedLinkKind) > 0;
    m_surface.Enable(kMixedLink, linked);
    m_surface.Enable(kMixedHover, linked);
    // The hover list keeps its selection while it is disabled, so the link must be tested here
    // again; without that the colour would stay on for an element with no link.
    m_surface.Enable(
        kMixedHoverColor, linked && m_surface.GetSelection(kMixedHover) >= BigMixedBoxSlots::kHoverColour);
    // The shape is set on the Big Mixed Box page, so it comes from the element and not from a
    // control.
    EnableAll({ kMixedText, kMixedAdvancedEdit },
        !BigMixedBoxSlots::ShapeHasNoText(Data()[BigMixedBoxSlots::Shape]));
}

// Serves the two buttons that have no binding row: Browse, which fills the path, and the advanced
// editor, which sends the text through an HTML editor and stores what comes back.
void CBigMixedBoxContentsPage::HandleClick(int id)
{
    // The editor branch below dereferences the box, so this test must stay first.
    if (!GetBox()) {
        return;
    }
    if (id == kMixedBrowse) {
        BrowseImageInto(kMixedPath);
        return;
    }
    // The editor is an optional service. Calling an empty std::function throws, so without one the
    // button does nothing.
    if (id != kMixedAdvancedEdit || !m_services.m_fnEditHtml) {
        return;
    }
    const CLayoutBox& box = *GetBox();
    const CElementData& data = box.m_element;
    CHtmlEditRequest request;
    request.m_strHtml = data[BigMixedBoxSlots::Text];
    // The width left for the text is the box less the text's and the spacer's side spaces: a box
    // of 600 with text spaces of 10 and 10 and spacers of 5 and 5 gives 570. The sum is done in 64
    // bits because five 32-bit values could overflow an int32_t.
    const int64_t width = int64_t(box.m_nWidth) - data[BigMixedBoxSlots::TextSpace].left
        - data[BigMixedBoxSlots::TextSpace].right - data[BigMixedBoxSlots::Spacer].left
        - data[BigMixedBoxSlots::Spacer].right;
    // Spaces wider than the box would give a negative width: a box of 20 with 30 of spaces makes
    // -10, which becomes 1. The upper limit matters when negative spaces add to the width.
    request.m_nContentWidth = int32_t(std::clamp<int64_t>(width, 1, INT32_MAX));
    request.m_clrBackground = EditorBackground(box);
    // Only a pixel size can be passed on as it is; with any other unit the request keeps its own
    // default. The finite test comes first because clamp lets a NaN through, and converting that
    // to an integer is undefined.
    if (data[BigMixedBoxSlots::TextSizeUnit] == kUnitPx && std::isfinite(data[BigMixedBoxSlots::TextSize])) {
        // The limits keep the conversion in range, and the fraction is cut off: 14.6 gives 14,
        // while 0.5 gives 0 and so leaves the request's default in place.
        const int32_t size = int32_t(std::clamp(data[BigMixedBoxSlots::TextSize], 0.0f, 10000.0f));
        if (size > 0) {
            request.m_nDefaultFontSize = size;
        }
    }
    // No value back from the editor leaves both the control and the element as they were. An empty
    // string is a value and replaces the text.
    if (const std::optional<std::string> html = m_services.m_fnEditHtml(request)) {
        if (const CBindingRow* row = FindRow(kMixedText)) {
            // The new text goes to the control and, through its binding row, to the element, so
            // that the two agree.
            m_surface.SetText(kMixedText, *html);
            WriteText(*row, *html);
        }
    }
}
