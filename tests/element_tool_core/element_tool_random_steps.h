// Random steps on the Element Tool's core: its controller with every one of
// its 38 pages over the fake control surface, on a page that holds a box of
// every element kind. A step selects a scope, a box (by the list, a click,
// a key or the buttons), a tab; types, chooses, ticks, picks, commits or
// clicks on the shown page, or works its lists (double-clicks, Delete,
// selections, the dialogs with any answer); or another window changes the
// tree or the page through the owner of the current box. After every step
// the boxes the controller, the pages and the owner hold must lie in the
// current page's tree, and loading the pages a second time must write
// nothing. Used by the seeded test and by the fuzz target, so it needs no
// test framework; run it under the sanitizers to catch a pointer kept
// across a change.
#pragma once

#include "element_pages/core/advert_page.h"
#include "element_pages/core/big_box_pages.h"
#include "element_pages/core/big_shade_contents_page.h"
#include "element_pages/core/big_style_pages.h"
#include "element_pages/core/box_contents_page.h"
#include "element_pages/core/box_page.h"
#include "element_pages/core/colorful_text_page.h"
#include "element_pages/core/comment_line_page.h"
#include "element_pages/core/custom_list_page.h"
#include "element_pages/core/free_style_page.h"
#include "element_pages/core/html_contents_pages.h"
#include "element_pages/core/icon_list_page.h"
#include "element_pages/core/image_link_page.h"
#include "element_pages/core/image_page.h"
#include "element_pages/core/link_list_pages.h"
#include "element_pages/core/link_pair_pages.h"
#include "element_pages/core/logo_page.h"
#include "element_pages/core/menu_contents_page.h"
#include "element_pages/core/menu_page.h"
#include "element_pages/core/position_pages.h"
#include "element_pages/core/rich_hover_page.h"
#include "element_pages/core/search_bar_page.h"
#include "element_tool/core/background_page.h"
#include "element_tool/core/border2_page.h"
#include "element_tool/core/border_page.h"
#include "element_tool/core/common_page.h"
#include "element_tool/core/custom_page.h"
#include "element_tool/core/element_tool_controller.h"
#include "element_tool/core/page_pages.h"
#include "model/box/box_navigation.h"
#include "model/box/box_style_preset.h"
#include "model/box/box_tree.h"
#include "model/files/question_prompter.h"
#include "model/project/current_box.h"
#include "model/project/project.h"
#include "tests/element_tool_core/element_core_fakes.h"
#include "tests/model/box_test_trees.h"
#include "tests/support/random_choices.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace elementsteps {

using elementtest::CFakeControlSurface;
using tessellon_test::CChoiceBytes;
using tessellon_test::CChoiceRandom;
using tessellon_test::IChoiceSource;

// Texts the user types or a dialog gives back: empty, numbers in and out
// of every range, blanks, words, a long line, markup, a multi-byte letter.
inline const std::vector<std::string>& AnyTexts()
{
    // Built once and handed out by reference. Text picks by index, so a changed order or number of
    // entries can make the same sequence of choices replay as other input.
    static const std::vector<std::string> texts = { "", "0", "1", "-1", "12", "3.5", "-7.25", "100", "1000001",
        "2147483648", "1e9", "nan", " ", "  x  ", "abc", "index.html", "http://example.org/a?b=c&d",
        "<b>bold</b> & <a href=\"x\">link</a>", "line\r\nline\n\nrest", "\xC3\xA9t\xC3\xA9",
        std::string(300, 'w') };
    return texts;
}

// Every dialog and question of the pages, answered from the choices: OK
// with any text or Cancel.
class CChoiceAnswers : public IQuestionPrompter
{
public:
    explicit CChoiceAnswers(IChoiceSource& choices)
        : m_choices(choices)
    {
    }

