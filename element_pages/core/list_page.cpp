#include "element_pages/core/list_page.h"

#include "model/box/layout_box.h"
#include "model/files/question_prompter.h"

#include <algorithm>
#include <cmath>
#include <limits>

CListPage::CListPage(IControlSurface& surface, CPageContext& context, std::span<const CBindingRow> rows,
    IRecordListView& list, IListPageDialogs& dialogs, CRecordLayout layout, std::vector<int32_t> kinds)
    : CPropertyPage(surface, context, rows)
    , m_list(list)
    , m_dialogs(dialogs)
    , m_layout(layout)
    , m_vecBoxKinds(std::move(kinds))
{
}

bool CListPage::Accepts(const CLayoutBox* box) const
{
    return box && std::find(m_vecBoxKinds.begin(), m_vecBoxKinds.end(), box->m_nType) != m_vecBoxKinds.end();
}

CRecordList CListPage::Records() const
{
    return CRecordList(m_pBox->m_element, m_layout);
}

void CListPage::Refill()
{
    std::vector<std::vector<std::string>> lines;
    if (EditedBox()) {
        for (const CRecord& record : Records().All()) {
            lines.push_back(Line(record));
        }
    }
    m_list.SetLines(lines);
}

bool CListPage::HandleChange(int /*id*/)
{
    return !EditedBox();
}

void CListPage::RemoveSelected()
{
    const std::vector<int> selection = m_list.GetSelection();
    if (!EditedBox() || selection.empty()) {
        return;
    }
    if (m_context.m_pPrompter
        && m_context.m_pPrompter->Ask(RemovalQuestion(RemovalFormat(), selection.size()), PromptIcon::Question,
               PromptButtons::YesNo)
            != PromptAnswer::Yes) {
        return;
    }
    Records().Remove(std::set<int>(selection.begin(), selection.end()));
    Refill();
    AfterRemove();
    NoteChange();
}

void CListPage::DeleteFirstSelected()
{
    const int line = FirstSelectedLine();
    if (!EditedBox() || !Records().Has(line)) {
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
    if (!EditedBox() || line == kNoSelection) {
        return;
    }
    CRecordList records = Records();
    const int moved = MoveRecord(records, line, up);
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
    if (!EditedBox() || !Records().Clone(line)) {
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
    if (!EditedBox() || !Records().Has(line)) {
        return;
    }
    CRecord record = Records().Get(line);
    const auto edited = m_dialogs.EditTextAndLink(record.m_vecTexts[0], record.m_vecTexts[1]);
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

void CListPage::BrowseImageInto(int editId, std::string& slot)
{
    const std::optional<std::string> path = m_dialogs.BrowseImageFile();
    if (!path) {
        return;
    }
    m_surface.SetText(editId, *path);
    if (slot != *path) {
        slot = *path;
        NoteChange();
    }
}

int32_t ContentWidth(int32_t width, std::initializer_list<const RECT*> spaces)
{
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
    const double whole = std::trunc(double(size));
    return int32_t(std::clamp<double>(whole, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
