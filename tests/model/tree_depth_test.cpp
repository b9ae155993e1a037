// One depth limit for the box tree: the edits refuse to nest a tree deeper
// than the readers accept, and the writers refuse to write such a tree, so a
// layout that saves always opens again.
#include "box_test_trees.h"

#include "model/box/box_tree.h"
#include "model/box/layout_insert.h"
#include "model/box/tree_depth.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_writer.h"
#include "model/formats/layout_tree_record.h"
#include "model/formats/project_file.h"
#include "model/project/project.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace boxtest;

namespace {

// A root and a chain of single children, `levels` levels in all; the
// deepest box is an element.
CLayoutBox Chain(int levels)
{
    CLayoutBox root = Leaf("sitemain", 100, 100, {}, levels == 1 ? 1 : 0);
    CLayoutBox* box = &root;
    for (int level = 2; level <= levels; ++level) {
        box->m_vecChildren.push_back(
            Leaf("box" + std::to_string(level), 100, 100, {}, level == levels ? 1 : 0));
        box = &box->m_vecChildren.back();
    }
    root.LinkParents(nullptr);
    return root;
}

CLayoutBox& Deepest(CLayoutBox& root)
{
    CLayoutBox* box = &root;
    while (!box->m_vecChildren.empty()) {
        box = &box->m_vecChildren.front();
    }
    return *box;
}

// Writes the tree as the only page of a project and reads it back.
bool SavesAndOpensAgain(const CLayoutBox& root, std::string& error)
{
    CProject project(CProject::WorkFolder::kNone);
    project.m_listPages.front().m_root = root;
    std::vector<uint8_t> bytes;
    if (!WriteProjectBytes(project, bytes, &error)) {
        return false;
    }
    CProject again(CProject::WorkFolder::kNone);
    return ReadProjectBytes(again, bytes, &error);
}

TEST(TreeDepth, LevelsAndFit)
{
    CLayoutBox root = Chain(5);
    EXPECT_EQ(CountTreeLevels(root), 5);
    EXPECT_EQ(CountTreeLevels(Deepest(root)), 1);
    EXPECT_EQ(GetTreeLevel(root), 1);
    EXPECT_EQ(GetTreeLevel(Deepest(root)), 5);
    EXPECT_TRUE(FitsTreeDepth(1, kMaxLayoutTreeDepth));
    EXPECT_TRUE(FitsTreeDepth(kMaxLayoutTreeDepth, 1));
    EXPECT_FALSE(FitsTreeDepth(2, kMaxLayoutTreeDepth));
    EXPECT_FALSE(FitsTreeDepth(kMaxLayoutTreeDepth + 1, 1));
}

// The fault: wrapping a box over and over saved a project that never opened
// again.
TEST(TreeDepth, WrappingStopsAtTheLimitAndTheProjectStillOpens)
{
    CLayoutBox root = Chain(3);
    int wrapped = 0;
    std::string message;
    for (int i = 0; i < kMaxLayoutTreeDepth + 2; ++i) {
        CLayoutBox& box = Deepest(root);
        if (!WrapBoxInGroup(&root, &box, &message)) {
            break;
        }
        root.LinkParents(nullptr);
        ++wrapped;
    }
    EXPECT_EQ(wrapped, kMaxLayoutTreeDepth - 3);
    EXPECT_EQ(message, kEditTooDeepMessage);
    EXPECT_EQ(CountTreeLevels(root), kMaxLayoutTreeDepth);
    std::string error;
    EXPECT_TRUE(SavesAndOpensAgain(root, error)) << error;
}

TEST(TreeDepth, ARefusedWrapLeavesTheTree)
{
    // The box lies at level 2 but holds the rest of the limit below it.
    CLayoutBox root = Chain(kMaxLayoutTreeDepth);
    const std::string before = Describe(root);
    std::string message;
    EXPECT_EQ(WrapBoxInGroup(&root, &root.m_vecChildren.front(), &message), nullptr);
    EXPECT_EQ(message, kEditTooDeepMessage);
    EXPECT_EQ(Describe(root), before);
}

TEST(TreeDepth, SplittingAcrossTheParentIsRefusedAtTheLimit)
{
    CLayoutBox root = Chain(kMaxLayoutTreeDepth);
    // The deepest box's parent holds only it, so splitting along takes the
    // parent's direction and adds no level.
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 100, 0, false);
    EXPECT_EQ(SplitBoxIntoRows(context, &Deepest(root)), "");
    root.LinkParents(nullptr);
    EXPECT_EQ(CountTreeLevels(root), kMaxLayoutTreeDepth);
    // Now the parent stacks rows: columns need a new group.
    const std::string before = Describe(root);
    EXPECT_EQ(SplitBoxIntoColumns(context, &Deepest(root)), kEditTooDeepMessage);
    EXPECT_EQ(Describe(root), before);
}