    // The buttons on offer are ignored, so a page can get Yes to a question that has no such
    // button and must cope with each of the four answers.
    PromptAnswer Ask(const std::string&, PromptIcon, PromptButtons) override
    {
        static constexpr PromptAnswer kAnswers[]
            = { PromptAnswer::Ok, PromptAnswer::Cancel, PromptAnswer::Yes, PromptAnswer::No };
        return kAnswers[m_choices.Below(4)];
    }
    std::optional<std::pair<std::string, std::string>> EditTextAndLink(const std::string&, const std::string&)
    {
        // Both texts are drawn before Maybe decides on Cancel, so a cancelled dialog uses up as
        // many choices as a confirmed one.
        return Maybe(std::make_pair(Text(), Text()));
    }
    std::optional<std::string> EditHtml(const CHtmlEditRequest&) { return Maybe(Text()); }
    std::optional<CColorfulItem> EditColorful(const CColorfulItem&)
    {
        CColorfulItem item;
        item.m_strText = Text();
        item.m_strLink = Text();
        // Gives -4 to 35.5 in steps of a half: a draw of 0 is (0 - 8) / 2 and a draw of 79 is (79
        // - 8) / 2. The cast to int comes before the subtraction because an unsigned draw below 8
        // would wrap round. The unit below runs from -1 to 4 in the same way.
        item.m_fSize = float(int(m_choices.Below(80)) - 8) / 2;
        item.m_nUnit = int32_t(m_choices.Below(6)) - 1;
        item.m_bBold = m_choices.Below(2) == 0;
        item.m_clrColor = Colour();
        return Maybe(item);
    }
    std::optional<CImageAndLink> EditImageAndLink(const CImageAndLink&)
    {
        // The number runs from -1 to 2, so a page also sees a negative one.
        return Maybe(CImageAndLink { int32_t(m_choices.Below(4)) - 1, Text(), Text() });
    }
    std::optional<CMenuItem> EditMenuItem(const CMenuItem&)
    {
        return Maybe(CMenuItem { Text(), Text(), m_choices.Below(2) == 0 });
    }
    std::optional<std::vector<std::string>> EditTableRow(
        const std::vector<std::string>&, const std::vector<std::string>&, const std::vector<std::string>& row)
    {
        // The answer need not have the width of the row it was asked for. Zero to two cells are
        // added and one is sometimes taken off again, so a row of 3 comes back with 2 to 5 cells.
        std::vector<std::string> cells(row.size() + m_choices.Below(3));
        for (std::string& cell : cells) {
            cell = Text();
        }
        // An empty answer has no cell to drop, and pop_back on an empty vector is undefined.
        if (!cells.empty() && m_choices.Below(4) == 0) {
            cells.pop_back();
        }
        return Maybe(cells);
    }
    bool EditColumnWidths(bool& custom, bool& pixel, std::string& widths, int32_t)
    {
        // Cancel, one time in three: the caller's three values stay as they were. Otherwise all of
        // them are replaced, with a text for the widths that need not be a list of numbers.
        if (m_choices.Below(3) == 0) {
            return false;
        }
        custom = m_choices.Below(2) == 0;
        pixel = m_choices.Below(2) == 0;
        widths = Text();
        return true;
    }

    std::string Text() { return AnyTexts()[m_choices.Below(uint32_t(AnyTexts().size()))]; }
    COLORREF Colour()
    {
        // The last value has its top byte set, which a colour made by RGB does not have, so the
        // pages meet it too.
        static constexpr COLORREF kColours[] = { 0x000000, 0xFFFFFF, 0x010101, 0x1020F0, 0x00C0FF, 0xFF000000 };
        return kColours[m_choices.Below(uint32_t(std::size(kColours)))];
    }

private:
    template <class T> std::optional<T> Maybe(T value)
    {
        // Cancel one time in four. The value is wrapped explicitly because the two arms of the
        // conditional need a type in common, and T and nullopt have none.
        return m_choices.Below(4) == 0 ? std::nullopt : std::optional<T>(std::move(value));
    }

    IChoiceSource& m_choices;
};

// A list view whose selection of its lines the steps choose.
class CChoiceListView : public IMenuEntryListView, public IShadeTableView
{
public:
    void SetLines(const std::vector<std::vector<std::string>>& lines) override
    {
        // New lines drop the selection, since the old line numbers may lie beyond the new count.
        m_nLines = int(lines.size());
        m_vecSelection.clear();
    }
    void SetTable(const std::vector<std::string>&, int, const std::vector<std::vector<std::string>>& lines) override
    {
        SetLines(lines);
    }
    std::vector<int> GetSelection() const override { return m_vecSelection; }
    void SelectLine(int line) override { m_vecSelection = { line }; }
    void SelectAllLines() override
    {
        m_vecSelection.clear();
        for (int line = 0; line < m_nLines; ++line) {
            m_vecSelection.push_back(line);
        }
    }

    // Selects up to three lines for the user, in rising order and without doubles: a draw that is
    // not above the last one kept is dropped, so 4, 2, 5 selects 4 and 5. An empty list draws no
    // number, which keeps a bound of zero from Below.
    void Choose(IChoiceSource& choices)
    {
        m_vecSelection.clear();
        const uint32_t count = m_nLines > 0 ? choices.Below(4) : 0;
        for (uint32_t i = 0; i < count; ++i) {
            const int line = int(choices.Below(uint32_t(m_nLines)));
            if (m_vecSelection.empty() || line > m_vecSelection.back()) {
                m_vecSelection.push_back(line);
            }
        }
    }

private:
    int m_nLines = 0;
    std::vector<int> m_vecSelection;
};

