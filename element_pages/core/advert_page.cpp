// The Advert page's table and hooks.
#include "element_pages/core/advert_page.h"

#include "model/box/slots/advert_slots.h"

#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <algorithm>

namespace {

const int32_t kKinds[] = { int32_t(ElementType::Advert) };

// Ties a control to one slot of the element, with the item list for the choices. The font and the
// line space are missing because their values need conversion, which AfterLoad and ElementChange
// do. The arrangement is listed here and also handled in ElementChange, where a new value must
// rearrange the colours as well.
const CBindingRow kRows[] = {
    SlotRow(kAdvertLink, RowKind::TextEdit, SlotField<AdvertSlots::Link>()),
    SlotRow(kAdvertNewWindow, RowKind::Check, SlotField<AdvertSlots::NewWindow>()),
    SlotRow(kAdvertText, RowKind::LongText, SlotField<AdvertSlots::Text>()),
    SlotRow(kAdvertPosition, RowKind::Choice, SlotField<AdvertSlots::TextPosition>(), kAdvertPositionItems),
    SlotRow(kAdvertSideSpace, RowKind::IntEdit, SlotField<AdvertSlots::Space, &RECT::left>()),
    SlotRow(kAdvertTopSpace, RowKind::IntEdit, SlotField<AdvertSlots::Space, &RECT::top>()),
    SlotRow(kAdvertTextColor, RowKind::Color, SlotField<AdvertSlots::TextColor>()),
    SlotRow(kAdvertBold, RowKind::Check, SlotField<AdvertSlots::Bold>()),
    SlotRow(kAdvertFontSize, RowKind::IntEdit, SlotField<AdvertSlots::FontSize>()),
    SlotRow(kAdvertDrawing, RowKind::Choice, SlotField<AdvertSlots::TextDrawing>(), kAdvertDrawingItems),
    SlotRow(kAdvertEffect, RowKind::Choice, SlotField<AdvertSlots::Effect>(), kAdvertEffectItems),
    SlotRow(kAdvertEffectColor, RowKind::Color, SlotField<AdvertSlots::EffectColor>()),
    SlotRow(kAdvertColor1, RowKind::Color, SlotField<AdvertSlots::BackColor1>()),
    SlotRow(kAdvertColor2, RowKind::Color, SlotField<AdvertSlots::BackColor2>()),
    SlotRow(kAdvertColor3, RowKind::Color, SlotField<AdvertSlots::BackColor3>()),
    SlotRow(kAdvertColor4, RowKind::Color, SlotField<AdvertSlots::BackColor4>()),
    SlotRow(kAdvertArrangement, RowKind::Choice, SlotField<AdvertSlots::ColorArrangement>(),
        kAdvertArrangementItems),
    SlotRow(kAdvertQuality, RowKind::Choice, SlotField<AdvertSlots::Quality>(), kAdvertQualityItems),
    SlotRow(kAdvertImage, RowKind::TextEdit, SlotField<AdvertSlots::Image>()),
    SlotRow(kAdvertStretch, RowKind::Check, SlotField<AdvertSlots::Stretch>()),
};

// Two buttons over one slot; UpdateRules reads the second to decide which controls are enabled.
const CRadioGroup kRadios[] = {
    { SlotField<AdvertSlots::TextImage>(), { kAdvertUserImage, kAdvertTextImage }, 2 },
};

const CSideGroup kGroups[] = {
    { kAdvertBackground, { kAdvertColor1, kAdvertColor2, kAdvertColor3, kAdvertColor4 } },
};

} // namespace

// Gives the places of the four colour controls, or nothing for an arrangement other than the two
// handled. With a rowStep of 20 the rectangle puts colour 1 at 10, 20, colour 2 at 58, 0, colour 3
// at 96, 20 and colour 4 at 58, 40.
std::optional<std::array<CColourSpot, 4>> ArrangeAdvertColours(int32_t arrangement, int rowStep)
{
    if (arrangement == AdvertSlots::kRectangleColours) {
        return std::array<CColourSpot, 4> { CColourSpot { kAdvertColor1, 10, rowStep },
            CColourSpot { kAdvertColor2, 58, 0 }, CColourSpot { kAdvertColor3, 96, rowStep },
            CColourSpot { kAdvertColor4, 58, 2 * rowStep } };
    }
    // Colour 4 comes before colour 3 on purpose of place: it takes the left of the lower row, so
    // the numbers run round the shape.
    if (arrangement == AdvertSlots::kRhombusColours) {
        return std::array<CColourSpot, 4> { CColourSpot { kAdvertColor1, 10, rowStep },
            CColourSpot { kAdvertColor2, 96, rowStep }, CColourSpot { kAdvertColor4, 10, 2 * rowStep },
            CColourSpot { kAdvertColor3, 96, 2 * rowStep } };
    }
    return std::nullopt;
}

