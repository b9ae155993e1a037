// The toolbar's pop-ups and dialogs without windows: how the entries stack
// and which one a point hits, the pop-ups' sizes and places, the results of
// the link and image dialogs, and the wheel's pages.
#include "html_editor/core/html_dialog_results.h"
#include "html_editor/core/html_popups.h"
#include "html_editor/core/wheel_accumulator.h"

#include <gtest/gtest.h>

namespace {

// Positions count here: index 0 is the entry without a pixel size, index 1 is 8px and index 18 is
// 36px, which makes 19. The ASSERT ends the test before a shorter list is read at index 18.
TEST(PopupEntriesTest, TheSizeListHoldsDefaultAndEightToThirtySix)
{
    ASSERT_EQ(kFontSizeEntries.size(), 19u);
    EXPECT_EQ(FontSizeEntryText(kFontSizeEntries[0]), "Default");
    EXPECT_EQ(kFontSizeEntries[0].pixels, 0);
    EXPECT_EQ(FontSizeEntryText(kFontSizeEntries[1]), "8px");
    EXPECT_EQ(FontSizeEntryText(kFontSizeEntries[18]), "36px");
    // Tenths of a point keep half points in an integer: 105 is 10.5 points.
    EXPECT_EQ(kFontSizeEntries[7].pointTenths, 105);
    EXPECT_STREQ(kMoreEntries[2].caption, "Delete All Format");
}

// Three entries 10, 12 and 14 high from y 3: 3..13, 13..25, 25..39.
struct CHitCase
{
    const char* name;
    int32_t y;
    // Index of the entry that is hit, or -1 where no entry is.
    int32_t entry;
};

class PopupHitTest : public testing::TestWithParam<CHitCase>
{
};

TEST_P(PopupHitTest, FindsTheEntry)
{
    // The widths differ but cannot matter, as only y is passed on to the hit test. The 0 adds no
    // extra height, so each entry is as high as its text.
    const std::vector<CPopupBox> entries = StackPopupEntries({ { 30, 10 }, { 40, 12 }, { 20, 14 } }, 0);
    EXPECT_EQ(PopupEntryAt(entries, GetParam().y), GetParam().entry);
}

// An entry's border lines do not belong to it. The first box spans 3..13, so only rows 4 to 12 hit
// it, and row 13, its bottom as well as the second's top, hits neither.
const CHitCase kHitCases[] = {
    { "AboveTheFirst", 2, -1 },
    { "TopLineOfTheFirst", 3, -1 },
    { "InsideTheFirst", 4, 0 },
    { "LastRowOfTheFirst", 12, 0 },
    { "BorderBetweenFirstAndSecond", 13, -1 },
    { "InsideTheSecond", 14, 1 },
    { "InsideTheThird", 38, 2 },
    { "BottomLineOfTheLast", 39, -1 },
    { "BelowTheLast", 60, -1 },
};

// The name field becomes part of the test's name, so it must be unique within the table and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, PopupHitTest, testing::ValuesIn(kHitCases),
    [](const testing::TestParamInfo<CHitCase>& info) { return std::string(info.param.name); });

TEST(PopupEntriesTest, EntriesStackWithTheirExtraHeight)
{
    // The extra 2 goes to every entry: 16 + 2 = 18 high, and the second starts at 3 + 18 = 21. The
    // left edge stays at 5 and each box keeps its own text's width.
    const std::vector<CPopupBox> entries = StackPopupEntries({ { 50, 16 }, { 70, 16 } }, 2);
    EXPECT_EQ(entries[0], (CPopupBox { 5, 3, 50, 18 }));
    EXPECT_EQ(entries[1], (CPopupBox { 5, 21, 70, 18 }));
}

