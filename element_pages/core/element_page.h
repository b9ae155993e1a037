// What the element kinds' pages share: rows over the slots of a box's
// element record, radio groups over one slot, and a page that serves its
// kinds only.
#pragma once

#include "element_pages/core/menu_rows.h"
#include "element_tool/core/property_page.h"
#include "element_tool/dialogs/core/colorful_item.h"
#include "element_tool/dialogs/core/image_and_link.h"
#include "model/box/layout_box.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The field of a named slot of the element record (model/box/slots/); the
// slot is named, never made here (SlotField<MenuSlots::Hover>).
template <const auto& Slot> CBoxField SlotField()
{
    using SlotType = std::remove_cvref_t<decltype(Slot)>;
    CBoxField field;
    if constexpr (std::is_same_v<SlotType, CFlagSlot>) {
        field.m_flag = [](CLayoutBox& box) -> bool& { return box.m_element[Slot]; };
    } else if constexpr (std::is_same_v<SlotType, CValueSlot>) {
        field.m_int = [](CLayoutBox& box) -> int32_t& { return box.m_element[Slot]; };
    } else if constexpr (std::is_same_v<SlotType, CFloatSlot>) {
        field.m_float = [](CLayoutBox& box) -> float& { return box.m_element[Slot]; };
    } else if constexpr (std::is_same_v<SlotType, CColorSlot>) {
        field.m_color = [](CLayoutBox& box) -> COLORREF& { return box.m_element[Slot]; };
    } else {
        static_assert(std::is_same_v<SlotType, CTextSlot>, "a rectangle slot names its side");
        field.m_text = [](CLayoutBox& box) -> std::string& { return box.m_element[Slot]; };
    }
    return field;
}

// One side of a named rectangle slot.
template <const CRectSlot& Slot, int32_t RECT::*Side> CBoxField SlotField()
{
    CBoxField field;
    field.m_int = [](CLayoutBox& box) -> int32_t& { return box.m_element[Slot].*Side; };
    return field;
}

// A named colour with the flag that says it is set.
template <const CColorSlot& Colour, const CFlagSlot& Set> CBoxField FlaggedColorField()
{
    CBoxField field = SlotField<Colour>();
    field.m_flag = SlotField<Set>().m_flag;
    return field;
}

// A row of a control over a slot; a choice with its items.
CBindingRow SlotRow(int id, RowKind kind, CBoxField field, std::span<const char* const> items = {});

// Radio buttons over one slot: button i stands for value i, or for
// m_anValues[i] (a flag slot: button 0 false, button 1 true). A value of no
// button checks the last one; with m_bStoreOther the load stores that
// button's value.
struct CRadioGroup
{
    CBoxField m_field;
    std::array<int, 3> m_anIds {};
    size_t m_nCount = 2;
    bool m_bStoreOther = false;
    // The values the buttons store, where they are not 0, 1, 2.
    std::array<int32_t, 3> m_anValues { 0, 1, 2 };
};

// A list of the program's font-name list over a text slot: "not-set" (its
// first entry) stores an empty text.
struct CFontRow
{
    int m_nId;
    CBoxField m_field;
};

// The units of font sizes, by their stored index.
inline constexpr std::array<const char*, 4> kFontUnitItems = { "px", "%", "pt", "em" };

// The border styles by their stored index ("none" ... "ridge") and the list
// styles ("none", "disc" ... "katakana-iroha"), named as the site writes them.
extern const std::array<const char*, 10> kBorderStyleItems;
extern const std::array<const char*, 21> kListStyleItems;

// The index of the first item that begins with the text, case ignored;
// -1 for an empty text or no match.
int FindFontName(const std::vector<std::string>& items, const std::string& name);

// What the HTML editor dialog is opened with.
struct CHtmlEditRequest
{
    std::string m_strHtml;
    int32_t m_nContentWidth = 1;
    // Only when the text's size is in pixels; else the dialog's own.
    std::optional<int32_t> m_nDefaultFontSize;
    COLORREF m_clrBackground = 0xFFFFFF;

    friend bool operator==(const CHtmlEditRequest&, const CHtmlEditRequest&) = default;
};

// The HTML editor's background for a box: its colour (background kind 1),
// its first gradient colour (kind 2), else white.
COLORREF EditorBackground(const CLayoutBox& box);

