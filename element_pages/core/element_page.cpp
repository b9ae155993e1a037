// The element pages' shared rules.
#include "element_pages/core/element_page.h"

#include "element_pages/core/record_list.h"
#include "model/files/question_prompter.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"
#include "model/text/list_style_names.h"

#include <algorithm>
#include <cctype>

namespace {

// The names outlive the item lists that point at them.
template <size_t N> std::array<const char*, N> KeepNames(std::array<std::string, N>& kept, std::string (*name)(int32_t))
{
    // Each pointer refers to the string in kept, so those strings must not be changed or destroyed
    // while the items are in use.
    std::array<const char*, N> items {};
    for (size_t i = 0; i < N; ++i) {
        kept[i] = name(int32_t(i));
        items[i] = kept[i].c_str();
    }
    return items;
}

// Must stay above the item arrays: objects in one source file are initialised in order, and
// KeepNames writes into these while the items are being built.
std::array<std::string, 10> g_borderStyleNames;
std::array<std::string, 21> g_listStyleNames;

// Gives the border style lookup the exact signature that KeepNames takes.
std::string BorderStyleName(int32_t style)
{
    return GetCssBorderStyleName(style);
}

} // namespace

const std::array<const char*, 10> kBorderStyleItems = KeepNames(g_borderStyleNames, BorderStyleName);
const std::array<const char*, 21> kListStyleItems = KeepNames(g_listStyleNames, GetCssListStyleTypeName);

// The row keeps a span over the items, so pass arrays that outlive the row, not temporaries.
CBindingRow SlotRow(int id, RowKind kind, CBoxField field, std::span<const char* const> items)
{
    CBindingRow row { id, kind, field };
    row.m_items = items;
    return row;
}

// Matches by beginning, so "Verd" finds "Verdana", and the first match in list order wins even
// when a later entry is equal to the whole name.
int FindFontName(const std::vector<std::string>& items, const std::string& name)
{
    if (name.empty()) {
        // Every name begins with the empty text: none is meant.
        return -1;
    }
    // The cast matters for letters outside ASCII: tolower is undefined for a negative char.
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        // The length test comes first because std::equal reads as many characters from the item as
        // the name has.
        if (item.size() >= name.size()
            && std::equal(name.begin(), name.end(), item.begin(),
                [&](char a, char b) { return lower(a) == lower(b); })) {
            return int(i);
        }
    }
    return -1;
}

// The kinds, rows and radio groups are meant to be static tables; the radio groups at least are
// kept as a span and must outlive the page.
CElementPage::CElementPage(IControlSurface& surface, CPageContext& context, CElementPageServices services,
    std::span<const int32_t> kinds,
    std::span<const CBindingRow> rows, std::span<const CHelpButton> help, std::span<const CRadioGroup> radios,
    std::span<const CSideGroup> groups)
    : CPropertyPage(surface, context, rows, help, groups)
    , m_radios(radios)
    , m_services(std::move(services))
{
    ServeKinds(kinds);
}

// Repairs the record before the controls show it. The kind's own steps come first, so the general
// ones below work on their results.
void CElementPage::BeforeLoad()
{
    LoadSteps();
    // A number with a fraction is kept as its edit shows it.
    for (const CBindingRow& row : Rows()) {
        if (row.m_kind == RowKind::FloatEdit) {
            // Formatting and parsing once makes the stored number equal to what the edit will give
            // back.
            float& value = row.m_field.m_float(*m_pBox);
            LoadStep(value, ParseControlFloat(FormatFloat(value)));
        }
    }
    for (const CRadioGroup& group : m_radios) {
        // Flag groups are skipped because both values of a flag have a button.
        if (!group.m_bStoreOther || !group.m_field.m_int) {
            continue;
        }
        int32_t& value = group.m_field.m_int(*m_pBox);
        // Only the first m_nCount values count. A group of two with { 0, 10 } still has a third
        // entry, 0, that belongs to no button.
        const auto* end = group.m_anValues.begin() + group.m_nCount;
        if (std::find(group.m_anValues.begin(), end, value) == end) {
            // With the values 0 and 10, a stored 3 becomes 10, the value of the last button.
            LoadStep(value, group.m_anValues[group.m_nCount - 1]);
        }
    }
}

void CElementPage::AfterLoad()
{
    for (const CRadioGroup& group : m_radios) {
        LoadRadio(group);
    }
    for (const CFontRow& row : m_fontRows) {
        LoadFontRow(row);
    }
    // Comes last because the rules read checks and selections that the loops above have just set.
    UpdateRules();
}

