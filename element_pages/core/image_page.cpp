// The Image page's table and hooks.
#include "element_pages/core/image_page.h"

#include "imaging/image_file_queries.h"
#include "model/box/slots/image_slots.h"
#include "model/files/program_folders.h"
#include "model/text/css_text.h"

namespace {

const int32_t kKinds[] = { int32_t(ElementType::Image) };

// The alignment has no row because its slot holds kAtLeft or kAtRight rather than a list index;
// AfterLoad and ElementChange convert it by hand.
const CBindingRow kRows[] = {
    SlotRow(kImagePath, RowKind::TextEdit, SlotField<ImageSlots::Path>()),
    SlotRow(kImageLeftSpace, RowKind::IntEdit, SlotField<ImageSlots::Space, &RECT::left>()),
    SlotRow(kImageTopSpace, RowKind::IntEdit, SlotField<ImageSlots::Space, &RECT::top>()),
    SlotRow(kImageRightSpace, RowKind::IntEdit, SlotField<ImageSlots::Space, &RECT::right>()),
    SlotRow(kImageWidth, RowKind::IntEdit, SlotField<ImageSlots::Width>()),
    SlotRow(kImageWidthUnit, RowKind::Choice, SlotField<ImageSlots::WidthUnit>(), kImageUnitItems),
    SlotRow(kImageHeight, RowKind::IntEdit, SlotField<ImageSlots::Height>()),
    SlotRow(kImageHeightUnit, RowKind::Choice, SlotField<ImageSlots::HeightUnit>(), kImageUnitItems),
};

// A mode that is neither 0 nor 1 loads as "Custom" and is stored as 2.
const CRadioGroup kRadios[] = {
    { SlotField<ImageSlots::WidthMode>(), { kImageWidthOriginal, kImageWidthStretch, kImageWidthCustom }, 3,
        true },
    { SlotField<ImageSlots::HeightMode>(), { kImageHeightOriginal, kImageHeightStretch, kImageHeightCustom },
        3, true },
};

} // namespace

CImagePage::CImagePage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, {}, kRadios)
{
}

void CImagePage::OnInit()
{
    // No row supplies this list's items, so they are set here.
    m_surface.SetItems(kImageAlign, { kImageAlignItems.begin(), kImageAlignItems.end() });
    // These two only display the file's own size, which ShowPictureSize writes.
    EnableAll({ kImageOwnWidth, kImageOwnHeight }, false);
}

void CImagePage::AfterLoad()
{
    const CElementData& data = Data();
    // Another stored position keeps the list's selection.
    const int32_t align = data[ImageSlots::Align];
    if (align == ImageSlots::kAtLeft || align == ImageSlots::kAtRight) {
        m_surface.SetSelection(kImageAlign, align == ImageSlots::kAtLeft ? 0 : 1);
    }
    // The units are selected again by hand so that a stored unit other than kPixels shows as "%".
    // Only the list changes here; the slot keeps its value.
    m_surface.SetSelection(kImageWidthUnit, data[ImageSlots::WidthUnit] != ImageSlots::kPixels ? 1 : 0);
    m_surface.SetSelection(kImageHeightUnit, data[ImageSlots::HeightUnit] != ImageSlots::kPixels ? 1 : 0);
    ShowPictureSize();
    // Comes after the alignment and units are shown, since UpdateRules reads the alignment from
    // the list.
    CElementPage::AfterLoad();
}

void CImagePage::UpdateRules()
{
    // Index 1 is "Right". Any other selection, even none, counts as left, just as in
    // ElementChange, so exactly one of the two side spaces is enabled.
    const bool right = m_surface.GetSelection(kImageAlign) == 1;
    m_surface.Enable(kImageLeftSpace, !right);
    m_surface.Enable(kImageRightSpace, right);
    EnableAll({ kImageWidth, kImageWidthUnit }, m_surface.IsChecked(kImageWidthCustom));
    EnableAll({ kImageHeight, kImageHeightUnit }, m_surface.IsChecked(kImageHeightCustom));
}

// Returns true only for the alignment, which is stored here in full; every other id is left to its
// row.
bool CImagePage::ElementChange(int id)
{
    if (id != kImageAlign) {
        return false;
    }
    int32_t& slot = Data()[ImageSlots::Align];
    const int32_t value = m_surface.GetSelection(id) == 1 ? ImageSlots::kAtRight : ImageSlots::kAtLeft;
    // Must come before the assignment, as it compares the old value with the new one.
    NoteWrite(slot != value, kNoEffect);
    slot = value;
    return true;
}

void CImagePage::AfterChange(int id)
{
    // A new path names another file, so the size shown would otherwise belong to the previous
    // picture.
    if (id == kImagePath) {
        ShowPictureSize();
    }
    CElementPage::AfterChange(id);
}

void CImagePage::HandleClick(int id)
{
    if (id == kImageBrowse && GetBox()) {
        BrowseImageInto(kImagePath);
        // The result of the browsing is not checked, so the size is read again even when the path
        // stayed the same.
        ShowPictureSize();
    }
}

// The picture's own size, read from the file the stored path names (a
// file that cannot be read shows 0 x 0).
void CImagePage::ShowPictureSize()
{
    // Uses the stored path rather than the text in the edit, so the slot must be up to date before
    // this is called.
    const CImageSize size = GetImageFileSize(MakeNativePath(Data()[ImageSlots::Path]));
    m_surface.SetText(kImageOwnWidth, FormatInt(size.width));
    m_surface.SetText(kImageOwnHeight, FormatInt(size.height));
}
