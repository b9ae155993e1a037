// The Border page's table, its presets and the controls that follow the
// chosen styles and corner kinds.
#include "element_tool/core/border_page.h"

#include "element_tool/core/side_rows.h"

namespace {

// Binds the border line, shading and corner controls to layout properties by table, and adds by
// hand what a table cannot express: presets, image browsing, and controls shown or enabled by
// another control's selection. A loaded page and a changed control both end in the same two
// arranging methods, which read the selections afresh. A preset writes straight into the current
// box's border and then reloads the page. Selections are compared directly with the FrameLine and
// CornerKind constants, so the two name lists must keep the order of those constants.
constexpr const char* kStyles[] = { "Solid", "Dot", "Light", "Neon", "Neon Fast", "Shading" };
constexpr const char* kCornerKinds[] = { "None", "Connected", "Round", "Triangle", "Round-Flat", "Empty", "Custom" };

// Box mode: an out-of-range size gets the stored one back and an empty edit
// stores 0; All Layout: "0" is applied, an empty edit changes nothing.
CBindingRow SizeRow(int id, const CTreeNumber<int32_t>& property)
{
    // Only the two box-mode rules differ from SideSizeRow, which the Border (II) page uses
    // unchanged.
    CBindingRow row = SideSizeRow(id, property);
    row.m_boxRange = RangeRule::Revert;
    row.m_boxEmpty = EmptyRule::Zero;
    return row;
}

// Corner lists run top-left, top-right, bottom-left, bottom-right, not clockwise, and ids and
// properties must keep that same order. The preset list and the browse buttons have no row;
// HandleChange and HandleClick deal with them.
const auto kRows = JoinRows(
    std::array {
        SizeRow(kBorderWidthLeft, TreeProp::BorderWidthLeft),
        SizeRow(kBorderWidthTop, TreeProp::BorderWidthTop),
        SizeRow(kBorderWidthRight, TreeProp::BorderWidthRight),
        SizeRow(kBorderWidthBottom, TreeProp::BorderWidthBottom),
        SizeRow(kBorderShadeWidthLeft, TreeProp::BorderShadeWidthLeft),
        SizeRow(kBorderShadeWidthTop, TreeProp::BorderShadeWidthTop),
        SizeRow(kBorderShadeWidthRight, TreeProp::BorderShadeWidthRight),
        SizeRow(kBorderShadeWidthBottom, TreeProp::BorderShadeWidthBottom),
        SizeRow(kBorderCornerSizeTopLeft, TreeProp::CornerSizeTopLeft),
        SizeRow(kBorderCornerSizeTopRight, TreeProp::CornerSizeTopRight),
        SizeRow(kBorderCornerSizeBottomLeft, TreeProp::CornerSizeBottomLeft),
        SizeRow(kBorderCornerSizeBottomRight, TreeProp::CornerSizeBottomRight),
    },
    SideChoiceRows({ kBorderStyleLeft, kBorderStyleTop, kBorderStyleRight, kBorderStyleBottom },
        { &TreeProp::BorderStyleLeft, &TreeProp::BorderStyleTop, &TreeProp::BorderStyleRight,
            &TreeProp::BorderStyleBottom },
        kStyles),
    SideChoiceRows(
        { kBorderCornerKindTopLeft, kBorderCornerKindTopRight, kBorderCornerKindBottomLeft,
            kBorderCornerKindBottomRight },
        { &TreeProp::CornerStyleTopLeft, &TreeProp::CornerStyleTopRight, &TreeProp::CornerStyleBottomLeft,
            &TreeProp::CornerStyleBottomRight },
        kCornerKinds),
    SideColorRows({ kBorderColorLeft, kBorderColorTop, kBorderColorRight, kBorderColorBottom },
        { &TreeProp::BorderColorLeft, &TreeProp::BorderColorTop, &TreeProp::BorderColorRight,
            &TreeProp::BorderColorBottom }),
    SideColorRows(
        { kBorderShadeColorLeft, kBorderShadeColorTop, kBorderShadeColorRight, kBorderShadeColorBottom },
        { &TreeProp::BorderShadeColorLeft, &TreeProp::BorderShadeColorTop, &TreeProp::BorderShadeColorRight,
            &TreeProp::BorderShadeColorBottom }),
    std::array {
        CBindingRow { kBorderCornerImageTopLeft, RowKind::TextEdit, TreeField(TreeProp::CornerImageTopLeft) },
        CBindingRow { kBorderCornerImageTopRight, RowKind::TextEdit, TreeField(TreeProp::CornerImageTopRight) },
        CBindingRow {
            kBorderCornerImageBottomLeft, RowKind::TextEdit, TreeField(TreeProp::CornerImageBottomLeft) },
        CBindingRow {
            kBorderCornerImageBottomRight, RowKind::TextEdit, TreeField(TreeProp::CornerImageBottomRight) },
        // Box mode only: the All Layout scope leaves the list unbound.
        CBindingRow { kBorderPriority, RowKind::IntEdit,
            BoxInt([](CLayoutBox& b) -> int32_t& { return b.m_border.m_nPriority; }) },
    });

const CSideGroup kGroups[] = {
    { kBorderAllWidth, { kBorderWidthLeft, kBorderWidthTop, kBorderWidthRight, kBorderWidthBottom } },
    { kBorderAllShadeWidth,
        { kBorderShadeWidthLeft, kBorderShadeWidthTop, kBorderShadeWidthRight, kBorderShadeWidthBottom } },
    { kBorderAllStyle, { kBorderStyleLeft, kBorderStyleTop, kBorderStyleRight, kBorderStyleBottom } },
    { kBorderAllColor, { kBorderColorLeft, kBorderColorTop, kBorderColorRight, kBorderColorBottom } },
    { kBorderAllShadeColor,
        { kBorderShadeColorLeft, kBorderShadeColorTop, kBorderShadeColorRight, kBorderShadeColorBottom } },
    // An out-of-range size for all corners: the top-left size comes back
    // (box mode) or the edit is emptied (All Layout); nothing is applied.
    { kBorderAllCornerSize,
        { kBorderCornerSizeTopLeft, kBorderCornerSizeTopRight, kBorderCornerSizeBottomLeft,
            kBorderCornerSizeBottomRight },
        RangeRule::Revert, RangeRule::Revert },
    { kBorderAllCornerKind,
        { kBorderCornerKindTopLeft, kBorderCornerKindTopRight, kBorderCornerKindBottomLeft,
            kBorderCornerKindBottomRight } },
    { kBorderAllCornerImage,
        { kBorderCornerImageTopLeft, kBorderCornerImageTopRight, kBorderCornerImageBottomLeft,
            kBorderCornerImageBottomRight } },
};

const CHelpButton kHelp[] = {
    { kBorderHelp, "helpborder.bmp" },
    { kBorderPriorityHelp, "helpborderpriority.bmp" },
    { kBorderCornerHelp, "helpcornertype.bmp" },
};

// Each side row: its style combo, width edit and colour combo, and the
// second width and colour that "Shading" shows.
struct CShadingRow
{
    int m_nStyle;
    int m_nShadeWidth;
    int m_nShadeColor;
};
// The all-sides row stands beside the four sides, so its second width and colour follow its own
// style combo and not the styles of the sides.
constexpr CShadingRow kShadingRows[] = {
    { kBorderAllStyle, kBorderAllShadeWidth, kBorderAllShadeColor },
    { kBorderStyleLeft, kBorderShadeWidthLeft, kBorderShadeColorLeft },
    { kBorderStyleTop, kBorderShadeWidthTop, kBorderShadeColorTop },
    { kBorderStyleRight, kBorderShadeWidthRight, kBorderShadeColorRight },
    { kBorderStyleBottom, kBorderShadeWidthBottom, kBorderShadeColorBottom },
};

struct CCornerRow
{
    int m_nKind;
    int m_nSize;
    int m_nImage;
    int m_nBrowse;
};
// Serves both UpdateCornerImageControls and HandleClick. The latter searches it by browse button
// and stops at the first match, so a button may belong to one row only.
constexpr CCornerRow kCornerRows[] = {
    { kBorderAllCornerKind, kBorderAllCornerSize, kBorderAllCornerImage, kBorderBrowseAll },
    { kBorderCornerKindTopLeft, kBorderCornerSizeTopLeft, kBorderCornerImageTopLeft, kBorderBrowseTopLeft },
    { kBorderCornerKindTopRight, kBorderCornerSizeTopRight, kBorderCornerImageTopRight, kBorderBrowseTopRight },
    { kBorderCornerKindBottomLeft, kBorderCornerSizeBottomLeft, kBorderCornerImageBottomLeft,
        kBorderBrowseBottomLeft },
    { kBorderCornerKindBottomRight, kBorderCornerSizeBottomRight, kBorderCornerImageBottomRight,
        kBorderBrowseBottomRight },
};

// The RECT here is four separate values, not a rectangle: Sides(5) is { 5, 5, 5, 5 }. It fills
// widths, styles and corner kinds or sizes alike.
constexpr RECT Sides(int32_t value) { return { value, value, value, value }; }

constexpr COLORREF kShadowLine = RGB(169, 169, 169);
constexpr COLORREF kShadow = RGB(211, 211, 211);

// The Emboss presets differ only in name and outer colour.
CBorderPreset Emboss(const char* name, COLORREF colour)
{
    // No line and no inner border, just an outer band 5 wide on each side. Line colour, corner
    // sizes and priority are left empty and so keep what the box had.
    return { name, Sides(0), std::nullopt, Sides(CornerKind::kConnected), std::nullopt, Sides(0), Sides(5),
        Sides(FrameBand::kBrighten), colour, std::nullopt };
}

// A preset's position here is also its position in the list control, since OnInit adds the names
// in this order and ApplyPreset uses the selection as an index. Entry 0 must stay the one that
// does nothing, because ApplyPreset turns down index 0. The values are positional and follow the
// member order of CBorderPreset.
const CBorderPreset kPresets[] = {
    { "Select Preset", {}, {}, {}, {}, {}, {}, {}, {}, {} },
    Emboss("Emboss Green", RGB(0, 100, 0)),
    Emboss("Emboss Lime", RGB(50, 205, 50)),
    Emboss("Emboss Orange", RGB(210, 105, 30)),
    Emboss("Emboss Pink", RGB(195, 21, 133)),
    Emboss("Emboss Blue", RGB(26, 26, 169)),
    Emboss("Emboss Sky", RGB(100, 149, 237)),
    Emboss("Emboss Violet", RGB(128, 0, 128)),
    { "Brighten Black", Sides(0), std::nullopt, Sides(CornerKind::kRound), Sides(3), Sides(0), Sides(5),
        Sides(FrameBand::kBrighten), RGB(0, 0, 0), std::nullopt },
    { "Simple Round", Sides(0), std::nullopt, Sides(CornerKind::kRound), Sides(5), Sides(0), Sides(0),
        std::nullopt, std::nullopt, std::nullopt },
    { "Box Shadow on White", RECT { 1, 1, 1, 1 }, kShadowLine,
        RECT { CornerKind::kNone, CornerKind::kNone, CornerKind::kNone, CornerKind::kRound },
        RECT { 0, 0, 0, 2 }, Sides(0), RECT { 0, 0, 3, 3 }, RECT { 0, 0, 2, 2 }, kShadow, 2301 },
    { "Left Bottom Shadow on White", RECT { 1, 0, 0, 1 }, kShadowLine,
        RECT { CornerKind::kEmpty, CornerKind::kNone, CornerKind::kRound, CornerKind::kEmpty },
        RECT { 3, 0, 2, 3 }, Sides(0), RECT { 3, 0, 0, 3 }, RECT { 2, 0, 0, 2 }, kShadow, 321 },
    { "Right Bottom Shadow on White", RECT { 0, 0, 1, 1 }, kShadowLine,
        RECT { CornerKind::kNone, CornerKind::kEmpty, CornerKind::kEmpty, CornerKind::kRound },
        RECT { 0, 3, 3, 2 }, Sides(0), RECT { 0, 0, 3, 3 }, RECT { 0, 0, 2, 2 }, kShadow, 2301 },
};

// The fields a preset writes.
bool SamePresetFields(const CBorderStyle& a, const CBorderStyle& b)
{
    // This must cover the same fields as ApplyBorderPreset. If a preset gained a field that is not
    // compared here, a preset changing that field alone would be reported as no change.
    return a.m_rcWidth == b.m_rcWidth && a.m_aclrColor == b.m_aclrColor && a.m_rcCornerType == b.m_rcCornerType
        && a.m_rcCornerSize == b.m_rcCornerSize && a.m_rcInnerWidth == b.m_rcInnerWidth
        && a.m_rcOuterWidth == b.m_rcOuterWidth && a.m_rcOuterStyle == b.m_rcOuterStyle
        && a.m_aclrOuter == b.m_aclrOuter && a.m_nPriority == b.m_nPriority;
}

} // namespace

