/*
 * Tests the list of background patterns that the option object keeps: three built-in ones plus
 * pictures the user adds. Each test works on real files in a scratch folder through the harness,
 * and makes an option object that reads pattern.xml and loads the pictures. Adding copies a
 * picture into the user pattern folder and deleting removes that copy, so the tests compare the
 * list, the loaded pictures and the folder together. A second object made on the same harness
 * shows what survives a restart.
 */
#include "tests/model/option_test_support.h"
#include "tests/model/theme_layout_fixture.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so no pattern file or copied picture carries over
// from one test to the next.
class PatternListTest : public testing::Test
{
protected:
    fs::path PatternFolder() const { return h.UserPatternFolder(); }
    fs::path PatternFile() const { return PatternFolder() / "pattern.xml"; }

    // A picture file outside the program's folders, as a user would pick it.
    std::string Picture(const std::string& relative)
    {
        const fs::path path = h.m_folder.Root() / "pictures" / relative;
        fs::create_directories(path.parent_path());
        // The content names its source, so a test can tell which picture a copy came from even
        // when two sources share a file name.
        tessellon_test::WriteFile(path, "image " + relative);
        return path.string();
    }

    // Wraps the given elements in a complete list file. Call it before Make, because the list is
    // read while the option object is being made.
    void WritePatternFile(const std::string& items)
    {
        fs::create_directories(PatternFolder());
        tessellon_test::WriteFile(PatternFile(),
            "<?xml version=\"1.0\"?>\r\n<BramblecoPatternListXML Version=\"1.0\">\r\n"
            "<PatternList>\r\n"
                + items + "</PatternList>\r\n</BramblecoPatternListXML>\r\n");
    }

    COptionHarness h;
};

// The inner scope ends the option object before the file is read, so the list is complete on disk
// even if it is written as late as destruction.
TEST_F(PatternListTest, FreshStartHasTheBuiltInPatternsAndWritesThem)
{
    {
        auto options = h.Make();
        ASSERT_EQ(options->m_vecPatterns.size(), 3u);
        EXPECT_EQ(options->m_vecPatterns[0], "<RESOURCE>\\pattern1.jpg");
        EXPECT_EQ(ImagePath(*options, 2), h.ResourceFolder() + "/pattern3.jpg");
    }
    // Compared byte for byte, including line ends. The angle brackets of the placeholder stand
    // unescaped in the attribute, so the reader has to accept them that way.
    EXPECT_EQ(tessellon_test::ReadFile(PatternFile()),
        "<?xml version=\"1.0\"?>\r\n"
        "<BramblecoPatternListXML Version=\"1.0\">\r\n"
        "<PatternList>\r\n"
        "<Pattern1 Name=\"<RESOURCE>\\pattern1.jpg\"/>\r\n"
        "<Pattern2 Name=\"<RESOURCE>\\pattern2.jpg\"/>\r\n"
        "<Pattern3 Name=\"<RESOURCE>\\pattern3.jpg\"/>\r\n"
        "</PatternList>\r\n"
        "</BramblecoPatternListXML>\r\n");
}

TEST_F(PatternListTest, UserPatternsAreCopiedNumberedAndListedByFileName)
{
    {
        auto options = h.Make();
        ASSERT_TRUE(options->AddUserPattern(Picture("tile.png")));
        // Same file name as the first picture but from another folder: the copy must get a number
        // instead of overwriting pattern.png.
        ASSERT_TRUE(options->AddUserPattern(Picture("other/tile.png")));
        EXPECT_EQ(options->m_vecPatterns[3], (PatternFolder() / "pattern.png").string());
        EXPECT_EQ(options->m_vecPatterns[4], (PatternFolder() / "pattern1.png").string());
        EXPECT_EQ(tessellon_test::ReadFile(PatternFolder() / "pattern1.png"), "image other/tile.png");
        EXPECT_EQ(ImagePath(*options, 4), (PatternFolder() / "pattern1.png").string());
    }
    const std::string file = tessellon_test::ReadFile(PatternFile());
    // Only the file name goes into the list file, although the list in memory holds the full path.
    // The new object below must rebuild that path from the user pattern folder.
    EXPECT_NE(file.find("<Pattern4 Name=\"pattern.png\"/>\r\n<Pattern5 Name=\"pattern1.png\"/>\r\n"),
        std::string::npos);
    auto options = h.Make();
    ASSERT_EQ(options->m_vecPatterns.size(), 5u);
    EXPECT_EQ(options->m_vecPatterns[4], (PatternFolder() / "pattern1.png").string());
}

