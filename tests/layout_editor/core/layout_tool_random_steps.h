// Random steps on the Layout Tool's core: selections, clicks, drags,
// resizes, keys, every command with any answer, templates pressed in the
// list, restores and repeats, and other windows changing the tree or the
// page through the owner of the current box. After every step the boxes the
// tool and the owner hold must lie in the current page's tree (or be the
// template list's work box while a template is pressed). Used by the seeded
// test and by the fuzz target, so it needs no test framework; run it under
// AddressSanitizer to catch a pointer kept across a change.
#pragma once

#include "layout_editor/core/layout_tool_controller.h"
#include "layout_editor/core/layout_tool_ids.h"
#include "model/box/box_navigation.h"
#include "model/box/box_tree.h"
#include "model/box/tree_depth.h"
#include "model/files/message_display.h"
#include "model/formats/layout_template_library.h"
#include "model/project/current_box.h"
#include "model/project/project.h"
#include "tests/layout_editor/core/layout_tool_fakes.h"
#include "tests/model/box_test_trees.h"
#include "tests/support/random_choices.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace layoutsteps {

using tessellon_test::CChoiceBytes;
using tessellon_test::CChoiceRandom;
using tessellon_test::IChoiceSource;

class CQuietListener : public ILayoutToolListener
{
public:
    void RepaintView() override {}
    void InvalidateWindow() override {}
    void RefreshPreview() override {}
    void MarkModified() override {}
    void ShowElementCommonTab() override {}
    void SetCursor(LayoutCursor) override {}
    void ShowBoxMenu(const CBoxMenuRequest&) override {}
    void TemplateListChanged() override {}
    void RefillTemplateList() override {}
    void ToolRowChanged() override {}
};

// Lets DrawLayoutTree run without a display, so that the tool reads its boxes while drawing and a
// stale pointer shows up there.
class CNullCanvas : public ILayoutCanvas
{
public:
    void FillRect(const RECT&, COLORREF) override {}
    void DrawBox(const RECT&, COLORREF) override {}
    // The size depends on the text length alone, so no installed font can change a run: "left"
    // measures 4 * 6 = 24 wide and 10 high.
    CTextSize MeasureText(LayoutFont, const std::string& text) override { return { int32_t(text.size()) * 6, 10 }; }
    void DrawText(LayoutFont, COLORREF, const std::string&, int32_t, int32_t, const RECT&) override {}
};

// Status messages ("Exported successfully.") go nowhere.
class CQuietMessages : public IMessageDisplay
{
public:
    // Registration is global and lasts as long as the object; the destructor sets the display to
    // null and does not put an earlier one back, so rigs must not overlap.
    CQuietMessages() { SetMessageDisplay(this); }
    ~CQuietMessages() override { SetMessageDisplay(nullptr); }
    void ShowStatusMessage(const std::string&) override {}
};

