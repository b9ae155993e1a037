/*
 * Lets the user edit two kinds of box whose content is a list of display texts, links and marks:
 * combo options and custom list links. A click either goes to HandleListButton or is handled here;
 * after adding a record, Refill shows it and NoteChange reports it. The combo page also looks
 * after a default: at load and after a removal it marks the first option when none is marked. The
 * custom list gives every record it adds the same mark and leaves the mark out of its lines.
 */
#include "element_pages/core/link_list_pages.h"

#include "model/box/element_type.h"
#include "model/box/layout_box.h"
#include "model/box/slots/combo_options_slots.h"
#include "model/files/question_prompter.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <utility>

namespace {

const int32_t kComboKinds[] = { int32_t(ElementType::ComboOptions) };
const int32_t kCustomListKinds[] = { int32_t(ElementType::CustomList) };

// Three texts to a record: 0 is the display text, 1 the link and 2 the mark. The code below uses
// these indexes directly.
constexpr CRecordLayout kTripleLayout { 0, 3, false };
constexpr const char* kMarked = "O";
constexpr const char* kUnmarked = "X";
// The greatest height accepted: 22 stays, 23 is put back to 22. The message in ElementChange
// spells out the limit, so change both together.
constexpr int32_t kMaxComboHeight = 22;

// The index is what the slot stores, so the order must stay as it is.
constexpr const char* kArrangements[] = { "Left align, Combo Only", "Left align, Label-Combo order",
    "Left align, Combo-Label order", "Right align, Combo Only", "Right align, Label-Combo order",
    "Right align, Combo-Label order" };
constexpr const char* kOpenAs[] = { "New window", "In-place" };

const CBindingRow kComboRows[] = {
    SlotRow(kComboArrangement, RowKind::Choice, SlotField<ComboOptionsSlots::Arrangement>(), kArrangements),
    SlotRow(kComboDistance, RowKind::IntEdit, SlotField<ComboOptionsSlots::Place, &RECT::left>()),
    SlotRow(kComboTop, RowKind::IntEdit, SlotField<ComboOptionsSlots::Place, &RECT::top>()),
    SlotRow(kComboLabelSpace, RowKind::IntEdit, SlotField<ComboOptionsSlots::LabelSpace, &RECT::left>()),
    SlotRow(kComboLabelTop, RowKind::IntEdit, SlotField<ComboOptionsSlots::LabelSpace, &RECT::top>()),
    SlotRow(kComboLabel, RowKind::TextEdit, SlotField<ComboOptionsSlots::Label>()),
    SlotRow(kComboLabelSize, RowKind::FloatEdit, SlotField<ComboOptionsSlots::LabelFontSize>()),
    SlotRow(kComboLabelUnit, RowKind::Choice, SlotField<ComboOptionsSlots::LabelFontUnit>(), kSizeUnitItems),
    SlotRow(kComboLabelColor, RowKind::Color, SlotField<ComboOptionsSlots::LabelColor>()),
    SlotRow(kComboWidth, RowKind::IntEdit, SlotField<ComboOptionsSlots::Width>()),
    SlotRow(kComboHeight, RowKind::IntEdit, SlotField<ComboOptionsSlots::Height>()),
    SlotRow(kComboFontSize, RowKind::FloatEdit, SlotField<ComboOptionsSlots::FontSize>()),
    SlotRow(kComboFontUnit, RowKind::Choice, SlotField<ComboOptionsSlots::FontUnit>(), kSizeUnitItems),
    SlotRow(kComboTextColor, RowKind::Color, SlotField<ComboOptionsSlots::TextColor>()),
    SlotRow(kComboBackColor, RowKind::Color, SlotField<ComboOptionsSlots::BackColor>()),
    SlotRow(kComboOpenAs, RowKind::Choice, SlotField<ComboOptionsSlots::OpenAs>(), kOpenAs),
};

} // namespace

CComboOptionsPage::CComboOptionsPage(
    IControlSurface& surface, CPageContext& context, IRecordListView& list, CElementPageServices services)
    : CListPage(surface, context, kComboKinds, kComboRows, list, std::move(services), kTripleLayout)
{
}

void CComboOptionsPage::LoadSteps()
{
    // Repaired first, so that the list shows the default it now has.
    NoteWrite(RepairDefault(), kNoEffect);
}

void CComboOptionsPage::AfterLoad()
{
    Refill();
    CListPage::AfterLoad();
}

void CComboOptionsPage::UpdateRules()
{
    // Data() needs a box, and the rules have nothing to go by without one.
    if (!m_pBox) {
        return;
    }
    // The two "Combo Only" arrangements show no label, so all label controls are disabled for
    // them.
    const int32_t arrangement = Data()[ComboOptionsSlots::Arrangement];
    for (const int id : kComboLabelControls) {
        m_surface.Enable(
            id, arrangement != ComboOptionsSlots::kListLeft && arrangement != ComboOptionsSlots::kListRight);
    }
}