// Starts from the last button and moves only on a match: with the values 0 and 10, a stored 7
// checks the second button and the slot keeps its 7.
void CElementPage::LoadRadio(const CRadioGroup& group)
{
    size_t checked = group.m_nCount - 1;
    if (group.m_field.m_flag) {
        checked = group.m_field.m_flag(*m_pBox) ? 1 : 0;
    } else {
        const int32_t value = group.m_field.m_int(*m_pBox);
        for (size_t i = 0; i < group.m_nCount; ++i) {
            if (group.m_anValues[i] == value) {
                checked = i;
            }
        }
    }
    for (size_t i = 0; i < group.m_nCount; ++i) {
        m_surface.SetChecked(group.m_anIds[i], i == checked);
    }
}

// Returns true only when the id is a button of one of the groups, so HandleChange can go on to the
// next handler otherwise.
bool CElementPage::ApplyRadio(int id)
{
    for (const CRadioGroup& group : m_radios) {
        for (size_t i = 0; i < group.m_nCount; ++i) {
            if (group.m_anIds[i] != id) {
                continue;
            }
            // The button clicked is checked and the others are not.
            for (size_t j = 0; j < group.m_nCount; ++j) {
                m_surface.SetChecked(group.m_anIds[j], j == i);
            }
            // The change is worked out before the slot is overwritten, so clicking the button
            // already chosen does not mark the project modified.
            bool changed = false;
            if (group.m_field.m_flag) {
                bool& flag = group.m_field.m_flag(*m_pBox);
                changed = flag != (i == 1);
                flag = i == 1;
            } else {
                int32_t& value = group.m_field.m_int(*m_pBox);
                changed = value != group.m_anValues[i];
                value = group.m_anValues[i];
            }
            NoteWrite(changed, kNoEffect);
            return true;
        }
    }
    return false;
}

// The first entry that begins with the stored name; a name no entry
// begins with is added and selected; an empty one selects "not-set".
void CElementPage::InitLists()
{
    // Each list gets its own copy of the names, because LoadFontRow may add a stored name to one
    // list and not to the others.
    for (const CFontRow& row : m_fontRows) {
        std::vector<std::string>& items = m_mapFontItems[row.m_nId];
        items = m_services.m_vecOptionFontNames;
        m_surface.SetItems(row.m_nId, items);
    }
}

// Shows the stored name. One that no entry begins with is added at the end, so the box keeps a
// font the program's list lacks.
void CElementPage::LoadFontRow(const CFontRow& row)
{
    std::vector<std::string>& items = m_mapFontItems[row.m_nId];
    // The list is empty here after EditOptionFontNames has cleared the map; it is then filled from
    // the current names.
    if (items.empty()) {
        items = m_services.m_vecOptionFontNames;
    }
    const std::string& name = row.m_field.m_text(*m_pBox);
    int index = FindFontName(items, name);
    if (index < 0 && !name.empty()) {
        items.push_back(name);
        index = int(items.size() - 1);
    }
    m_surface.SetItems(row.m_nId, items);
    // An empty name gives -1, which becomes entry 0, "not-set".
    m_surface.SetSelection(row.m_nId, std::max(index, 0));
}

bool CElementPage::ApplyFontRow(int id)
{
    for (const CFontRow& row : m_fontRows) {
        if (row.m_nId != id) {
            continue;
        }
        // The index is looked up in the same list that was given to the control, added names
        // included.
        const std::vector<std::string>& items = m_mapFontItems[id];
        const int index = m_surface.GetSelection(id);
        if (index >= 0 && size_t(index) < items.size()) {
            // Entry 0 is the text "not-set", which must not reach the slot as a font name.
            const std::string name = index == 0 ? std::string() : items[size_t(index)];
            std::string& slot = row.m_field.m_text(*m_pBox);
            NoteWrite(slot != name, kNoEffect);
            slot = name;
        }
        return true;
    }
    return false;
}