// The selected name is public so that a step can set it as the user would and then tell the page.
// It can be any text, an icon's name or not.
class CChoiceIconPicker : public IIconPicker
{
public:
    std::string GetSelectedIcon() const override { return m_strSelected; }
    void SelectIcon(const std::string& name) override { m_strSelected = name; }
    std::string m_strSelected;
};

// Holds the HTML exactly as it was given and ignores the look of the editor. A step writes
// m_strHtml itself to play the user typing, then tells the page of the change.
class CFakeFragmentEditor : public IFragmentEditor
{
public:
    void ClearContent() override { m_strHtml.clear(); }
    void SetHtml(const std::string& html) override { m_strHtml = html; }
    std::string GetHtml() const override { return m_strHtml; }
    void SetContentWidth(int32_t) override {}
    void SetAlign(int) override {}
    void SetDefaultFontSize(int32_t) override {}
    void SetBackground(COLORREF) override {}
    void SetTextColour(COLORREF) override {}
    std::string m_strHtml;
};

// A page of a box of every kind, in groups of both directions.
inline CLayoutBox EveryKindPage(int variant)
{
    using boxtest::Group;
    using boxtest::Leaf;
    // Variant 0 and variant 1 hold the same kinds but differ in the direction of the later rows
    // and in the order of the root's children. The result carries no usable parent links; whoever
    // stores it must call LinkParents once the tree is in its final place.
    CLayoutBox root = Group("sitemain", true, 760, 900, {});
    CLayoutBox row = Group("row", false, 760, 100, {});
    for (int32_t kind = 1; kind < kElementTypeCount; ++kind) {
        row.m_vecChildren.push_back(Leaf("kind" + std::to_string(kind), 760 / 6, 100, {}, kind));
        // A row is closed at six boxes or at the last kind, so a shorter last row is not lost. Six
        // boxes of 760 / 6 = 126 fill 756 of the 760. The moved-from row is given a new value
        // before it is used again.
        if (row.m_vecChildren.size() == 6 || kind == kElementTypeCount - 1) {
            root.m_vecChildren.push_back(std::move(row));
            row = Group("row" + std::to_string(kind), variant == 0, 760, 100, {});
        }
    }
    root.m_vecChildren.push_back(Group("empty group", true, 760, 50, {}));
    if (variant != 0) {
        std::reverse(root.m_vecChildren.begin(), root.m_vecChildren.end());
    }
    return root;
}

// The whole rig: a project of two pages, the owner of the current box, the
// controller and every page over a surface of its own.
class CElementToolSteps
{
public:
    // Smaller than the range the clicks are drawn from (0 to 359 across, 0 to 419 down), so some
    // fall outside the view.
    static constexpr RECT kPreview { 0, 0, 300, 400 };

    explicit CElementToolSteps(IChoiceSource& choices)
        : m_choices(choices)
        , m_answers(choices)
        , m_project(CProject::WorkFolder::kNone)
        , m_owner(m_project)
    {
        m_project.m_pCurrentPage->m_root = EveryKindPage(0);
        m_project.GetPage(m_project.AddPage())->m_root = EveryKindPage(1);
        // The links are set after both roots have been assigned, because assigning a tree puts its
        // boxes at new addresses.
        for (int i = 0; i < m_project.GetPageCount(); ++i) {
            m_project.GetPage(i)->m_root.LinkParents(nullptr);
        }
        m_context.m_pProject = &m_project;
        m_context.m_pPrompter = &m_answers;
        m_context.m_fnRenameCurrent = [this] { m_tool->RenameCurrent(); };
        m_services.m_vecFontNames = { "Arial", "Courier New", "Verdana" };
        m_services.m_vecOptionFontNames = { "not-set", "Arial", "Georgia" };
        // Half of the time the dialog is cancelled; otherwise the list shrinks to "not-set" and
        // one arbitrary text, so a font chosen earlier may no longer be in it.
        m_services.m_fnEditOptionFontNames = [this]() -> std::optional<std::vector<std::string>> {
            if (m_choices.Below(2) == 0) {
                return std::nullopt;
            }
            return std::vector<std::string> { "not-set", m_answers.Text() };
        };
        m_services.m_fnEditHtml = [this](const CHtmlEditRequest& request) { return m_answers.EditHtml(request); };
        m_services.m_fnEditTextAndLink = [this](const std::string& text, const std::string& link) {
            return m_answers.EditTextAndLink(text, link);
        };
        m_services.m_fnEditColorful
            = [this](const CColorfulItem& item) { return m_answers.EditColorful(item); };
        m_services.m_fnEditImageAndLink
            = [this](const CImageAndLink& start) { return m_answers.EditImageAndLink(start); };
        m_services.m_fnEditMenuItem = [this](const CMenuItem& item) { return m_answers.EditMenuItem(item); };
        m_services.m_fnEditTableRow = [this](const std::vector<std::string>& below,
                                          const std::vector<std::string>& above, const std::vector<std::string>& row) {
            return m_answers.EditTableRow(below, above, row);
        };
        m_services.m_fnEditColumnWidths = [this](bool& custom, bool& pixel, std::string& widths, int32_t columns) {
            return m_answers.EditColumnWidths(custom, pixel, widths, columns);
        };
        m_services.m_fnBrowseImage = [this] { return m_answers.Text(); };
        m_services.m_fnBrowseFile = [this](const std::string&) { return m_answers.Text(); };
        // The controller is made after the services are filled and before the pages: MakePages
        // passes the services to the pages and registers each page with the controller.
        m_tool = std::make_unique<CElementToolController>(m_project, m_view, &m_owner);
        MakePages();
        m_tool->SetCurrentBox(nullptr);
    }
    // The controller is declared before the pages and would by default be destroyed after them,
    // while it still has their pointers. Resetting it here makes it go first, with the pages, the
    // owner and the project still alive.
    ~CElementToolSteps() { m_tool.reset(); }

