// The Menu contents page's hooks over the menu's rows.
#include "element_pages/core/menu_contents_page.h"

#include "model/text/control_values.h"
#include "model/text/css_text.h"

namespace {

const int32_t kKinds[] = { int32_t(ElementType::Menu) };

} // namespace

// The row table is empty: this page's controls are read and written by the hooks below instead of
// by bindings.
CMenuContentsPage::CMenuContentsPage(IControlSurface& surface, CPageContext& context, CElementPageServices services,
    IRecordListView& items, IMenuEntryListView& entries)
    : CElementPage(surface, context, std::move(services), kKinds, {})
    , m_items(items)
    , m_entries(entries)
{
}

// Puts 140 in the width edit as a starting value. With no item chosen, the call after it leaves
// the sub-menu controls disabled.
void CMenuContentsPage::OnInit()
{
    m_surface.SetText(kMenuEntryWidth, FormatInt(kMenuDefaultSubWidth));
    UpdateSubMenuControls();
}

void CMenuContentsPage::LoadSteps()
{
    NoteWrite(PutMenuFirstContents(Data()), kNoEffect);
}

// The order matters: FillItemList clears the selector, UpdateSubMenuControls derives
// m_bSubMenuEditable from the selector, and FillEntryList depends on that flag.
void CMenuContentsPage::AfterLoad()
{
    FillItemList();
    UpdateSubMenuControls();
    FillEntryList();
    CElementPage::AfterLoad();
}

// The box is tested first because MenuRows reads its data. HasItem takes the signed index, so the
// conversion to size_t happens after a missing choice has been turned away.
std::optional<size_t> CMenuContentsPage::Chosen()
{
    const int chosen = m_surface.GetSelection(kMenuEntryItem);
    if (!m_pBox || !MenuRows().HasItem(chosen)) {
        return std::nullopt;
    }
    return size_t(chosen);
}

// Fills the item list and the selector in the same order, so a line of one is also an index of the
// other; ChooseItem relies on this. "O" marks an item with a sub-menu, "X" one without.
void CMenuContentsPage::FillItemList()
{
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> texts;
    if (m_pBox) {
        CMenuRows rows = MenuRows();
        for (size_t i = 0; i < rows.ItemCount(); ++i) {
            const CMenuItem item = rows.Item(i);
            lines.push_back({ item.m_strText, item.m_strLink, item.m_bHasSub ? "O" : "X" });
            texts.push_back(item.m_strText);
        }
    }
    m_items.SetLines(lines);
    m_surface.SetItems(kMenuEntryItem, texts);
    // The refill drops the choice, so a caller must go on with ChooseItem, or with
    // UpdateSubMenuControls and FillEntryList, or the entries of the former choice stay on show.
    m_surface.SetSelection(kMenuEntryItem, -1);
}

// Without a chosen item that has a sub-menu the lines stay empty, which clears the list.
void CMenuContentsPage::FillEntryList()
{
    std::vector<std::vector<std::string>> lines;
    const std::optional<size_t> chosen = Chosen();
    if (m_bSubMenuEditable && chosen) {
        for (const CMenuEntry& entry : MenuRows().Entries(*chosen)) {
            lines.push_back({ entry.first, entry.second });
        }
    }
    m_entries.SetLines(lines);
}

// Sets the flag that the entry methods test before they change anything, then enables the controls
// to match it.
void CMenuContentsPage::UpdateSubMenuControls()
{
    const std::optional<size_t> chosen = Chosen();
    m_bSubMenuEditable = chosen && MenuRows().Item(*chosen).m_bHasSub;
    EnableAll({ kMenuEntryList, kMenuEntryDisplay, kMenuEntryLink, kMenuEntryAdd, kMenuEntryEdit, kMenuEntryRemove,
                  kMenuEntryUp, kMenuEntryDown },
        m_bSubMenuEditable);
    if (!m_bSubMenuEditable) {
        EnableAll({ kMenuEntryCustomWidth, kMenuEntryWidth }, false);
        return;
    }
    m_surface.Enable(kMenuEntryCustomWidth, true);
    // A width of 0 means the item has none of its own: the check is cleared and the edit keeps its
    // old text, disabled. With 200 the check is set and the edit shows 200.
    if (const std::optional<int32_t> width = MenuRows().Width(*chosen)) {
        m_surface.SetChecked(kMenuEntryCustomWidth, *width > 0);
        if (*width > 0) {
            m_surface.SetText(kMenuEntryWidth, FormatInt(*width));
        }
    }
    m_surface.Enable(kMenuEntryWidth, m_surface.IsChecked(kMenuEntryCustomWidth));
}

