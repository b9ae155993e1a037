/*
 * Runs the page of an icon list box: its spaces, its arrangement, and a list of icons with their
 * links. An icon comes either from the built-in picker or from a custom path, and that choice
 * decides which controls ShowSource enables and where the add button reads the image. Each record
 * holds an image, a link and a number for the source, 0 for built-in and 1 for custom. AfterLoad
 * evens the lists behind the records before it shows them.
 */
#include "element_pages/core/icon_list_page.h"

#include "model/box/element_type.h"
#include "model/box/icon_lists.h"
#include "model/box/layout_box.h"
#include "model/box/slots/icon_list_slots.h"

#include <utility>

namespace {

const int32_t kKinds[] = { int32_t(ElementType::IconList) };

constexpr CRecordLayout kIconLayout { 0, 1, true };
// Entry i here goes with kAlignValues[i], and UpdateRules tests positions 0 and 1, so a change of
// order has to be made in all three places.
constexpr const char* kAligns[] = { "Horizontal - Left Order Left Align", "Horizontal - Right Order Right Align",
    "Vertical" };
// The stored arrangement of each entry of the align list.
constexpr int32_t kAlignValues[]
    = { IconListSlots::kAcrossFromLeft, IconListSlots::kAcrossFromRight, IconListSlots::kDown };

// The arrangement and the image source are not bound here, because ElementChange stores them
// itself.
const CBindingRow kRows[] = {
    SlotRow(kIconSpaceLeft, RowKind::IntEdit, SlotField<IconListSlots::Space, &RECT::left>()),
    SlotRow(kIconSpaceTop, RowKind::IntEdit, SlotField<IconListSlots::Space, &RECT::top>()),
    SlotRow(kIconSpaceRight, RowKind::IntEdit, SlotField<IconListSlots::Space, &RECT::right>()),
    SlotRow(kIconEachSpace, RowKind::IntEdit, SlotField<IconListSlots::EachSpace>()),
};

} // namespace

// The picker is held by reference, so it has to outlive the page.
CIconListPage::CIconListPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
    CElementPageServices services, IIconPicker& picker)
    : CListPage(surface, context, kKinds, kRows, list, std::move(services), kIconLayout)
    , m_picker(picker)
{
}

void CIconListPage::OnInit()
{
    m_surface.SetItems(kIconAlign, std::vector<std::string>(std::begin(kAligns), std::end(kAligns)));
}

void CIconListPage::AfterLoad()
{
    CElementData& data = Data();
    for (size_t i = 0; i < std::size(kAlignValues); ++i) {
        // The stored value is looked up in the table and its position selected, so the values are
        // free to differ from the list positions.
        if (data[IconListSlots::Arrangement] == kAlignValues[i]) {
            m_surface.SetSelection(kIconAlign, int(i));
        }
    }
    ShowSource(data[IconListSlots::CustomMode] == IconListSlots::kBuiltInMode);
    m_picker.SelectIcon(data[IconListSlots::Icon]);
    m_surface.SetText(kIconCustomPath, data[IconListSlots::CustomPath]);
    // The link control belongs to the next icon to be added, not to the box, so it starts again
    // with a bare prefix on each load.
    m_surface.SetText(kIconLink, "http://");
    // Lists a file holds of different lengths are read evened, as the site
    // reads them: the box means what it meant, and nothing is modified.
    EvenIconLists(data.m_vecRows, data.m_vecRows2, data.m_vecNumbers);
    // Has to follow the evening, so that each line has an image, a link and a number to go with
    // it.
    Refill();
    CListPage::AfterLoad();
}

// Sets controls only; ElementChange writes the choice to the box. This lets AfterLoad call it
// without marking the box as changed.
void CIconListPage::ShowSource(bool builtIn)
{
    m_surface.SetChecked(kIconBuiltIn, builtIn);
    m_surface.SetChecked(kIconCustom, !builtIn);
    m_surface.Enable(kIconPicker, builtIn);
    m_surface.Enable(kIconCustomPath, !builtIn);
    m_surface.Enable(kIconBrowse, !builtIn);
}