    CLayoutBox& Root() { return m_project.m_pCurrentPage->m_root; }
    CElementToolController& Tool() { return *m_tool; }
    const std::string& LastStep() const { return m_strLastStep; }

    // Runs one step; returns a description of a broken rule, or empty.
    std::string Step()
    {
        // RunOneStep fills in the description and, for the double load, m_strBroken. Check then
        // looks at the state the step left behind, so a failure can be reported with LastStep.
        m_strLastStep.clear();
        RunOneStep();
        return Check();
    }

    std::string Check()
    {
        // A broken rule found inside a step comes first, since the walk over the held boxes below
        // cannot see it.
        if (!m_strBroken.empty()) {
            return m_strBroken;
        }
        CLayoutBox& root = Root();
        if (CLayoutBox* box = m_tool->GetCurrentBox(); box && !TreeContainsBox(root, box)) {
            return "the tool's current box is outside the page";
        }
        if (CLayoutBox* box = m_owner.Get(); box && !TreeContainsBox(root, box)) {
            return "the owner's current box is outside the page";
        }
        for (size_t kind = 0; kind < m_pages.size(); ++kind) {
            // Any page may hold a box, not just the one shown, so all slots are checked. A slot
            // without a page counts as holding none.
            const CLayoutBox* box = m_pages[kind].m_pPage ? m_pages[kind].m_pPage->GetBox() : nullptr;
            if (box && !TreeContainsBox(root, box)) {
                return "page " + std::to_string(kind) + " holds a box outside the page";
            }
        }
        return {};
    }

private:
    // One page with the surface it works on. The surface is declared first, so the page is
    // destroyed before the surface it refers to. Both live on the heap, which keeps their
    // addresses steady for the controller and for the actions that captured them.
    struct CPageSlot
    {
        std::unique_ptr<CFakeControlSurface> m_pSurface;
        std::unique_ptr<CPropertyPage> m_pPage;
        // What its window does besides its controls: double-clicks, Delete,
        // clicks in a picture, a menu.
        std::vector<std::function<void()>> m_vecActions;
    };

    // Makes a page over a surface of its own, initialises it and then registers it with the
    // controller. The slot takes over ownership but the page itself does not move, so the returned
    // reference stays good for as long as the slot keeps that page.
    template <class Page, class... Args> Page& Add(PageKind kind, Args&&... args)
    {
        CPageSlot& slot = m_pages[size_t(kind)];
        slot.m_pSurface = std::make_unique<CFakeControlSurface>();
        auto page = std::make_unique<Page>(*slot.m_pSurface, m_context, std::forward<Args>(args)...);
        Page& made = *page;
        made.Init();
        slot.m_pPage = std::move(page);
        m_tool->SetPage(kind, &made);
        return made;
    }
    // A list view of its own for each list of a page.
    CChoiceListView& NewList() { return m_lists.emplace_back(); }

    // For pages with one list. The actions capture the page inside its slot, and their position in
    // the vector is the number the step description names.
    template <class Page> void AddList(PageKind kind)
    {
        Page& page = Add<Page>(kind, NewList(), m_services);
        m_pages[size_t(kind)].m_vecActions = { [&page] { page.OnListActivate(); },
            [&page] { page.OnListDelete(); } };
    }

