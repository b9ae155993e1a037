/*
 * Edits the records of a box through a list view. The selection names a record by its line, a
 * CRecordList made afresh over the box's element changes it, and the list is then filled again so
 * that lines and record indexes keep matching. Derived pages supply the line texts and the removal
 * question, and can add a step after a removal. A change that went through ends in NoteChange,
 * while a cancelled dialog or a declined question leaves box and list alone. Two helpers at the
 * end work out a content width and a pixel font size.
 */
#include "element_pages/core/list_page.h"

#include "model/box/layout_box.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

CListPage::CListPage(IControlSurface& surface, CPageContext& context, std::span<const int32_t> kinds,
    std::span<const CBindingRow> rows, IRecordListView& list, CElementPageServices services,
    CRecordLayout layout)
    : CElementPage(surface, context, std::move(services), kinds, rows)
    , m_list(list)
    , m_layout(layout)
{
}

// Goes through m_pBox without a test, so callers check the box first.
CRecordList CListPage::Records() const
{
    return CRecordList(m_pBox->m_element, m_layout);
}

void CListPage::Refill()
{
    std::vector<std::vector<std::string>> lines;
    if (m_pBox) {
        for (const CRecord& record : Records().All()) {
            lines.push_back(Line(record));
        }
    }
    m_list.SetLines(lines);
}

void CListPage::RemoveSelected()
{
    const std::vector<int> selection = m_list.GetSelection();
    if (!m_pBox || selection.empty() || !ConfirmRemoval(RemovalFormat(), selection.size())) {
        return;
    }
    // The whole selection goes in one call, so its line numbers still refer to the list as shown.
    Records().Remove(std::set<int>(selection.begin(), selection.end()));
    Refill();
    AfterRemove();
    NoteChange();
}

void CListPage::DeleteFirstSelected()
{
    const int line = FirstSelectedLine();
    if (!m_pBox || !Records().Has(line)) {
        return;
    }
    Records().Remove({ line });
    Refill();
    AfterRemove();
    NoteChange();
}

void CListPage::MoveSelected(bool up)
{
    int line = FirstSelectedLine();
    if (!m_pBox || line == kNoSelection) {
        return;
    }
    CRecordList records = Records();
    const int moved = MoveRecord(records, line, up);
    // A record that did not move notes no change, but its line is still selected again.
    if (moved != line) {
        Refill();
        NoteChange();
        line = moved;
    }
    m_list.SelectLine(line);
}

void CListPage::CloneFirstSelected()
{
    const int line = FirstSelectedLine();
    if (!m_pBox || !Records().Clone(line)) {
        return;
    }
    Refill();
    NoteChange();
}

bool CListPage::HandleListButton(int id, const CListButtons& buttons)
{
    if (id == buttons.m_nEdit) {
        EditSelected();
    } else if (id == buttons.m_nRemove) {
        RemoveSelected();
    } else if (id == buttons.m_nUp || id == buttons.m_nDown) {
        MoveSelected(id == buttons.m_nUp);
    } else {
        return false;
    }
    return true;
}

void CListPage::AfterEdit(int line)
{
    Refill();
    m_list.SelectLine(line);
    NoteChange();
}

void CListPage::EditDisplayAndLink(const char* mark)
{
    const int line = FirstSelectedLine();
    if (!m_pBox || !Records().Has(line) || !m_services.m_fnEditTextAndLink) {
        return;
    }
    CRecord record = Records().Get(line);
    const auto edited = m_services.m_fnEditTextAndLink(record.m_vecTexts[0], record.m_vecTexts[1]);
    if (!edited) {
        return;
    }
    record.m_vecTexts[0] = edited->first;
    record.m_vecTexts[1] = edited->second;
    if (mark) {
        record.m_vecTexts[2] = mark;
    }
    Records().Replace(line, record);
    AfterEdit(line);
}

int32_t ContentWidth(int32_t width, std::initializer_list<const RECT*> spaces)
{
    // Summed in 64 bits so that large spaces cannot overflow: 100 with sides 10 and 20 gives 70,
    // while 20 with the same sides gives -10 and is raised to 1.
    int64_t result = width;
    for (const RECT* space : spaces) {
        result -= int64_t(space->left) + int64_t(space->right);
    }
    return int32_t(std::clamp<int64_t>(result, 1, std::numeric_limits<int32_t>::max()));
}

std::optional<int32_t> PixelFontSize(float size, int32_t unit)
{
    if (unit != 1 || !std::isfinite(size)) {
        return std::nullopt;
    }
    // Clamped before the cast, because converting an out-of-range double to an integer is
    // undefined; 12.9 gives 12.
    const double whole = std::trunc(double(size));
    return int32_t(std::clamp<double>(whole, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