// The span refers to the static table, so it stays valid after the call.
std::span<const CBorderPreset> GetBorderPresets()
{
    return kPresets;
}

// Presets build on what is already there, because empty values are skipped. After "Box Shadow on
// White" and then "Emboss Green", the priority 2301 and the corner sizes { 0, 0, 0, 2 } of the
// first are still in the border.
void ApplyBorderPreset(const CBorderPreset& preset, CBorderStyle& border)
{
    if (preset.m_width) {
        border.m_rcWidth = *preset.m_width;
    }
    if (preset.m_colour) {
        // A preset has one colour where the border has an array of them, so each element gets the
        // same one. The outer colour below works the same way.
        border.m_aclrColor.fill(*preset.m_colour);
    }
    if (preset.m_cornerKinds) {
        border.m_rcCornerType = *preset.m_cornerKinds;
    }
    if (preset.m_cornerSizes) {
        border.m_rcCornerSize = *preset.m_cornerSizes;
    }
    if (preset.m_innerWidth) {
        border.m_rcInnerWidth = *preset.m_innerWidth;
    }
    if (preset.m_outerWidth) {
        border.m_rcOuterWidth = *preset.m_outerWidth;
    }
    if (preset.m_outerStyle) {
        border.m_rcOuterStyle = *preset.m_outerStyle;
    }
    if (preset.m_outerColour) {
        border.m_aclrOuter.fill(*preset.m_outerColour);
    }
    if (preset.m_priority) {
        border.m_nPriority = *preset.m_priority;
    }
}