// Linux fonts make the samples taller than the classic 410 pixels: the
// pop-up grows to show the last entry whole.
TEST(PopupSizeTest, TheSizePopupHoldsEveryEntry)
{
    std::vector<CTextExtent> texts;
    for (const CFontSizeEntry& entry : kFontSizeEntries) {
        // Made-up extents that need no font. The 36px entry is 36 * 2 + 20 = 92 wide, which is the
        // 92 in the width check below.
        texts.push_back({ entry.pixels * 2 + 20, entry.pointTenths / 4 + 4 });
    }
    const std::vector<CPopupBox> entries = StackPopupEntries(texts, 0);
    const CPopupBox size = FontSelectSize(entries);
    // Shows that the input really is the tall case; with entries that end above 410 the height
    // check would not test the growth.
    EXPECT_GT(entries.back().y + entries.back().height, 410);
    // The 3 below the last entry matches the 3 above the first.
    EXPECT_EQ(size.height, entries.back().y + entries.back().height + 3);
    EXPECT_GE(size.width, 92 + 16);
    // One narrow entry, 20 wide, shows the least width.
    EXPECT_EQ(FontSelectSize(StackPopupEntries({ { 20, 10 } }, 0)).width, 90);
}

TEST(PopupSizeTest, TheCommandPopupKeepsItsWidthUnlessACaptionNeedsMore)
{
    const std::vector<CPopupBox> narrow = StackPopupEntries({ { 60, 15 }, { 50, 15 }, { 100, 15 } }, 2);
    // The widest caption needs 5 + 100 + 17 = 122, less than 130, so the width stays. Each entry
    // is 15 + 2 = 17 high.
    EXPECT_EQ(MoreSize(narrow), (CPopupBox { 0, 0, 130, 3 + 3 * 17 + 3 }));
    // The same 17 pixels are kept free on the right: 130 - 17 = 113.
    EXPECT_EQ(MoreCaptionRight(130), 113);
    const std::vector<CPopupBox> wide = StackPopupEntries({ { 140, 15 } }, 2);
    // Here the caption needs 162, more than 130, and the pop-up widens.
    EXPECT_EQ(MoreSize(wide).width, 140 + 5 + 17);
    EXPECT_EQ(FontSelectCentreX(90), 43);
}

TEST(PopupPlaceTest, APopupIsKeptOnTheDisplay)
{
    const CPopupBox display { 0, 0, 1000, 800 };
    EXPECT_EQ(KeepOnDisplay({ 100, 100, 90, 500 }, display), (CPopupBox { 100, 100, 90, 500 }));
    // The right edge would be at 1040 and the bottom at 1100, so the box moves back by 40 and 300;
    // its size is never reduced.
    EXPECT_EQ(KeepOnDisplay({ 950, 600, 90, 500 }, display), (CPopupBox { 910, 300, 90, 500 }));
    EXPECT_EQ(KeepOnDisplay({ -20, -5, 90, 500 }, display), (CPopupBox { 0, 0, 90, 500 }));
    // Taller than the display, it cannot fit. The top edge wins and the bottom runs out.
    EXPECT_EQ(KeepOnDisplay({ 10, 10, 90, 900 }, display).y, 0);
    // Only the position is filled in, and y is the 27 that was passed.
    EXPECT_EQ(FontSelectOffset(false, 27), (CPopupBox { 53, 27, 0, 0 }));
    EXPECT_EQ(MoreOffset(false, 27).x, 217);
    EXPECT_EQ(MoreOffset(true, 27).x, 317);
}

struct CLinkCase
{
    const char* name;
    // In order: the type, the web address, the email address, the index of the chosen scheme, the
    // other address and the text to display.
    CLinkDialogInput input;
    CLinkDialogResult result;
};

class LinkDialogTest : public testing::TestWithParam<CLinkCase>
{
};

TEST_P(LinkDialogTest, BuildsTheLink)
{
    EXPECT_EQ(LinkDialogResult(GetParam().input), GetParam().result);
}