TEST_F(PatternListTest, ExtensionComesFromTheFileNameOnly)
{
    auto options = h.Make();
    // The dot belongs to the folder, not to the file. With no dot in its name, the whole name
    // "tile" ends up as the extension of the copy.
    ASSERT_TRUE(options->AddUserPattern(Picture("holiday.pics/tile")));
    EXPECT_EQ(options->m_vecPatterns.back(), (PatternFolder() / "pattern.tile").string());
    ASSERT_TRUE(options->AddUserPattern(Picture("holiday.pics/photo.JPG")));
    EXPECT_EQ(options->m_vecPatterns.back(), (PatternFolder() / "pattern.JPG").string());
}

TEST_F(PatternListTest, AFailedCopySaysSoAndChangesNothing)
{
    auto options = h.Make();
    EXPECT_FALSE(options->AddUserPattern((h.m_folder.Root() / "missing.png").string()));
    // A folder exists but is no picture file, so this covers a different failure from the missing
    // file above.
    EXPECT_FALSE(options->AddUserPattern(h.m_folder.Root().string()));
    EXPECT_EQ(options->m_vecPatterns.size(), 3u);
    // One message for each of the two failed calls.
    EXPECT_EQ(h.m_messages, std::vector<std::string>(2, "Fail to add the pattern, please try again."));
}

// The fault: the copy went straight into the pattern folder, so one that
// failed half-way (a full disk) left a partial picture there.
TEST_F(PatternListTest, ACopyThatFailsHalfWayLeavesNoPartialPattern)
{
    auto options = h.Make();
    const fs::path source = h.m_folder.Root() / "pictures" / "big.png";
    // The source holds 256 KiB while the limit below allows 16 KiB per file, so the copy starts
    // and then breaks off in the middle.
    tessellon_test::WriteFile(source, std::string(256 * 1024, 'p'));
    const auto before = tessellon_test::SnapshotTree(PatternFolder());
    {
        // The limit lasts only for this block, so that writes made later in the test are not cut
        // short.
        theme_layout_fixture::CFileSizeLimit limit(16 * 1024);
        EXPECT_FALSE(options->AddUserPattern(source.string()));
    }
    EXPECT_EQ(tessellon_test::SnapshotTree(PatternFolder()), before);
    EXPECT_EQ(options->m_vecPatterns.size(), 3u);
    EXPECT_EQ(h.m_messages, std::vector<std::string> { "Fail to add the pattern, please try again." });
}

// More patterns than the old 40 picture slots: every pattern keeps its own picture.
TEST_F(PatternListTest, FortyFirstPatternGetsItsOwnSlot)
{
    auto options = h.Make();
    for (int i = 0; i < 41; ++i) {
        ASSERT_TRUE(options->AddUserPattern(Picture("tile" + std::to_string(i) + ".gif")));
    }
    // Three built-in patterns and 41 added ones make 44, at indexes 0 to 43, so index 44 is the
    // first that must have no picture.
    ASSERT_EQ(options->m_vecPatterns.size(), 44u);
    for (int i = 3; i < 44; ++i) {
        EXPECT_EQ(ImagePath(*options, i), options->m_vecPatterns[i]) << i;
    }
    EXPECT_EQ(options->GetPatternImage(44), nullptr);
    // Loading everything again must give the same result as adding the patterns one by one.
    options->LoadPatternImages();
    EXPECT_EQ(ImagePath(*options, 43), options->m_vecPatterns[43]);
}

// List and pictures run in parallel by index, so both must close the gap: after index 3 goes, the
// pattern from index 4 has to be found at 3 in each of them.
TEST_F(PatternListTest, DeletingMovesLaterPicturesDownAndRemovesTheCopy)
{
    auto options = h.Make();
    ASSERT_TRUE(options->AddUserPattern(Picture("a.png")));
    ASSERT_TRUE(options->AddUserPattern(Picture("b.png")));
    const std::string deleted = options->m_vecPatterns[3];
    const std::string kept = options->m_vecPatterns[4];
    options->DeleteUserPattern(3);
    ASSERT_EQ(options->m_vecPatterns.size(), 4u);
    EXPECT_EQ(options->m_vecPatterns[3], kept);
    EXPECT_EQ(ImagePath(*options, 3), kept);
    EXPECT_EQ(options->GetPatternImage(4), nullptr);
    EXPECT_FALSE(fs::exists(deleted));
    EXPECT_TRUE(fs::exists(kept));
    // With four patterns left, index 4 lies just past the end. Both this and -1 must be ignored.
    options->DeleteUserPattern(4);
    options->DeleteUserPattern(-1);
    EXPECT_EQ(options->m_vecPatterns.size(), 4u);
}