// The browse function may be empty, as it is by default; HandleClick then acts as if the dialog
// had been cancelled.
CBorderPage::CBorderPage(IControlSurface& surface, CPageContext& context, std::function<std::string()> browse)
    : CPropertyPage(surface, context, kRows, kHelp, kGroups)
    , m_fnBrowse(std::move(browse))
{
}

// Fills the preset list once from the table, "Select Preset" included, so that list positions and
// table indexes agree.
void CBorderPage::OnInit()
{
    std::vector<std::string> names;
    for (const CBorderPreset& preset : kPresets) {
        names.push_back(preset.m_pszName);
    }
    m_surface.SetItems(kBorderPreset, names);
    m_surface.SetSelection(kBorderPreset, 0);
}

void CBorderPage::AfterLoad()
{
    // A preset is written to one box's border, so the list is usable only while a box is loaded.
    m_surface.Enable(kBorderPreset, m_pBox != nullptr);
    // The list does not show which preset a border came from; each load puts it back to "Select
    // Preset".
    m_surface.SetSelection(kBorderPreset, 0);
    // Both calls read the style and corner kind selections, so they must run after the controls
    // have been loaded.
    ArrangeShadingControls();
    UpdateCornerImageControls();
}

// Returns true for the preset list only, which is fully dealt with here. The all-sides style
// returns false even after its message, since the message does not replace the ordinary handling
// of the new style.
bool CBorderPage::HandleChange(int id)
{
    if (id == kBorderPreset) {
        ApplyPreset();
        return true;
    }
    if (id == kBorderAllStyle && m_pBox) {
        const int style = m_surface.GetSelection(kBorderAllStyle);
        // The range test needs Light, Neon and Neon Fast to stay next to each other, at positions
        // 2 to 4 of kStyles. Solid, Dot and Shading give no message.
        if (style >= FrameLine::kLight && style <= FrameLine::kNeonFast) {
            ShowMessage("Light and Neon type does not support corner, inner and outer border.");
        }
    }
    return false;
}