// Updates the sub-menu part itself instead of counting on the selector to report a change made by
// code.
void CMenuContentsPage::ChooseItem(int item)
{
    m_surface.SetSelection(kMenuEntryItem, item);
    UpdateSubMenuControls();
    FillEntryList();
}

// A click that leaves no line selected keeps the former choice.
void CMenuContentsPage::OnItemListClick()
{
    const int first = FirstSelected(m_items.GetSelection());
    if (m_pBox && first != kNoSelection) {
        ChooseItem(first);
    }
}

bool CMenuContentsPage::ElementChange(int id)
{
    switch (id) {
    case kMenuEntryItem:
        UpdateSubMenuControls();
        FillEntryList();
        return true;
    case kMenuEntryCustomWidth:
        StoreWidth(m_surface.IsChecked(id));
        return true;
    case kMenuEntryWidth:
        // Typing a width counts as having the check ticked.
        StoreWidth(true);
        return true;
    default:
        return false;
    }
}

void CMenuContentsPage::HandleClick(int id)
{
    if (!m_pBox) {
        return;
    }
    switch (id) {
    case kMenuItemAdd:
        AddItem();
        break;
    case kMenuItemEdit:
        EditItem();
        break;
    case kMenuItemRemove:
        RemoveItems();
        break;
    case kMenuItemUp:
    case kMenuItemDown:
        MoveItem(id == kMenuItemUp);
        break;
    case kMenuEntryAdd:
        AddEntry();
        break;
    case kMenuEntryEdit:
        EditEntry();
        break;
    case kMenuEntryRemove:
        RemoveEntries();
        break;
    case kMenuEntryUp:
    case kMenuEntryDown:
        MoveEntry(id == kMenuEntryUp);
        break;
    default:
        break;
    }
}

// An empty display text adds nothing, while an empty link is accepted.
void CMenuContentsPage::AddItem()
{
    const CMenuItem item { m_surface.GetText(kMenuItemDisplay), m_surface.GetText(kMenuItemLink),
        m_surface.IsChecked(kMenuItemHasSub) };
    if (item.m_strText.empty()) {
        return;
    }
    MenuRows().AppendItem(item);
    NoteWrite(true, kNoEffect);
    FillItemList();
    // The selector lost its choice: so does the sub-menu part.
    UpdateSubMenuControls();
    FillEntryList();
}

void CMenuContentsPage::EditItem()
{
    const int line = FirstSelected(m_items.GetSelection());
    if (!m_pBox || !MenuRows().HasItem(line) || !m_services.m_fnEditMenuItem) {
        return;
    }
    const std::optional<CMenuItem> edited = m_services.m_fnEditMenuItem(MenuRows().Item(size_t(line)));
    // The box is tested again because the dialog has run since the first test.
    if (!edited || !m_pBox) {
        return;
    }
    // Compared before SetItem, since afterwards the stored item would equal the edited one and no
    // change would be noted.
    NoteWrite(MenuRows().Item(size_t(line)) != *edited, kNoEffect);
    MenuRows().SetItem(size_t(line), *edited);
    FillItemList();
    m_items.SelectLine(line);
    ChooseItem(line);
}

void CMenuContentsPage::RemoveItems()
{
    const std::vector<int> selection = m_items.GetSelection();
    if (!m_pBox || selection.empty() || !ConfirmRemoval("Remove %d menu(s)?", selection.size())) {
        return;
    }
    MenuRows().RemoveItems(std::set<int>(selection.begin(), selection.end()));
    NoteWrite(true, kNoEffect);
    FillItemList();
    UpdateSubMenuControls();
    FillEntryList();
}

