// The Menu contents page: the menu's items (display text, link, whether it
// has a sub-menu), the entries of the chosen item's sub-menu and that
// sub-menu's own width.
#pragma once

#include "element_pages/core/element_page.h"
#include "element_pages/core/list_page.h"
#include "element_pages/core/menu_rows.h"

enum MenuContentsPageId : int
{
    kMenuItemList = 1122,
    kMenuItemDisplay = 1123,
    kMenuItemLink = 1041,
    kMenuItemHasSub = 1092,
    kMenuItemUp = 1132,
    kMenuItemDown = 1133,
    kMenuItemAdd = 1124,
    kMenuItemEdit = 1130,
    kMenuItemRemove = 1125,
    kMenuEntryItem = 1236,
    kMenuEntryCustomWidth = 1005,
    kMenuEntryWidth = 1056,
    kMenuEntryList = 1129,
    kMenuEntryUp = 1134,
    kMenuEntryDown = 1135,
    kMenuEntryEdit = 1131,
    kMenuEntryDisplay = 1126,
    kMenuEntryLink = 1042,
    kMenuEntryAdd = 1127,
    kMenuEntryRemove = 1128,
};

// The sub-menu width an item takes when its own is ticked without one.
inline constexpr int32_t kMenuDefaultSubWidth = 140;

// The sub-menu entries' list view, which can select every line.
class IMenuEntryListView : public IRecordListView
{
public:
    virtual void SelectAllLines() = 0;
};

class CMenuContentsPage : public CElementPage
{
public:
    CMenuContentsPage(IControlSurface& surface, CPageContext& context, CElementPageServices services,
        IRecordListView& items, IMenuEntryListView& entries);

    // The item list: a click chooses the item, a double-click edits it and
    // Delete removes the selected items; the same for the entry list.
    void OnItemListClick();
    void OnItemListActivate() { EditItem(); }
    void OnItemListDelete() { RemoveItems(); }
    void OnEntryListActivate() { EditEntry(); }
    void OnEntryListDelete() { RemoveEntries(); }

    // An item marked "O" is chosen: the entries can be edited.
    bool IsSubMenuEditable() const { return m_bSubMenuEditable; }

protected:
    void OnInit() override;
    void LoadSteps() override;
    void AfterLoad() override;
    bool ElementChange(int id) override;
    void HandleClick(int id) override;

private:
    CMenuRows MenuRows() { return CMenuRows(Data()); }
    // The item chosen in the sub-menu selector, or none.
    std::optional<size_t> Chosen();
    void FillItemList();
    void FillEntryList();
    // The entry controls and the width controls for the chosen item.
    void UpdateSubMenuControls();
    // The item list and the selector show the item chosen, and the
    // sub-menu part follows it.
    void ChooseItem(int item);

    void AddItem();
    void EditItem();
    void RemoveItems();
    void MoveItem(bool up);
    void AddEntry();
    void EditEntry();
    void RemoveEntries();
    void MoveEntry(bool up);
    void StoreWidth(bool ticked);

    IRecordListView& m_items;
    IMenuEntryListView& m_entries;
    bool m_bSubMenuEditable = false;
};
