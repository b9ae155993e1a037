// The Image page's table and hooks.
#include "element_pages/core/image_page.h"

#include "imaging/image_file_queries.h"
#include "model/files/program_folders.h"
#include "model/text/css_text.h"

namespace {

const int32_t kKinds[] = { int32_t(ElementType::Image) };

const CBindingRow kRows[] = {
    SlotRow(kImagePath, RowKind::TextEdit, TextSlot<0>()),
    SlotRow(kImageLeftSpace, RowKind::IntEdit, RectSlot<0, &RECT::left>()),
    SlotRow(kImageTopSpace, RowKind::IntEdit, RectSlot<0, &RECT::top>()),
    SlotRow(kImageRightSpace, RowKind::IntEdit, RectSlot<0, &RECT::right>()),
    SlotRow(kImageWidth, RowKind::IntEdit, ValueSlot<2>()),
    SlotRow(kImageWidthUnit, RowKind::Choice, ValueSlot<3>(), kImageUnitItems),
    SlotRow(kImageHeight, RowKind::IntEdit, ValueSlot<5>()),
    SlotRow(kImageHeightUnit, RowKind::Choice, ValueSlot<6>(), kImageUnitItems),
};

// A mode that is neither 0 nor 1 loads as "Custom" and is stored as 2.
const CRadioGroup kRadios[] = {
    { ValueSlot<1>(), { kImageWidthOriginal, kImageWidthStretch, kImageWidthCustom }, 3, true },
    { ValueSlot<4>(), { kImageHeightOriginal, kImageHeightStretch, kImageHeightCustom }, 3, true },
};

} // namespace

CImagePage::CImagePage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kKinds, kRows, {}, kRadios)
{
}

void CImagePage::OnInit()
{
    m_surface.SetItems(kImageAlign, { kImageAlignItems.begin(), kImageAlignItems.end() });
    EnableAll({ kImageOwnWidth, kImageOwnHeight }, false);
}

void CImagePage::AfterLoad()
{
    const CElementData& data = Data();
    // Another stored position keeps the list's selection.
    if (data.m_anValue[0] == 0 || data.m_anValue[0] == kImageRight) {
        m_surface.SetSelection(kImageAlign, data.m_anValue[0] == 0 ? 0 : 1);
    }
    m_surface.SetSelection(kImageWidthUnit, data.m_anValue[3] != 0 ? 1 : 0);
    m_surface.SetSelection(kImageHeightUnit, data.m_anValue[6] != 0 ? 1 : 0);
    ShowPictureSize();
    CElementPage::AfterLoad();
}

void CImagePage::UpdateRules()
{
    const bool right = m_surface.GetSelection(kImageAlign) == 1;
    m_surface.Enable(kImageLeftSpace, !right);
    m_surface.Enable(kImageRightSpace, right);
    EnableAll({ kImageWidth, kImageWidthUnit }, m_surface.IsChecked(kImageWidthCustom));
    EnableAll({ kImageHeight, kImageHeightUnit }, m_surface.IsChecked(kImageHeightCustom));
}

bool CImagePage::ElementChange(int id)
{
    if (id != kImageAlign) {
        return false;
    }
    int32_t& slot = Data().m_anValue[0];
    const int32_t value = m_surface.GetSelection(id) == 1 ? kImageRight : 0;
    NoteWrite(slot != value, kNoEffect);
    slot = value;
    return true;
}

void CImagePage::AfterChange(int id)
{
    if (id == kImagePath) {
        ShowPictureSize();
    }
    CElementPage::AfterChange(id);
}

void CImagePage::HandleClick(int id)
{
    if (id == kImageBrowse && GetBox()) {
        BrowseImageInto(kImagePath);
        ShowPictureSize();
    }
}

// The picture's own size, read from the file the stored path names (a
// file that cannot be read shows 0 x 0).
void CImagePage::ShowPictureSize()
{
    const CImageSize size = GetImageFileSize(MakeNativePath(Data().m_astrText[0]));
    m_surface.SetText(kImageOwnWidth, FormatInt(size.width));
    m_surface.SetText(kImageOwnHeight, FormatInt(size.height));
}
