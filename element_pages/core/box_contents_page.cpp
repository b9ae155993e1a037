// The Box contents page's table and hooks.
#include "element_pages/core/box_contents_page.h"

#include "element_pages/core/box_page.h"
#include "model/box/slots/small_box_slots.h"

#include <utility>

namespace {

// Row 0 the body title, row 1 the picture file; then text and link.
constexpr CRecordLayout kEntryLayout { 2, 2, false };

// Controls that map straight to one slot. The body title lives in the rows and the picture source
// needs its buttons refreshed, so ElementChange deals with those by hand.
const CBindingRow kRows[] = {
    SlotRow(kBoxContentsTitle, RowKind::TextEdit, SlotField<SmallBoxSlots::Title>()),
    SlotRow(kBoxContentsLinkText, RowKind::TextEdit, SlotField<SmallBoxSlots::LinkText>()),
    SlotRow(kBoxContentsLink, RowKind::TextEdit, SlotField<SmallBoxSlots::LinkTarget>()),
    SlotRow(kBoxContentsTemplateSize, RowKind::Choice, SlotField<SmallBoxSlots::StockPicture>(),
        kBoxTemplateSizeItems),
    SlotRow(kBoxContentsPath, RowKind::TextEdit, SlotField<SmallBoxSlots::ImageFile>()),
};

constexpr int32_t kTemplateSource = SmallBoxSlots::kStockImage;
constexpr int32_t kCustomSource = SmallBoxSlots::kUserImage;

} // namespace

CBoxContentsPage::CBoxContentsPage(
    IControlSurface& surface, CPageContext& context, IRecordListView& list, CElementPageServices services)
    : CListPage(surface, context, kSmallBoxKinds, kRows, list, std::move(services), kEntryLayout)
{
}

void CBoxContentsPage::LoadSteps()
{
    // Runs as a load step, so the first contents are in the box before AfterLoad shows them.
    NoteWrite(m_pBox->PutBoxFirstContents(), kNoEffect);
}

// Shows what the binding rows do not cover, sets which controls are enabled, and refills the list
// before the base page finishes.
void CBoxContentsPage::AfterLoad()
{
    const CElementData& data = Data();
    // A box without rows shows no body title.
    m_surface.SetText(kBoxContentsBodyTitle, data.m_vecRows.empty() ? std::string() : data.m_vecRows[0]);
    const bool titled = data[SmallBoxSlots::TitleStyle] != SmallBoxSlots::kNoTitle;
    for (int id : { kBoxContentsTitle, kBoxContentsLinkText, kBoxContentsLink }) {
        m_surface.Enable(id, titled);
    }
    const int32_t type = data[SmallBoxSlots::TextType];
    m_surface.Enable(kBoxContentsBodyTitle,
        type == SmallBoxSlots::kLeftImageTypeII || type == SmallBoxSlots::kTopImage
            || type == SmallBoxSlots::kRightImageTypeII);
    // Relies on the order of the type values: every type from kLeftImageTypeI upwards counts as
    // one with an image.
    const bool image = type >= SmallBoxSlots::kLeftImageTypeI;
    for (int id : { kBoxContentsTemplate, kBoxContentsCustom }) {
        m_surface.Enable(id, image);
    }
    if (image) {
        ShowImageSource();
    } else {
        // ShowImageSource would enable some of these by the stored source, so it is skipped for
        // types without an image.
        for (int id : { kBoxContentsPath, kBoxContentsBrowse, kBoxContentsTemplateSize }) {
            m_surface.Enable(id, false);
        }
    }
    Refill();
    CListPage::AfterLoad();
}

void CBoxContentsPage::ShowImageSource()
{
    // Any stored value other than the template source shows as custom.
    const bool custom = m_pBox->m_element[SmallBoxSlots::ImageSource] != kTemplateSource;
    m_surface.SetChecked(kBoxContentsTemplate, !custom);
    m_surface.SetChecked(kBoxContentsCustom, custom);
    m_surface.Enable(kBoxContentsTemplateSize, !custom);
    m_surface.Enable(kBoxContentsPath, custom);
    m_surface.Enable(kBoxContentsBrowse, custom);
}

// Returns true for the ids it deals with, even when nothing changed, and false for the rest.
bool CBoxContentsPage::ElementChange(int id)
{
    CElementData& data = Data();
    switch (id) {
    case kBoxContentsBodyTitle: {
        // Without rows there is no place for the title, so the text is dropped and no row is
        // created.
        if (data.m_vecRows.empty()) {
            return true;
        }
        const std::string text = m_surface.GetText(id);
        // Comparing first keeps an edit that leaves the text as it was from being noted as a
        // change.
        if (data.m_vecRows[0] != text) {
            data.m_vecRows[0] = text;
            NoteChange();
        }
        return true;
    }
    case kBoxContentsTemplate:
    case kBoxContentsCustom: {
        const int32_t source = id == kBoxContentsTemplate ? kTemplateSource : kCustomSource;
        if (data[SmallBoxSlots::ImageSource] != source) {
            data[SmallBoxSlots::ImageSource] = source;
            NoteChange();
        }
        // Runs even when the source is unchanged, so the buttons and edits agree with the stored
        // value.
        ShowImageSource();
        return true;
    }
    default:
        return false;
    }
}

void CBoxContentsPage::HandleClick(int id)
{
    CLayoutBox* box = m_pBox;
    // The list's own buttons are tried first; the switch sees just the clicks they did not take.
    if (!box || HandleListButton(id, { kBoxContentsEdit, kBoxContentsRemove, kBoxContentsUp, kBoxContentsDown })) {
        return;
    }
    switch (id) {
    case kBoxContentsAdd:
        // Text, then link: the two fields of kEntryLayout, in its order. Empty input is added as
        // it stands.
        Records().Append({ { m_surface.GetText(kBoxContentsNewText), m_surface.GetText(kBoxContentsNewLink) } });
        // Cleared after Append has read both fields, ready for the next entry.
        m_surface.SetText(kBoxContentsNewText, {});
        m_surface.SetText(kBoxContentsNewLink, {});
        Refill();
        NoteChange();
        break;
    case kBoxContentsBrowse:
        BrowseImageInto(kBoxContentsPath, box->m_element[SmallBoxSlots::ImageFile]);
        break;
    default:
        break;
    }
}
