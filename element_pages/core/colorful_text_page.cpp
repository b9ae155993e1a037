/*
 * Connects the page's controls to the colourful text element's slots and to its list of text
 * pieces, each piece being a group of kColorfulRowsPerItem texts in the element's rows. The
 * binding table covers the plain settings, while the font family and the controls for a new piece
 * are handled in code. OnInit fills m_vecFamilies, AfterLoad selects in it and may extend it, and
 * ElementChange reads it back by index, so it must match the control's items. New pieces go from
 * the controls through HandleClick into the records; existing ones are changed by a callback in
 * EditSelected.
 */
#include "element_pages/core/colorful_text_page.h"

#include "model/box/box_font.h"
#include "model/box/element_type.h"
#include "model/box/layout_box.h"
#include "model/box/slots/colorful_text_slots.h"
#include "model/text/colour_text.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

const int32_t kKinds[] = { int32_t(ElementType::ColorfulText) };

// EditSelected computes a row's position itself, as the line times kColorfulRowsPerItem, so the
// pieces must begin at the first row with nothing between them.
constexpr CRecordLayout kPieceLayout { 0, kColorfulRowsPerItem, false };

// The index is what gets stored. The entries with a colour change stand last because UpdateRules
// enables the hover colour from TextHoverKind::kColour upwards.
constexpr const char* kHovers[] = { "No Change", "Text Bold", "Text Underline", "Text Color Change",
    "Text Underline + Color" };

const CBindingRow kRows[] = {
    SlotRow(kColorfulSpaceLeft, RowKind::IntEdit, SlotField<ColorfulTextSlots::Space, &RECT::left>()),
    SlotRow(kColorfulSpaceTop, RowKind::IntEdit, SlotField<ColorfulTextSlots::Space, &RECT::top>()),
    SlotRow(kColorfulSpaceRight, RowKind::IntEdit, SlotField<ColorfulTextSlots::Space, &RECT::right>()),
    SlotRow(kColorfulSpaceBottom, RowKind::IntEdit, SlotField<ColorfulTextSlots::Space, &RECT::bottom>()),
    SlotRow(kColorfulColor, RowKind::Color, SlotField<ColorfulTextSlots::TextColor>()),
    SlotRow(kColorfulSize, RowKind::FloatEdit, SlotField<ColorfulTextSlots::Size>()),
    SlotRow(kColorfulUnit, RowKind::Choice, SlotField<ColorfulTextSlots::Unit>(), kSizeUnitItems),
    SlotRow(kColorfulWeight, RowKind::Choice, SlotField<ColorfulTextSlots::Weight>(), kFontWeightItems),
    SlotRow(kColorfulAlign, RowKind::Choice, SlotField<ColorfulTextSlots::Align>(), kTextAlignItems),
    SlotRow(kColorfulLinkColor, RowKind::Color, SlotField<ColorfulTextSlots::LinkColor>()),
    SlotRow(kColorfulUnderline, RowKind::Check, SlotField<ColorfulTextSlots::Underline>()),
    SlotRow(kColorfulBold, RowKind::Check, SlotField<ColorfulTextSlots::Bold>()),
    SlotRow(kColorfulHover, RowKind::Choice, SlotField<ColorfulTextSlots::Hover>(), kHovers),
    SlotRow(kColorfulHoverColor, RowKind::Color, SlotField<ColorfulTextSlots::HoverColor>()),
};

// A row's whole number, saturating; 0 when it holds none.
int64_t RowInteger(const std::string& text)
{
    const double value = ParseControlFloat(text);
    if (!std::isfinite(value)) {
        return 0;
    }
    // The fraction is dropped toward zero, so 12.9 gives 12. Clamping comes before the cast
    // because converting a double outside the integer's range is undefined; 3000000000 becomes
    // 2147483647.
    return int64_t(std::clamp<double>(std::trunc(value), double(std::numeric_limits<int32_t>::min()),
        double(std::numeric_limits<int32_t>::max())));
}

} // namespace

// The unit is a number in text form. With px, percent and pt a size of 1.5 is cut to 1, as in
// "1px", while em keeps six decimals and gives "1.500000em". Any other unit gives an empty text,
// whatever the size.
std::string ColorfulSizeText(const std::string& size, const std::string& unit)
{
    switch (ParseControlInt(unit)) {
    case kUnitPx:
        return std::to_string(RowInteger(size)) + "px";
    case kUnitPercent:
        return std::to_string(RowInteger(size)) + "%";
    case kUnitPt:
        return std::to_string(RowInteger(size)) + "pt";
    case kUnitEm: {
        double value = ParseControlFloat(size);
        if (!std::isfinite(value)) {
            value = 0;
        }
        // Large enough for any finite double in fixed form: up to 309 digits before the point, a
        // sign, the point and six decimals. That is why the conversion's error code isn't
        // examined.
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
        return std::string(buffer, result.ptr) + "em";
    }
    default:
        return {};
    }
}

CColorfulTextPage::CColorfulTextPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
    CElementPageServices services, std::function<std::vector<std::string>()> fontNames)
    : CListPage(surface, context, kKinds, kRows, list, std::move(services), kPieceLayout)
    , m_fnFontNames(std::move(fontNames))
{
}

void CColorfulTextPage::OnInit()
{
    // Entry 0 stands for no family at all; ElementChange stores it as an empty string, and
    // AfterLoad turns the empty string back into entry 0.
    m_vecFamilies = { "not-set" };
    if (m_fnFontNames) {
        for (const std::string& name : m_fnFontNames()) {
            m_vecFamilies.push_back(name);
        }
    }
    m_surface.SetItems(kColorfulFamily, m_vecFamilies);
    m_surface.SetItems(kColorfulPieceUnit, { kSizeUnitItems.begin(), kSizeUnitItems.end() });
}

