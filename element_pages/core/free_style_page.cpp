/*
 * Ties the controls of a Free Style box to its spaces, font and link settings, and carries its
 * HTML fragment between the box and a hosted editor. Plain settings go through the row tables; the
 * size list is handled by ElementChange, since one entry sets both a number and a unit. AfterLoad
 * fills the editor and remembers the text it gives back, and StoreHtml compares with that text
 * before it writes to the box. The page may run with no editor, so the pointer is tested before
 * the editor is driven.
 */
#include "element_pages/core/free_style_page.h"

#include "element_pages/core/list_page.h"
#include "model/box/box_font.h"
#include "model/box/element_defaults.h"
#include "model/box/element_type.h"
#include "model/box/layout_box.h"
#include "model/box/slots/free_style_slots.h"
#include "model/box/tree_properties.h"

#include <algorithm>

namespace {

constexpr int32_t kFreeStyleKinds[] = { int32_t(ElementType::FreeStyle) };

// The order counts: UpdateRules compares the selected index with TextHoverKind::kColour, so the
// two entries with a colour have to stay last.
constexpr std::array<const char*, 5> kFreeStyleHoverItems = { "No Change", "Text Bold", "Text Underline",
    "Text Color Change", "Text Underline + Color" };

// The editor's content width before a box is shown.
constexpr int32_t kStartContentWidth = 200;

// Colour, weight and alignment are written through tree properties, the rest into the box's own
// slots. The link colour is paired with a second slot that flags it as set.
const CBindingRow kFreeStyleRows[] = {
    SlotRow(kFreeStyleSpaceLeft, RowKind::IntEdit, SlotField<FreeStyleSlots::Space, &RECT::left>()),
    SlotRow(kFreeStyleSpaceTop, RowKind::IntEdit, SlotField<FreeStyleSlots::Space, &RECT::top>()),
    SlotRow(kFreeStyleSpaceRight, RowKind::IntEdit, SlotField<FreeStyleSlots::Space, &RECT::right>()),
    SlotRow(kFreeStyleSpaceBottom, RowKind::IntEdit, SlotField<FreeStyleSlots::Space, &RECT::bottom>()),
    SlotRow(kFreeStyleColor, RowKind::Color, TreeField(TreeProp::FontColor)),
    SlotRow(kFreeStyleWeight, RowKind::Choice, TreeField(TreeProp::FontWeight), kFontWeightItems),
    SlotRow(kFreeStyleAlign, RowKind::Choice, TreeField(TreeProp::TextAlign), kTextAlignItems),
    SlotRow(kFreeStyleLinkColor, RowKind::Color,
        FlaggedColorField<FreeStyleSlots::LinkColor, FreeStyleSlots::LinkColorSet>()),
    SlotRow(kFreeStyleUnderline, RowKind::Check, SlotField<FreeStyleSlots::Underline>()),
    SlotRow(kFreeStyleBold, RowKind::Check, SlotField<FreeStyleSlots::Bold>()),
    SlotRow(kFreeStyleHover, RowKind::Choice, SlotField<FreeStyleSlots::Hover>(), kFreeStyleHoverItems),
    SlotRow(kFreeStyleHoverColor, RowKind::Color, SlotField<FreeStyleSlots::HoverColor>()),
};

const CFontRow kFreeStyleFonts[] = { { kFreeStyleFamily, TreeField(TreeProp::FontFamily) } };

// The size list's entry for a box's font size (0, "not-set", for a size
// not offered or not in pixels) and the editor's size with it.
struct CSizeEntry
{
    int m_nIndex = 0;
    int32_t m_nPixels = kFreeStyleDefaultSize;
};

// For 20 px the size is found at offset 11, so the entry is 12 and the editor gets 20. For 19 px,
// which is not offered, the defaults stand: entry 0 and 12 pixels.
CSizeEntry SizeEntryOf(const CLayoutBox& box)
{
    const std::optional<int32_t> pixels = PixelFontSize(box.m_font.m_fSize, box.m_font.m_nSizeUnit);
    const auto* found = pixels ? std::find(kFreeStyleSizes.begin(), kFreeStyleSizes.end(), *pixels)
                               : kFreeStyleSizes.end();
    if (found == kFreeStyleSizes.end()) {
        return {};
    }
    // One is added because entry 0 is "not-set".
    return { int(found - kFreeStyleSizes.begin()) + 1, *found };
}

} // namespace

int FreeStyleEditorAlign(int32_t align)
{
    switch (align) {
    case kAlignRight:
        return 2;
    case kAlignCenter:
        return 1;
    default:
        return 0;
    }
}

CFreeStylePage::CFreeStylePage(IControlSurface& surface, CPageContext& context, CElementPageServices services)
    : CElementPage(surface, context, std::move(services), kFreeStyleKinds, kFreeStyleRows)
{
    ServeFontRows(kFreeStyleFonts);
}

// The page keeps a plain pointer and never deletes the editor, so ReleaseEditor has to be called
// before the editor is destroyed. A null is stored too, which makes the later steps pass over the
// editor.
void CFreeStylePage::AttachEditor(IFragmentEditor* editor)
{
    m_pEditor = editor;
    if (!editor) {
        ShowMessage("Error on creating Free Style Editor.");
        return;
    }
    editor->SetContentWidth(kStartContentWidth);
}