// The id is ignored and all rows are arranged again, because an all-sides or all-corners control
// can change several selections at once.
void CBorderPage::AfterChange(int /*id*/)
{
    ArrangeShadingControls();
    UpdateCornerImageControls();
}

void CBorderPage::ArrangeShadingControls()
{
    for (const CShadingRow& row : kShadingRows) {
        // A combo with no selection does not equal kShading either, so its second width and colour
        // are hidden.
        const bool shading = m_surface.GetSelection(row.m_nStyle) == FrameLine::kShading;
        m_surface.Show(row.m_nShadeWidth, shading);
        m_surface.Show(row.m_nShadeColor, shading);
    }
}

void CBorderPage::UpdateCornerImageControls()
{
    for (const CCornerRow& row : kCornerRows) {
        const int kind = m_surface.GetSelection(row.m_nKind);
        // An image and its browse button are usable for the Custom kind alone.
        const bool custom = kind == CornerKind::kCustom;
        m_surface.Enable(row.m_nImage, custom);
        m_surface.Enable(row.m_nBrowse, custom);
        // Custom, None and Connected disable the size; Round, Triangle, Round-Flat and Empty
        // enable it. A negative selection, meaning no kind is chosen, enables it too. Round, for
        // example, gives size on and image off, while Custom gives the reverse.
        m_surface.Enable(row.m_nSize,
            kind < 0
                || !(kind == CornerKind::kNone || kind == CornerKind::kConnected
                    || kind == CornerKind::kCustom));
    }
}

