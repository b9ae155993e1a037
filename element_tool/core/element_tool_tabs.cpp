// The tab table of the Element Tool.
#include "element_tool/core/element_tool_tabs.h"

#include "model/box/element_kinds.h"
#include "model/box/layout_box.h"

// Turns a box's kind, or a scope without a box, into its row of tabs, each a caption and the page
// behind it. A kind puts up to two special tabs before the five common ones, so the index of a
// common tab differs from kind to kind. NormaliseTabIndex and RestoreTabIndex carry the chosen tab
// across that difference by counting as if there were two special tabs. Apart from these, the
// start-up steps are looked up by the first page each one covers.
const std::array<CElementStartUpStep, 18> kElementStartUpSteps = { {
    { "Loading Element Dialog Type 1...", 53, PageKind::Common },
    { "Loading Element Dialog Type 2...", 56, PageKind::Border },
    { "Loading Element Dialog Type 3...", 59, PageKind::Custom },
    { "Loading Element Dialog Type 4...", 61, PageKind::Website },
    { "Loading Element Dialog Type 5...", 64, PageKind::Menu },
    { "Loading Element Dialog Type 6...", 67, PageKind::QuickLink },
    { "Loading Element Dialog Type 7...", 70, PageKind::Tag },
    { "Loading Element Dialog Type 8...", 73, PageKind::Box },
    { "Loading Element Dialog Type 9...", 75, PageKind::BigBox },
    { "Loading Element Dialog Type 10...", 78, PageKind::BigMixedBox },
    { "Loading Element Dialog Type 11...", 81, PageKind::BigShadeBox },
    { "Loading Element Dialog Type 12...", 83, PageKind::ComboOptions },
    { "Loading Element Dialog Type 13...", 86, PageKind::BigListBox },
    { "Loading Element Dialog Type 14...", 89, PageKind::BigTwoPanel },
    { "Loading Element Dialog Type 15...", 92, PageKind::CustomListContents },
    { "Loading Element Dialog Type 16...", 95, PageKind::FlashFrame },
    { "Loading Element Dialog Type 17...", 97, PageKind::JavaScript },
    { "Loading Element Dialog Type 18...", 100, PageKind::FreeStyle },
} };

// Finds the last step whose first page does not come after the given one, so the rows must rise in
// the order of PageKind. A page between two rows belongs to the earlier, and one before the first
// row gets step 0. Image has no step and gives -1, as do Count and anything above it.
int GetStartUpStep(PageKind page)
{
    if (page == PageKind::Image || page >= PageKind::Count) {
        return -1;
    }
    int step = 0;
    // The size is tested before the row ahead is read, so the walk stops at the last row.
    while (step + 1 < int(kElementStartUpSteps.size()) && kElementStartUpSteps[size_t(step) + 1].m_firstPage <= page) {
        ++step;
    }
    return step;
}

namespace {

// The special tabs of each kind, in the order of ElementType: captions and
// pages.
struct CSpecialTabs
{
    // Rows are found by index and not by searching for this field; it is here so that the order
    // can be checked at compile time.
    ElementType m_kind;
    // A null caption means there is no such tab: the captions are tested, not the pages beside
    // them.
    const char* m_pszFirst;
    PageKind m_first;
    const char* m_pszSecond;
    PageKind m_second;
};

using Kind = ElementType;
constexpr PageKind kNone = PageKind::Count;

// Kinds may share pages: the six small kinds all open Box and BoxContents, and BigTwoPanel uses
// the contents page of BigListBox. A move between such kinds keeps the same page objects in use.
constexpr std::array<CSpecialTabs, kElementTypeCount> kSpecial = { {
    { Kind::Group, nullptr, kNone, nullptr, kNone },
    { Kind::Logo, "Logo", PageKind::Logo, nullptr, kNone },
    { Kind::Menu, "Menu", PageKind::Menu, "Contents", PageKind::MenuContents },
    { Kind::Advert, "Advert", PageKind::Advert, nullptr, kNone },
    { Kind::QuickLink, "Quick Link", PageKind::QuickLink, nullptr, kNone },
    { Kind::SearchBar, "Search Bar", PageKind::SearchBar, nullptr, kNone },
    { Kind::Tag, "Tag", PageKind::Tag, nullptr, kNone },
    { Kind::CommentLine, "Comment Line", PageKind::CommentLine, nullptr, kNone },
    { Kind::EmptyBar, nullptr, kNone, nullptr, kNone },
    { Kind::SmallBold, "Box", PageKind::Box, "Contents", PageKind::BoxContents },
    { Kind::SmallShade, "Box", PageKind::Box, "Contents", PageKind::BoxContents },
    { Kind::SmallImage, "Box", PageKind::Box, "Contents", PageKind::BoxContents },
    { Kind::SmallComment, "Box", PageKind::Box, "Contents", PageKind::BoxContents },
    { Kind::SmallImageLink, "Box", PageKind::Box, "Contents", PageKind::BoxContents },
    { Kind::SmallImageComment, "Box", PageKind::Box, "Contents", PageKind::BoxContents },
    { Kind::BigTextBox, "Big Box", PageKind::BigBox, "Contents", PageKind::BigBoxContents },
    { Kind::BigMixedBox, "Mixed Box", PageKind::BigMixedBox, "Contents", PageKind::BigMixedBoxContents },
    { Kind::BigTextBox2, "Big Shade Box", PageKind::BigShadeBox, "Contents", PageKind::BigShadeBoxContents },
    { Kind::ComboOptions, "Combo Options", PageKind::ComboOptions, nullptr, kNone },
    { Kind::SimpleImageLink, "Link Image", PageKind::ImageLink, nullptr, kNone },
    { Kind::BigListBox, "List", PageKind::BigListBox, "Contents", PageKind::BigListBoxContents },
    { Kind::BigTwoPanel, "Panel", PageKind::BigTwoPanel, "Contents", PageKind::BigListBoxContents },
    { Kind::CustomList, "List", PageKind::CustomList, "Contents", PageKind::CustomListContents },
    { Kind::FlashFrame, "Flash", PageKind::FlashFrame, nullptr, kNone },
    { Kind::RichHover, "Hover", PageKind::RichHover, nullptr, kNone },
    { Kind::JavaScript, "J-Script", PageKind::JavaScript, nullptr, kNone },
    { Kind::ColorfulText, "Colorful", PageKind::ColorfulText, nullptr, kNone },
    { Kind::FreeStyle, "Free Style", PageKind::FreeStyle, nullptr, kNone },
    { Kind::IconList, "Icon List", PageKind::IconList, nullptr, kNone },
    { Kind::Image, "Image", PageKind::Image, nullptr, kNone },
} };
static_assert(HasOneRowPerKindInOrder(kSpecial), "one row of tabs per kind, in the order of ElementType");

// The special tabs of a box's kind; null for a number outside the kinds.
const CSpecialTabs* FindSpecialTabs(int32_t type)
{
    return type >= 0 && type < kElementTypeCount ? &kSpecial[size_t(type)] : nullptr;
}

// The common five; the kinds with a contents page (but type 17) and the
// Comment Line shorten the Background caption, type 17 shortens three.
constexpr const char* kCommonCaptions[] = { "Common", "Background", "Border", "Border (II)", "Custom" };
constexpr const char* kShortCaptions[] = { "Common", "B.G.", "Border", "Border (II)", "Custom" };
constexpr const char* kShadeBoxCaptions[] = { "Co..", "B.G.", "Bo.. ", "Bo..2", "Custom" };
// The three caption rows run parallel to this one, whose size drives the loop in GetElementTabs,
// so a page added here needs a caption in each of them.
constexpr PageKind kCommonPages[]
    = { PageKind::Common, PageKind::Background, PageKind::Border, PageKind::Border2, PageKind::Custom };

} // namespace