// Marks X, X become O, X and the result is true. An empty list, or one that already has a mark
// anywhere, is left alone and gives false.
bool CComboOptionsPage::RepairDefault()
{
    CRecordList records = Records();
    const std::vector<CRecord> all = records.All();
    if (all.empty()) {
        return false;
    }
    for (const CRecord& record : all) {
        if (record.m_vecTexts[2] == kMarked) {
            return false;
        }
    }
    CRecord first = all.front();
    first.m_vecTexts[2] = kMarked;
    // The record was changed in a copy, so it has to be written back to take effect.
    records.Replace(0, first);
    return true;
}

bool CComboOptionsPage::ElementChange(int id)
{
    // The edit is corrected even when there is no prompter to show the message.
    if (id == kComboHeight && ParseControlInt(m_surface.GetText(kComboHeight)) > kMaxComboHeight) {
        if (m_context.m_pPrompter) {
            m_context.m_pPrompter->Tell("Height must smaller than 23px.", PromptIcon::Warning);
        }
        m_surface.SetText(kComboHeight, FormatInt(kMaxComboHeight));
    }
    // False even after a correction: the height is not stored here, so its row still has to take
    // the text, which by now is within the limit.
    return false;
}

std::vector<std::string> CComboOptionsPage::Line(const CRecord& record) const
{
    // All three texts are shown, so the user sees the "O" of the default option.
    return record.m_vecTexts;
}

void CComboOptionsPage::HandleClick(int id)
{
    if (!m_pBox || HandleListButton(id, { kComboEdit, kComboRemove, kComboUp, kComboDown })) {
        return;
    }
    switch (id) {
    case kComboAdd: {
        const std::string display = m_surface.GetText(kComboDisplay);
        if (display.empty()) {
            return;
        }
        CRecordList records = Records();
        // The count is taken before the record is appended, so the first option of an empty list
        // becomes the default and later ones start unmarked. The link may be empty; the display
        // text may not.
        records.Append({ { display, m_surface.GetText(kComboLink), records.Count() == 0 ? kMarked : kUnmarked } });
        Refill();
        NoteChange();
        break;
    }
    case kComboSetDefault:
        SetDefault();
        break;
    default:
        break;
    }
}

// The removal may have taken the default. Removing the first of O, X, X leaves X, X, which becomes
// O, X; the repair comes before Refill so that the list shows it.
void CComboOptionsPage::AfterRemove()
{
    RepairDefault();
    Refill();
}

void CComboOptionsPage::SetDefault()
{
    const int line = FirstSelectedLine();
    CRecordList records = Records();
    // Also covers the case where no line is selected.
    if (!records.Has(line)) {
        return;
    }
    const size_t count = records.Count();
    for (size_t i = 0; i < count; ++i) {
        CRecord record = records.Get(int(i));
        record.m_vecTexts[2] = int(i) == line ? kMarked : kUnmarked;
        records.Replace(int(i), record);
    }
    Refill();
    // Selected after the refill, so that the user keeps the same line.
    m_list.SelectLine(line);
    NoteChange();
}

void CComboOptionsPage::EditSelected()
{
    EditDisplayAndLink();
}

// The empty row list means that no control is bound to a slot; this page edits only the records.
CCustomListContentsPage::CCustomListContentsPage(
    IControlSurface& surface, CPageContext& context, IRecordListView& list, CElementPageServices services)
    : CListPage(surface, context, kCustomListKinds, {}, list, std::move(services), kTripleLayout)
{
}

void CCustomListContentsPage::AfterLoad()
{
    Refill();
    CListPage::AfterLoad();
}

std::vector<std::string> CCustomListContentsPage::Line(const CRecord& record) const
{
    return { record.m_vecTexts[0], record.m_vecTexts[1] };
}

void CCustomListContentsPage::HandleClick(int id)
{
    // Tested before the box, so help works with no box selected.
    if (id == kCustomListHelp) {
        ShowHelp(id, "helplink.bmp");
        return;
    }
    if (!m_pBox
        || HandleListButton(id, { kCustomListEdit, kCustomListRemove, kCustomListUp, kCustomListDown })) {
        return;
    }
    switch (id) {
    case kCustomListAdd: {
        const std::string display = m_surface.GetText(kCustomListDisplay);
        if (display.empty()) {
            return;
        }
        // Each link gets the mark "O"; there is no default to choose here.
        Records().Append({ { display, m_surface.GetText(kCustomListLink), kMarked } });
        Refill();
        NoteChange();
        break;
    }
    // The context menu's commands arrive here like button clicks, and this one opens the same
    // editing as the edit button.
    case kCustomListMenuEdit:
        EditSelected();
        break;
    case kCustomListDelete:
        DeleteFirstSelected();
        break;
    case kCustomListClone:
        CloneFirstSelected();
        break;
    default:
        break;
    }
}

void CCustomListContentsPage::EditSelected()
{
    // Passes the same mark that an added link gets.
    EditDisplayAndLink(kMarked);
}
