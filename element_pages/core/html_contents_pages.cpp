#include "element_pages/core/html_contents_pages.h"

#include "model/box/element_type.h"
#include "model/box/layout_box.h"

#include <functional>

namespace {

constexpr CRecordLayout kBigBoxLayout { 1, 2, false };
constexpr CRecordLayout kPairLayout { 0, 2, false };

const std::vector<std::string> kBigBoxTypes { "Big Title", "Middle Title", "Contents" };
const std::vector<std::string> kBigListKinds { "Title", "Description", "List" };
const std::vector<std::string> kTwoPanelKinds { "Title", "Left", "Right Title", "Right Contents", "Separator" };

// Thirteen bytes of UTF-8.
constexpr const char* kSampleHead = "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82!";
// 325 characters.
constexpr const char* kSampleParagraph
    = "This is a sample paragraph of the contents. Replace it with your own text: press Edit to open the HTML "
      "editor, where you can change the words, make some of them bold or italic, colour them and add links to your "
      "own pages. Each entry of the list becomes one part of the box, and the entries are shown in the order of "
      "the list.";

void RunHtmlEditor(IListPageDialogs& dialogs, CRecordList records, int line, const CHtmlEditRequest& request,
    size_t textRow, const std::function<void()>& done)
{
    const std::optional<std::string> html = dialogs.EditHtml(request);
    if (!html) {
        return;
    }
    CRecord record = records.Get(line);
    record.m_vecTexts[textRow] = *html;
    records.Replace(line, record);
    done();
}

} // namespace

std::vector<std::string> BigBoxSampleRows()
{
    return { kSampleHead, "Big Title", "Support", "Middle Title", "Support", "Contents", kSampleParagraph,
        "Contents", kSampleParagraph };
}

CBigBoxContentsPage::CBigBoxContentsPage(
    IControlSurface& surface, CPageContext& context, IRecordListView& list, IListPageDialogs& dialogs)
    : CListPage(surface, context, {}, list, dialogs, kBigBoxLayout, { int32_t(ElementType::BigTextBox) })
{
}

void CBigBoxContentsPage::OnInit()
{
    m_surface.SetItems(kContentsKind, kBigBoxTypes);
}

void CBigBoxContentsPage::AfterLoad()
{
    m_surface.SetSelection(kContentsKind, 0);
    m_surface.SetText(kBigBoxContentsText, "");
    if (CLayoutBox* box = EditedBox(); box && box->m_element.m_vecRows.empty()) {
        box->m_element.m_vecRows = BigBoxSampleRows();
        NoteChange();
    }
    Refill();
}

std::vector<std::string> CBigBoxContentsPage::Line(const CRecord& record) const
{
    return record.m_vecTexts;
}

void CBigBoxContentsPage::HandleClick(int id)
{
    if (!EditedBox()) {
        return;
    }
    switch (id) {
    case kContentsAdd: {
        const int kind = m_surface.GetSelection(kContentsKind);
        if (kind < 0 || size_t(kind) >= kBigBoxTypes.size()) {
            return;
        }
        Records().Append({ { kBigBoxTypes[size_t(kind)], m_surface.GetText(kBigBoxContentsText) } });
        m_surface.SetText(kBigBoxContentsText, "");
        Refill();
        NoteChange();
        break;
    }
    case kContentsEdit:
        EditSelected();
        break;
    case kContentsRemove:
        RemoveSelected();
        break;
    case kContentsUp:
    case kContentsDown:
        MoveSelected(id == kContentsUp);
        break;
    default:
        break;
    }
}

void CBigBoxContentsPage::EditSelected()
{
    CLayoutBox* box = EditedBox();
    const int line = FirstSelectedLine();
    if (!box || !Records().Has(line)) {
        return;
    }
    const CRecord record = Records().Get(line);
    const CElementData& data = box->m_element;
    // The entry's type picks its spaces and size: big title, middle title,
    // or the contents for any other type.
    size_t type = 2;
    if (record.m_vecTexts[0] == kBigBoxTypes[0]) {
        type = 0;
    } else if (record.m_vecTexts[0] == kBigBoxTypes[1]) {
        type = 1;
    }
    static constexpr size_t kUnitSlot[] = { 1, 4, 7 };
    CHtmlEditRequest request;
    request.m_strHtml = record.m_vecTexts[1];
    request.m_clrBackground = EditorBackground(*box);
    request.m_nContentWidth = ContentWidth(box->m_nWidth, { &data.m_arcRect[3], &data.m_arcRect[type] });
    request.m_nDefaultFontSize = PixelFontSize(data.m_afValue[type], data.m_anValue[kUnitSlot[type]]);
    RunHtmlEditor(m_dialogs, Records(), line, request, 1, [this, line] {
        Refill();
        m_list.SelectLine(line);
        NoteChange();
    });
}