    void MakePages()
    {
        Add<CCommonPage>(PageKind::Common);
        CBackgroundPageServices background;
        background.m_fnPatternCount = [] { return 30; };
        background.m_fnBrowseFile = m_services.m_fnBrowseFile;
        background.m_fnBrowseImage = m_services.m_fnBrowseImage;
        // Adding a pattern succeeds half of the time, so the page goes through both outcomes.
        background.m_fnAddPattern = [this](const std::string&) { return m_choices.Below(2) == 0; };
        CBackgroundPage& backgroundPage = Add<CBackgroundPage>(PageKind::Background, background);
        m_pages[size_t(PageKind::Background)].m_vecActions
            = { [this, &backgroundPage] { backgroundPage.ClickAt(Number(300), Number(300)); } };
        Add<CBorderPage>(PageKind::Border, m_services.m_fnBrowseImage);
        Add<CBorder2Page>(PageKind::Border2);
        Add<CCustomPage>(PageKind::Custom);
        CSitePageServices site;
        site.m_fnBrowseImage = m_services.m_fnBrowseImage;
        site.m_fnBrowseFile = m_services.m_fnBrowseFile;
        site.m_fnBrowseFolder = [this](const std::string& current) {
            return m_choices.Below(2) == 0 ? current : m_answers.Text();
        };
        // Takes the tool's box away while the page that asked for the colours is still inside its
        // own call, so a page must not count on its box after this service returns.
        site.m_fnAdjustColours = [this] { m_tool->DropCurrentBox(); };
        Add<CPagePage>(PageKind::Page, site);
        Add<CWebsitePage>(PageKind::Website, site);
        Add<CPageCustomPage>(PageKind::PageCustomCode);

        Add<CLogoPage>(PageKind::Logo, m_services);
        Add<CAdvertPage>(PageKind::Advert, m_services);
        Add<CMenuPage>(PageKind::Menu, m_services);
        CMenuContentsPage& menu
            = Add<CMenuContentsPage>(PageKind::MenuContents, m_services, NewList(), NewList());
        m_pages[size_t(PageKind::MenuContents)].m_vecActions = { [&menu] { menu.OnItemListClick(); },
            [&menu] { menu.OnItemListActivate(); }, [&menu] { menu.OnItemListDelete(); },
            [&menu] { menu.OnEntryListActivate(); }, [&menu] { menu.OnEntryListDelete(); } };
        // Wrapped in a lambda to fit the function type the two pages take; the arguments go
        // through unchanged.
        const BoxStylePresetFn preset = [](CLayoutBox& box, COLORREF background, int number, COLORREF border) {
            ApplyBoxStylePreset(box, background, number, border);
        };
        Add<CQuickLinkPage>(PageKind::QuickLink, NewList(), m_services, preset);
        Add<CSearchBarPage>(PageKind::SearchBar, m_services);
        Add<CTagPage>(PageKind::Tag, NewList(), m_services, preset);
        Add<CCommentLinePage>(PageKind::CommentLine, m_services);
        Add<CBoxPage>(PageKind::Box, m_services);
        AddList<CBoxContentsPage>(PageKind::BoxContents);
        Add<CBigBoxPage>(PageKind::BigBox, m_services);
        AddList<CBigBoxContentsPage>(PageKind::BigBoxContents);
        Add<CBigMixedBoxPage>(PageKind::BigMixedBox, m_services);
        Add<CBigMixedBoxContentsPage>(PageKind::BigMixedBoxContents, m_services);
        Add<CBigShadeBoxPage>(PageKind::BigShadeBox, m_services);
        CBigShadeContentsPage& shade = Add<CBigShadeContentsPage>(
            PageKind::BigShadeBoxContents, m_services, NewList(), NewList());
        m_pages[size_t(PageKind::BigShadeBoxContents)].m_vecActions
            = { [&shade] { shade.OnLinesActivate(); }, [&shade] { shade.OnTableActivate(); } };
        AddList<CComboOptionsPage>(PageKind::ComboOptions);
        Add<CImageLinkPage>(PageKind::ImageLink, m_services);
        Add<CBigListBoxPage>(PageKind::BigListBox, m_services);
        AddList<CListContentsPage>(PageKind::BigListBoxContents);
        Add<CBigTwoPanelPage>(PageKind::BigTwoPanel, m_services);
        Add<CCustomListPage>(PageKind::CustomList, m_services);
        AddList<CCustomListContentsPage>(PageKind::CustomListContents);
        Add<CFlashFramePage>(PageKind::FlashFrame, m_services);
        Add<CRichHoverPage>(PageKind::RichHover, m_services);
        Add<CJavaScriptPage>(PageKind::JavaScript, m_services);
        CColorfulTextPage& colorful = Add<CColorfulTextPage>(PageKind::ColorfulText, NewList(), m_services,
            [this] { return m_services.m_vecOptionFontNames; });
        m_pages[size_t(PageKind::ColorfulText)].m_vecActions
            = { [&colorful] { colorful.OnListActivate(); }, [&colorful] { colorful.OnListDelete(); } };
        CFreeStylePage& freeStyle = Add<CFreeStylePage>(PageKind::FreeStyle, m_services);
        freeStyle.AttachEditor(&m_editor);
        // The order matters: the editor holds the new text before the page hears of the change,
        // because the page can get the text from nowhere else. The second action plays the page
        // being shown or hidden.
        m_pages[size_t(PageKind::FreeStyle)].m_vecActions = { [this, &freeStyle] {
                                                                 m_editor.m_strHtml = m_answers.Text();
                                                                 freeStyle.OnContentChanged();
                                                             },
            [this, &freeStyle] { freeStyle.OnShown(m_choices.Below(2) == 0); } };
        CIconListPage& icons = Add<CIconListPage>(PageKind::IconList, NewList(), m_services, m_picker);
        m_pages[size_t(PageKind::IconList)].m_vecActions = { [this, &icons] {
                                                                // The picker has the name before the page is told
                                                                // that one was picked, as with a control that
                                                                // changes first and notifies afterwards.
                                                                m_picker.m_strSelected = m_answers.Text();
                                                                icons.OnIconPicked();
                                                            },
            [&icons] { icons.OnListActivate(); }, [&icons] { icons.OnListDelete(); } };
        Add<CImagePage>(PageKind::Image, m_services);
    }