bool CElementPage::HandleChange(int id)
{
    // Without a box there is nothing to write to, so the change counts as taken and goes no
    // further.
    if (!m_pBox) {
        return true;
    }
    // The handlers run in this order and stop at the first that takes the id, so ElementChange
    // does not see radio buttons or font rows.
    bool taken = ApplyRadio(id) || ApplyFontRow(id) || ElementChange(id);
    if (!taken) {
        // A colour without a set flag is 0 when the picker shows nothing.
        const CBindingRow* row = FindRow(id);
        // A colour row with a flag is left to the table, since its flag can record that no colour
        // is set.
        if (row && row->m_kind == RowKind::Color && !row->m_field.m_flag
            && m_surface.GetColor(id).m_state == CColorChoice::State::None) {
            WriteColor(*row, { CColorChoice::State::Colour, 0 });
            taken = true;
        }
    }
    if (taken) {
        UpdateRules();
    }
    return taken;
}

void CElementPage::AfterChange(int /*id*/)
{
    UpdateRules();
}

// Replaces the names for the whole page but empties only the slot of the list whose id was given;
// other boxes' records are not touched.
void CElementPage::EditOptionFontNames(int id)
{
    if (!m_pBox || !m_services.m_fnEditOptionFontNames) {
        return;
    }
    const std::optional<std::vector<std::string>> names = m_services.m_fnEditOptionFontNames();
    // No result means the list was not changed, and the slot then keeps its font.
    if (!names) {
        return;
    }
    m_services.m_vecOptionFontNames = *names;
    // Every list over it shows the new names at its next load.
    m_mapFontItems.clear();
    for (const CFontRow& row : m_fontRows) {
        if (row.m_nId == id) {
            std::string& slot = row.m_field.m_text(*m_pBox);
            NoteWrite(!slot.empty(), kNoEffect);
            slot.clear();
            LoadFontRow(row);
        }
    }
}

void CElementPage::FillFontNames(int id)
{
    m_surface.SetItems(id, m_services.m_vecFontNames);
}

void CElementPage::ShowFontName(int id, const std::string& name)
{
    // Unlike LoadFontRow this adds nothing: a font that is not installed gives -1, and the stored
    // name stays as it is.
    m_surface.SetSelection(id, FindFontName(m_services.m_vecFontNames, name));
}

// Returns true even when nothing is selected; the slot is then left alone.
bool CElementPage::StoreFontName(int id, std::string& slot)
{
    const int index = m_surface.GetSelection(id);
    if (index < 0 || size_t(index) >= m_services.m_vecFontNames.size()) {
        return true;
    }
    const std::string& name = m_services.m_vecFontNames[size_t(index)];
    NoteWrite(slot != name, kNoEffect);
    slot = name;
    return true;
}

void CElementPage::BrowseImageInto(int editId)
{
    if (m_services.m_fnBrowseImage) {
        // A cancelled dialog gives an empty path, which StorePath ignores.
        StorePath(editId, m_services.m_fnBrowseImage());
    }
}

// For an edit without a row: StorePath would find no row and do nothing, so text and slot are
// written here directly.
void CElementPage::BrowseImageInto(int editId, std::string& slot)
{
    if (!m_services.m_fnBrowseImage) {
        return;
    }
    const std::string path = m_services.m_fnBrowseImage();
    if (path.empty()) {
        return;
    }
    m_surface.SetText(editId, path);
    if (slot != path) {
        slot = path;
        NoteWrite(true, kNoEffect);
    }
}

void CElementPage::EnableAll(std::initializer_list<int> ids, bool enable)
{
    for (int id : ids) {
        m_surface.Enable(id, enable);
    }
}

void CElementPage::StorePath(int editId, const std::string& path)
{
    const CBindingRow* row = FindRow(editId);
    // The empty path is refused so that cancelling the dialog does not erase the present one.
    if (!m_pBox || !row || path.empty()) {
        return;
    }
    m_surface.SetText(editId, path);
    WriteText(*row, path);
}

bool CElementPage::ConfirmRemoval(const std::string& format, size_t count) const
{
    // Without a prompter the first test is already true and the question is skipped, so the
    // removal goes ahead.
    return !m_context.m_pPrompter
        || m_context.m_pPrompter->Ask(
               RemovalQuestion(format, count), PromptIcon::Question, PromptButtons::YesNo)
        == PromptAnswer::Yes;
}

COLORREF EditorBackground(const CLayoutBox& box)
{
    // The editor request holds a single colour, so a gradient is represented by its first one and
    // other kinds by white.
    switch (box.m_background.m_nKind) {
    case kBackColour:
        return box.m_background.m_clrColor;
    case kBackGradient:
        return box.m_background.m_clrGradient1;
    default:
        return 0xFFFFFF;
    }
}
