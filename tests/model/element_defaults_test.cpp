// First-use defaults of the small boxes and the upgrade of old table cells.
#include "model/box/layout_box.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/small_box_slots.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Fills the slots with marker values that show what the defaults touch. The rectangle of nines and
// RGB(1, 2, 3) survive where a text type leaves the symbol alone; TitleBack1 and PartColor hold
// distinct colours because the defaults copy from them.
CLayoutBox SmallBox(int textType, int titleStyle = 0)
{
    CLayoutBox box;
    box.m_nType = int32_t(ElementType::SmallBold);
    box.m_element[SmallBoxSlots::TextType] = textType;
    box.m_element[SmallBoxSlots::TitleStyle] = titleStyle;
    box.m_element[SmallBoxSlots::TitleBack1] = RGB(0x12, 0x34, 0x56);
    box.m_element[SmallBoxSlots::PartColor] = RGB(0xAB, 0xCD, 0xEF);
    box.m_element[SmallBoxSlots::SymbolColor] = RGB(1, 2, 3);
    box.m_element[SmallBoxSlots::ListSymbol] = RECT { 9, 9, 9, 9 };
    return box;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// One text type and title style together with the slot values expected after the first run.
struct CFirstUseCase
{
    const char* m_pName;
    int m_nTextType;
    int m_nTitleStyle;
    RECT m_rcPartSpaces;
    RECT m_rcSymbol;
    COLORREF m_clrSymbol;
    // Expected in the bottom member of the LinkLook rectangle, which serves here as a plain number
    // and not as an edge.
    int m_nUnderline;
};

class BoxFirstUseDefaults : public testing::TestWithParam<CFirstUseCase>
{
};

// The first run must fill the slots by text type and set the three flags. Further runs on an
// edited copy must then change nothing, which is what protects the user's values when the defaults
// are called again.
TEST_P(BoxFirstUseDefaults, AppliesOnceByTextType)
{
    const CFirstUseCase& expected = GetParam();
    CLayoutBox box = SmallBox(expected.m_nTextType, expected.m_nTitleStyle);
    box.m_element[SmallBoxSlots::TitleLink] = 4; // an old "Right R-Symbol" title link
    box.InitBoxFirstUseDefaults();
    const CElementData& data = box.m_element;
    // All three flags have to be set, since each later run relies on them to leave the box alone.
    EXPECT_TRUE(data[SmallBoxSlots::PartSpacesSet] && data[SmallBoxSlots::LinkSymbolSet]
        && data[SmallBoxSlots::DefaultsSet]);
    EXPECT_TRUE(SameRect(data[SmallBoxSlots::PartSpaces], expected.m_rcPartSpaces));
    EXPECT_TRUE(SameRect(data[SmallBoxSlots::ListSymbol], expected.m_rcSymbol));
    EXPECT_EQ(data[SmallBoxSlots::SymbolColor], expected.m_clrSymbol);
    EXPECT_EQ(data[SmallBoxSlots::LinkLook].bottom, expected.m_nUnderline);
    // The underline takes its colour from TitleBack1, whether or not the title style gives it a
    // width.
    EXPECT_EQ(data[SmallBoxSlots::UnderlineColor], RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(data[SmallBoxSlots::LinkSymbol], 0);
    EXPECT_EQ(data[SmallBoxSlots::LinkSymbolSize], 10);
    // The stored 4 moves up by two.
    EXPECT_EQ(data[SmallBoxSlots::TitleLink], 6);

    // Applied once: the user's later values stay through any number of runs.
    CLayoutBox edited = box;
    edited.m_element[SmallBoxSlots::PartSpaces] = RECT { 1, 1, 1, 1 };
    edited.m_element[SmallBoxSlots::ListSymbol] = RECT { 2, 2, 2, 2 };
    edited.m_element[SmallBoxSlots::LinkLook].bottom = 7;
    edited.m_element[SmallBoxSlots::UnderlineColor] = RGB(9, 9, 9);
    // 3 is a value that a first run would turn into 5, so finding it unchanged shows that the move
    // is not repeated.
    edited.m_element[SmallBoxSlots::TitleLink] = 3;
    edited.m_element[SmallBoxSlots::LinkSymbolSize] = 4;
    // Copied after the edits and before the next runs, so the rectangles can be compared with what
    // the user had set.
    const CElementData before = edited.m_element;
    edited.InitBoxFirstUseDefaults();
    edited.InitBoxFirstUseDefaults();
    EXPECT_TRUE(SameRect(edited.m_element[SmallBoxSlots::PartSpaces], before[SmallBoxSlots::PartSpaces]));
    EXPECT_TRUE(SameRect(edited.m_element[SmallBoxSlots::ListSymbol], before[SmallBoxSlots::ListSymbol]));
    EXPECT_EQ(edited.m_element[SmallBoxSlots::LinkLook].bottom, 7);
    EXPECT_EQ(edited.m_element[SmallBoxSlots::UnderlineColor], RGB(9, 9, 9));
    EXPECT_EQ(edited.m_element[SmallBoxSlots::TitleLink], 3);
    EXPECT_EQ(edited.m_element[SmallBoxSlots::LinkSymbolSize], 4);
}

// Rows that expect the nines and RGB(1, 2, 3) are those where the list symbol keeps its old
// values; the others take a new rectangle and the colour from PartColor. Title style 4 alone
// brings an underline of 2. Text types 6, 8 and 9 get 5 on the left and 10 on the right, while
// type 10 gets only the right-hand 10.
const CFirstUseCase kFirstUseCases[] = {
    { "SimpleLine", 0, 0, RECT {}, RECT { 9, 9, 9, 9 }, RGB(1, 2, 3), 0 },
    { "UnderLineTitle", 0, 4, RECT {}, RECT { 9, 9, 9, 9 }, RGB(1, 2, 3), 2 },
    { "CustomList", 2, 1, RECT {}, RECT { 12, 3, 3, 6 }, RGB(0xAB, 0xCD, 0xEF), 0 },
    { "LeftImageI", 6, 0, RECT { 5, 0, 10, 0 }, RECT { 9, 9, 9, 9 }, RGB(1, 2, 3), 0 },
    { "LeftImageIII", 8, 0, RECT { 5, 0, 10, 0 }, RECT { 1, 5, 5, 6 }, RGB(0xAB, 0xCD, 0xEF), 0 },
    { "TopImage", 9, 0, RECT { 5, 0, 10, 0 }, RECT { 9, 9, 9, 9 }, RGB(1, 2, 3), 0 },
    { "RightImageI", 10, 0, RECT { 0, 0, 10, 0 }, RECT { 1, 5, 5, 6 }, RGB(0xAB, 0xCD, 0xEF), 0 },
};

INSTANTIATE_TEST_SUITE_P(TextTypes, BoxFirstUseDefaults, testing::ValuesIn(kFirstUseCases),
    [](const testing::TestParamInfo<CFirstUseCase>& info) { return std::string(info.param.m_pName); });

// Link styles from 3 on move up by two; lower ones keep their number.
TEST(BoxFirstUseDefaults, TitleLinkStylesBelowThreeStay)
{
    CLayoutBox box = SmallBox(0);
    box.m_element[SmallBoxSlots::TitleLink] = 2;
    box.InitBoxTitleLinkDefaults();
    EXPECT_EQ(box.m_element[SmallBoxSlots::TitleLink], 2);
}

TEST(BoxFirstUseDefaults, TitleLinkStyleMovesUpAndStopsAtTheTopOfTheRange)
{
    // The largest value less two still moves and lands exactly on the largest. The largest itself
    // stays put, since adding two to it would overflow a signed integer.
    const std::pair<int32_t, int32_t> cases[] = { { 3, 5 }, { 4, 6 },
        { std::numeric_limits<int32_t>::max() - 2, std::numeric_limits<int32_t>::max() },
        { std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max() } };
    for (const auto& [stored, expected] : cases) {
        CLayoutBox box = SmallBox(0);
        box.m_element[SmallBoxSlots::TitleLink] = stored;
        box.InitBoxTitleLinkDefaults();
        EXPECT_EQ(box.m_element[SmallBoxSlots::TitleLink], expected) << stored;
    }
}

TEST(BoxContentsDefaults, StockPictureByTextTypeOrTheUsersPicture)
{
    // Pairs of text type and stock picture number. Types 6 to 10 have pictures of their own, with
    // 8 and 10 sharing number 4; the types tried on either side of them get 0.
    const std::pair<int, int> stock[]
        = { { 0, 0 }, { 5, 0 }, { 6, 2 }, { 7, 3 }, { 8, 4 }, { 9, 5 }, { 10, 4 }, { 11, 0 } };
    for (const auto& [type, number] : stock) {
        CLayoutBox box = SmallBox(type);
        // The second row holds the path of the user's picture. Empty as here, it leads to
        // ImageSource 1, the stock picture.
        box.m_element.m_vecRows = { "title", "" };
        box.InitBoxContentsDefaults();
        EXPECT_EQ(box.m_element[SmallBoxSlots::ImageSource], 1) << type;
        EXPECT_EQ(box.m_element[SmallBoxSlots::StockPicture], number) << type;
        EXPECT_EQ(box.m_element[SmallBoxSlots::ImageFile], "") << type;
    }
    CLayoutBox box = SmallBox(9);
    // With a path in the second row ImageSource becomes 2 and the path is copied to ImageFile
    // while the row keeps it. The stock number is still filled in from the text type, 5 for type
    // 9.
    box.m_element.m_vecRows = { "", "/home/me/photo.gif", "text", "#" };
    box.InitBoxContentsDefaults();
    EXPECT_EQ(box.m_element[SmallBoxSlots::ImageSource], 2);
    EXPECT_EQ(box.m_element[SmallBoxSlots::StockPicture], 5);
    EXPECT_EQ(box.m_element[SmallBoxSlots::ImageFile], "/home/me/photo.gif");
    EXPECT_EQ(box.m_element.m_vecRows[1], "/home/me/photo.gif");

    // A box with one row has no second row to read, and must be treated as having no picture of
    // its own.
    CLayoutBox oneRow = SmallBox(6);
    oneRow.m_element.m_vecRows = { "only" };
    oneRow.InitBoxContentsDefaults();
    EXPECT_EQ(oneRow.m_element[SmallBoxSlots::ImageSource], 1);
}

// Builds a box of the one type whose cells are upgraded. Clearing contentsSet makes a box whose
// contents were not yet filled in.
CLayoutBox TableBox(std::vector<std::string> cells, bool contentsSet = true)
{
    CLayoutBox box;
    box.m_nType = int32_t(ElementType::BigTextBox2);
    box.m_element[BigTextBox2Slots::HasContents] = contentsSet;
    box.m_element.m_vecRows2 = std::move(cells);
    return box;
}

TEST(UpgradeTableCells, RewritesOldCellsUpToTheFirstCurrentOne)
{
    // The first two cells lose their three leading characters and get a longer prefix: a leading
    // "0" becomes "3" and a leading "1" becomes "4", each followed by zeros. "ab" and "0" are
    // shorter than the old prefix, and "9zzOther" starts with neither digit; all three stay as
    // they are.
    CLayoutBox box = TableBox({ "0xxHello", "1  Head", "ab", "9zzOther", "0" });
    box.UpgradeTableCells();
    EXPECT_EQ(box.m_element.m_vecRows2,
        (std::vector<std::string> {
            "30000000000000000000Hello", "40000000000000000000Head", "ab", "9zzOther", "0" }));
    // Idempotent: the rewritten cells end the walk at once.
    const std::vector<std::string> upgraded = box.m_element.m_vecRows2;
    box.UpgradeTableCells();
    EXPECT_EQ(box.m_element.m_vecRows2, upgraded);

    // A first cell that already starts with "3" ends the walk, so the old-looking cell behind it
    // is left alone.
    CLayoutBox current = TableBox({ "30000000000000000000A", "0xxB" });
    current.UpgradeTableCells();
    EXPECT_EQ(current.m_element.m_vecRows2[1], "0xxB");

    // Without HasContents the cells are not touched, even though this one has the old form.
    CLayoutBox fresh = TableBox({ "0xxB" }, false);
    fresh.UpgradeTableCells();
    EXPECT_EQ(fresh.m_element.m_vecRows2[0], "0xxB");

    // The same cell in a box of another type stays as it is, so the type is checked as well as the
    // cell text.
    CLayoutBox otherKind = TableBox({ "0xxB" });
    otherKind.m_nType = int32_t(ElementType::BigListBox);
    otherKind.UpgradeTableCells();
    EXPECT_EQ(otherKind.m_element.m_vecRows2[0], "0xxB");
}

} // namespace
