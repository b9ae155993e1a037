// Which pages the Element Tool shows for a box or scope, under which tab
// captions, and how the chosen tab is carried from one box to another.
#pragma once

#include <array>
#include <string>
#include <vector>

class CLayoutBox;

// The 38 pages in the tool's order of creation.
enum class PageKind
{
    Common,
    Background,
    Border,
    Border2,
    Custom,
    Page,
    Website,
    Logo,
    Advert,
    Menu,
    MenuContents,
    QuickLink,
    SearchBar,
    Tag,
    CommentLine,
    Box,
    BoxContents,
    BigBox,
    BigBoxContents,
    BigMixedBox,
    BigMixedBoxContents,
    BigShadeBox,
    BigShadeBoxContents,
    ComboOptions,
    ImageLink,
    BigListBox,
    BigListBoxContents,
    BigTwoPanel,
    CustomList,
    CustomListContents,
    PageCustomCode,
    FlashFrame,
    RichHover,
    JavaScript,
    ColorfulText,
    FreeStyle,
    IconList,
    Image,
    Count,
};

struct CElementTab
{
    std::string m_strCaption;
    PageKind m_page;
};

// A step of the splash while the tool makes its pages at start-up: its
// text, its percentage and the first page it makes. A step makes the pages
// from its first page up to the next step's first page; the Image page is
// made on first need only.
struct CElementStartUpStep
{
    const char* m_pszText;
    int m_nPercent;
    PageKind m_firstPage;
};
extern const std::array<CElementStartUpStep, 18> kElementStartUpSteps;
// The index of the step that makes the page; -1 for the Image page.
int GetStartUpStep(PageKind page);

// The scope items before the boxes: the site and page pages, and All Layout.
inline constexpr int kScopeSite = 0;
inline constexpr int kScopeAllLayout = 1;
inline constexpr int kFirstBoxItem = 2;

// The tabs of a box, or with no box of the scope item (kScopeSite or any
// other for All Layout).
std::vector<CElementTab> GetElementTabs(const CLayoutBox* box, int scopeItem);

// The tabs before the Common tab: 0 for a group or an empty bar, 2 for the
// kinds with a contents page, 1 for every other kind and with no box.
int GetSpecialTabCount(const CLayoutBox* box);

// A tab index kept across a box change: every tab from the Common tab on is
// counted as if two special tabs stood before it. -1 stays -1.
int NormaliseTabIndex(int selected, int specialCount);
// The kept index on a box with specialCount special tabs.
int RestoreTabIndex(int stored, int specialCount);

// Every set of tabs the tool shows: each kind's in the order of ElementType,
// the site scope's and All Layout's.
std::vector<std::vector<CElementTab>> GetEveryTabSet();
