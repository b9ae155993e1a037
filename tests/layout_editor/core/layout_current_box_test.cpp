// The Layout Tool and the owner of the current box: the tool selects only
// boxes of the current page's tree, tells the owner before and after each
// change of the tree, drops its boxes when another window changes the tree,
// and its commands never work on the template list's work box or below it.
#include "layout_tool_fixture.h"

#include "model/box/box_navigation.h"
#include "model/box/tree_depth.h"
#include "model/project/current_box.h"

#include <map>

using namespace layouttest;

namespace {

std::string NameOf(const CLayoutBox* box)
{
    return box ? box->m_strName : std::string("(none)");
}

// Names used by more than one box of the tree.
std::vector<std::string> RepeatedNames(const CLayoutBox& root)
{
    std::map<std::string, int> counts;
    std::function<void(const CLayoutBox&)> count = [&](const CLayoutBox& box) {
        ++counts[box.m_strName];
        for (const CLayoutBox& child : box.m_vecChildren) {
            count(child);
        }
    };
    count(root);
    std::vector<std::string> repeated;
    for (const auto& [name, n] : counts) {
        if (n > 1) {
            repeated.push_back(name);
        }
    }
    return repeated;
}

// Notes what the owner says, reading the current box at the first notice
// (it must still exist then).
class CNoticeLog : public ICurrentBoxHolder
{
public:
    explicit CNoticeLog(CCurrentBox& owner)
        : m_owner(owner)
    {
    }
    void BeforeTreeChange() override { m_events.push_back("before " + NameOf(m_owner.Get())); }
    void AfterTreeChange() override { m_events.push_back("after " + NameOf(m_owner.Get())); }

    CCurrentBox& m_owner;
    std::vector<std::string> m_events;
};

class LayoutCurrentBox : public LayoutToolTest
{
protected:
    LayoutCurrentBox()
        : m_owner(m_project)
        , m_log(m_owner)
    {
        // A template with inner boxes, at index 2.
        m_templates.m_vecTemplates.push_back(boxtest::Group(
            "pair", true, 300, 80, { boxtest::Leaf("a", 300, 40), boxtest::Leaf("b", 300, 40) }));
        m_templates.RelinkParents();
        MakeController(CLayoutToolSettings {}, &m_owner);
        m_owner.AddHolder(m_log);
    }
    ~LayoutCurrentBox() override { m_tool.reset(); }

    // Presses the template's entry in the list, then "]": the keys may not
    // take the selection into the template.
    void PickTemplateAndStepIn(int index)
    {
        m_selection.m_nIndex = index;
        m_tool->SelectTemplateForDrag();
        m_tool->HandleKey(int(LayoutKey::CloseBracket), {});
    }