void CFreeStylePage::OnContentChanged()
{
    StoreHtml();
}

void CFreeStylePage::OnShown(bool shown)
{
    if (!shown) {
        StoreHtml();
    }
}

void CFreeStylePage::OnInit()
{
    // Entry i + 1 shows kFreeStyleSizes[i]. SizeEntryOf and ElementChange both count on this shift
    // by one.
    std::vector<std::string> sizes { "not-set" };
    for (const int32_t size : kFreeStyleSizes) {
        sizes.push_back(std::to_string(size) + " px");
    }
    m_surface.SetItems(kFreeStyleSize, sizes);
    m_surface.SetSelection(kFreeStyleSize, 0);
}

void CFreeStylePage::LoadSteps()
{
    NoteWrite(InitFreeStyleUnderline(Data()), kNoEffect);
}

void CFreeStylePage::AfterLoad()
{
    CElementPage::AfterLoad();
    // A box must be loaded by now, as the pointer is used without a test.
    const CLayoutBox& box = *GetBox();
    const CSizeEntry size = SizeEntryOf(box);
    m_surface.SetSelection(kFreeStyleSize, size.m_nIndex);
    if (m_pEditor) {
        // The fragment goes in last, laid out with everything else set.
        m_pEditor->ClearContent();
        m_pEditor->SetBackground(EditorBackground(box));
        m_pEditor->SetDefaultFontSize(size.m_nPixels);
        m_pEditor->SetTextColour(box.m_font.m_clrColor);
        m_pEditor->SetContentWidth(ContentWidth(box.m_nWidth, { &box.m_element[FreeStyleSlots::Space] }));
        m_pEditor->SetAlign(FreeStyleEditorAlign(box.m_font.m_nAlign));
        m_pEditor->SetHtml(box.m_element[FreeStyleSlots::Html]);
        // Read back, not copied from the box: if the box holds <b>x</b> and the editor returns
        // <strong>x</strong>, a comparison with the box's text would take an untouched fragment
        // for an edit.
        m_strUnedited = m_pEditor->GetHtml();
    }
    // The editor's fragment waits for the focus to leave it.
    MarkPending(kFreeStyleEditor);
}

void CFreeStylePage::UpdateRules()
{
    // The hover colour serves the two colour effects.
    m_surface.Enable(kFreeStyleHoverColor, m_surface.GetSelection(kFreeStyleHover) >= TextHoverKind::kColour);
}

// Any entry stores a size in pixels: the one it shows, or the editor's
// default for "not-set".
bool CFreeStylePage::ElementChange(int id)
{
    if (id != kFreeStyleSize) {
        return false;
    }
    const int index = m_surface.GetSelection(id);
    // Entry 12 gives kFreeStyleSizes[11], which is 20. Entry 0, and a negative index for no
    // selection, give the default.
    const int32_t pixels = index >= 1 && size_t(index) <= kFreeStyleSizes.size() ? kFreeStyleSizes[size_t(index) - 1]
                                                                                 : kFreeStyleDefaultSize;
    CBoxFont& font = m_pBox->m_font;
    // The comparison has to come before the two assignments below, or it would never find a
    // difference.
    NoteWrite(font.m_nSizeUnit != kUnitPx || font.m_fSize != float(pixels), kNoEffect);
    font.m_nSizeUnit = kUnitPx;
    font.m_fSize = float(pixels);
    if (m_pEditor) {
        m_pEditor->SetDefaultFontSize(pixels);
    }
    return true;
}

void CFreeStylePage::AfterChange(int id)
{
    CElementPage::AfterChange(id);
    if (!m_pEditor || !m_pBox) {
        return;
    }
    // Only alignment and text colour are passed on here; a new size has already reached the editor
    // in ElementChange.
    const CBoxFont& font = m_pBox->m_font;
    if (id == kFreeStyleAlign) {
        m_pEditor->SetAlign(FreeStyleEditorAlign(font.m_nAlign));
    } else if (id == kFreeStyleColor) {
        m_pEditor->SetTextColour(font.m_bColorSet ? font.m_clrColor : 0);
    }
}

// Before a load, a save or a change of the tree the fragment goes into the
// box while it exists; the editor keeps waiting for the next.
void CFreeStylePage::HandleCommit(int id)
{
    if (id != kFreeStyleEditor) {
        return;
    }
    StoreHtml();
    MarkPending(kFreeStyleEditor);
}

void CFreeStylePage::StoreHtml()
{
    // Calls come from the editor, from hiding the page and from a commit, so the box may be gone
    // or be of another kind. The kind test keeps the fragment out of a slot that belongs to
    // another kind's data.
    if (!m_pEditor || !m_pBox || m_pBox->m_nType != int32_t(ElementType::FreeStyle)) {
        return;
    }
    std::string html = m_pEditor->GetHtml();
    if (html == m_strUnedited) {
        return;
    }
    // From here on the stored text is the one to compare with, so a second call without an edit
    // does nothing, while an edit back to the earlier wording is stored again.
    m_strUnedited = html;
    std::string& stored = m_pBox->m_element[FreeStyleSlots::Html];
    // Compared while html still holds its text; the move below gives it up.
    NoteWrite(stored != html, kNoEffect);
    stored = std::move(html);
}