void CColorfulTextPage::AfterLoad()
{
    // The family: the first entry beginning with it, else added.
    const std::string& family = Data()[ColorfulTextSlots::Font];
    // A stored family that begins no entry is appended and then selected, so the page can show a
    // font the name list lacks. It stays in the list for boxes loaded later.
    int index = family.empty() ? 0 : FindItemStartingWith(m_vecFamilies, family);
    if (index < 0) {
        m_vecFamilies.push_back(family);
        m_surface.SetItems(kColorfulFamily, m_vecFamilies);
        index = int(m_vecFamilies.size()) - 1;
    }
    m_surface.SetSelection(kColorfulFamily, index);

    // These controls describe a piece not yet added and belong to no slot, so they are reset by
    // hand for each loaded box.
    m_surface.SetText(kColorfulPieceText, "");
    m_surface.SetText(kColorfulPieceSize, "0");
    m_surface.SetSelection(kColorfulPieceUnit, 0);
    m_surface.SetChecked(kColorfulPieceBold, false);
    m_surface.SetColor(kColorfulPieceColor, { CColorChoice::State::NotSet, 0 });
    m_surface.SetText(kColorfulPieceLink, "");
    Refill();
    CListPage::AfterLoad();
}

void CColorfulTextPage::UpdateRules()
{
    m_surface.Enable(kColorfulSize, m_surface.GetSelection(kColorfulUnit) > 0);
    m_surface.Enable(kColorfulHoverColor, m_surface.GetSelection(kColorfulHover) >= TextHoverKind::kColour);
    m_surface.Enable(kColorfulPieceSize, m_surface.GetSelection(kColorfulPieceUnit) > 0);
}

bool CColorfulTextPage::ElementChange(int id)
{
    if (id == kColorfulFamily) {
        const int index = m_surface.GetSelection(kColorfulFamily);
        if (index >= 0 && size_t(index) < m_vecFamilies.size()) {
            const std::string family = index == 0 ? std::string() : m_vecFamilies[size_t(index)];
            std::string& stored = Data()[ColorfulTextSlots::Font];
            // Picking the family already stored is not noted as a change.
            if (stored != family) {
                stored = family;
                NoteChange();
            }
        }
        return true;
    }
    // The new piece's unit is stored by Add.
    return id == kColorfulPieceUnit;
}

std::vector<std::string> CColorfulTextPage::Line(const CRecord& record) const
{
    const std::vector<std::string>& rows = record.m_vecTexts;
    // The columns are size with unit, bold mark, colour mark, text and link. Index 8 is read
    // without a check, so a record must hold at least nine texts.
    return { ColorfulSizeText(rows[0], rows[1]), rows[2], rows[6].empty() ? "" : "O", rows[7], rows[8] };
}

void CColorfulTextPage::HandleClick(int id)
{
    // The list buttons are tried before Add, and a click on anything else ends here. Without a box
    // no button is handled at all.
    if (!m_pBox || HandleListButton(id, { kColorfulEdit, kColorfulRemove, kColorfulUp, kColorfulDown })
        || id != kColorfulAdd) {
        return;
    }
    CRecord piece;
    piece.m_vecTexts.resize(kColorfulRowsPerItem);
    piece.m_vecTexts[0] = m_surface.GetText(kColorfulPieceSize);
    const int unit = m_surface.GetSelection(kColorfulPieceUnit);
    piece.m_vecTexts[1] = unit < 0 ? std::string() : FormatInt(unit);
    piece.m_vecTexts[2] = m_surface.IsChecked(kColorfulPieceBold) ? "O" : "";
    const CColorChoice colour = m_surface.GetColor(kColorfulPieceColor);
    // An empty row 6 means the piece has no colour of its own, so it is left empty for NotSet. A
    // state that is neither NotSet nor Colour is stored as 0, black.
    if (colour.m_state != CColorChoice::State::NotSet) {
        piece.m_vecTexts[6] = FormatColorAsDigits(colour.m_state == CColorChoice::State::Colour ? colour.m_clrColor : 0);
    }
    piece.m_vecTexts[7] = m_surface.GetText(kColorfulPieceText);
    piece.m_vecTexts[8] = m_surface.GetText(kColorfulPieceLink);
    Records().Append(piece);
    // Just the text and the link are emptied; size, unit, bold and colour stay for the next piece.
    m_surface.SetText(kColorfulPieceText, "");
    m_surface.SetText(kColorfulPieceLink, "");
    Refill();
    NoteChange();
}

void CColorfulTextPage::EditSelected()
{
    const int line = FirstSelectedLine();
    if (!m_pBox || !Records().Has(line) || !m_services.m_fnEditColorful) {
        return;
    }
    std::vector<std::string>& rows = Data().m_vecRows;
    const CColorfulItem start = ReadColorfulItem(rows, line);
    const std::optional<CColorfulItem> edited = m_services.m_fnEditColorful(start);
    // No result means the edit was given up, and the rows haven't been touched yet.
    if (!edited) {
        return;
    }
    const size_t colourRow = size_t(line) * kColorfulRowsPerItem + 6;
    // Has to be read before WriteColorfulItem overwrites the row. The offset 6 is the same colour
    // row that HandleClick fills.
    const bool hadNoColour = rows[colourRow].empty();
    WriteColorfulItem(rows, line, *edited);
    // A piece without a colour of its own keeps none unless one was picked.
    if (hadNoColour && !edited->m_bColorChosen) {
        rows[colourRow].clear();
    }
    AfterEdit(line);
}