void CMenuContentsPage::MoveItem(bool up)
{
    int line = FirstSelected(m_items.GetSelection());
    if (line == kNoSelection) {
        return;
    }
    const int first = up ? line - 1 : line;
    if (first >= 0 && MenuRows().SwapItems(size_t(first))) {
        NoteWrite(true, kNoEffect);
        line = up ? line - 1 : line + 1;
    }
    // Done even when nothing moved, so the item is selected and chosen again either way.
    FillItemList();
    m_items.SelectLine(line);
    ChooseItem(line);
}

void CMenuContentsPage::AddEntry()
{
    const std::optional<size_t> chosen = Chosen();
    const std::string text = m_surface.GetText(kMenuEntryDisplay);
    if (!m_bSubMenuEditable || !chosen || text.empty()) {
        return;
    }
    // A change is noted only when the rows accepted the entry.
    if (MenuRows().AddEntry(*chosen, { text, m_surface.GetText(kMenuEntryLink) })) {
        NoteWrite(true, kNoEffect);
    }
    FillEntryList();
}

void CMenuContentsPage::EditEntry()
{
    const std::optional<size_t> chosen = Chosen();
    const int line = FirstSelected(m_entries.GetSelection());
    if (!m_bSubMenuEditable || !chosen || line == kNoSelection || !m_services.m_fnEditTextAndLink) {
        return;
    }
    // A copy of the entries, so the reference taken below stays valid while the dialog runs and
    // the old entry can still be compared afterwards.
    const std::vector<CMenuEntry> entries = MenuRows().Entries(*chosen);
    if (size_t(line) >= entries.size()) {
        return;
    }
    const CMenuEntry& entry = entries[size_t(line)];
    const std::optional<CMenuEntry> edited = m_services.m_fnEditTextAndLink(entry.first, entry.second);
    if (!edited || !m_pBox) {
        return;
    }
    NoteWrite(entries[size_t(line)] != *edited, kNoEffect);
    MenuRows().SetEntry(*chosen, size_t(line), *edited);
    FillEntryList();
}

void CMenuContentsPage::RemoveEntries()
{
    const std::optional<size_t> chosen = Chosen();
    const std::vector<int> selection = m_entries.GetSelection();
    if (!m_bSubMenuEditable || !chosen || selection.empty()
        || !ConfirmRemoval("Remove %d sub-menu(s)?", selection.size())) {
        return;
    }
    MenuRows().RemoveEntries(*chosen, std::set<int>(selection.begin(), selection.end()));
    NoteWrite(true, kNoEffect);
    FillEntryList();
}

void CMenuContentsPage::MoveEntry(bool up)
{
    const std::optional<size_t> chosen = Chosen();
    if (!m_bSubMenuEditable || !chosen) {
        return;
    }
    int line = FirstSelected(m_entries.GetSelection());
    // With no entry selected the button selects every line and moves nothing.
    if (line == kNoSelection) {
        m_entries.SelectAllLines();
        return;
    }
    // The same pair rule as in MoveItem: the upper line of the two is passed.
    const int first = up ? line - 1 : line;
    if (first >= 0 && MenuRows().SwapEntries(*chosen, size_t(first))) {
        NoteWrite(true, kNoEffect);
        line = up ? line - 1 : line + 1;
    }
    FillEntryList();
    m_entries.SelectLine(line);
}

// Stores 0 when unticked, which stands for no width of its own. The edit keeps its text, so 200
// unticked and ticked again comes back as 200.
void CMenuContentsPage::StoreWidth(bool ticked)
{
    const std::optional<size_t> chosen = Chosen();
    if (!chosen || !MenuRows().Width(*chosen)) {
        return;
    }
    int32_t width = 0;
    if (ticked) {
        width = ParseControlInt(m_surface.GetText(kMenuEntryWidth));
        // A ticked width cannot be 0, as that would read as unticked; the default goes to both the
        // slot and the edit.
        if (width == 0) {
            width = kMenuDefaultSubWidth;
            m_surface.SetText(kMenuEntryWidth, FormatInt(width));
        }
    }
    NoteWrite(MenuRows().SetWidth(*chosen, width), kNoEffect);
    m_surface.Enable(kMenuEntryWidth, ticked);
}