// What the element pages reach besides the page context. Any callback may
// be empty.
struct CElementPageServices
{
    // The installed fonts' names, in the order the font lists show them.
    std::vector<std::string> m_vecFontNames;
    // The program's font-name list, "not-set" first.
    std::vector<std::string> m_vecOptionFontNames;
    // The font-name list's editor: the new list, or none when it did not
    // change.
    std::function<std::optional<std::vector<std::string>>()> m_fnEditOptionFontNames;
    // The HTML editor dialog over a fragment: the edited text, or none when
    // cancelled.
    std::function<std::optional<std::string>(const CHtmlEditRequest& request)> m_fnEditHtml;
    // The text and link dialog with its default labels: the edited text and
    // link, or none when cancelled.
    std::function<std::optional<std::pair<std::string, std::string>>(
        const std::string& text, const std::string& link)>
        m_fnEditTextAndLink;
    // The Colorful Text item editor: the edited item, or none when
    // cancelled.
    std::function<std::optional<CColorfulItem>(const CColorfulItem& item)> m_fnEditColorful;
    // The image and link dialog of an icon: the chosen image and link, or
    // none when cancelled.
    std::function<std::optional<CImageAndLink>(const CImageAndLink& start)> m_fnEditImageAndLink;
    // The menu item's text and link dialog with its "Sub-Menu" check box:
    // the edited item, or none when cancelled.
    std::function<std::optional<CMenuItem>(const CMenuItem& item)> m_fnEditMenuItem;
    // The table row editor over a row with the rows below and above it
    // (empty where there is none): the row's cells after OK, or none.
    std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>& below,
        const std::vector<std::string>& above, const std::vector<std::string>& row)>
        m_fnEditTableRow;
    // The column width editor over the element's custom flag, unit flag and
    // width text for that many columns; it writes them while it is open and
    // puts them back on Cancel. True when one changed.
    std::function<bool(bool& custom, bool& pixel, std::string& widths, int32_t columns)> m_fnEditColumnWidths;
    // The image file dialog: the chosen path, empty when cancelled.
    std::function<std::string()> m_fnBrowseImage;
    // A file dialog with a filter such as "*.swf;*.SWF".
    std::function<std::string(const std::string& filter)> m_fnBrowseFile;
    // The Page View writes its preview again and shows it.
    std::function<void()> m_fnRefreshPreview;
};

class CElementPage : public CPropertyPage
{
public:
    CElementPage(IControlSurface& surface, CPageContext& context, CElementPageServices services,
        std::span<const int32_t> kinds,
        std::span<const CBindingRow> rows, std::span<const CHelpButton> help = {},
        std::span<const CRadioGroup> radios = {}, std::span<const CSideGroup> groups = {});

    std::span<const CRadioGroup> Radios() const { return m_radios; }
    std::span<const CFontRow> FontRows() const { return m_fontRows; }
    using CPropertyPage::Rows;

protected:
    // The first-use defaults and repairs of the kind's load.
    virtual void LoadSteps() {}
    // The enabling rules, after a load and after every change.
    virtual void UpdateRules() {}
    // A change the table does not describe; true when it was taken.
    virtual bool ElementChange(int /*id*/) { return false; }

    void BeforeLoad() override;
    void AfterLoad() override;
    bool HandleChange(int id) override;
    void AfterChange(int id) override;

    CElementData& Data() { return m_pBox->m_element; }
    // A load step's write: marks the project modified when it changed.
    template <typename T> void LoadStep(T& slot, const T& value)
    {
        if (slot != value) {
            slot = value;
            NoteWrite(true, kNoEffect);
        }
    }
    // A list of the installed fonts: its items once, the stored name's
    // first entry at a load and the chosen name into the slot.
    void FillFontNames(int id);
    void ShowFontName(int id, const std::string& name);
    bool StoreFontName(int id, std::string& slot);
    // The image file dialog into the edit's row.
    void BrowseImageInto(int editId);
    // The image file dialog into an edit that is no row, and into the slot.
    void BrowseImageInto(int editId, std::string& slot);
    void EnableAll(std::initializer_list<int> ids, bool enable);
    // The lists over the program's font-name list.
    void ServeFontRows(std::span<const CFontRow> rows) { m_fontRows = rows; }
    // The font-name list's editor over a list of it: after a change the
    // list shows the new names with "not-set" chosen, and the slot is
    // emptied.
    void EditOptionFontNames(int id);
    // A path the file dialog gave: into the edit and the row's slot.
    void StorePath(int editId, const std::string& path);
    // The question before a removal, the format's "%d" the count, with Yes
    // and No: true for Yes (and when nobody can be asked).
    bool ConfirmRemoval(const std::string& format, size_t count) const;

    // The font rows' lists hold the font-name list from the start: filled
    // at the first load, the toolkit would measure every name as the page
    // first shows.
    void InitLists() override;

private:
    void LoadRadio(const CRadioGroup& group);
    bool ApplyRadio(int id);
    void LoadFontRow(const CFontRow& row);
    bool ApplyFontRow(int id);

    std::span<const CRadioGroup> m_radios;
    std::span<const CFontRow> m_fontRows;
    // Each font row's items: the font-name list and the stored names added.
    std::map<int, std::vector<std::string>> m_mapFontItems;

protected:
    CElementPageServices m_services;
};
