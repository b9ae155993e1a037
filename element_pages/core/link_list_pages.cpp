#include "element_pages/core/link_list_pages.h"

#include "model/box/element_type.h"
#include "model/box/layout_box.h"
#include "model/files/question_prompter.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <utility>

namespace {

const int32_t kComboKinds[] = { int32_t(ElementType::ComboOptions) };
const int32_t kCustomListKinds[] = { int32_t(ElementType::CustomList) };

constexpr CRecordLayout kTripleLayout { 0, 3, false };
constexpr const char* kMarked = "O";
constexpr const char* kUnmarked = "X";
constexpr int32_t kMaxComboHeight = 22;

constexpr const char* kArrangements[] = { "Left align, Combo Only", "Left align, Label-Combo order",
    "Left align, Combo-Label order", "Right align, Combo Only", "Right align, Label-Combo order",
    "Right align, Combo-Label order" };
constexpr const char* kOpenAs[] = { "New window", "In-place" };

const CBindingRow kComboRows[] = {
    SlotRow(kComboArrangement, RowKind::Choice, ValueSlot<0>(), kArrangements),
    SlotRow(kComboDistance, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kComboTop, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kComboLabelSpace, RowKind::IntEdit, RectSlot<1, &RECT::left>()),
    SlotRow(kComboLabelTop, RowKind::IntEdit, RectSlot<1, &RECT::top>()),
    SlotRow(kComboLabel, RowKind::TextEdit, TextSlot<0>()),
    SlotRow(kComboLabelSize, RowKind::FloatEdit, FloatSlot<0>()),
    SlotRow(kComboLabelUnit, RowKind::Choice, ValueSlot<1>(), kSizeUnitItems),
    SlotRow(kComboLabelColor, RowKind::Color, ColorSlot<0>()),
    SlotRow(kComboWidth, RowKind::IntEdit, ValueSlot<4>()),
    SlotRow(kComboHeight, RowKind::IntEdit, ValueSlot<5>()),
    SlotRow(kComboFontSize, RowKind::FloatEdit, FloatSlot<1>()),
    SlotRow(kComboFontUnit, RowKind::Choice, ValueSlot<6>(), kSizeUnitItems),
    SlotRow(kComboTextColor, RowKind::Color, ColorSlot<1>()),
    SlotRow(kComboBackColor, RowKind::Color, ColorSlot<2>()),
    SlotRow(kComboOpenAs, RowKind::Choice, ValueSlot<7>(), kOpenAs),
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
    if (!m_pBox) {
        return;
    }
    const int32_t arrangement = Data().m_anValue[0];
    for (const int id : kComboLabelControls) {
        m_surface.Enable(id, arrangement != 0 && arrangement != 3);
    }
}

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
    records.Replace(0, first);
    return true;
}

bool CComboOptionsPage::ElementChange(int id)
{
    if (id == kComboHeight && ParseControlInt(m_surface.GetText(kComboHeight)) > kMaxComboHeight) {
        if (m_context.m_pPrompter) {
            m_context.m_pPrompter->Tell("Height must smaller than 23px.", PromptIcon::Warning);
        }
        m_surface.SetText(kComboHeight, FormatInt(kMaxComboHeight));
    }
    return false;
}

std::vector<std::string> CComboOptionsPage::Line(const CRecord& record) const
{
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

void CComboOptionsPage::AfterRemove()
{
    RepairDefault();
    Refill();
}

void CComboOptionsPage::SetDefault()
{
    const int line = FirstSelectedLine();
    CRecordList records = Records();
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
    m_list.SelectLine(line);
    NoteChange();
}

void CComboOptionsPage::EditSelected()
{
    EditDisplayAndLink();
}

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
        Records().Append({ { display, m_surface.GetText(kCustomListLink), kMarked } });
        Refill();
        NoteChange();
        break;
    }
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
    EditDisplayAndLink(kMarked);
}