    // A signed number from 0 to bound - 1. Callers subtract 1 to reach below a range: Number(12) -
    // 1 runs from -1 to 10.
    int32_t Number(uint32_t bound) { return int32_t(m_choices.Below(bound)); }

    // Picks from a fresh outline of the tree on each call, so the pointer is valid until the tree
    // next changes. The root can be the one picked, which is why callers that erase or change a
    // kind test for a parent first.
    CLayoutBox* AnyBox()
    {
        std::vector<CBoxOutlineEntry> outline;
        Root().CollectOutline(outline, 0);
        return outline.empty() ? nullptr : outline[m_choices.Below(uint32_t(outline.size()))].m_pBox;
    }

    // A control of the shown page: one it has shown, or any id of the
    // pages' range (buttons, and controls of other pages).
    int AnyControl(const CFakeControlSurface& surface)
    {
        const std::vector<int> ids = surface.Ids();
        if (!ids.empty() && m_choices.Below(2) == 0) {
            return ids[m_choices.Below(uint32_t(ids.size()))];
        }
        static constexpr int kMenuIds[] = { 32939, 32940, 32941 };
        // Draws 0 to 459 become the ids 1000 to 1459; the ten draws above them fall on the three
        // menu ids, 460 on the second one as 460 % 3 is 1. An id the page does not know is a valid
        // step and must do no harm.
        const uint32_t pick = m_choices.Below(470);
        return pick < 460 ? int(1000 + pick) : kMenuIds[pick % 3];
    }

    // The user at a control of the shown page; the edit typed into keeps
    // the focus until the next step.
    void WorkOnShownPage()
    {
        const PageKind kind = m_tool->GetCurrentPageKind();
        // A tab may have no page to work on; the step then does nothing and the rules are checked
        // all the same.
        if (kind == PageKind::Count || !m_pages[size_t(kind)].m_pPage) {
            return;
        }
        CPageSlot& slot = m_pages[size_t(kind)];
        CPropertyPage& page = *slot.m_pPage;
        CFakeControlSurface& surface = *slot.m_pSurface;
        const int id = AnyControl(surface);
        m_strLastStep += " on page " + std::to_string(int(kind)) + ", control " + std::to_string(id);
        switch (m_choices.Below(7)) {
        case 0:
        case 1:
            // The surface changes first and the page hears of it second, since a page reads the
            // new value back from its surface. This holds for the selection, the tick and the
            // colour below as well.
            surface.SetText(id, m_answers.Text());
            page.OnChange(id);
            // Remembers the edit that has the focus. Nothing is committed yet: the next step does
            // that first, or now and then leaves the text pending.
            m_focus = { &page, id };
            return;
        case 2:
            // From -1, no selection, up to 10, which can lie beyond the entries of a short list.
            surface.SetSelection(id, Number(12) - 1);
            page.OnChange(id);
            break;
        case 3:
            surface.SetChecked(id, !surface.IsChecked(id));
            page.OnChange(id);
            break;
        case 4: {
            static constexpr CColorChoice::State kStates[]
                = { CColorChoice::State::None, CColorChoice::State::NotSet, CColorChoice::State::Colour };
            surface.SetColor(id, { kStates[m_choices.Below(3)], m_answers.Colour() });
            page.OnChange(id);
            break;
        }
        case 5:
            // A commit with no typing before it, as when the user merely tabs through an edit.
            page.OnCommit(id);
            break;
        default:
            page.OnClick(id);
            break;
        }
    }