// Answers every question from the choice source.
class CChoicePrompter : public ILayoutToolPrompter
{
public:
    // The source is kept by reference and must outlive the prompter.
    CChoicePrompter(IChoiceSource& choices, std::string exportPath)
        : m_choices(choices)
        , m_strExportPath(std::move(exportPath))
    {
    }
    // The buttons are ignored, so the tool can get an answer that the question did not offer, such
    // as Yes where only Ok and Cancel were asked for.
    PromptAnswer Ask(const std::string&, PromptIcon, PromptButtons) override
    {
        static constexpr PromptAnswer kAnswers[]
            = { PromptAnswer::Ok, PromptAnswer::Cancel, PromptAnswer::Yes, PromptAnswer::No };
        return kAnswers[m_choices.Below(4)];
    }
    std::optional<std::string> AskText(const std::string&, const std::string&) override
    {
        // Number prompts can receive an empty text, a word or a negative number. "left" is also
        // given to a leaf of StartPage(0), so a name already in use can come back. The bound 6
        // below must match the length of this list.
        static const char* const kTexts[] = { "", "100", "left", "Custom", "-5", "3001" };
        return Maybe(std::string(kTexts[m_choices.Below(6)]));
    }
    std::optional<RECT> AskCustomSpace() override
    {
        // Sides are drawn independently from 0 to 39. Braces evaluate their elements from left to
        // right, so equal choices give an equal rectangle.
        auto side = [&] { return int32_t(m_choices.Below(40)); };
        return Maybe(RECT { side(), side(), side(), side() });
    }
    std::optional<int> AskRotation() override { return Maybe(int(m_choices.Below(5))); }
    std::optional<CChangeTypeChoice> AskChangeType(const std::string&) override
    {
        // The index runs from -1 to 4. With the four templates the rig starts with, -1 and 4 both
        // name no entry.
        return Maybe(CChangeTypeChoice { int(m_choices.Below(6)) - 1, m_choices.Below(2) == 0 });
    }
    // Declining here ends an open request at the question, while a save gets the export path in
    // the scratch folder three times out of four.
    std::optional<std::string> AskLayoutFileToOpen() override { return std::nullopt; }
    std::optional<std::string> AskLayoutFileToSave() override { return Maybe(m_strExportPath); }
    std::optional<std::pair<std::string, std::string>> AskTwoTexts(const std::string&, const std::string&,
        const std::string&, const std::string&, const std::string&) override
    {
        // The pair is fixed, so renaming two templates gives them equal texts.
        return Maybe(std::make_pair(std::string("Renamed"), std::string("renamed")));
    }
    std::optional<CTargetSize> AskLayoutOptions(CTargetSize) override
    {
        // Width and height are drawn separately, from 100 to 999.
        return Maybe(CTargetSize { int32_t(100 + m_choices.Below(900)), int32_t(100 + m_choices.Below(900)) });
    }

private:
    // Turns one answer in four into a cancel. Callers have already drawn the value when this runs,
    // so a cancelled prompt uses up as many choices as an answered one.
    template <class T> std::optional<T> Maybe(T value)
    {
        return m_choices.Below(4) == 0 ? std::nullopt : std::optional<T>(std::move(value));
    }

    IChoiceSource& m_choices;
    std::string m_strExportPath;
};

// The pages the steps start from: the standard page and a deeper one.
inline CLayoutBox StartPage(int which)
{
    using namespace boxtest;
    // Children fill their group exactly: 100 + 400 + 100 gives the height 600 and 200 + 560 the
    // width 760. Keep the sums right when changing a size. Parents are not linked here; the caller
    // does that once the tree is in its place.
    if (which == 0) {
        return Group("sitemain", true, 760, 600,
            { Leaf("header", 760, 100),
                Group("middle", false, 760, 400, { Leaf("left", 200, 400), Leaf("content", 560, 400) }),
                Leaf("footer", 760, 100) });
    }
    // One level deeper than the other page: sitemain, main, row and one make four levels, against
    // sitemain, middle and left.
    return Group("sitemain", false, 760, 600,
        { Group("side", true, 200, 600,
              { Leaf("logo", 200, 100), Leaf("menu", 200, 300, {}, 2), Leaf("advert", 200, 200, {}, 3) }),
            Group("main", true, 560, 600,
                { Leaf("title", 560, 100),
                    Group("row", false, 560, 400, { Leaf("one", 280, 400), Leaf("two", 280, 400) }),
                    Leaf("foot", 560, 100) }) });
}

// The whole rig: a project of two pages, a template library, the owner of
// the current box and the tool.
class CLayoutToolSteps
{
public:
    // Two pixels wider and higher than the 760 x 600 page. AnyPoint derives its range from it too.
    static constexpr RECT kView { 0, 0, 762, 602 };