std::vector<CElementTab> GetElementTabs(const CLayoutBox* box, int scopeItem)
{
    if (!box) {
        if (scopeItem == kScopeSite) {
            return { { "Site", PageKind::Website }, { "Page", PageKind::Page },
                { "Page Custom Code", PageKind::PageCustomCode } };
        }
        // Without a box, any item other than the site scope counts as All Layout. It has no Custom
        // tab, as none of that page's texts belong to this scope.
        return { { "Common(All)", PageKind::Common }, { "B.G.(All)", PageKind::Background },
            { "Border(All)", PageKind::Border }, { "Border2(All)", PageKind::Border2 } };
    }
    std::vector<CElementTab> tabs;
    const int32_t type = box->m_nType;
    const CSpecialTabs* special = FindSpecialTabs(type);
    // Group, EmptyBar and a type outside the table add nothing here and get the five common tabs
    // alone.
    if (special && special->m_pszFirst) {
        tabs.push_back({ special->m_pszFirst, special->m_first });
    }
    if (special && special->m_pszSecond) {
        tabs.push_back({ special->m_pszSecond, special->m_second });
    }
    const char* const* captions = kCommonCaptions;
    // Tested first because this kind has a contents page as well and would otherwise get the short
    // captions.
    if (type == int32_t(ElementType::BigTextBox2)) {
        captions = kShadeBoxCaptions;
    } else if ((special && special->m_pszSecond) || type == int32_t(ElementType::CommentLine)) {
        captions = kShortCaptions;
    }
    for (size_t i = 0; i < std::size(kCommonPages); ++i) {
        tabs.push_back({ captions[i], kCommonPages[i] });
    }
    return tabs;
}

int GetSpecialTabCount(const CLayoutBox* box)
{
    if (!box) {
        return 1;
    }
    const CSpecialTabs* special = FindSpecialTabs(box->m_nType);
    if (!special) {
        return 1;
    }
    // Has to agree with the tabs GetElementTabs puts in front, since the index arithmetic below
    // rests on it.
    return (special->m_pszFirst ? 1 : 0) + (special->m_pszSecond ? 1 : 0);
}

// Special tabs keep 0 or 1, and common tabs start at 2 whatever the count: Border is index 3 on a
// logo, 4 on a menu and 2 on a group, and each gives 4.
int NormaliseTabIndex(int selected, int specialCount)
{
    if (selected < 0) {
        return -1;
    }
    return selected < specialCount ? selected : selected + 2 - specialCount;
}

int RestoreTabIndex(int stored, int specialCount)
{
    // Undoes the shift for the new box: a stored 4 gives 3 with one special tab and 2 with none.
    if (stored > 1) {
        return stored + specialCount - 2;
    }
    if (stored == 1) {
        // The contents tab was open. A kind without one shows its first tab instead, which is
        // Common when it has no special tab at all.
        return specialCount == 2 ? 1 : 0;
    }
    return stored;
}

// One box takes each type in turn, which is enough because GetElementTabs reads nothing else of
// it. The sets come in the order of the kinds, then the site scope, then All Layout; kinds with
// the same tabs each add their own set, so equal ones occur.
std::vector<std::vector<CElementTab>> GetEveryTabSet()
{
    std::vector<std::vector<CElementTab>> sets;
    CLayoutBox box;
    for (int32_t type = 0; type < kElementTypeCount; ++type) {
        box.m_nType = type;
        sets.push_back(GetElementTabs(&box, kFirstBoxItem));
    }
    sets.push_back(GetElementTabs(nullptr, kScopeSite));
    sets.push_back(GetElementTabs(nullptr, kScopeAllLayout));
    return sets;
}
