// The rules of the project dialogs and of the Page View's sizes and
// navigation, without windows.
#include "model/tables/charset_table.h"
#include "shell/page_view/page_view_sizes.h"
#include "shell/page_view/preview_navigator.h"
#include "shell/project_dialog_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <optional>

namespace {

// Runs the size, form and Page View rules as plain calls and compares the results, with no window
// open. The target size, the new project form and the typed custom size are table driven: a struct
// holds one row of input and expected output, and the parameterized suite runs its test body once
// per row. The form suite also fills the charset table before each row. Navigation is checked
// through a fake browser that records the calls it gets and reports a URL the test can change.
struct STargetSizeCase
{
    // Ends up in the test's own name through the lambda at the suite's instantiation, so it must
    // be unique within the table and free of blanks and punctuation.
    const char* name;
    int32_t width;
    int32_t height;
    int32_t expectedWidth;
    int32_t expectedHeight;
    bool widthTooSmall;
    bool heightTooSmall;
};

class CTargetSizeTest : public testing::TestWithParam<STargetSizeCase>
{
};

TEST_P(CTargetSizeTest, KeepsThePageBetweenTheBounds)
{
    const STargetSizeCase& row = GetParam();
    const STargetSizeCheck check = CheckTargetSize(row.width, row.height);
    EXPECT_EQ(check.width, row.expectedWidth);
    EXPECT_EQ(check.height, row.expectedHeight);
    EXPECT_EQ(check.widthTooSmall, row.widthTooSmall);
    EXPECT_EQ(check.heightTooSmall, row.heightTooSmall);
    // A corrected size can still be refused: 0 x 500 comes back as 100 x 500, but the width flag
    // keeps Accepted() false.
    EXPECT_EQ(check.Accepted(), !row.widthTooSmall && !row.heightTooSmall);
}

// The rows sit on both bounds. 100 passes unchanged, while 99 is raised to 100 and flagged; 100001
// and INT32_MAX are cut to 100000 without a flag, so they are accepted.
INSTANTIATE_TEST_SUITE_P(Sizes, CTargetSizeTest,
    testing::Values(STargetSizeCase { "Ordinary", 760, 960, 760, 960, false, false },
        STargetSizeCase { "LeastAccepted", 100, 100, 100, 100, false, false },
        STargetSizeCase { "BothTooSmall", 99, 0, 100, 100, true, true },
        STargetSizeCase { "ZeroWidth", 0, 500, 100, 500, true, false },
        STargetSizeCase { "TooWideIsCut", 100001, 500, 100000, 500, false, false },
        STargetSizeCase { "TooHighIsCut", 500, INT32_MAX, 500, 100000, false, false }),
    [](const testing::TestParamInfo<STargetSizeCase>& info) { return std::string(info.param.name); });

TEST(ProjectDialogRulesTest, ReadsLeadingDigitsOnly)
{
    EXPECT_EQ(ParseLeadingNumber("760"), 760);
    // A leading blank is skipped and reading stops at the first character that is not a digit.
    // With no digit at the start, as in "px42" or "-5", the result is 0.
    EXPECT_EQ(ParseLeadingNumber(" 42px"), 42);
    EXPECT_EQ(ParseLeadingNumber("px42"), 0);
    EXPECT_EQ(ParseLeadingNumber(""), 0);
    EXPECT_EQ(ParseLeadingNumber("-5"), 0);
    // Too many digits stop at INT32_MAX instead of wrapping round.
    EXPECT_EQ(ParseLeadingNumber("99999999999999"), INT32_MAX);
}

struct SNewFormCase
{
    const char* name;
    const char* projectName;
    const char* folder;
    const char* error; // empty: accepted
};

class CNewProjectFormTest : public testing::TestWithParam<SNewFormCase>
{
protected:
    // The form names its charset by index, and the accepted row expects index 0 to come out as
    // "utf-8", so the table has to be filled before the check runs.
    void SetUp() override { FillCharsetTable(); }
};

TEST_P(CNewProjectFormTest, RefusesWhatCannotNameAProjectFile)
{
    const SNewFormCase& row = GetParam();
    SNewProjectForm form;
    // For the NulInName row the length is one more than strlen, so the literal's own terminator
    // becomes part of the name: "ab" turns into three characters, the last one NUL. The other rows
    // add 0.
    form.name
        = std::string(row.projectName, std::strlen(row.projectName) + (std::string(row.name) == "NulInName"));
    form.folder = row.folder;
    form.widthText = "980";
    // The trailing letter shows that the size texts are read by their leading digits; the accepted
    // row expects 728.
    form.heightText = "728x";
    form.charsetIndex = 0;
    SNewProjectValues values;
    const std::optional<std::string> error = CheckNewProjectForm(form, values);
    if (*row.error) {
        // Has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, row.error);
        return;
    }
    // The streamed message is evaluated only when the assertion fails, which is when the optional
    // holds a text, so the dereference is valid.
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(values.name, row.projectName);
    EXPECT_EQ(values.folder, row.folder);
    EXPECT_EQ(values.charset, "utf-8");
    EXPECT_EQ(values.width, 980);
    EXPECT_EQ(values.height, 728);
}

// Each refused row has one fault, so its message does not depend on the order of the checks. A NUL
// in the name gives the same message as a slash.
INSTANTIATE_TEST_SUITE_P(Forms, CNewProjectFormTest,
    testing::Values(SNewFormCase { "Complete", "shop", "/home/u/Tessellon/shop", "" },
        SNewFormCase { "EmptyName", "", "/home/u", "Error: Project name is empty." },
        SNewFormCase { "EmptyPath", "shop", "", "Error: Project path is empty." },
        SNewFormCase { "SlashInName", "a/b", "/home/u", "Error: A project name cannot hold \"/\"." },
        SNewFormCase { "NulInName", "ab", "/home/u", "Error: A project name cannot hold \"/\"." },
        SNewFormCase { "RelativePath", "shop", "shop",
            "Error: Project path must be a full path (starting with \"/\")." }),
    [](const testing::TestParamInfo<SNewFormCase>& info) { return std::string(info.param.name); });

TEST(PageViewSizesTest, HoldsNineteenEntriesWithStartUpAndCustomLast)
{
    CPageViewSizeList sizes;
    EXPECT_EQ(CPageViewSizeList::Label(0), "640 x 480");
    // The extra parentheses keep the macro from taking the comma inside the braces as an argument
    // separator.
    EXPECT_EQ(sizes.Get(0), (SViewSize { 640, 480 }));
    EXPECT_EQ(CPageViewSizeList::Label(16), "1920 x 1200");
    EXPECT_EQ(sizes.Get(16), (SViewSize { 1920, 1200 }));
    EXPECT_EQ(CPageViewSizeList::Label(CPageViewSizeList::kStartUpIndex), "Start-Up");
    EXPECT_EQ(CPageViewSizeList::Label(CPageViewSizeList::kCustomIndex), "Custom");
    EXPECT_EQ(sizes.Get(CPageViewSizeList::kCustomIndex), (SViewSize { 100, 100 }));
    // Every fixed label names its size.
    for (int i = 0; i < CPageViewSizeList::kStartUpIndex; ++i)
        EXPECT_EQ(CPageViewSizeList::Label(i),
            std::to_string(sizes.Get(i).width) + " x " + std::to_string(sizes.Get(i).height));
}

// The width grows by the frame, 800 + 8 = 808. The height grows by the frame's 30, the toolbar's
// 26 and 4 more: 600 + 60 = 660.
TEST(PageViewSizesTest, WindowGrowsByItsFrameAndToolbar)
{
    // A frame 8 wide and 30 high around the client area; the toolbar's edit ends at 26.
    EXPECT_EQ(WindowSizeForView({ 508, 830 }, { 500, 800 }, 26, { 800, 600 }), (SViewSize { 808, 660 }));
    // A client area 20 high under a toolbar of 30 would leave -10, so the height stops at 0.
    EXPECT_EQ(ViewSizeInClient({ 500, 20 }, 30), (SViewSize { 500, 0 }));
    EXPECT_EQ(FormatViewHeight(0), "0");
    EXPECT_EQ(FormatViewHeight(-12), "0");
    EXPECT_EQ(FormatViewHeight(7), "7");
    EXPECT_EQ(FormatViewWidth(0), "0");
}

// The typed custom size: whole numbers whose window fits the room; the
// room here leaves a view of at most 1592 x 1140.
struct SCustomSizeCase
{
    const char* name;
    const char* width;
    const char* height;
    // Holds nullopt where the typed text must be refused.
    std::optional<SViewSize> expected;
};

class CCustomViewSizeTest : public testing::TestWithParam<SCustomSizeCase>
{
};

TEST_P(CCustomViewSizeTest, TakesOnlyWholeNumbersThatFit)
{
    const SViewSize largest = LargestViewSize({ 508, 830 }, { 500, 800 }, 26, { 1600, 1200 });
    ASSERT_EQ(largest, (SViewSize { 1592, 1140 }));
    // Checks that the two functions are inverses at the limit: 1592 + 8 = 1600 and 1140 + 60 =
    // 1200, which fills the room exactly.
    ASSERT_EQ(WindowSizeForView({ 508, 830 }, { 500, 800 }, 26, largest), (SViewSize { 1600, 1200 }));
    EXPECT_EQ(ReadCustomViewSize(GetParam().width, GetParam().height, largest), GetParam().expected);
}

// A height of 0 is taken but a width of 0 is not. Unlike ParseLeadingNumber, this reader refuses
// trailing letters and numbers beyond int rather than using what it can; only blanks around the
// number are dropped.
INSTANTIATE_TEST_SUITE_P(Texts, CCustomViewSizeTest,
    testing::Values(SCustomSizeCase { "Plain", "800", "600", SViewSize { 800, 600 } },
        SCustomSizeCase { "BlanksAround", " 800 ", "\t600", SViewSize { 800, 600 } },
        SCustomSizeCase { "Largest", "1592", "1140", SViewSize { 1592, 1140 } },
        SCustomSizeCase { "NoHeight", "1", "0", SViewSize { 1, 0 } },
        SCustomSizeCase { "TooWide", "1593", "600", std::nullopt },
        SCustomSizeCase { "TooHigh", "800", "1141", std::nullopt },
        SCustomSizeCase { "NoWidth", "0", "600", std::nullopt },
        SCustomSizeCase { "Empty", "", "600", std::nullopt },
        SCustomSizeCase { "Letter", "a", "600", std::nullopt },
        SCustomSizeCase { "TrailingLetters", "800px", "600", std::nullopt },
        SCustomSizeCase { "Negative", "800", "-5", std::nullopt },
        SCustomSizeCase { "Sign", "+800", "600", std::nullopt },
        SCustomSizeCase { "BeyondInt", "99999999999", "600", std::nullopt }),
    [](const testing::TestParamInfo<SCustomSizeCase>& info) { return std::string(info.param.name); });

class CFakeBrowser : public IPreviewBrowser
{
public:
    void NavigateToFile(const std::string& path) override
    {
        m_calls.push_back("navigate " + path);
        // Mirrors a browser that has arrived at the file, so the navigator's next look at the URL
        // finds the preview there.
        m_url = "file://" + path;
    }
    void Reload() override { m_calls.push_back("reload"); }
    std::string GetLocationUrl() const override { return m_url; }

