// The rules behind the dialogs' edit and combo helpers: numbers read as the
// C library reads them, the size-field limits, the combo search, colour
// shades, the open-file filters and the recent-folder list.
#include "model/files/file_filters.h"
#include "model/options/recent_folders.h"
#include "model/text/colour_shades.h"
#include "model/text/control_values.h"
#include "model/text/fit_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

// One row of the whole-number table. The name becomes the suffix of the generated test name, so it
// must be unique in its table and hold only letters, digits and underscores.
struct SIntCase
{
    const char* name;
    const char* text;
    int32_t value;
};

class ParseControlIntTest : public testing::TestWithParam<SIntCase>
{
};

TEST_P(ParseControlIntTest, ReadsAsAtoi)
{
    // The call must return for any text: there is no error result, and text without a leading
    // number reads as 0.
    EXPECT_EQ(ParseControlInt(GetParam().text), GetParam().value);
}

// Reading skips leading blanks, tabs and newlines, takes one optional sign, then digits up to the
// first other character. "4 2" therefore gives 4, and "-" alone gives 0 because no digit follows.
// Numbers outside the 32-bit range stop at the nearer limit, whatever their length.
INSTANTIATE_TEST_SUITE_P(Texts, ParseControlIntTest,
    testing::Values(SIntCase { "Empty", "", 0 }, SIntCase { "UnitAfterDigits", "12px", 12 },
        SIntCase { "BlankAndMinus", " -5", -5 }, SIntCase { "Letters", "abc", 0 },
        SIntCase { "PlusSign", "+7", 7 }, SIntCase { "SignAlone", "-", 0 },
        SIntCase { "TabsAndNewlines", "\t\n 42 ", 42 }, SIntCase { "DigitsAfterBlank", "4 2", 4 },
        SIntCase { "Largest", "2147483647", 2147483647 },
        SIntCase { "Smallest", "-2147483648", std::numeric_limits<int32_t>::min() },
        // Regression: a long number overflowed instead of stopping at the limit.
        SIntCase { "TooLargeStaysAtTheLimit", "99999999999999999999999", 2147483647 },
        SIntCase {
            "TooSmallStaysAtTheLimit", "-99999999999999999999999", std::numeric_limits<int32_t>::min() }),
    [](const testing::TestParamInfo<SIntCase>& info) { return std::string(info.param.name); });

struct SFloatCase
{
    const char* name;
    const char* text;
    float value;
};

class ParseControlFloatTest : public testing::TestWithParam<SFloatCase>
{
};

// EXPECT_FLOAT_EQ accepts a difference of a few units in the last place, so the rows compare
// values and not exact bit patterns.
TEST_P(ParseControlFloatTest, ReadsAsAtofInAnyLocale)
{
    EXPECT_FLOAT_EQ(ParseControlFloat(GetParam().text), GetParam().value);
}

// Only a point separates decimals, so "1,5" ends at the comma and gives 1. The words "nan" and
// "inf", which the C library's atof would accept, count as letters here and give 0. 1e400 and
// 1e-400 lie outside the range of double as well as float, so the limits have to hold before any
// narrowing to float.
INSTANTIATE_TEST_SUITE_P(Texts, ParseControlFloatTest,
    testing::Values(SFloatCase { "Empty", "", 0.0f }, SFloatCase { "Decimal", "1.5", 1.5f },
        SFloatCase { "UnitAfterNumber", "2.25em", 2.25f }, SFloatCase { "BlankAndMinus", " -0.5", -0.5f },
        SFloatCase { "LeadingPoint", ".75", 0.75f }, SFloatCase { "Exponent", "1e2", 100.0f },
        SFloatCase { "CommaEndsTheNumber", "1,5", 1.0f }, SFloatCase { "Letters", "abc", 0.0f },
        SFloatCase { "NotANumberIsNotRead", "nan", 0.0f }, SFloatCase { "InfinityIsNotRead", "inf", 0.0f },
        SFloatCase { "HugeGivesTheLargestFloat", "1e400", std::numeric_limits<float>::max() },
        SFloatCase { "TinyGivesZero", "1e-400", 0.0f }),
    [](const testing::TestParamInfo<SFloatCase>& info) { return std::string(info.param.name); });

