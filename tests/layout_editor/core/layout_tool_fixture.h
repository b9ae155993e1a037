// The Layout Tool's core with fakes around it: a clock the test moves, a
// scripted prompter, a recording listener and canvas, and a small page.
#pragma once

#include "layout_editor/core/layout_tool_controller.h"
#include "tests/layout_editor/core/layout_tool_fakes.h"
#include "layout_editor/core/layout_tool_ids.h"
#include "model/formats/layout_template_library.h"
#include "model/project/project.h"
#include "tests/model/box_test_trees.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>

inline void PrintTo(const RECT& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ")";
}

namespace layouttest {

namespace lid = layout_tool_id;

// Each kind of dialog has its own queue of answers, and an empty queue acts as a cancelled dialog.
// Where a dialog's inputs are recorded, that happens before the answer is taken, so a cancelled
// request can be checked too.
class CScriptedLayoutPrompter : public ILayoutToolPrompter
{
public:
    PromptAnswer Ask(const std::string& text, PromptIcon icon, PromptButtons buttons) override
    {
        return m_questions.Ask(text, icon, buttons);
    }
    std::optional<std::string> AskText(const std::string& caption, const std::string& initial) override
    {
        m_textCaptions.push_back(caption);
        m_textInitials.push_back(initial);
        return Next(m_texts);
    }
    std::optional<RECT> AskCustomSpace() override { return Next(m_spaces); }
    std::optional<int> AskRotation() override { return Next(m_rotations); }
    std::optional<CChangeTypeChoice> AskChangeType(const std::string& currentType) override
    {
        m_changeTypeCurrent.push_back(currentType);
        return Next(m_changeTypes);
    }
    std::optional<std::string> AskLayoutFileToOpen() override { return Next(m_openFiles); }
    std::optional<std::string> AskLayoutFileToSave() override { return Next(m_saveFiles); }
    std::optional<std::pair<std::string, std::string>> AskTwoTexts(const std::string& heading,
        const std::string& firstLabel, const std::string& secondLabel, const std::string& first,
        const std::string& second) override
    {
        m_twoTextRequests.push_back({ heading, firstLabel, secondLabel, first, second });
        return Next(m_twoTexts);
    }
    std::optional<CTargetSize> AskLayoutOptions(CTargetSize current) override
    {
        m_optionRequests.push_back(current);
        return Next(m_options);
    }

    // The texts of every message and question, in order.
    std::vector<std::string> Messages() const
    {
        // Holds just what went through Ask. Text, file and option dialogs leave no entry here;
        // their inputs are in the request vectors, where they are recorded.
        std::vector<std::string> texts;
        for (const CAskedQuestion& asked : m_questions.Asked()) {
            texts.push_back(asked.text);
        }
        return texts;
    }

    CScriptedPrompter m_questions;
    // The elements are optional so that a cancel can be queued ahead of an answer: with { nullopt,
    // "x" } the first request is cancelled and the second gets "x".
    std::deque<std::optional<std::string>> m_texts;
    std::deque<std::optional<RECT>> m_spaces;
    std::deque<std::optional<int>> m_rotations;
    std::deque<std::optional<CChangeTypeChoice>> m_changeTypes;
    std::vector<std::string> m_changeTypeCurrent;
    std::deque<std::optional<std::string>> m_openFiles;
    std::deque<std::optional<std::string>> m_saveFiles;
    std::deque<std::optional<std::pair<std::string, std::string>>> m_twoTexts;
    std::vector<std::vector<std::string>> m_twoTextRequests;
    std::deque<std::optional<CTargetSize>> m_options;
    std::vector<CTargetSize> m_optionRequests;
    std::vector<std::string> m_textCaptions;
    std::vector<std::string> m_textInitials;

private:
    template <class T> std::optional<T> Next(std::deque<std::optional<T>>& script)
    {
        if (script.empty()) {
            return std::nullopt;
        }
        // Copied before the pop, because pop_front destroys the element that front() refers to.
        std::optional<T> value = script.front();
        script.pop_front();
        return value;
    }
};

// Counts notifications by kind, so a test can tell how often each came but not how the different
// kinds were interleaved. For the cursor, just the last value is kept.
class CRecordingListener : public ILayoutToolListener
{
public:
    void RepaintView() override { ++m_nRepaints; }
    void InvalidateWindow() override { ++m_nWindowRepaints; }
    void RefreshPreview() override { ++m_nPreviews; }
    void MarkModified() override { ++m_nModified; }
    void ShowElementCommonTab() override { ++m_nCommonTab; }
    void SetCursor(LayoutCursor cursor) override { m_cursor = cursor; }
    void ShowBoxMenu(const CBoxMenuRequest& request) override
    {
        // Stored before the callback runs, so m_onMenu can already read this request from m_menus.
        // The callback runs inside the tool's own call, which does not return until it has
        // finished.
        m_menus.push_back(request);
        // Calling an empty std::function throws, and tests that need no menu action leave it
        // unset.
        if (m_onMenu) {
            m_onMenu();
        }
    }
    void TemplateListChanged() override { ++m_nTemplateListChanges; }
    void RefillTemplateList() override { ++m_nTemplateListRefills; }
    void ToolRowChanged() override { ++m_nToolRowChanges; }