// The address gets a prefix only if the typed text has none, while an empty display text is
// replaced by the address as typed, without the added prefix. A colon alone does not decide:
// "mailto:" counts as a scheme, "example.org:8080" does not. Scheme index -1 empties the address
// but keeps the display text.
const CLinkCase kLinkCases[] = {
    { "WebWithoutDisplayShowsTheAddress", { LinkType::Web, "example.org/a", "", 0, "", "" },
        { "http://example.org/a", "example.org/a" } },
    { "WebWithDisplay", { LinkType::Web, "example.org", "", 0, "", "Home" },
        { "http://example.org", "Home" } },
    { "WebWithItsSchemeIsNotDoubled", { LinkType::Web, "http://example.org", "", 0, "", "" },
        { "http://example.org", "http://example.org" } },
    { "WebWithAnotherSchemeIsTakenAsTyped", { LinkType::Web, "https://example.org", "", 0, "", "" },
        { "https://example.org", "https://example.org" } },
    { "WebWithMailtoIsTakenAsTyped", { LinkType::Web, "mailto:me@example.org", "", 0, "", "" },
        { "mailto:me@example.org", "mailto:me@example.org" } },
    { "WebPortIsNoScheme", { LinkType::Web, "example.org:8080/x", "", 0, "", "" },
        { "http://example.org:8080/x", "example.org:8080/x" } },
    { "Email", { LinkType::Email, "", "me@example.org", 0, "", "" },
        { "mailto:me@example.org", "me@example.org" } },
    { "EmailWithMailtoIsNotDoubled", { LinkType::Email, "", "MAILTO:me@example.org", 0, "", "Me" },
        { "MAILTO:me@example.org", "Me" } },
    { "OtherEmptySchemeIsTheTextAlone", { LinkType::Other, "", "", 0, "download.html", "" },
        { "download.html", "download.html" } },
    { "OtherFtp", { LinkType::Other, "", "", 2, "host/yourfile.zip", "" },
        { "ftp://host/yourfile.zip", "host/yourfile.zip" } },
    { "OtherChosenSchemeIsNotDoubled", { LinkType::Other, "", "", 2, "ftp://host/f.zip", "" },
        { "ftp://host/f.zip", "ftp://host/f.zip" } },
    { "OtherNewsSchemeIsNotDoubled", { LinkType::Other, "", "", 5, "news:comp.lang", "" },
        { "news:comp.lang", "news:comp.lang" } },
    { "OtherNoSchemeChosenGivesNothing", { LinkType::Other, "", "", -1, "x", "Shown" }, { "", "Shown" } },
};

INSTANTIATE_TEST_SUITE_P(Rows, LinkDialogTest, testing::ValuesIn(kLinkCases),
    [](const testing::TestParamInfo<CLinkCase>& info) { return std::string(info.param.name); });

TEST(ImageDialogTest, TakesTheChosenSourceAsTyped)
{
    EXPECT_EQ(ImageDialogResult(true, "/home/me/a.png", "http://x/b.png"), "/home/me/a.png");
    EXPECT_EQ(ImageDialogResult(false, "/home/me/a.png", "www.example.org/b.png"), "www.example.org/b.png");
    EXPECT_EQ(ImageDialogResult(false, "", ""), "");
}

TEST(WheelTest, OneNotchIsOnePage)
{
    CWheelAccumulator wheel;
    EXPECT_EQ(wheel.Add(-120, 120), -1);
    EXPECT_EQ(wheel.Add(120, 120), 1);
    // Several notches in one event give several pages, and the sign of the movement is kept.
    EXPECT_EQ(wheel.Add(-360, 120), -3);
}

TEST(WheelTest, SmallStepsAddUpToAPage)
{
    CWheelAccumulator wheel;
    // Eleven steps make 110, short of 120. The twelfth completes the page and leaves no remainder,
    // so the thirteenth gives 0 again.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(wheel.Add(-10, 120), 0) << i;
    }
    EXPECT_EQ(wheel.Add(-10, 120), -1);
    EXPECT_EQ(wheel.Add(-10, 120), 0);
}

TEST(WheelTest, TurningBackStartsAgain)
{
    CWheelAccumulator wheel;
    EXPECT_EQ(wheel.Add(-100, 120), 0);
    // The change of direction drops the -100. Were it kept, this call would bring the sum to 0 and
    // the next 20 would give no page; instead 100 + 20 = 120 gives one.
    EXPECT_EQ(wheel.Add(100, 120), 0);
    EXPECT_EQ(wheel.Add(20, 120), 1);
    EXPECT_EQ(wheel.Add(-1, 0), 0) << "a device without a step size counts 120 a page";
}

} // namespace