// Makes 21 entries, so an entry's index is its value plus 10: -10 has index 0 and 0 has index 10.
// Filling, loading and storing all use this list and therefore agree on the index.
std::vector<std::string> AdvertLineSpaceItems()
{
    std::vector<std::string> items;
    for (int32_t value = -10; value <= 10; ++value) {
        items.push_back(FormatInt(value));
    }
    return items;
}

CAdvertPage::CAdvertPage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, {}, kRadios, kGroups)
{
}

void CAdvertPage::OnInit()
{
    FillFontNames(kAdvertFont);
    m_surface.SetItems(kAdvertLineSpace, AdvertLineSpaceItems());
}

void CAdvertPage::AfterLoad()
{
    const CElementData& data = Data();
    ShowFontName(kAdvertFont, data[AdvertSlots::Face]);
    // The entry equal to the number ("-1" is not "-10"), else the number as
    // typed text.
    const std::string text = FormatInt(data[AdvertSlots::LineSpace]);
    const std::vector<std::string> items = AdvertLineSpaceItems();
    const auto found = std::find(items.begin(), items.end(), text);
    // A value of -3 selects entry 7; a value outside the list, such as 25, gives -1 and selects
    // nothing.
    m_surface.SetSelection(kAdvertLineSpace, found == items.end() ? -1 : int(found - items.begin()));
    // Set after the selection, so that the number is what the control shows even when no entry
    // matches.
    m_surface.SetText(kAdvertLineSpace, text);
    Arrange();
    CElementPage::AfterLoad();
}

void CAdvertPage::UpdateRules()
{
    const bool text = m_surface.IsChecked(kAdvertTextImage);
    // The text controls and the image controls are enabled in turn, by the one radio button.
    EnableAll({ kAdvertText, kAdvertPosition, kAdvertTextColor, kAdvertFont, kAdvertBold, kAdvertFontSize,
                  kAdvertBackground, kAdvertColor1, kAdvertColor2, kAdvertColor3, kAdvertColor4 },
        text);
    EnableAll({ kAdvertImage, kAdvertBrowse, kAdvertStretch }, !text);
    // The comparison below relies on the centre positions being consecutive numbers from
    // kCentreTop to kCentreBottom.
    const int position = m_surface.GetSelection(kAdvertPosition);
    // A text in the middle column keeps no space from the sides.
    m_surface.Enable(
        kAdvertSideSpace, position < AdvertSlots::kCentreTop || position > AdvertSlots::kCentreBottom);
    m_surface.Enable(
        kAdvertEffectColor, AdvertSlots::EffectUsesColour(m_surface.GetSelection(kAdvertEffect)));
}

// Handles the three controls that need more than a plain table row. True means the change was
// dealt with here; other ids get false.
bool CAdvertPage::ElementChange(int id)
{
    if (id == kAdvertFont) {
        return StoreFontName(id, Data()[AdvertSlots::Face]);
    }
    if (id == kAdvertLineSpace) {
        const int index = m_surface.GetSelection(id);
        const std::vector<std::string> items = AdvertLineSpaceItems();
        // A chosen entry wins; without a valid index the typed text is parsed instead.
        const std::string text
            = index >= 0 && size_t(index) < items.size() ? items[size_t(index)] : m_surface.GetText(id);
        int32_t& slot = Data()[AdvertSlots::LineSpace];
        const int32_t value = ParseControlInt(text);
        // The comparison must come before the assignment, because afterwards the old value is gone
        // and no change would be noted.
        NoteWrite(slot != value, kNoEffect);
        slot = value;
        return true;
    }
    if (id == kAdvertArrangement) {
        const int index = m_surface.GetSelection(id);
        // Without a selection the slot keeps its value, but the change still counts as handled.
        if (index >= 0) {
            int32_t& slot = Data()[AdvertSlots::ColorArrangement];
            NoteWrite(slot != index, kNoEffect);
            slot = index;
            // Runs after the slot is written, since Arrange reads the arrangement from the data.
            Arrange();
        }
        return true;
    }
    return false;
}

void CAdvertPage::HandleClick(int id)
{
    if (id == kAdvertBrowse && GetBox()) {
        BrowseImageInto(kAdvertImage);
    }
}

void CAdvertPage::Arrange()
{
    // Does nothing while no callback is set or there is no box. GetBox is tested before Data is
    // read.
    if (m_fnArrange && GetBox()) {
        m_fnArrange(Data()[AdvertSlots::ColorArrangement]);
    }
}