    std::vector<std::string> m_calls;
    std::string m_url;
};

// Outside refresh mode the navigator loads the file. In refresh mode the first call still loads
// it, and later calls reload as long as the browser shows the preview. The followed link makes the
// fourth call navigate again, and the last one reloads because the file name is matched without
// regard to case.
TEST(PreviewNavigatorTest, ReloadsThePreviewInPlaceAndComesBackAfterALink)
{
    CFakeBrowser browser;
    CPreviewNavigator navigator;
    navigator.NavigateOrRefresh(browser, "/w/tmp.html");
    navigator.SetRefreshMode(true);
    navigator.NavigateOrRefresh(browser, "/w/tmp.html"); // first in refresh mode: remembered
    navigator.NavigateOrRefresh(browser, "/w/tmp.html");
    browser.m_url = "https://example.org/"; // the user followed a link
    navigator.NavigateOrRefresh(browser, "/w/tmp.html");
    browser.m_url = "file:///w/TMP.HTML";
    navigator.NavigateOrRefresh(browser, "/w/tmp.html");

    EXPECT_EQ(browser.m_calls,
        (std::vector<std::string> {
            "navigate /w/tmp.html", "navigate /w/tmp.html", "reload", "navigate /w/tmp.html", "reload" }));
    EXPECT_FALSE(IsPreviewFileUrl("tmp.html")); // shorter than the tail, and no "/"
    EXPECT_TRUE(IsPreviewFileUrl("/tmp.html"));
}

} // namespace