CListContentsPage::CListContentsPage(
    IControlSurface& surface, CPageContext& context, IRecordListView& list, IListPageDialogs& dialogs)
    : CListPage(surface, context, {}, list, dialogs, kPairLayout,
          { int32_t(ElementType::BigListBox), int32_t(ElementType::BigTwoPanel) })
{
}

void CListContentsPage::OnInit()
{
    FillKinds(int32_t(ElementType::BigListBox));
}

void CListContentsPage::FillKinds(int32_t boxKind)
{
    const bool twoPanel = boxKind == int32_t(ElementType::BigTwoPanel);
    m_vecKinds = twoPanel ? kTwoPanelKinds : kBigListKinds;
    m_surface.SetItems(kContentsKind, m_vecKinds);
    m_surface.SetSelection(kContentsKind, twoPanel ? 1 : 2);
}

void CListContentsPage::AfterLoad()
{
    if (CLayoutBox* box = EditedBox()) {
        FillKinds(box->m_nType);
        Refill();
    }
}

std::vector<std::string> CListContentsPage::Line(const CRecord& record) const
{
    return record.m_vecTexts;
}

void CListContentsPage::HandleClick(int id)
{
    if (!EditedBox()) {
        return;
    }
    switch (id) {
    case kContentsAdd: {
        const int kind = m_surface.GetSelection(kContentsKind);
        if (kind < 0 || size_t(kind) >= m_vecKinds.size()) {
            return;
        }
        Records().Append({ { m_vecKinds[size_t(kind)], m_surface.GetText(kListContentsText) } });
        m_surface.SetText(kListContentsText, "");
        Refill();
        NoteChange();
        break;
    }
    case kContentsEdit:
        EditSelected();
        break;
    case kContentsRemove:
        RemoveSelected();
        break;
    case kContentsUp:
    case kContentsDown:
        MoveSelected(id == kContentsUp);
        break;
    default:
        break;
    }
}

CHtmlEditRequest CListContentsPage::EditRequest(const CLayoutBox& box, const std::string& kind, const std::string& html)
{
    const CElementData& data = box.m_element;
    CHtmlEditRequest request;
    request.m_strHtml = html;
    request.m_clrBackground = EditorBackground(box);
    if (box.m_nType == int32_t(ElementType::BigListBox)) {
        size_t side = 3;
        size_t size = 2;
        size_t unit = 6;
        if (kind == "Title") {
            side = 1;
            size = 0;
            unit = 0;
        } else if (kind == "Description") {
            side = 2;
            size = 1;
            unit = 3;
        }
        request.m_nContentWidth = ContentWidth(box.m_nWidth, { &data.m_arcRect[5], &data.m_arcRect[side] });
        request.m_nDefaultFontSize = PixelFontSize(data.m_afValue[size], data.m_anValue[unit]);
        return request;
    }
    // Big Two Panel: a row kind's own spaces and size; a separator spans the
    // box.
    struct CPanelRow
    {
        const char* m_pszKind;
        size_t m_nSide;
        size_t m_nUnit;
    };
    static constexpr CPanelRow kPanelRows[] = {
        { "Title", 0, 0 },
        { "Left", 1, 3 },
        { "Right Title", 2, 7 },
        { "Right Contents", 3, 9 },
    };
    request.m_nContentWidth = ContentWidth(box.m_nWidth, {});
    for (const CPanelRow& row : kPanelRows) {
        if (kind == row.m_pszKind) {
            request.m_nContentWidth = ContentWidth(box.m_nWidth, { &data.m_arcRect[row.m_nSide] });
            request.m_nDefaultFontSize = PixelFontSize(data.m_afValue[row.m_nSide], data.m_anValue[row.m_nUnit]);
        }
    }
    return request;
}

void CListContentsPage::EditSelected()
{
    CLayoutBox* box = EditedBox();
    const int line = FirstSelectedLine();
    if (!box || !Records().Has(line)) {
        return;
    }
    const CRecord record = Records().Get(line);
    RunHtmlEditor(m_dialogs, Records(), line, EditRequest(*box, record.m_vecTexts[0], record.m_vecTexts[1]), 1,
        [this, line] {
            Refill();
            m_list.SelectLine(line);
            NoteChange();
        });
}