    int m_nRepaints = 0;
    int m_nWindowRepaints = 0;
    int m_nPreviews = 0;
    int m_nModified = 0;
    int m_nCommonTab = 0;
    int m_nTemplateListChanges = 0;
    int m_nTemplateListRefills = 0;
    int m_nToolRowChanges = 0;
    LayoutCursor m_cursor = LayoutCursor::Arrow;
    std::vector<CBoxMenuRequest> m_menus;
    // Runs while the menu is "open" (a chosen command, for example).
    std::function<void()> m_onMenu;
};

// Records every drawing call; text is 6 pixels a character and 10 high.
class CRecordingCanvas : public ILayoutCanvas
{
public:
    // For Fill and Box, rect is the area drawn. For Text it is the clip rectangle, and x and y
    // give the position of the text.
    struct Op
    {
        enum Kind
        {
            Fill,
            Box,
            Text
        } kind;
        RECT rect;
        COLORREF colour;
        std::string text;
        int32_t x = 0;
        int32_t y = 0;
        LayoutFont font = LayoutFont::Name;
    };

    void FillRect(const RECT& rect, COLORREF colour) override
    {
        m_ops.push_back({ Op::Fill, rect, colour, {} });
    }
    void DrawBox(const RECT& rect, COLORREF fill) override { m_ops.push_back({ Op::Box, rect, fill, {} }); }
    CTextSize MeasureText(LayoutFont, const std::string& text) override
    {
        // The size counts bytes, so "left" measures 24 x 10 and a character stored in several
        // bytes counts more than once.
        return { int32_t(text.size()) * 6, 10 };
    }
    void DrawText(LayoutFont font, COLORREF colour, const std::string& text, int32_t x, int32_t y,
        const RECT& clip) override
    {
        m_ops.push_back({ Op::Text, clip, colour, text, x, y, font });
    }

    std::vector<Op> m_ops;
};

// The page used by most tests, drawn in a view with one view pixel per box
// pixel, shifted by (1, 1):
//   sitemain (vertical 760 x 600)
//     header 760 x 100                         y 1-101
//     middle (horizontal group 760 x 400)      y 101-501
//       left 200 x 400                         x 1-201
//       content 560 x 400                      x 201-761
//     footer 760 x 100                         y 501-601
inline CLayoutBox MakeStandardPage()
{
    using namespace boxtest;
    // The sizes must add up: 100 + 400 + 100 = 600 down the page and 200 + 560 = 760 across the
    // middle. Tests rely on these numbers, so a changed leaf needs a matching change in its
    // siblings.
    CLayoutBox root = Group("sitemain", true, 760, 600,
        { Leaf("header", 760, 100),
            Group("middle", false, 760, 400, { Leaf("left", 200, 400), Leaf("content", 560, 400) }),
            Leaf("footer", 760, 100) });
    root.LinkParents(nullptr);
    return root;
}

// The page's 760 x 600 plus one pixel on each side, which gives the scale of one and the shift of
// (1, 1).
inline constexpr RECT kView { 0, 0, 762, 602 };

class LayoutToolTest : public testing::Test
{
protected:
    LayoutToolTest()
        : m_project(CProject::WorkFolder::kNone)
        , m_templates(nullptr,
              CLayoutTemplateFolders {
                  m_scratch.Path("data/Layouts"), m_scratch.Path("home/user"), m_scratch.Path("data") })
    {
        Page().m_nWidth = 760;
        Page().m_nHeight = 600;
        Root() = MakeStandardPage();
        CLayoutBox logo = boxtest::Leaf("logo", 300, 80);
        logo.m_strTitle = "Logo template";
        m_templates.m_vecTemplates.push_back(logo);
        CLayoutBox separator = boxtest::Leaf("spc", 10, 10);
        m_templates.m_vecTemplates.push_back(separator);
        // Must match the number of entries added above, since commands protect the indexes below
        // it.
        m_templates.m_nBuiltInCount = 2;
        // Comes last, when the page and the templates that the controller works on are filled in.
        MakeController(CLayoutToolSettings {});
    }

