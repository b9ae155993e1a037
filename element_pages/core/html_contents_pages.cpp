/*
 * Shows a box's rows as a list of entries, each a type name and an HTML fragment, which can be
 * added from the page's controls or edited in a dialog. The base class does the adding and
 * editing, and asks the derived page's EditRequest for the background, width and default text size
 * that suit the entry. One derived page is for the Big Text Box, the other for both the Big List
 * Box and the Big Two Panel. The type list's selection is used as an index into m_vecKinds, so the
 * vector and the control have to be filled together.
 */
#include "element_pages/core/html_contents_pages.h"

#include "model/box/element_type.h"
#include "model/box/layout_box.h"
#include "model/box/slots/big_list_box_slots.h"
#include "model/box/slots/big_text_box_slots.h"
#include "model/box/slots/big_two_panel_slots.h"

#include <utility>

namespace {

const int32_t kBigBoxKinds[] = { int32_t(ElementType::BigTextBox) };
const int32_t kListKinds[] = { int32_t(ElementType::BigListBox), int32_t(ElementType::BigTwoPanel) };

// Entries begin at row 1 and take two rows each, which leaves row 0 outside the list. In the
// sample rows the first entry is rows 1 and 2, "Big Title" and "Support".
constexpr CRecordLayout kBigBoxLayout { 1, 2, false };
// Here entries begin at row 0: rows 0 and 1 are the first, rows 2 and 3 the second.
constexpr CRecordLayout kPairLayout { 0, 2, false };

// These names are stored in the box as the entry's type, and EditRequest compares with the first
// two by position. A reworded name would no longer match entries already stored, which would then
// be treated as contents.
const std::vector<std::string> kBigBoxTypes { "Big Title", "Middle Title", "Contents" };
// FillKinds preselects by position and RowEditRequest compares by spelling, so both the order and
// the wording of these two lists matter.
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

} // namespace

std::vector<std::string> BigBoxSampleRows()
{
    // After the first string, types and texts alternate. An added entry needs two strings, or the
    // pairs behind it shift by one.
    return { kSampleHead, "Big Title", "Support", "Middle Title", "Support", "Contents", kSampleParagraph,
        "Contents", kSampleParagraph };
}

// The empty braces pass no binding rows: the pages built on this class work on records alone.
CHtmlContentsPage::CHtmlContentsPage(IControlSurface& surface, CPageContext& context,
    std::span<const int32_t> kinds, IRecordListView& list, CElementPageServices services,
    CRecordLayout layout, int textId)
    : CListPage(surface, context, kinds, {}, list, std::move(services), layout)
    , m_nTextId(textId)
{
}

void CHtmlContentsPage::HandleClick(int id)
{
    // The edit, remove, up and down buttons are tried first; what is left for this method is the
    // add button.
    if (!m_pBox || HandleListButton(id, { kContentsEdit, kContentsRemove, kContentsUp, kContentsDown })) {
        return;
    }
    if (id != kContentsAdd) {
        return;
    }
    const int kind = m_surface.GetSelection(kContentsKind);
    // With no type selected the index is negative and nothing is added.
    if (kind < 0 || size_t(kind) >= m_vecKinds.size()) {
        return;
    }
    // The text has to be read before the next step clears its control. An empty text is accepted
    // and gives an entry with an empty fragment.
    Records().Append({ { m_vecKinds[size_t(kind)], m_surface.GetText(m_nTextId) } });
    m_surface.SetText(m_nTextId, "");
    Refill();
    NoteChange();
}

void CHtmlContentsPage::EditSelected()
{
    const int line = FirstSelectedLine();
    if (!m_pBox || !Records().Has(line) || !m_services.m_fnEditHtml) {
        return;
    }
    // Work is done on a copy, so the box keeps its entry until Replace. Text 0 is the type name,
    // which picks the editor's settings, and text 1 is the fragment.
    CRecord record = Records().Get(line);
    CHtmlEditRequest request = EditRequest(*m_pBox, record.m_vecTexts[0]);
    request.m_strHtml = record.m_vecTexts[1];
    const std::optional<std::string> html = m_services.m_fnEditHtml(request);
    // No value means the dialog gave no result and the entry stays. An empty string is a result
    // and does replace the fragment.
    if (!html) {
        return;
    }
    record.m_vecTexts[1] = *html;
    Records().Replace(line, record);
    AfterEdit(line);
}

CBigBoxContentsPage::CBigBoxContentsPage(
    IControlSurface& surface, CPageContext& context, IRecordListView& list, CElementPageServices services)
    : CHtmlContentsPage(
        surface, context, kBigBoxKinds, list, std::move(services), kBigBoxLayout, kBigBoxContentsText)
{
}

void CBigBoxContentsPage::OnInit()
{
    m_vecKinds = kBigBoxTypes;
    m_surface.SetItems(kContentsKind, m_vecKinds);
}

void CBigBoxContentsPage::LoadSteps()
{
    // A box that has just its row 0 does not count as empty and gets no samples. Filling in the
    // samples is noted as a change, although the user has edited nothing.
    if (Data().m_vecRows.empty()) {
        Data().m_vecRows = BigBoxSampleRows();
        NoteChange();
    }
}

void CBigBoxContentsPage::AfterLoad()
{
    ShowEntries();
    CHtmlContentsPage::AfterLoad();
}