void CIconListPage::UpdateRules()
{
    // Entry 0 runs from the left and leaves the right space unused, entry 1 the reverse.
    // "Vertical" at 2 leaves both spaces enabled.
    const int align = m_surface.GetSelection(kIconAlign);
    m_surface.Enable(kIconSpaceLeft, align != 1);
    m_surface.Enable(kIconSpaceRight, align != 0);
}

bool CIconListPage::ElementChange(int id)
{
    CElementData& data = Data();
    // Choosing the value already stored is not noted as a change.
    auto store = [this](int32_t& slot, int32_t value) {
        if (slot != value) {
            slot = value;
            NoteChange();
        }
    };
    switch (id) {
    case kIconAlign: {
        const int align = m_surface.GetSelection(kIconAlign);
        // An index outside the table, such as a negative one for no selection, is stored as kDown.
        store(data[IconListSlots::Arrangement],
            align >= 0 && size_t(align) < std::size(kAlignValues) ? kAlignValues[align]
                                                                  : IconListSlots::kDown);
        return true;
    }
    case kIconBuiltIn:
    case kIconCustom: {
        const bool builtIn = id == kIconBuiltIn;
        ShowSource(builtIn);
        // The same numbers mark the source in each icon's record.
        store(data[IconListSlots::CustomMode], builtIn ? 0 : 1);
        return true;
    }
    default:
        return false;
    }
}

// Stores the pick in the box's own slot, from which AfterLoad selects it again. Icons already in
// the list are not altered, and an empty answer from the picker leaves the slot as it was.
void CIconListPage::OnIconPicked()
{
    if (!m_pBox) {
        return;
    }
    const std::string icon = m_picker.GetSelectedIcon();
    std::string& stored = Data()[IconListSlots::Icon];
    if (!icon.empty() && stored != icon) {
        stored = icon;
        NoteChange();
    }
}

std::vector<std::string> CIconListPage::Line(const CRecord& record) const
{
    return record.m_vecTexts;
}

void CIconListPage::HandleClick(int id)
{
    CLayoutBox* box = m_pBox;
    if (!box || HandleListButton(id, { kIconEdit, kIconRemove, kIconUp, kIconDown })) {
        return;
    }
    switch (id) {
    case kIconAdd: {
        CRecord icon;
        // The source is taken from the control at the moment of adding, so one list can mix
        // built-in and custom icons.
        if (m_surface.IsChecked(kIconBuiltIn)) {
            const std::string picked = m_picker.GetSelectedIcon();
            // Without a picked icon nothing is added. A custom path has no such test and goes in
            // as it stands in the control.
            if (picked.empty()) {
                return;
            }
            icon = { { picked, m_surface.GetText(kIconLink) }, 0 };
        } else {
            icon = { { m_surface.GetText(kIconCustomPath), m_surface.GetText(kIconLink) }, 1 };
        }
        Records().Append(icon);
        Refill();
        NoteChange();
        break;
    }
    case kIconBrowse:
        // Browsing adds no icon; the add button later takes the path from the control.
        BrowseImageInto(kIconCustomPath, box->m_element[IconListSlots::CustomPath]);
        break;
    default:
        break;
    }
}

void CIconListPage::EditSelected()
{
    const int line = FirstSelectedLine();
    if (!m_pBox || !Records().Has(line) || !m_services.m_fnEditImageAndLink) {
        return;
    }
    const CRecord record = Records().Get(line);
    const std::optional<CImageAndLink> edited
        = m_services.m_fnEditImageAndLink({ record.m_nNumber, record.m_vecTexts[0], record.m_vecTexts[1] });
    // No result from the dialog leaves the record as it was.
    if (!edited) {
        return;
    }
    // The source is brought down to 0 or 1: a kind of 2 from the dialog would be stored as 1.
    Records().Replace(line, { { edited->m_strImage, edited->m_strLink }, edited->m_nImageKind == 0 ? 0 : 1 });
    AfterEdit(line);
}