void CBorderPage::ApplyPreset()
{
    const int index = m_surface.GetSelection(kBorderPreset);
    // Without a box, or with "Select Preset", no selection or an index past the table, nothing is
    // written and the list returns to entry 0.
    if (!m_pBox || index <= 0 || size_t(index) >= std::size(kPresets)) {
        m_surface.SetSelection(kBorderPreset, 0);
        return;
    }
    // A copy is needed because the preset is written in place. Comparing it with the result lets
    // NoteWrite be told false when the border already had the preset's values.
    const CBorderStyle before = m_pBox->m_border;
    ApplyBorderPreset(kPresets[index], m_pBox->m_border);
    NoteWrite(!SamePresetFields(before, m_pBox->m_border), kNoEffect);
    // The preset changed the box behind the controls, so they are loaded again to show the new
    // widths, colours and corners.
    Load(m_pBox);
}

void CBorderPage::HandleClick(int id)
{
    for (const CCornerRow& row : kCornerRows) {
        if (row.m_nBrowse != id) {
            continue;
        }
        // An empty path, from a cancelled dialog or a missing browse function, leaves both the
        // edit and the box as they were.
        const std::string path = m_fnBrowse ? m_fnBrowse() : std::string();
        if (!path.empty()) {
            m_surface.SetText(row.m_nImage, path);
            // The path is passed on as a change of the image edit, so a browsed path and a typed
            // one are handled alike. For the all-corners button, that edit is the group's.
            OnChange(row.m_nImage);
        }
        return;
    }
}