// Values below 1 rise to 1 and values above 10000 fall to 10000; both ends belong to the range. A
// field that reads as 0, such as an empty one, therefore ends up as size 1.
TEST(ControlValueTest, SizeFieldsStayWithinOneToTenThousand)
{
    EXPECT_EQ(ClampControlInt(0), 1);
    EXPECT_EQ(ClampControlInt(-40), 1);
    EXPECT_EQ(ClampControlInt(250), 250);
    EXPECT_EQ(ClampControlInt(10000), 10000);
    EXPECT_EQ(ClampControlInt(20000), 10000);
}

TEST(ControlValueTest, ComboSearchStartsAtTheSecondItemAndWraps)
{
    // The two entries that begin with "arial" differ in case and length, which lets the searches
    // below tell a prefix match from an exact one.
    const std::vector<std::string> fonts = { "not-set", "arial", "verdana", "Arial Black" };
    // Index 1 is looked at first, so "arial" wins over "Arial Black" at index 3.
    EXPECT_EQ(FindItemStartingWith(fonts, "ari"), 1);
    // Case is ignored, but the whole search text must fit: "arial" is too short for "ARIAL B", so
    // the search goes on to index 3.
    EXPECT_EQ(FindItemStartingWith(fonts, "ARIAL B"), 3);
    EXPECT_EQ(FindItemStartingWith(fonts, "tahoma"), -1);
    // The first item is found last.
    EXPECT_EQ(FindItemStartingWith(fonts, "not"), 0);
    // Every string starts with the empty string, yet an empty search text has to report no match
    // instead of picking an item.
    EXPECT_EQ(FindItemStartingWith(fonts, ""), -1);
    EXPECT_EQ(FindItemStartingWith({}, "arial"), -1);
    // With a single item there is no second one to start at; the search has to wrap round to index
    // 0 and still find it.
    EXPECT_EQ(FindItemStartingWith({ "arial" }, "ar"), 0);
}

// One row of the shade table: the colour and step go in, and shade is the whole colour expected
// back, top byte included.
struct SShadeCase
{
    const char* name;
    COLORREF colour;
    int32_t step;
    COLORREF shade;
};

class ShadeColorTest : public testing::TestWithParam<SShadeCase>
{
};

// The three channels are added up to choose the direction: from 384 on the step is subtracted from
// each channel, below that it is added. Each channel is then held within 0 to 255 by itself.
TEST_P(ShadeColorTest, DarkensLightColoursAndLightensDarkOnes)
{
    EXPECT_EQ(ShadeColor(GetParam().colour, GetParam().step), GetParam().shade);
}

// 200 + 100 + 84 is 384, so 50 is taken off and gives 150, 50, 34. With 83 the sum is 383 and 50
// is added, giving 250, 150, 133. White with the smallest step takes the darkening side, but
// subtracting a negative step raises the channels, so they stay at 255.
INSTANTIATE_TEST_SUITE_P(Colours, ShadeColorTest,
    testing::Values(SShadeCase { "White", RGB(255, 255, 255), 40, RGB(215, 215, 215) },
        SShadeCase { "Black", RGB(0, 0, 0), 40, RGB(40, 40, 40) },
        SShadeCase { "SumOf384Darkens", RGB(200, 100, 84), 50, RGB(150, 50, 34) },
        SShadeCase { "SumOf383Lightens", RGB(200, 100, 83), 50, RGB(250, 150, 133) },
        SShadeCase { "LighteningStopsAt255", RGB(240, 10, 20), 40, RGB(255, 50, 60) },
        SShadeCase { "DarkeningStopsAt0", RGB(255, 250, 20), 50, RGB(205, 200, 0) },
        SShadeCase { "TopByteIsDropped", 0xFF000000u | RGB(0, 0, 0), 40, RGB(40, 40, 40) },
        // Regression: negating the smallest step overflowed.
        SShadeCase { "SmallestStepOnWhite", RGB(255, 255, 255), std::numeric_limits<int32_t>::min(),
            RGB(255, 255, 255) }),
    [](const testing::TestParamInfo<SShadeCase>& info) { return std::string(info.param.name); });