    // A test can call this again for other settings or a current box. The controller is replaced,
    // but the page, templates, queued answers and listener counts carry over.
    void MakeController(CLayoutToolSettings settings, CCurrentBox* currentBox = nullptr)
    {
        CLayoutToolServices services;
        services.m_pCurrentBox = currentBox;
        services.m_pProject = &m_project;
        services.m_pTemplates = &m_templates;
        services.m_pSelection = &m_selection;
        services.m_pDrawStyle = &m_style;
        services.m_pListener = &m_listener;
        services.m_pPrompter = &m_prompter;
        services.m_pClock = &m_clock;
        m_tool = std::make_unique<CLayoutToolController>(services, settings);
        m_tool->SetLayoutView(kView);
    }

    CProjectPage& Page() { return *m_project.m_pCurrentPage; }
    CLayoutBox& Root() { return Page().m_root; }
    // Gives null when no box has the name. The pointer leads into the tree, so look the box up
    // again after a command that changes the tree.
    CLayoutBox* Box(const std::string& name) { return Root().FindByName(name); }
    std::string Tree() { return boxtest::Describe(Root()); }

    // Runs a command and checks that the tree still adds up afterwards.
    void Run(int command, bool shift = false)
    {
        m_tool->ExecuteCommand(command, shift);
        ExpectConsistent();
    }
    // CheckTree describes the first thing wrong as text, and an empty string means the tree holds.
    // A failure is not fatal, so the test goes on.
    void ExpectConsistent() { EXPECT_EQ(boxtest::CheckTree(Root(), true), "") << Tree(); }

    void Select(const std::string& name) { m_tool->SetSelectedBox(Box(name)); }
    std::string SelectedName() const
    {
        return m_tool->GetSelectedBox() ? m_tool->GetSelectedBox()->m_strName : std::string("(none)");
    }
    std::string RestoreLabel(int index) const
    {
        const CLayoutHistoryEntry& entry = m_tool->History().Restore()[size_t(index)];
        // Unused history slots are present in the list too, so "(empty)" for slot 0 shows that
        // nothing was recorded.
        return entry.m_bUsed ? entry.m_strLabel : std::string("(empty)");
    }

    // Presses at a, waits, moves to b with the button held and releases.
    void Drag(CLayoutPoint a, CLayoutPoint b, int64_t waitMs = 400, CLayoutModifiers modifiers = {})
    {
        m_tool->LeftButtonDown(a);
        // Time passes for the tool just through this fake clock, so the wait between press and
        // move is exact and costs no real time. A smaller waitMs makes a quick drag.
        m_clock.Advance(waitMs);
        m_tool->MouseMove(b, true, modifiers);
        m_tool->LeftButtonUp();
        ExpectConsistent();
    }

    // Members are built in declaration order, and the constructor takes the template folders from
    // m_scratch, so it must stay above m_templates.
    tessellon_test::CScratchFolder m_scratch;
    CProject m_project;
    CLayoutTemplateLibrary m_templates;
    CTemplateSelection m_selection;
    CLayoutDrawStyle m_style;
    CRecordingListener m_listener;
    CScriptedLayoutPrompter m_prompter;
    CFakeClock m_clock;
    // Declared last and so destroyed first, while the members that its services point to still
    // exist.
    std::unique_ptr<CLayoutToolController> m_tool;
};

} // namespace layouttest
