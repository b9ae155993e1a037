// The element pages' shared rules.
#include "element_pages/core/element_page.h"

#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <algorithm>
#include <cctype>

CBindingRow SlotRow(int id, RowKind kind, CBoxField field, std::span<const char* const> items)
{
    CBindingRow row { id, kind, field };
    row.m_items = items;
    return row;
}

int FindFontName(const std::vector<std::string>& items, const std::string& name)
{
    if (name.empty()) {
        // Every name begins with the empty text: none is meant.
        return -1;
    }
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        if (item.size() >= name.size()
            && std::equal(name.begin(), name.end(), item.begin(),
                [&](char a, char b) { return lower(a) == lower(b); })) {
            return int(i);
        }
    }
    return -1;
}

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

void CElementPage::BeforeLoad()
{
    LoadSteps();
    // A number with a fraction is kept as its edit shows it.
    for (const CBindingRow& row : Rows()) {
        if (row.m_kind == RowKind::FloatEdit) {
            float& value = row.m_field.m_float(*m_pBox);
            LoadStep(value, ParseControlFloat(FormatFloat(value)));
        }
    }
    for (const CRadioGroup& group : m_radios) {
        if (!group.m_bStoreOther || !group.m_field.m_int) {
            continue;
        }
        int32_t& value = group.m_field.m_int(*m_pBox);
        if (value < 0 || size_t(value) >= group.m_nCount) {
            LoadStep(value, int32_t(group.m_nCount - 1));
        }
    }
}

void CElementPage::AfterLoad()
{
    for (const CRadioGroup& group : m_radios) {
        LoadRadio(group);
    }
    UpdateRules();
}

void CElementPage::LoadRadio(const CRadioGroup& group)
{
    int32_t value = 0;
    if (group.m_field.m_flag) {
        value = group.m_field.m_flag(*m_pBox) ? 1 : 0;
    } else {
        value = group.m_field.m_int(*m_pBox);
    }
    if (value < 0 || size_t(value) >= group.m_nCount) {
        value = int32_t(group.m_nCount - 1);
    }
    for (size_t i = 0; i < group.m_nCount; ++i) {
        m_surface.SetChecked(group.m_anIds[i], int32_t(i) == value);
    }
}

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
            bool changed = false;
            if (group.m_field.m_flag) {
                bool& flag = group.m_field.m_flag(*m_pBox);
                changed = flag != (i == 1);
                flag = i == 1;
            } else {
                int32_t& value = group.m_field.m_int(*m_pBox);
                changed = value != int32_t(i);
                value = int32_t(i);
            }
            NoteWrite(changed, kNoEffect);
            return true;
        }
    }
    return false;
}

bool CElementPage::HandleChange(int id)
{
    if (!m_pBox) {
        return true;
    }
    bool taken = ApplyRadio(id) || ElementChange(id);
    if (!taken) {
        // A colour without a set flag is 0 when the picker shows nothing.
        const CBindingRow* row = FindRow(id);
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

void CElementPage::FillFontNames(int id)
{
    m_surface.SetItems(id, m_services.m_vecFontNames);
}

void CElementPage::ShowFontName(int id, const std::string& name)
{
    m_surface.SetSelection(id, FindFontName(m_services.m_vecFontNames, name));
}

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
        StorePath(editId, m_services.m_fnBrowseImage());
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
    if (!m_pBox || !row || path.empty()) {
        return;
    }
    m_surface.SetText(editId, path);
    WriteText(*row, path);
}