struct InsertCase
{
    const char* name;
    // Levels of the page's tree and of the dropped box.
    int treeLevels;
    int boxLevels;
    int zone;
    bool inserted;
};

class TreeDepthInsert : public testing::TestWithParam<InsertCase>
{
};

TEST_P(TreeDepthInsert, RefusesWhatWouldNestTooDeeply)
{
    const InsertCase& c = GetParam();
    CLayoutBox root = Chain(c.treeLevels);
    CLayoutBox dropped = Chain(c.boxLevels);
    dropped.m_strName = "dropped";
    CLayoutInsertContext context = root.MakeInsertContext(false, 10, 100, 0, false);
    const std::string before = Describe(root);
    CLayoutBox* result = InsertBoxAtDropZone(context, &Deepest(root), dropped, c.zone);
    if (c.inserted) {
        EXPECT_NE(result, nullptr);
        EXPECT_EQ(context.m_strMessage, "");
    } else {
        EXPECT_EQ(result, nullptr);
        EXPECT_EQ(context.m_strMessage, kEditTooDeepMessage);
        EXPECT_EQ(Describe(root), before);
    }
    EXPECT_LE(CountTreeLevels(root), kMaxLayoutTreeDepth);
}

// Zone 0 drops above the target (beside it in its vertical parent); zone 6
// drops around it, in a new group.
INSTANTIATE_TEST_SUITE_P(Cases, TreeDepthInsert,
    testing::Values(InsertCase { "BesideAtTheLimit", kMaxLayoutTreeDepth, 1, 0, true },
        InsertCase { "DeepBoxBesideAtTheLimit", kMaxLayoutTreeDepth, 2, 0, false },
        InsertCase { "DeepBoxBesideBelowTheLimit", kMaxLayoutTreeDepth - 1, 2, 0, true },
        InsertCase { "AroundAtTheLimit", kMaxLayoutTreeDepth, 1, 6, false },
        InsertCase { "AroundBelowTheLimit", kMaxLayoutTreeDepth - 1, 1, 6, true },
        InsertCase { "DeepBoxAroundBelowTheLimit", kMaxLayoutTreeDepth - 1, 2, 6, false }),
    [](const testing::TestParamInfo<InsertCase>& info) { return info.param.name; });

// A writer never writes what its reader refuses.
TEST(TreeDepth, WritersRefuseATreeDeeperThanTheReaderTakes)
{
    std::string error;
    EXPECT_TRUE(SavesAndOpensAgain(Chain(kMaxLayoutTreeDepth), error)) << error;

    CProject project(CProject::WorkFolder::kNone);
    project.m_listPages.front().m_root = Chain(kMaxLayoutTreeDepth + 1);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(WriteProjectBytes(project, bytes, &error));
    EXPECT_EQ(error, kTreeTooDeepError);

    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    ASSERT_NE(memory, nullptr);
    {
        CBinaryWriter writer(memory);
        EXPECT_THROW(WriteLayoutTree(writer, Chain(kMaxLayoutTreeDepth + 1)), CBinaryIoError);
    }
    std::fclose(memory);
    std::free(buffer);
}

} // namespace