// Each channel has its own signed offset and its own limits, so a channel that reaches 0 or 255
// does not carry into its neighbour.
TEST(ColourShadesTest, OffsetStaysWithinTheChannelRange)
{
    EXPECT_EQ(OffsetColor(RGB(10, 20, 30), 5, -5, 0), RGB(15, 15, 30));
    // 10 - 20 stops at 0 and 250 + 20 stops at 255, while the blue channel with offset 0 keeps its
    // 30.
    EXPECT_EQ(OffsetColor(RGB(10, 250, 30), -20, 20, 0), RGB(0, 255, 30));
    // 1 plus the largest 32-bit value does not fit in 32 bits, so the sum has to be formed without
    // overflow before it is limited to 255.
    EXPECT_EQ(OffsetColor(
                  RGB(1, 2, 3), std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), 0),
        RGB(255, 0, 3));
    // Even with three zero offsets the result is rebuilt from the channels, which clears the top
    // byte.
    EXPECT_EQ(OffsetColor(0xAB000000u | RGB(1, 2, 3), 0, 0, 0), RGB(1, 2, 3));
}

TEST(ColourShadesTest, AverageRoundsDown)
{
    // Each channel is halved as a whole number: 255 / 2 gives 127 and 1 / 2 gives 0.
    EXPECT_EQ(AverageColor(RGB(255, 0, 1), RGB(0, 0, 0)), RGB(127, 0, 0));
    // Two full channels add up to 510, more than a byte holds, so the sum needs a wider type
    // before it is halved.
    EXPECT_EQ(AverageColor(RGB(255, 255, 255), RGB(255, 255, 255)), RGB(255, 255, 255));
    EXPECT_EQ(AverageColor(0xFF000000u | RGB(10, 20, 30), RGB(20, 40, 60)), RGB(15, 30, 45));
}

// A filter is a run of caption and pattern-list pairs split by "|", with the patterns inside a
// list split by ";".
struct SFilterCase
{
    const char* name;
    std::string filter;
    std::string wildcard;
};

class CaseBlindWildcardTest : public testing::TestWithParam<SFilterCase>
{
};

// Each pattern comes out as given, then in lower case, then in upper case, and a spelling that is
// already there is not repeated. Captions stay untouched.
TEST_P(CaseBlindWildcardTest, OffersEveryPatternInBothCases)
{
    EXPECT_EQ(MakeCaseBlindWildcard(GetParam().filter), GetParam().wildcard);
}

// "*.Swf" differs from both of its other spellings and gives three patterns, "*.ico" gives two,
// and "*.*" has no letters and stays single. The result carries no closing bar even where the
// filter had one. A caption with no pattern list after it leaves nothing, so "Broken" gives an
// empty string.
INSTANTIATE_TEST_SUITE_P(Filters, CaseBlindWildcardTest,
    testing::Values(
        SFilterCase { "Images", kImageFileFilter,
            "All Supported Files (*.JPG;*.JPEG;*.JPE;*.JFIF;*.GIF;*.PNG)|"
            "*.JPG;*.jpg;*.JPEG;*.jpeg;*.JPE;*.jpe;*.JFIF;*.jfif;*.GIF;*.gif;*.PNG;*.png|"
            "JPEG (*.JPG;*.JPEG;*.JPE;*.JFIF;)|*.JPG;*.jpg;*.JPEG;*.jpeg;*.JPE;*.jpe;*.JFIF;*.jfif|"
            "GIF (*.GIF)|*.gif;*.GIF|PNG Files (*.PNG)|*.PNG;*.png" },
        SFilterCase { "Programs", kExecutableFileFilter, "Executable File|*" },
        SFilterCase { "MixedCaseKeptAsGiven", "Flash (*.swf)|*.Swf|", "Flash (*.swf)|*.Swf;*.swf;*.SWF" },
        SFilterCase { "EmptyPatternsLeftOut", "Icons|;*.ico;;|", "Icons|*.ico;*.ICO" },
        SFilterCase { "NoClosingBar", "All Files (*.*)|*.*", "All Files (*.*)|*.*" },
        SFilterCase { "CaptionWithoutPatternsIsDropped", "Broken", "" }),
    [](const testing::TestParamInfo<SFilterCase>& info) { return std::string(info.param.name); });