// Also called when the page has lost its box, so nothing here reads box data directly.
void CBigBoxContentsPage::ShowEntries()
{
    m_surface.SetSelection(kContentsKind, 0);
    m_surface.SetText(kBigBoxContentsText, "");
    Refill();
}

CHtmlEditRequest CBigBoxContentsPage::EditRequest(const CLayoutBox& box, const std::string& type) const
{
    const CElementData& data = box.m_element;
    // The entry's type picks its spaces and size: big title, middle title,
    // or the contents for any other type.
    size_t index = 2;
    if (type == kBigBoxTypes[0]) {
        index = 0;
    } else if (type == kBigBoxTypes[1]) {
        index = 1;
    }
    // A "Middle Title" entry takes Entries[1]; a name that matches neither title takes Entries[2].
    const BigTextBoxSlots::CEntrySlots& look = BigTextBoxSlots::Entries[index];
    CHtmlEditRequest request;
    request.m_clrBackground = EditorBackground(box);
    // Two sets of spaces count towards the width: the frame shared by all entries and the place of
    // this entry's type.
    request.m_nContentWidth
        = ContentWidth(box.m_nWidth, { &data[BigTextBoxSlots::Frame], &data[look.m_place] });
    request.m_nDefaultFontSize = PixelFontSize(data[look.m_size], data[look.m_unit]);
    return request;
}

CListContentsPage::CListContentsPage(
    IControlSurface& surface, CPageContext& context, IRecordListView& list, CElementPageServices services)
    : CHtmlContentsPage(
        surface, context, kListKinds, list, std::move(services), kPairLayout, kListContentsText)
{
}

void CListContentsPage::OnInit()
{
    // Gives the type list something to show before a box is loaded; AfterLoad fills it again for
    // the real kind.
    FillKinds(int32_t(ElementType::BigListBox));
}

void CListContentsPage::FillKinds(int32_t boxKind)
{
    const bool twoPanel = boxKind == int32_t(ElementType::BigTwoPanel);
    m_vecKinds = twoPanel ? kTwoPanelKinds : kBigListKinds;
    m_surface.SetItems(kContentsKind, m_vecKinds);
    // Preselects "Left" for a Big Two Panel and "List" for a Big List Box.
    m_surface.SetSelection(kContentsKind, twoPanel ? 1 : 2);
}

void CListContentsPage::AfterLoad()
{
    // The page serves two kinds of box, so names left from the last one must go before an entry
    // can be added. Otherwise a Big Two Panel could be given a "Description" row.
    FillKinds(m_pBox->m_nType);
    Refill();
    CHtmlContentsPage::AfterLoad();
}

// Reads its arguments and no page state, so it can be called without a page.
CHtmlEditRequest CListContentsPage::RowEditRequest(const CLayoutBox& box, const std::string& kind)
{
    const CElementData& data = box.m_element;
    CHtmlEditRequest request;
    request.m_clrBackground = EditorBackground(box);
    if (box.m_nType == int32_t(ElementType::BigListBox)) {
        // Any kind but a title and a description is a line of a list.
        CRectSlot space = BigListBoxSlots::ListMargin;
        CFloatSlot size = BigListBoxSlots::ListSize;
        CValueSlot unit = BigListBoxSlots::ListUnit;
        if (kind == "Title") {
            space = BigListBoxSlots::TitleSpace;
            size = BigListBoxSlots::TitleSize;
            unit = BigListBoxSlots::TitleUnit;
        } else if (kind == "Description") {
            space = BigListBoxSlots::DescriptionMargin;
            size = BigListBoxSlots::DescriptionSize;
            unit = BigListBoxSlots::DescriptionUnit;
        }
        request.m_nContentWidth
            = ContentWidth(box.m_nWidth, { &data[BigListBoxSlots::Padding], &data[space] });
        request.m_nDefaultFontSize = PixelFontSize(data[size], data[unit]);
        // The code below handles the Big Two Panel, so the Big List Box has to leave here.
        return request;
    }
    // Big Two Panel: a row kind's own spaces and size; a separator spans the
    // box.
    struct CPanelRow
    {
        const char* m_pszKind;
        CRectSlot m_margin;
        CFloatSlot m_size;
        CValueSlot m_unit;
    };
    using namespace BigTwoPanelSlots;
    static constexpr CPanelRow kPanelRows[] = {
        { "Title", TitleMargin, TitleSize, TitleUnit },
        { "Left", LeftMargin, LeftSize, LeftUnit },
        { "Right Title", RightTitleMargin, RightTitleSize, RightTitleUnit },
        { "Right Contents", RightTextMargin, RightTextSize, RightTextUnit },
    };
    // Set before the search so that "Separator", which has no row in the table, keeps this width
    // and gets no default size. A name not known here ends up the same way.
    request.m_nContentWidth = ContentWidth(box.m_nWidth, {});
    for (const CPanelRow& row : kPanelRows) {
        // The names in the table differ, so at most one row matches and the loop needs no early
        // exit.
        if (kind == row.m_pszKind) {
            request.m_nContentWidth = ContentWidth(box.m_nWidth, { &data[row.m_margin] });
            request.m_nDefaultFontSize = PixelFontSize(data[row.m_size], data[row.m_unit]);
        }
    }
    return request;
}