    // scratch: a folder the template library and the export may write to.
    CLayoutToolSteps(IChoiceSource& choices, const std::string& scratch)
        : m_choices(choices)
        , m_project(CProject::WorkFolder::kNone)
        , m_templates(nullptr,
              CLayoutTemplateFolders { scratch + "/data/Layouts", scratch + "/home/user", scratch + "/data" })
        , m_owner(m_project)
        , m_prompter(choices, scratch + "/exported.ly3")
    {
        m_project.m_pCurrentPage->m_root = StartPage(0);
        m_project.m_pCurrentPage->m_nWidth = 760;
        m_project.m_pCurrentPage->m_nHeight = 600;
        m_project.GetPage(m_project.AddPage())->m_root = StartPage(1);
        // Linking waits until both trees have been assigned to their pages, because a parent
        // pointer has to name the box at its final address.
        for (int i = 0; i < m_project.GetPageCount(); ++i) {
            m_project.GetPage(i)->m_root.LinkParents(nullptr);
        }
        using namespace boxtest;
        m_templates.m_vecTemplates.push_back(Leaf("logo", 300, 80));
        m_templates.m_vecTemplates.push_back(Leaf("spc", 10, 10));
        // The two groups give drags and inserts a template with children; "pair" is three levels
        // deep, through b to c.
        m_templates.m_vecTemplates.push_back(
            Group("pair", true, 300, 80, { Leaf("a", 300, 40), Group("b", false, 300, 40, { Leaf("c", 300, 40) }) }));
        m_templates.m_vecTemplates.push_back(Group("wide", false, 400, 60, { Leaf("x", 200, 60), Leaf("y", 200, 60) }));
        // Covers the first two entries, the leaves, and leaves the two groups outside the built-in
        // ones. Adjust it when the order of the list changes.
        m_templates.m_nBuiltInCount = 2;
        // Must follow the last push_back: a growing vector moves its boxes, which would leave the
        // children's parent pointers at the old addresses.
        m_templates.RelinkParents();

        // These are borrowed pointers to members of the rig, which is why the tool has to be
        // destroyed before them.
        CLayoutToolServices services;
        services.m_pProject = &m_project;
        services.m_pTemplates = &m_templates;
        services.m_pSelection = &m_selection;
        services.m_pDrawStyle = &m_style;
        services.m_pListener = &m_listener;
        services.m_pPrompter = &m_prompter;
        services.m_pClock = &m_clock;
        services.m_pCurrentBox = &m_owner;
        m_tool = std::make_unique<CLayoutToolController>(services, CLayoutToolSettings {});
        m_tool->SetLayoutView(kView);
    }
    // The tool goes first, while the objects behind its service pointers still exist. As the last
    // member it would do so anyway; the reset keeps this true if a member is added below it.
    ~CLayoutToolSteps() { m_tool.reset(); }

    // Looks the page up on each call, because steps switch pages; do not keep the reference across
    // a step.
    CLayoutBox& Root() { return m_project.m_pCurrentPage->m_root; }
    CLayoutToolController& Tool() { return *m_tool; }
    CCurrentBox& Owner() { return m_owner; }
    // What the last step did, for a failure's message.
    const std::string& LastStep() const { return m_strLastStep; }

    // Runs one step; returns a description of a broken rule, or empty.
    std::string Step()
    {
        // The name is cleared before the step and kept after the check, so a caller can pair a
        // returned error with LastStep().
        m_strLastStep.clear();
        RunOneStep();
        return Check();
    }

    // Stops at the first broken rule and changes nothing in the tree. The selection is tested
    // apart from the other holders because only it may point at the template work box.
    std::string Check()
    {
        CLayoutBox& root = Root();
        CLayoutBox* selected = m_tool->GetSelectedBox();
        if (selected && !TreeContainsBox(root, selected) && selected != &m_templates.m_workBox) {
            return "the selection is outside the page";
        }
        const struct
        {
            const char* holder;
            const CLayoutBox* box;
        } kHeld[] = { { "the new box", m_tool->GetNewBox() }, { "the pressed box", m_tool->GetPressedBox() },
            { "the current box", m_owner.Get() } };
        // While a drag is under way the new box marks the drop place in
        // the drag's preview tree.
        const CLayoutBox* preview = m_tool->GetDragPreview();
        for (const auto& held : kHeld) {
            // The exception goes by address: it needs a running drag, a preview tree and the new
            // box inside that tree. A new box found in neither tree is still reported, and so is
            // one left in the preview after the drag has ended.
            if (held.box == m_tool->GetNewBox() && m_tool->IsDragging() && preview && TreeContainsBox(*preview, held.box)) {
                continue;
            }
            // A holder with no box passes.
            if (held.box && !TreeContainsBox(root, held.box)) {
                return std::string(held.holder) + " is outside the page";
            }
        }
        // A tree of exactly kMaxLayoutTreeDepth levels is still allowed.
        if (CountTreeLevels(root) > kMaxLayoutTreeDepth) {
            return "the tree is nested too deeply";
        }
        return std::string();
    }

private:
    CLayoutPoint AnyPoint()
    {
        // Reaches ten pixels outside the view on the left and top and just past it on the right
        // and bottom: x runs from -10 to 771, y from -10 to 611. Clicks and drags therefore also
        // land beside the page.
        return { int32_t(m_choices.Below(kView.right + 20)) - 10, int32_t(m_choices.Below(kView.bottom + 20)) - 10 };
    }