// A full list always has ten entries; unused places are empty strings at the end. The third folder
// is in lower case with a backslash for the test of known folders.
std::vector<std::string> TenFolders()
{
    return { "/sites/a", "/sites/b", "d:\\site", "/sites/c", "", "", "", "", "", "" };
}

TEST(RecentFoldersTest, AKnownFolderMovesToTheFrontAsGiven)
{
    std::vector<std::string> folders = TenFolders();
    // The text is trimmed to "D:\Site" and matches "d:\site" at index 2 without regard to case.
    // That entry is taken out and the new spelling goes in front, so "/sites/a" and "/sites/b"
    // move down one place while "/sites/c" stays at index 3.
    PushRecentFolder("  D:\\Site\\ ", folders);
    ASSERT_EQ(folders.size(), 10u);
    EXPECT_EQ(folders[0], "D:\\Site");
    EXPECT_EQ(folders[1], "/sites/a");
    EXPECT_EQ(folders[2], "/sites/b");
    EXPECT_EQ(folders[3], "/sites/c");
}

TEST(RecentFoldersTest, ANewFolderDropsTheTenthEntry)
{
    std::vector<std::string> folders;
    for (int i = 0; i < 10; ++i)
        folders.push_back("/f" + std::to_string(i));
    // All ten places are taken by "/f0" to "/f9". The new folder pushes each one down, so "/f8"
    // lands at index 9 and "/f9" falls off.
    PushRecentFolder("/home/me/site/", folders);
    ASSERT_EQ(folders.size(), 10u);
    EXPECT_EQ(folders[0], "/home/me/site");
    EXPECT_EQ(folders[9], "/f8");
}

TEST(RecentFoldersTest, AShortListIsFilledToTen)
{
    std::vector<std::string> folders = { "/a" };
    PushRecentFolder("/b", folders);
    EXPECT_EQ(folders, (std::vector<std::string> { "/b", "/a", "", "", "", "", "", "", "", "" }));
}

TEST(RecentFoldersTest, TrimmingKeepsTheRootFolder)
{
    // Blanks are cut at both ends and then all closing separators, but a path that is only "/" is
    // kept, since cutting it would leave no folder. A drive root has no such exception and becomes
    // "C:".
    EXPECT_EQ(TrimFolderText(" /srv/www// "), "/srv/www");
    EXPECT_EQ(TrimFolderText("/"), "/");
    EXPECT_EQ(TrimFolderText("C:\\"), "C:");
    EXPECT_EQ(TrimFolderText(" \t "), "");
}

// Stands in for the folder dialog: it notes what it was asked and returns the prepared answer. A
// fresh picker holds no answer, which plays the part of a cancelled dialog.
class CScriptedFolderPicker : public IFolderPicker
{
public:
    std::optional<std::string> PickFolder(
        const std::string& currentFolder, const std::vector<std::string>& recentFolders) override
    {
        m_current = currentFolder;
        m_recent = recentFolders;
        return m_answer;
    }
    std::optional<std::string> m_answer;
    std::string m_current;
    std::vector<std::string> m_recent;
};

TEST(FolderPickerTest, PlainPickerGivesTheChoiceOrTheCurrentFolder)
{
    CScriptedFolderPicker picker;
    picker.m_answer = "/srv/site";
    EXPECT_EQ(BrowseForFolder(picker, "/home/me "), "/srv/site");
    // The plain route hands the current folder to the picker as it stands, trailing blank
    // included, and passes no recent folders.
    EXPECT_EQ(picker.m_current, "/home/me ");
    EXPECT_TRUE(picker.m_recent.empty());
    // An empty string is still an answer on this route and is returned as the choice; only a
    // missing answer falls back to the current folder.
    picker.m_answer = "";
    EXPECT_EQ(BrowseForFolder(picker, "/home/me"), "");
    picker.m_answer.reset();
    EXPECT_EQ(BrowseForFolder(picker, "/home/me"), "/home/me");
}

