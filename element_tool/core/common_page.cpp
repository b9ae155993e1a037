// The Common page's table and its irregular parts: the name, the font
// family, the flexible height's warning and the dependent edits.
#include "element_tool/core/common_page.h"

#include "model/text/control_values.h"

namespace {

// Runs the Common page: most controls are plain table rows, while the name and the font family are
// handled by hand. With a box loaded the page edits that box; without one, the family is read from
// the whole tree under the root. The name is checked while it is typed but stored only in
// HandleCommit. The family combo works by index into m_vecFamilies, which FillFamilies, LoadFamily
// and HandleChange share and must keep equal to the list on screen. Loads and changes both finish
// by setting which dependent edits are enabled.
constexpr const char* kLineHeightUnits[] = { "not-set", "px", "%", "pt", "em", "value" };

// A box with this name cannot be renamed, and the walk up the parents in WarnFlexibleAncestors
// stops at it.
constexpr const char* kTopName = "sitemain";

// Width and height share the range 1 to kSizeMax and differ in showAtLeast: height passes 1, while
// width passes INT32_MIN, the lowest int32_t there is and so no real limit.
CBindingRow SizeRow(int id, int32_t& (*field)(CLayoutBox&), int32_t showAtLeast)
{
    CBindingRow row { id, RowKind::IntEdit, BoxInt(field) };
    row.m_bRanged = true;
    row.m_fMin = 1;
    row.m_fMax = kSizeMax;
    row.m_effects = kRepaint;
    row.m_nShowAtLeast = showAtLeast;
    row.m_pszAllLayoutText = "0";
    return row;
}

CBindingRow SpaceRow(int id, const CTreeNumber<int32_t>& property)
{
    CBindingRow row { id, RowKind::IntEdit, TreeField(property) };
    row.m_bRanged = true;
    row.m_fMax = kSizeMax;
    row.m_effects = kRepaint;
    return row;
}

CBindingRow RealRow(int id, const CTreeNumber<float>& property)
{
    CBindingRow row { id, RowKind::FloatEdit, TreeField(property) };
    row.m_bRanged = true;
    row.m_fMax = kSizeMax;
    row.m_boxRange = RangeRule::Zero;
    return row;
}

CBindingRow ChoiceRow(int id, const CTreeChoice<int32_t>& property, std::span<const char* const> items)
{
    CBindingRow row { id, RowKind::Choice, TreeField(property) };
    row.m_items = items;
    return row;
}

CBindingRow Row(int id, RowKind kind, CBoxField field, unsigned effects = kNoEffect)
{
    CBindingRow row { id, kind, field };
    row.m_effects = effects;
    return row;
}

// The font family is left out because its combo holds list positions, not the stored text;
// HandleChange writes it through kFamilyRow. The name's row must stay, since HandleCommit looks it
// up with FindRow and uses the result directly.
const CBindingRow kRows[] = {
    Row(kCommonName, RowKind::TextEdit, BoxText([](CLayoutBox& b) -> std::string& { return b.m_strName; }),
        kRepaint),
    SizeRow(kCommonWidth, [](CLayoutBox& b) -> int32_t& { return b.m_nWidth; }, INT32_MIN),
    SizeRow(kCommonHeight, [](CLayoutBox& b) -> int32_t& { return b.m_nHeight; }, 1),
    Row(kCommonFlexibleHeight, RowKind::Check, TreeField(TreeProp::FlexibleHeight)),
    Row(kCommonBottomSpace, RowKind::IntEdit, TreeField(TreeProp::FlexibleBottomSpace)),
    Row(kCommonLock, RowKind::Check, TreeField(TreeProp::Locked), kRepaint),
    SpaceRow(kCommonSpaceLeft, TreeProp::SpaceLeft),
    SpaceRow(kCommonSpaceTop, TreeProp::SpaceTop),
    SpaceRow(kCommonSpaceRight, TreeProp::SpaceRight),
    SpaceRow(kCommonSpaceBottom, TreeProp::SpaceBottom),
    RealRow(kCommonFontSize, TreeProp::FontSize),
    ChoiceRow(kCommonFontSizeUnit, TreeProp::FontSizeUnit, kSizeUnitItems),
    ChoiceRow(kCommonFontWeight, TreeProp::FontWeight, kFontWeightItems),
    Row(kCommonFontColor, RowKind::Color, TreeField(TreeProp::FontColor)),
    ChoiceRow(kCommonAlign, TreeProp::TextAlign, kTextAlignItems),
    RealRow(kCommonLineHeight, TreeProp::LineHeight),
    ChoiceRow(kCommonLineHeightUnit, TreeProp::LineHeightUnit, kLineHeightUnits),
    Row(kCommonLetterSpacing, RowKind::IntEdit, TreeField(TreeProp::LetterSpacing)),
};

// The family is written through this row; its list comes from the options.
const CBindingRow kFamilyRow = Row(kCommonFamily, RowKind::TextEdit, TreeField(TreeProp::FontFamily));

const CSideGroup kGroups[] = {
    { kCommonAllSpaces, { kCommonSpaceLeft, kCommonSpaceTop, kCommonSpaceRight, kCommonSpaceBottom } },
};

const CHelpButton kHelp[] = {
    { kCommonNameHelp, "helpname.bmp" },
    { kCommonFlexibleHelp, "helpflexheight.bmp" },
    { kCommonLockHelp, "helplayoutlock.bmp" },
    { kCommonSpaceHelp, "helpcommonspace.bmp" },
    { kCommonLineHeightHelp, "helplineheight.bmp" },
    { kCommonLetterSpacingHelp, "helpletterspacing.bmp" },
};

// Searches the tree depth first and stops at the first match. The box to skip is recognised by
// address, not by name, so a box may keep its own name while a second box with that name is still
// found. The comparison is case-sensitive.
bool HasNameElsewhere(const CLayoutBox& box, const CLayoutBox* except, const std::string& name)
{
    if (&box != except && box.m_strName == name) {
        return true;
    }
    for (const CLayoutBox& child : box.m_vecChildren) {
        if (HasNameElsewhere(child, except, name)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Trims both ends, then turns each inner space into an underscore: "  my box " is cut to "my box"
// and becomes "my_box". Two spaces in a row give two underscores. Text that is empty or all blank
// gives an empty string.
std::string NormaliseBoxName(const std::string& typed)
{
    const size_t first = typed.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::string();
    }
    const size_t last = typed.find_last_not_of(" \t\r\n");
    std::string name = typed.substr(first, last - first + 1);
    for (char& c : name) {
        if (c == ' ') {
            c = '_';
        }
    }
    return name;
}

CCommonPage::CCommonPage(IControlSurface& surface, CPageContext& context, CCommonPageServices services)
    : CPropertyPage(surface, context, kRows, kHelp, kGroups)
    , m_services(std::move(services))
{
}

// Returns the message to show, or an empty string when the name is acceptable or no box is loaded.
// The normalised form is what gets compared, so typing "my box" clashes with an existing "my_box".
std::string CCommonPage::CheckName(const std::string& typed) const
{
    if (!m_pBox) {
        return std::string();
    }
    // The top layout is recognised by being the root or by its name. This comes first, so its
    // message wins whatever was typed.
    if (m_pBox == m_pRoot || m_pBox->m_strName == kTopName) {
        return "The top layout name cannot be changed.";
    }
    const std::string name = NormaliseBoxName(typed);
    if (name.empty()) {
        return "The name must be set in each layout.";
    }
    if (m_pRoot && HasNameElsewhere(*m_pRoot, m_pBox, name)) {
        return "The name already exist.";
    }
    return std::string();
}

void CCommonPage::OnInit()
{
    FillFamilies();
}

void CCommonPage::FillFamilies()
{
    m_vecFamilies = m_services.m_fnFontNames ? m_services.m_fnFontNames() : std::vector<std::string>();
    // The list must never be empty, because index 0 stands for no family: HandleChange stores an
    // empty string for it, whatever its text says.
    if (m_vecFamilies.empty()) {
        m_vecFamilies.push_back("not-set");
    }
    m_surface.SetItems(kCommonFamily, m_vecFamilies);
    m_surface.SetSelection(kCommonFamily, 0);
}

void CCommonPage::LoadFamily()
{
    std::string family;
    if (m_pBox) {
        family = m_pBox->m_font.m_strFamily;
    } else if (m_pRoot) {
        family = GetTreeChoice(*m_pRoot, TreeProp::FontFamily, true);
        // The boxes disagree about the family, so nothing is selected instead of one of the values
        // being shown.
        if (family == TreeProp::FontFamily.m_mixed) {
            m_surface.SetSelection(kCommonFamily, -1);
            return;
        }
    }
    if (family.empty()) {
        m_surface.SetSelection(kCommonFamily, 0);
        return;
    }
    // A family missing from the list is appended so that it can still be shown. With three entries
    // it becomes index 3, and it stays until FillFamilies builds the list anew.
    int index = FindItemStartingWith(m_vecFamilies, family);
    if (index < 0) {
        m_vecFamilies.push_back(family);
        m_surface.SetItems(kCommonFamily, m_vecFamilies);
        index = int(m_vecFamilies.size()) - 1;
    }
    m_surface.SetSelection(kCommonFamily, index);
}

void CCommonPage::AfterLoad()
{
    m_surface.Enable(kCommonFamily, m_pBox || m_pRoot);
    LoadFamily();
    if (m_pBox) {
        // The stored name is checked on load as well, so a duplicate or missing name is reported
        // before anything is typed.
        m_surface.SetText(kCommonNameMessage, CheckName(m_surface.GetText(kCommonName)));
    } else {
        m_surface.SetText(kCommonNameMessage, "The name must be set in each layout.");
    }
    EnableDependentEdits();
}

// Relies on the check box and the unit combos being up to date, so it runs last in both AfterLoad
// and AfterChange.
void CCommonPage::EnableDependentEdits()
{
    const bool flexible = m_surface.IsChecked(kCommonFlexibleHeight);
    // A flexible height replaces the fixed one, so only one of the two edits is open. Without a
    // box the height edit is left as it is.
    if (m_pBox) {
        m_surface.Enable(kCommonHeight, !flexible);
    }
    m_surface.Enable(kCommonBottomSpace, flexible && (m_pBox || m_pRoot));
    // Position 0 is the unset unit and disables the number. With no selection, -1, the font size
    // is disabled but the line height stays enabled.
    m_surface.Enable(kCommonFontSize, m_surface.GetSelection(kCommonFontSizeUnit) > 0);
    m_surface.Enable(kCommonLineHeight, m_surface.GetSelection(kCommonLineHeightUnit) != 0);
}

bool CCommonPage::HandleChange(int id)
{
    if (id == kCommonName) {
        // Checked at every keystroke, stored on Enter or when the focus
        // leaves, so the text is never rewritten under the caret.
        if (m_pBox) {
            m_surface.SetText(kCommonNameMessage, CheckName(m_surface.GetText(kCommonName)));
            MarkPending(kCommonName);
        }
        return true;
    }
    if (id == kCommonFamily) {
        const int index = m_surface.GetSelection(kCommonFamily);
        if (index >= 0 && size_t(index) < m_vecFamilies.size()) {
            // Index 0 is stored as an empty family, which LoadFamily shows as index 0 again.
            WriteText(kFamilyRow, index == 0 ? std::string() : m_vecFamilies[size_t(index)]);
        }
        return true;
    }
    return false;
}

void CCommonPage::HandleCommit(int id)
{
    if (id != kCommonName || !m_pBox) {
        return;
    }
    const std::string typed = m_surface.GetText(kCommonName);
    const std::string message = CheckName(typed);
    m_surface.SetText(kCommonNameMessage, message);
    // The top layout gets its stored name back in the edit. Other rejected names stay there beside
    // the message, so they can be corrected, while the box keeps its old name.
    if (m_pBox == m_pRoot || m_pBox->m_strName == kTopName) {
        m_surface.SetText(kCommonName, m_pBox->m_strName);
        return;
    }
    if (!message.empty()) {
        return;
    }
    const std::string name = NormaliseBoxName(typed);
    // The edit is rewritten only when normalising changed something, so that it shows what is
    // about to be stored.
    if (name != typed) {
        m_surface.SetText(kCommonName, name);
    }
    // The rename callback is optional and runs only after WriteText has returned true.
    if (WriteText(*FindRow(kCommonName), name) && m_context.m_fnRenameCurrent) {
        m_context.m_fnRenameCurrent();
    }
}

void CCommonPage::AfterChange(int id)
{
    // Tests the flag stored in the box, not the check box, so the message follows the value that
    // was really written. The test on m_pBox also covers WarnFlexibleAncestors, which uses the
    // pointer without checking it.
    if (id == kCommonFlexibleHeight && m_pBox && m_pBox->m_bFlexibleHeight) {
        WarnFlexibleAncestors();
    }
    EnableDependentEdits();
}

void CCommonPage::WarnFlexibleAncestors()
{
    if (!m_pRoot || m_pBox->m_nType == int32_t(ElementType::Group)) {
        return;
    }
    // The walk below depends on m_pParent, so the links are set from the root down first.
    m_pRoot->LinkParents(nullptr);
    std::string names;
    // Collects names from the nearest parent outwards: a box in "inner", in "outer", in "sitemain"
    // gives "inner, outer". Parents are listed whether or not their own height is flexible. A box
    // directly under "sitemain" gives no names and no message.
    for (const CLayoutBox* up = m_pBox->m_pParent; up && up->m_strName != kTopName; up = up->m_pParent) {
        names += (names.empty() ? "" : ", ") + up->m_strName;
    }
    if (!names.empty()) {
        ShowMessage("If the layout does not operate what you think, check the Flexible Height to follow "
                    "group layout(s) too.\r\n( "
            + names + " )");
    }
}

void CCommonPage::HandleClick(int id)
{
    if (id == kCommonEditFamilies) {
        if (m_services.m_fnEditFontNames && m_services.m_fnEditFontNames()) {
            // The edited list may have new positions, so it is filled again with entry 0 selected.
            // The loaded box's family is then cleared to agree with that selection.
            FillFamilies();
            if (m_pBox) {
                WriteText(kFamilyRow, std::string());
            }
        }
    } else if (id == kCommonAdjust) {
        // Adjusting colours works on one box, so without a box the user is only pointed to the
        // "Color" control.
        if (!m_pBox) {
            ShowMessage("Adjust the global color on \"Color\" control.");
        } else if (m_services.m_fnAdjustColours) {
            m_services.m_fnAdjustColours(*m_pBox);
        }
    }
}
