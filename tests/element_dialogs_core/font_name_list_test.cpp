// The font name list editor's commands on the list as it shows it.
#include "element_tool/dialogs/core/font_name_list.h"
#include "model/options/global_option.h"
#include "tests/element_dialogs_core/scripted_string_asker.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

TEST(FontNameList, DeleteTwoThenUpDoesNotBringThemBack)
{
    CFontNameList list({ "a", "b", "c", "d", "e" });
    // Both indexes refer to the list before the deletion, whatever their order: "d" and "b" go,
    // and removing one must not shift the other's target.
    EXPECT_TRUE(list.Delete({ 3, 1 }));
    EXPECT_EQ(list.Names(), (Names { "a", "c", "e" }));
    // The result is the entry's new index, which lets the caller select it again; -1 means nothing
    // moved.
    EXPECT_EQ(list.MoveUp({ 2 }), 1);
    EXPECT_EQ(list.Names(), (Names { "a", "e", "c" }));
}

TEST(FontNameList, UpOnFirstDownOnLastAndNoSelectionChangeNothing)
{
    CFontNameList list({ "a", "b", "c" });
    EXPECT_EQ(list.MoveUp({ 0, 2 }), -1) << "the first selected entry counts";
    EXPECT_EQ(list.MoveDown({ 2 }), -1);
    EXPECT_EQ(list.MoveUp({}), -1);
    EXPECT_EQ(list.MoveDown({}), -1);
    EXPECT_FALSE(list.Delete({}));
    EXPECT_EQ(list.Names(), (Names { "a", "b", "c" }));
    // The lowest index counts, not the first one passed: "a" at 0 moves to 1.
    EXPECT_EQ(list.MoveDown({ 1, 0 }), 1);
    EXPECT_EQ(list.Names(), (Names { "b", "a", "c" }));
}

TEST(FontNameList, BothDefaults)
{
    CFontNameList list({ "x", "y" });
    // This replaces the shown names only; the list given to the constructor stays available for
    // StartUpDefault.
    list.SetNames({ "edited" });
    list.FactoryDefault();
    EXPECT_EQ(list.Names(), GetCssFontFamilies());
    EXPECT_EQ(list.Names().size(), 11u);
    list.StartUpDefault();
    EXPECT_EQ(list.Names(), (Names { "x", "y" }));
}

TEST(FontNameList, AddNewStartsWithArialAndEditOffersTheFirstSelected)
{
    // Answers are used up in call order, one for each question asked.
    CScriptedStringAsker asker({ std::string("arial"), std::string(""), std::nullopt, std::string("serif") });
    CFontNameList list({ "a", "b", "c" });
    EXPECT_TRUE(list.AddNew(asker));
    EXPECT_TRUE(list.AddNew(asker)) << "an empty text is appended too";
    EXPECT_FALSE(list.AddNew(asker)) << "Cancel";
    EXPECT_EQ(list.Names(), (Names { "a", "b", "c", "arial", "" }));
    // Without a selection no question is asked, so "serif" is still waiting for the next edit.
    EXPECT_FALSE(list.Edit({}, asker));
    // Index 1 is the lowest selected, so "b" is offered and replaced.
    EXPECT_TRUE(list.Edit({ 2, 1 }, asker));
    EXPECT_EQ(list.Names(), (Names { "a", "serif", "c", "arial", "" }));
    ASSERT_EQ(asker.Asked().size(), 4u);
    EXPECT_EQ(asker.Asked()[0], std::make_pair(std::string(), std::string("arial")));
    EXPECT_EQ(asker.Asked()[3], std::make_pair(std::string(), std::string("b")));
}

} // namespace
