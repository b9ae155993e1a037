// The owner of the current box: it holds only a box of the current page's
// tree, sends one notice before and one after a change however the changes
// nest, asks the holders to commit their pending edits, and tells every
// holder even when one goes away meanwhile.
#include "model/project/current_box.h"

#include "model/project/project.h"
#include "tests/model/box_test_trees.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class CHolder : public ICurrentBoxHolder
{
public:
    CHolder(CCurrentBox& owner, std::vector<std::string>& log, std::string name)
        : m_owner(owner)
        , m_log(log)
        , m_strName(std::move(name))
    {
    }
    void CommitPendingEdits() override { Note("commit"); }
    void BeforeTreeChange() override { Note("before"); }
    void AfterTreeChange() override
    {
        Note("after");
        if (m_fnAfter) {
            m_fnAfter();
        }
    }

    std::function<void()> m_fnAfter;

private:
    void Note(const std::string& when)
    {
        const CLayoutBox* box = m_owner.Get();
        m_log.push_back(m_strName + " " + when + " " + (box ? box->m_strName : "(none)"));
    }

    CCurrentBox& m_owner;
    std::vector<std::string>& m_log;
    std::string m_strName;
};

class CurrentBox : public testing::Test
{
protected:
    CurrentBox()
        : m_project(CProject::WorkFolder::kNone)
        , m_owner(m_project)
    {
        Root() = boxtest::Group("sitemain", true, 760, 600,
            { boxtest::Leaf("header", 760, 100), boxtest::Leaf("footer", 760, 500) });
        Root().LinkParents(nullptr);
    }
    CLayoutBox& Root() { return m_project.m_pCurrentPage->m_root; }
    CLayoutBox* Box(const std::string& name) { return Root().FindByName(name); }

    CProject m_project;
    CCurrentBox m_owner;
    std::vector<std::string> m_log;
};

TEST_F(CurrentBox, HoldsOnlyABoxOfTheCurrentPagesTree)
{
    EXPECT_TRUE(m_owner.Set(Box("header")));
    EXPECT_EQ(m_owner.Get(), Box("header"));
    CLayoutBox copy = *Box("footer");
    EXPECT_FALSE(m_owner.Set(&copy));
    EXPECT_EQ(m_owner.Get(), nullptr);

    EXPECT_TRUE(m_owner.Set(Box("footer")));
    CLayoutBox* otherRoot = &m_project.GetPage(m_project.AddPage())->m_root;
    EXPECT_FALSE(m_owner.Set(otherRoot));
    EXPECT_TRUE(m_owner.Set(nullptr));
    // Another page made current: its boxes are the ones taken.
    m_project.SetCurrentPage(1);
    EXPECT_TRUE(m_owner.Set(otherRoot));
}

TEST_F(CurrentBox, NestedChangesSendOneNoticeEachWithTheLastResult)
{
    CHolder holder(m_owner, m_log, "h");
    m_owner.AddHolder(holder);
    m_owner.Set(Box("header"));
    {
        CCurrentBox::CChange outer(&m_owner);
        {
            CCurrentBox::CChange inner(&m_owner);
            inner.SetResult(Box("header"));
        }
        EXPECT_TRUE(m_owner.IsChanging());
        Root().m_vecChildren.erase(Root().m_vecChildren.begin());
        Root().LinkParents(nullptr);
        outer.SetResult(Box("footer"));
    }
    EXPECT_FALSE(m_owner.IsChanging());
    EXPECT_EQ(m_log, (std::vector<std::string> { "h before header", "h after footer" }));

    // A result that is no box of the tree leaves nothing current.
    CLayoutBox stray;
    m_log.clear();
    {
        CCurrentBox::CChange change(&m_owner);
        change.SetResult(&stray);
    }
    EXPECT_EQ(m_log, (std::vector<std::string> { "h before footer", "h after (none)" }));
}

// Before a save the holders commit what waits; inside a change they did so
// at its start, while every box still existed.
TEST_F(CurrentBox, HoldersCommitTheirPendingEditsWhenAskedOutsideAChange)
{
    CHolder holder(m_owner, m_log, "h");
    m_owner.AddHolder(holder);
    m_owner.Set(Box("header"));
    m_owner.CommitPendingEdits();
    {
        CCurrentBox::CChange change(&m_owner);
        m_owner.CommitPendingEdits();
    }
    EXPECT_EQ(m_log, (std::vector<std::string> { "h commit header", "h before header", "h after (none)" }));
}

TEST_F(CurrentBox, AHolderLeavingDuringANoticeIsNotToldAgain)
{
    CHolder first(m_owner, m_log, "first");
    auto second = std::make_unique<CHolder>(m_owner, m_log, "second");
    m_owner.AddHolder(first);
    m_owner.AddHolder(*second);
    first.m_fnAfter = [&] {
        m_owner.RemoveHolder(*second);
        second.reset();
    };
    {
        CCurrentBox::CChange change(&m_owner);
    }
    EXPECT_EQ(m_log,
        (std::vector<std::string> { "first before (none)", "second before (none)", "first after (none)" }));
}

} // namespace