// Whatever a list entry names, only a file inside the user pattern folder is deleted.
TEST_F(PatternListTest, DeletesOnlyInsideTheUserPatternFolder)
{
    auto options = h.Make();
    const std::string outside = Picture("precious.png");
    fs::create_directories(PatternFolder() / "sub");
    tessellon_test::WriteFile(PatternFolder() / "sub" / "nested.png", "x");
    // Put straight into the list, bypassing AddUserPattern, because that would replace the path
    // with one inside the folder.
    options->m_vecPatterns.push_back(outside);
    // The text of this path begins with the pattern folder but its ".." parts lead out again, so a
    // mere comparison of prefixes would not be enough to keep the file.
    options->m_vecPatterns.push_back(
        (PatternFolder() / ".." / ".." / ".." / "pictures" / "precious.png").string());
    options->m_vecPatterns.push_back((PatternFolder() / "sub" / "nested.png").string());
    options->m_vecPatterns.push_back("<USERPATTERN>\\pattern.png");
    // Each deletion moves the next entry down to index 3, so the same index removes all four added
    // entries.
    for (int i = 0; i < 4; ++i) {
        options->DeleteUserPattern(3);
    }
    options->DeleteUserPattern(0);
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(PatternFolder() / "sub" / "nested.png"));
    EXPECT_TRUE(fs::exists(fs::path(h.ResourceFolder()) / "pattern1.jpg"));
    // Entries leave the list even when their files are kept: of seven, four added and one built-in
    // are gone.
    EXPECT_EQ(options->m_vecPatterns.size(), 2u);
}

TEST_F(PatternListTest, ReadsTheListAsWrittenWithoutRestoringBuiltIns)
{
    WritePatternFile(
        "<Pattern1 Name=\"<RESOURCE>\\pattern2.jpg\"/>\r\n<Pattern2 Name=\"<USERPATTERN>\\x.gif\"/>\r\n");
    auto options = h.Make();
    EXPECT_EQ(options->m_vecPatterns,
        (std::vector<std::string> { "<RESOURCE>\\pattern2.jpg", "<USERPATTERN>\\x.gif" }));
    // The list keeps the placeholder as written; it is replaced by the real folder only for
    // loading. No such file exists, but the fake loader records the attempt anyway.
    EXPECT_EQ(h.m_loader.m_loaded.back(), (PatternFolder() / "x.gif").string());
}

// Names read from the file stay inside the pattern folder, and an element without one is passed over.
TEST_F(PatternListTest, UserPatternNamesFromTheFileStayInTheFolder)
{
    // Seven elements give five patterns. Pattern5 has no name and ".." leaves no usable file name,
    // so both are dropped, and Pattern7 moves up to index 4. Slashes and backslashes both count as
    // separators when the name is cut.
    WritePatternFile("<Pattern1 Name=\"a\"/>\r\n<Pattern2 Name=\"b\"/>\r\n<Pattern3 Name=\"c\"/>\r\n"
                     "<Pattern4 Name=\"../../../../etc/passwd\"/>\r\n<Pattern5/>\r\n"
                     "<Pattern6 Name=\"..\"/>\r\n<Pattern7 Name=\"C:\\Users\\me\\tile.png\"/>\r\n");
    auto options = h.Make();
    ASSERT_EQ(options->m_vecPatterns.size(), 5u);
    EXPECT_EQ(options->m_vecPatterns[3], (PatternFolder() / "passwd").string());
    EXPECT_EQ(options->m_vecPatterns[4], (PatternFolder() / "tile.png").string());
}

// A file that cannot be parsed and one that parses but has no pattern list are treated
// differently: the first leaves the three built-in patterns, the second gives an empty list.
TEST_F(PatternListTest, UnreadableListKeepsTheBuiltInsAndNoListElementEmptiesIt)
{
    fs::create_directories(PatternFolder());
    tessellon_test::WriteFile(PatternFile(), "<?xml version=\"1.0\"?><Broken");
    EXPECT_EQ(h.Make(0)->m_vecPatterns.size(), 3u);
    tessellon_test::WriteFile(PatternFile(), "<?xml version=\"1.0\"?><Root><Other/></Root>");
    EXPECT_TRUE(h.Make(0)->m_vecPatterns.empty());
}

TEST_F(PatternListTest, UndecodablePictureLeavesAnEmptySlot)
{
    // Must happen after the harness has written the pictures and before Make loads them.
    fs::remove(fs::path(h.ResourceFolder()) / "pattern2.jpg");
    auto options = h.Make();
    EXPECT_EQ(options->m_vecPatterns.size(), 3u);
    // The failed picture keeps its place as a null slot. If it were skipped, the third picture
    // would move to index 1 and no longer match its list entry.
    EXPECT_EQ(options->GetPatternImage(1), nullptr);
    EXPECT_NE(options->GetPatternImage(2), nullptr);
}

} // namespace