    CCurrentBox m_owner;
    CNoticeLog m_log;
};

TEST_F(LayoutCurrentBox, SelectsOnlyABoxOfTheCurrentPagesTree)
{
    CLayoutBox loose = boxtest::Leaf("left", 10, 10);
    CLayoutBox* workBox = m_templates.GetTemplate(2);
    workBox->LinkParents(nullptr);
    m_project.AddPage();
    CLayoutBox* otherPage = &m_project.GetPage(1)->m_root;
    const struct
    {
        const char* what;
        CLayoutBox* box;
        CLayoutBox* selected;
    } kCases[] = {
        { "a box of the page", Box("left"), Box("left") },
        { "a copy of a box of the page", &loose, nullptr },
        { "the template list's work box", workBox, nullptr },
        { "a box inside the work box", &workBox->m_vecChildren[0], nullptr },
        { "the root of another page", otherPage, nullptr },
        { "nothing", nullptr, nullptr },
    };
    for (const auto& c : kCases) {
        Select("footer");
        m_tool->SetSelectedBox(c.box);
        EXPECT_EQ(m_tool->GetSelectedBox(), c.selected) << c.what;
        EXPECT_EQ(m_owner.Get(), c.selected) << c.what;
    }
}

TEST_F(LayoutCurrentBox, KeysDoNotWalkIntoTheTemplatesWorkBox)
{
    PickTemplateAndStepIn(2);
    EXPECT_EQ(m_tool->GetSelectedBox(), nullptr);
    // Another template fills the work box again; what was inside is gone.
    m_prompter.m_saveFiles.push_back(m_scratch.Path("exported.ly3"));
    m_selection.m_nIndex = 0;
    Run(lid::kExport);
    const std::string before = Tree();
    Run(lid::kDelete);
    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(RestoreLabel(0), "(empty)");
}

// Every command that works on the selected box, with the selection walked
// into the template: nothing changes, nothing is recorded.
class CommandsOutsideThePage : public LayoutCurrentBox, public testing::WithParamInterface<int>
{
};

TEST_P(CommandsOutsideThePage, ChangeNothingAndRecordNothing)
{
    PickTemplateAndStepIn(2);
    const std::string before = Tree();
    m_listener = CRecordingListener {};
    Run(GetParam());
    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(RestoreLabel(0), "(empty)");
    EXPECT_EQ(m_listener.m_nModified, 0);
    EXPECT_EQ(m_templates.m_workBox.m_strName, "pair") << "the template was changed";
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandsOutsideThePage,
    testing::Values(lid::kMoveDown, lid::kMoveUp, lid::kDelete, lid::kWrap, lid::kPeel, lid::kSplitRows,
        lid::kSplitColumns, lid::kMergeWithNext, lid::kMergeWithPrevious, lid::kCloneAfter, lid::kCloneBefore,
        lid::kPasteFullStyle, lid::kPasteCommonStyle, lid::kEraseSpaces, lid::kSpaceLeft, lid::kEqualWidth,
        lid::kPasteBorder, lid::kLockUnlock, lid::kChangeType));

TEST_F(LayoutCurrentBox, ACommandTellsTheOwnerOnceBeforeAndOnceAfter)
{
    const struct
    {
        const char* select;
        int command;
        std::vector<std::string> events;
    } kCases[] = {
        { "left", lid::kDelete, { "before left", "after (none)" } },
        { "footer", lid::kMoveUp, { "before footer", "after footer" } },
        { "header", lid::kWrap, { "before header", "after group" } },
        { "content", lid::kSplitRows, { "before content", "after (none)" } },
    };
    for (const auto& c : kCases) {
        Root() = MakeStandardPage();
        m_tool->ResetForNewProject();
        Select(c.select);
        EXPECT_EQ(NameOf(m_owner.Get()), c.select);
        m_log.m_events.clear();
        Run(c.command);
        EXPECT_EQ(m_log.m_events, c.events) << c.select;
        EXPECT_EQ(m_owner.Get(), m_tool->GetSelectedBox());
    }
    // Undo replaces the whole tree.
    Select("footer");
    m_log.m_events.clear();
    Run(lid::kRestore);
    EXPECT_EQ(m_log.m_events, (std::vector<std::string> { "before footer", "after (none)" }));
}

TEST_F(LayoutCurrentBox, AnotherWindowsChangeDropsTheToolsBoxes)
{
    Select("left");
    // The page strip shows another page.
    {
        CCurrentBox::CChange change(&m_owner);
        m_project.SetCurrentPage(m_project.AddPage());
    }
    EXPECT_EQ(m_tool->GetSelectedBox(), nullptr);
    EXPECT_EQ(m_tool->GetNewBox(), nullptr);
    m_project.SetCurrentPage(0);
    m_tool->ResetForNewProject();

    // A change that keeps a box current hands it to the tool.
    Select("left");
    {
        CCurrentBox::CChange change(&m_owner);
        Root() = MakeStandardPage();
        change.SetResult(Box("footer"));
    }
    EXPECT_EQ(SelectedName(), "footer");
    m_tool->HandleKey('C', { true, false, false });
    EXPECT_EQ(m_tool->StyleBox().m_strName, "footer");
}

TEST_F(LayoutCurrentBox, RegressionCloneCopiesTheSelectedBoxNotItsNamesake)
{
    CLayoutBox* second = Box("content");
    second->m_strName = "left";
    second->m_strTitle = "the selected one";
    m_tool->SetSelectedBox(second);
    m_tool->ExecuteCommand(lid::kCloneAfter);
    const CLayoutBox& middle = *Box("middle");
    ASSERT_EQ(middle.m_vecChildren.size(), 3u) << Tree();
    EXPECT_EQ(middle.m_vecChildren[2].m_strTitle, "the selected one");
    EXPECT_NE(middle.m_vecChildren[2].m_strName, "left");
}

TEST_F(LayoutCurrentBox, RegressionChangeTypeKeepingTheNameMakesNoDuplicateNames)
{
    Box("header")->m_strName = "a";
    Select("footer");
    m_prompter.m_changeTypes.push_back(CChangeTypeChoice { 2, false });
    Run(lid::kChangeType);
    const CLayoutBox* footer = Box("footer");
    ASSERT_NE(footer, nullptr);
    ASSERT_EQ(footer->m_vecChildren.size(), 2u) << Tree();
    EXPECT_EQ(footer->m_vecChildren[1].m_strName, "b") << "a free name stays";
    EXPECT_EQ(RepeatedNames(Root()), std::vector<std::string> {}) << Tree();
}

TEST_F(LayoutCurrentBox, RegressionWrapAtTheDepthLimitSaysSoAndChangesNothing)
{
    // A chain of single children as deep as a page may be.
    CLayoutBox chain = boxtest::Leaf("deepest", 760, 600);
    for (int level = kMaxLayoutTreeDepth - 1; level >= 2; --level) {
        chain = boxtest::Group("level" + std::to_string(level), true, 760, 600, { chain });
    }
    Root() = boxtest::Group("sitemain", true, 760, 600, { chain });
    Root().LinkParents(nullptr);
    m_tool->ResetForNewProject();
    Select("deepest");
    const std::string before = Tree();
    m_listener = CRecordingListener {};
    Run(lid::kWrap);
    EXPECT_EQ(m_prompter.Messages(), std::vector<std::string> { kEditTooDeepMessage });
    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(RestoreLabel(0), "(empty)");
    EXPECT_EQ(m_listener.m_nModified, 0);
    EXPECT_EQ(m_listener.m_nPreviews, 0);
    EXPECT_EQ(SelectedName(), "deepest");
}

} // namespace