    void WorkOnShownLists()
    {
        const PageKind kind = m_tool->GetCurrentPageKind();
        if (kind == PageKind::Count) {
            return;
        }
        CPageSlot& slot = m_pages[size_t(kind)];
        // Lists of pages that are not shown get new selections too, so a page can come up later
        // with a selection made long before its present box.
        for (CChoiceListView& list : m_lists) {
            if (m_choices.Below(2) == 0) {
                list.Choose(m_choices);
            }
        }
        // Pages without a list or picture have no actions, and Below needs a bound above zero.
        if (!slot.m_vecActions.empty()) {
            const uint32_t action = m_choices.Below(uint32_t(slot.m_vecActions.size()));
            m_strLastStep += " " + std::to_string(action) + " on page " + std::to_string(int(kind));
            slot.m_vecActions[action]();
        }
    }

    // Another window changes the tree or the page, keeping a box current
    // or not.
    void ChangeTheTree()
    {
        // Stays open until the function returns, so each edit below, and the choice of the result,
        // happens between the notice before the change and the one after it.
        CCurrentBox::CChange change(&m_owner);
        switch (m_choices.Below(5)) {
        case 0:
            m_strLastStep += ": replace it";
            Root() = EveryKindPage(int(m_choices.Below(2)));
            Root().LinkParents(nullptr);
            break;
        case 1: {
            m_strLastStep += ": delete a box";
            CLayoutBox* box = AnyBox();
            // The root has no parent and is not deleted. The boxes lie by value in their parent's
            // vector, so the distance from its first element is the index: a box at data() + 2 is
            // erased as number 2. Erasing shifts the later siblings, hence the new links.
            if (box && box->m_pParent) {
                auto& siblings = box->m_pParent->m_vecChildren;
                siblings.erase(siblings.begin() + (box - siblings.data()));
                Root().LinkParents(nullptr);
            }
            break;
        }
        case 2: {
            m_strLastStep += ": change a box's kind";
            if (CLayoutBox* box = AnyBox(); box && box->m_pParent) {
                // Any children stay, so a box that was a group can end up as another kind with
                // boxes still inside it. The root keeps its kind.
                box->m_nType = Number(30);
            }
            break;
        }
        case 3: {
            m_strLastStep += ": copy a box into a group";
            CLayoutBox* box = AnyBox();
            CLayoutBox* group = AnyBox();
            // The target must be a group with fewer than 12 children, which bounds the growth over
            // a long run. It must also not lie inside the copied box, or a tree would be put into
            // itself and swell with each repeat.
            if (box && group && group->m_nType == 0 && group->m_vecChildren.size() < 12
                && !TreeContainsBox(*box, group)) {
                // The copy is made before the push, as the box may be an element of the very
                // vector that grows. It keeps its name, so from here on two boxes can share one.
                CLayoutBox copy = *box;
                group->m_vecChildren.push_back(std::move(copy));
                Root().LinkParents(nullptr);
            }
            break;
        }
        default:
            m_strLastStep += ": show another page";
            // Adds a page one time in four while there are fewer than 4, otherwise may delete one
            // while more than 1 remain, so the project keeps between 1 and 4 pages.
            if (m_choices.Below(4) == 0 && m_project.GetPageCount() < 4) {
                m_project.ClonePage(Number(uint32_t(m_project.GetPageCount())));
            } else if (m_choices.Below(4) == 0 && m_project.GetPageCount() > 1) {
                m_project.DeletePage(Number(uint32_t(m_project.GetPageCount())));
            }
            // The index is drawn after the clone or deletion, so it fits the new count. This also
            // settles which page is current when the current one may just have been deleted.
            m_project.SetCurrentPage(Number(uint32_t(m_project.GetPageCount())));
            break;
        }
        // Half of the changes name no box. The one named is picked from the finished tree, since a
        // box picked earlier could have been erased or moved.
        if (m_choices.Below(2) == 0) {
            change.SetResult(AnyBox());
        }
    }

    // The pages loaded again over the same box write nothing more.
    std::string LoadTwice()
    {
        // The snapshot is taken after the first load, so a value that load puts in order is no
        // failure. Whatever the second load still changes is one.
        m_tool->RefreshPages(false);
        const std::string first = elementtest::Snapshot(Root());
        m_tool->RefreshPages(false);
        return elementtest::Snapshot(Root()) == first ? std::string() : "a second load changed the tree";
    }