TEST(FolderPickerTest, CancelledHistoryPickerKeepsTheCurrentFolderInFront)
{
    CScriptedFolderPicker picker;
    std::vector<std::string> folders = TenFolders();
    // No answer is set, so the dialog counts as cancelled. The caller gets its own text back
    // untrimmed, while the picker and the history work with the trimmed "/sites/c".
    EXPECT_EQ(BrowseForFolderWithHistory(picker, "/sites/c/ ", folders), "/sites/c/ ");
    EXPECT_EQ(picker.m_current, "/sites/c");
    // The picker's list leaves out the current folder, which it receives separately, so nine
    // entries arrive instead of ten.
    EXPECT_EQ(picker.m_recent,
        (std::vector<std::string> { "/sites/a", "/sites/b", "d:\\site", "", "", "", "", "", "" }));
    EXPECT_EQ(folders[0], "/sites/c");
    EXPECT_EQ(folders.size(), 10u);
}

TEST(FolderPickerTest, ChosenFolderGoesToTheFrontOfTheHistory)
{
    CScriptedFolderPicker picker;
    picker.m_answer = "/srv/new";
    std::vector<std::string> folders = TenFolders();
    // The current folder is pushed before the chosen one, so the choice ends up at index 0 and
    // "/sites/b" right behind it.
    EXPECT_EQ(BrowseForFolderWithHistory(picker, "/sites/b", folders), "/srv/new");
    EXPECT_EQ(folders[0], "/srv/new");
    EXPECT_EQ(folders[1], "/sites/b");
    EXPECT_EQ(folders.size(), 10u);
    // An empty choice counts as none.
    picker.m_answer = "";
    // Unlike the plain picker, the history route treats an empty answer as a cancel: "/x" is
    // returned and also heads the history.
    EXPECT_EQ(BrowseForFolderWithHistory(picker, "/x", folders), "/x");
    EXPECT_EQ(folders[0], "/x");
}

} // namespace

namespace {

// Dots are 3 pixels wide, every other byte 10.
int NarrowDots(std::string_view text)
{
    // The width grows by bytes and not by characters, so a two-byte character counts as 20 pixels.
    int width = 0;
    for (char c : text)
        width += c == '.' ? 3 : 10;
    return width;
}

TEST(FitTextTest, CutsWithTwoDotsUntilItFits)
{
    // Four letters take exactly 40 pixels; a text as wide as the space is left uncut.
    EXPECT_EQ(FitTextWithDots("Home", 40, NarrowDots), "Home");
    // "Hom.." takes 36 pixels and is too wide for 30, so one more letter goes and "Ho.." fits with
    // 26.
    EXPECT_EQ(FitTextWithDots("Home", 30, NarrowDots), "Ho..");
    EXPECT_EQ(FitTextWithDots("Home", 36, NarrowDots), "Hom..");
    // The two dots are the shortest result for a text that does not fit, even where their own 6
    // pixels exceed the space.
    EXPECT_EQ(FitTextWithDots("Home", 0, NarrowDots), "..");
    EXPECT_EQ(FitTextWithDots("Home", 5, NarrowDots), "..");
    EXPECT_EQ(FitTextWithDots("", 0, NarrowDots), "");
}

// Regression: the cut went one byte at a time and split a character.
TEST(FitTextTest, NeverSplitsACharacter)
{
    // "Grüße" is G r ü(2 bytes) ß(2 bytes) e: 70 pixels.
    EXPECT_EQ(FitTextWithDots("Grüße", 70, NarrowDots), "Grüße");
    // Six bytes of text and two dots take exactly 66 pixels.
    EXPECT_EQ(FitTextWithDots("Grüße", 66, NarrowDots), "Grüß..");
    // At 65 pixels the whole "ß" has to go, leaving 46. Cutting just one of its bytes would give
    // 56 pixels and fit, but would leave broken UTF-8.
    EXPECT_EQ(FitTextWithDots("Grüße", 65, NarrowDots), "Grü..");
    EXPECT_EQ(FitTextWithDots("Grüße", 45, NarrowDots), "Gr..");
}

} // namespace