    // The pointer is good until the tree next changes, so callers use it at once. An empty outline
    // gives null without a draw, as there would be nothing to choose from.
    CLayoutBox* AnyBox()
    {
        std::vector<CBoxOutlineEntry> outline;
        Root().CollectOutline(outline, 0);
        return outline.empty() ? nullptr : outline[m_choices.Below(uint32_t(outline.size()))].m_pBox;
    }

    void RunOneStep()
    {
        namespace lid = layout_tool_id;
        // The drawn number is a position in this list. The last two ids name the entry after the
        // first in the restore and repeat lists, which may not exist yet.
        static constexpr int kCommands[] = { lid::kInsertTop, lid::kInsertBottom, lid::kInsertLeft,
            lid::kInsertRight, lid::kMoveUp, lid::kMoveDown, lid::kMoveLeft, lid::kMoveRight, lid::kDelete,
            lid::kWrap, lid::kPeel, lid::kCopyToList, lid::kAddSpaces, lid::kClearAll, lid::kShowName,
            lid::kRestore, lid::kOption, lid::kExport, lid::kRemoveSpaces, lid::kRepeat, lid::kWorkSpaceIn,
            lid::kWorkSpaceOut, lid::kRotate, lid::kChangeType, lid::kCopyStyle, lid::kPasteFullStyle,
            lid::kPasteCommonStyle, lid::kSelectUpperGroup, lid::kUpperGroupMenu, lid::kSplitColumns,
            lid::kSplitRows, lid::kMergeWithNext, lid::kMergeWithPrevious, lid::kEraseSpaces, lid::kSpaceLeft,
            lid::kSpaceBottom, lid::kCustomSpace, lid::kEqualWidth, lid::kEqualHeight, lid::kPasteFont,
            lid::kPasteBackgroundBorder, lid::kLockUnlock, lid::kCloneBefore, lid::kCloneAfter,
            lid::kDeleteTemplate, lid::kRenameTemplate, lid::kClearAllRestore, lid::kRestoreEntryFirst + 1,
            lid::kRepeatEntryFirst + 1 };
        static constexpr int kKeys[] = { int(LayoutKey::Tab), int(LayoutKey::Left), int(LayoutKey::Up),
            int(LayoutKey::Right), int(LayoutKey::Down), int(LayoutKey::PlusEquals), int(LayoutKey::Minus),
            int(LayoutKey::OpenBracket), int(LayoutKey::CloseBracket), kKeyDelete, kKeyEscape,
            kKeyApplications, 'C', 'V', 'Z', 'G', 'P', 'D', 'U', 'T', 'W', 'L', '1', '4' };
        int command = 0;
        // Drawn before the kind of step, even for steps that ignore them, so the fourth draw
        // selects the step. The chances are one in two, four and eight.
        CLayoutModifiers modifiers { m_choices.Below(2) == 0, m_choices.Below(4) == 0, m_choices.Below(8) == 0 };
        // Of the twelve values, commands take three and keys two, the other steps one each. A case
        // names its step before it calls the tool, so the name is already set if the tool crashes.
        switch (m_choices.Below(12)) {
        case 0:
            m_strLastStep = "select a box";
            m_tool->SetSelectedBox(AnyBox());
            break;
        case 1: {
            const CLayoutPoint point = AnyPoint();
            m_strLastStep = "click";
            if (m_choices.Below(3) == 0) {
                m_tool->RightButtonDown(point);
            } else {
                m_tool->LeftButtonDown(point);
                m_tool->LeftButtonUp();
            }
            break;
        }
        case 2: {
            // A drag, from the tree or from the list, or a resize at an edge.
            m_strLastStep = "drag";
            if (m_choices.Below(2) == 0) {
                // From -1, no template, to 3, the last of the starting four.
                m_selection.m_nIndex = int(m_choices.Below(5)) - 1;
                m_tool->SelectTemplateForDrag();
            } else {
                // Hovers first with the button up, then presses at a newly drawn point, so the
                // press need not match the place the tool last saw the pointer.
                m_tool->MouseMove(AnyPoint(), false, {});
                m_tool->LeftButtonDown(AnyPoint());
            }
            // The tool reads its time from m_clock, so the wait between press and first move is a
            // drawn 100 to 599, independent of how fast the test runs.
            m_clock.Advance(100 + m_choices.Below(500));
            for (uint32_t moves = 1 + m_choices.Below(3); moves > 0; --moves) {
                m_tool->MouseMove(AnyPoint(), true, modifiers);
            }
            // One drag in four keeps the button down. The next step then meets a drag under way,
            // for instance a page switch or a command in the middle of it.
            if (m_choices.Below(4) != 0) {
                m_tool->LeftButtonUp();
            }
            break;
        }
        case 3:
        case 4:
            m_strLastStep = "key";
            m_tool->HandleKey(kKeys[m_choices.Below(uint32_t(std::size(kKeys)))], modifiers);
            break;
        case 5:
        case 6:
        case 7:
            // Runs from -1 to 4, so a command can also meet an index past the starting templates.
            m_selection.m_nIndex = int(m_choices.Below(6)) - 1;
            command = kCommands[m_choices.Below(uint32_t(std::size(kCommands)))];
            m_strLastStep = "command " + std::to_string(command);
            m_tool->ExecuteCommand(command, modifiers.m_bShift);
            break;
        case 8:
            m_strLastStep = "press a template";
            m_selection.m_nIndex = int(m_choices.Below(6)) - 1;
            // No release follows, so the check after this step can find the selection on the
            // template work box.
            m_tool->SelectTemplateForDrag();
            break;
        case 9: {
            // The page strip shows another page (sometimes a new copy).
            m_strLastStep = "show another page";
            // Lives until the end of the case, so that the clone, the switch and the tool's reset
            // all happen within one announced change.
            CCurrentBox::CChange change(&m_owner);
            // Stops cloning at four pages, which bounds the growth over a long run. The count is
            // read again below, so a new copy can be the page shown.
            if (m_choices.Below(8) == 0 && m_project.GetPageCount() < 4) {
                m_project.ClonePage(int(m_choices.Below(uint32_t(m_project.GetPageCount()))));
            }
            m_project.SetCurrentPage(int(m_choices.Below(uint32_t(m_project.GetPageCount()))));
            // Has to come after the switch: the tool may still hold boxes of the page left behind,
            // and the check compares against the new page's tree.
            m_tool->ResetForNewProject();
            break;
        }
        case 10: {
            // Another window replaces the page's tree, keeping a box current
            // or not.
            m_strLastStep = "replace the tree";
            // Opened before the assignment, because that destroys the old boxes while the owner
            // may still point at one. The tool is not called here and has to learn of the change
            // through the owner.
            CCurrentBox::CChange change(&m_owner);
            Root() = StartPage(int(m_choices.Below(2)));
            Root().LinkParents(nullptr);
            if (m_choices.Below(2) == 0) {
                // Taken from the new tree after linking; in the other half of the cases no result
                // is set.
                change.SetResult(AnyBox());
            }
            break;
        }
        default: {
            // The windows hand the current box over (a panel switch).
            m_strLastStep = "hand the current box over";
            // Passes the box in either direction, then draws, so that a stale box on either side
            // is read at once.
            if (m_choices.Below(2) == 0) {
                m_owner.Set(m_tool->GetSelectedBox());
            } else {
                m_tool->SetSelectedBox(m_owner.Get());
            }
            CNullCanvas canvas;
            m_tool->DrawLayoutTree(canvas);
            break;
        }
        }
    }

    // Declared first so that messages are silenced before the project and the tool are built and
    // until both are gone.
    CQuietMessages m_quiet;
    IChoiceSource& m_choices;
    std::string m_strLastStep;
    // The owner below is constructed from the project, so this order has to stay.
    CProject m_project;
    CLayoutTemplateLibrary m_templates;
    CCurrentBox m_owner;
    layouttest::CTemplateSelection m_selection;
    CLayoutDrawStyle m_style;
    CQuietListener m_listener;
    CChoicePrompter m_prompter;
    layouttest::CFakeClock m_clock;
    std::unique_ptr<CLayoutToolController> m_tool;
};

} // namespace layoutsteps