    void RunOneStep()
    {
        // Whatever the user does next, the edit typed into loses the focus.
        if (m_focus.first && m_choices.Below(4) != 0) {
            // Three times in four the typed text is committed before the next step acts. In the
            // rest it stays pending, and the tool has to deal with it while it changes boxes or
            // the tree.
            m_focus.first->OnCommit(m_focus.second);
        }
        // Cleared in either case, so an old edit is not committed again by a later step.
        m_focus = {};
        static constexpr LayoutKey kKeys[] = { LayoutKey::Tab, LayoutKey::Left, LayoutKey::Up, LayoutKey::Right,
            LayoutKey::Down, LayoutKey::KeypadPlus, LayoutKey::KeypadMinus, LayoutKey::PlusEquals,
            LayoutKey::Minus, LayoutKey::OpenBracket, LayoutKey::CloseBracket, LayoutKey::Other };
        // The number of cases sets the weight: of 16 draws, five work on a control, two each
        // select a scope or work on a list, and the others have one.
        switch (m_choices.Below(16)) {
        case 0:
        case 1:
            m_strLastStep = "select a scope item";
            // Reaches one below and one past the valid items: with 9 items the draw runs from -1
            // to 9, where 0 to 8 exist. The tab draw below does the same with the number of tabs.
            m_tool->SelectScope(Number(uint32_t(m_tool->GetScopeItems().size() + 2)) - 1);
            break;
        case 2:
            m_strLastStep = "site and page, or the next element";
            if (m_choices.Below(2) == 0) {
                m_tool->ShowSiteScope();
            } else {
                m_tool->NextElement();
            }
            break;
        case 3:
            m_strLastStep = "select a tab";
            switch (m_choices.Below(4)) {
            case 0:
                m_tool->ShowCommonTab();
                break;
            case 1:
                m_tool->ShowPageProperties();
                break;
            default:
                m_tool->SelectTab(Number(uint32_t(m_tool->GetTabs().size() + 2)) - 1);
                break;
            }
            break;
        case 4:
            m_strLastStep = "click in the layout view";
            m_tool->ClickAt(Number(360), Number(420), kPreview);
            break;
        case 5:
            m_strLastStep = "key";
            m_tool->HandleKey(kKeys[m_choices.Below(uint32_t(std::size(kKeys)))], m_choices.Below(3) == 0,
                m_choices.Below(3) == 0);
            break;
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            m_strLastStep = "control";
            WorkOnShownPage();
            break;
        case 11:
        case 12:
            m_strLastStep = "list";
            WorkOnShownLists();
            break;
        case 13:
            m_strLastStep = "change the tree";
            ChangeTheTree();
            break;
        case 14:
            // The windows hand the current box over (a panel switch), or the
            // Color window takes the tool's box away.
            m_strLastStep = "hand the current box over";
            switch (m_choices.Below(3)) {
            case 0:
                // Gives the tool either some box of the page or the one the owner has, which may
                // be none at all.
                m_tool->SetCurrentBox(m_choices.Below(2) == 0 ? AnyBox() : m_owner.Get());
                break;
            case 1:
                // Goes through the owner alone, so the tool and the owner may differ until the
                // tool is told. Each of them is checked against the tree separately.
                m_owner.Set(AnyBox());
                break;
            default:
                m_tool->DropCurrentBox();
                break;
            }
            break;
        default: {
            m_strLastStep = "load the pages twice";
            // Kept in a member because the step returns nothing; Check reports it right after.
            m_strBroken = LoadTwice();
            break;
        }
        }
    }

    IChoiceSource& m_choices;
    std::string m_strLastStep;
    // A rule a step found broken inside it (a second load that wrote).
    std::string m_strBroken;
    CChoiceAnswers m_answers;
    CProject m_project;
    // Declared after the project it is built from, so it is also destroyed before it.
    CCurrentBox m_owner;
    CPageContext m_context;
    CElementPageServices m_services;
    // A deque, because adding at its end leaves references to the earlier elements valid. The
    // pages are given references to these lists while more are still being added; a vector would
    // move them when it grows.
    std::deque<CChoiceListView> m_lists;
    CChoiceIconPicker m_picker;
    CFakeFragmentEditor m_editor;
    elementtest::CQuietView m_view;
    std::unique_ptr<CElementToolController> m_tool;
    std::array<CPageSlot, size_t(PageKind::Count)> m_pages;
    // The page and control id of the edit typed into last, or a null page when no edit has the
    // focus.
    std::pair<CPropertyPage*, int> m_focus {};
};

} // namespace elementsteps
