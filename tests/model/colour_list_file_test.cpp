/*
 * Drives the colour list reader and writer through real files in the user data folder and compares
 * both the raw bytes and the parsed entries. Most tests put a file at the fixture's path, call
 * ReadColorListFile, then look at the return value, the list and what is left on the disk. The
 * result is true for a file that parses, even one without colours, and false for a missing or
 * malformed one, which leaves the list empty and a default file on the disk. The last test goes
 * through the global g_colorList instead.
 */
#include "model/files/program_folders.h"
#include "model/options/colour_list_file.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

using tessellon_test::ReadFile;
using tessellon_test::WriteFile;

// The tests compare bytes, so the CRLF line ends here are part of the expected format.
const std::string kHeader
    = "<?xml version=\"1.0\"?>\r\n<BramblecoColorListXML Version=\"1.0\">\r\n<ColorList>\r\n";
const std::string kFooter = "</ColorList>\r\n</BramblecoColorListXML>\r\n";

class ColourListFileTest : public testing::Test
{
protected:
    std::string Path() const { return GetUserDataFolder() + "/color.xml"; }

    tessellon_test::CScratchFolder m_scratch;
};

TEST_F(ColourListFileTest, FirstStartWritesTheDefaultListAndLeavesTheListEmpty)
{
    std::vector<CColorEntry> list;
    // The missing file is written with the defaults by this call, but they reach the list only
    // with the next read.
    EXPECT_FALSE(ReadColorListFile(Path(), list));
    EXPECT_TRUE(list.empty());
    const std::string file = ReadFile(Path());
    EXPECT_TRUE(file.starts_with(kHeader
        + "<Color1 Name=\"black\" Color=\"000000\"/>\r\n"
          "<Color2 Name=\"gray(deep)\" Color=\"555555\"/>\r\n"));
    // Red is stored blue-green-red, as the colour value's bytes read.
    EXPECT_NE(file.find("\r\n<Color32 Name=\"red\" Color=\"0000ff\"/>\r\n"), std::string::npos);
    // The six digits are blue 90, green 16, red 04, so this entry is RGB(4, 22, 144).
    EXPECT_NE(file.find("\r\n<Color103 Name=\"blue(royal)\" Color=\"901604\"/>\r\n"), std::string::npos);
    EXPECT_TRUE(file.ends_with("<Color150 Name=\"custom\" Color=\"000000\"/>\r\n" + kFooter));
    EXPECT_EQ(file.find("\"more\""), std::string::npos);

    EXPECT_TRUE(ReadColorListFile(Path(), list));
    ASSERT_EQ(list.size(), 150u);
    // The list counts from 0 and the element names from 1, so Color32 is entry 31.
    EXPECT_EQ(list[31].GetName(), "red");
    EXPECT_EQ(list[31].m_clrColor, RGB(255, 0, 0));
}

// An independent parser accepts the default list as well-formed XML.
TEST_F(ColourListFileTest, DefaultListIsWellFormedForXmllint)
{
    // The writer is called directly, with no read before it, so the test makes the folder itself.
    std::filesystem::create_directories(GetUserDataFolder());
    ASSERT_TRUE(WriteDefaultColorListFile(Path()));
    EXPECT_EQ(tessellon_test::RunProgram({ "xmllint", "--noout", Path() }).exitCode, 0);
}

// Four elements go in and three come out: the second has no Color and is skipped. Neither the
// element's name nor the order of its attributes matters, as "Anything" shows.
TEST_F(ColourListFileTest, ReadsColoursInOrderAndSkipsIncompleteOnes)
{
    const std::string longName(60, 'n');
    WriteFile(Path(),
        kHeader
            + "<Color1 Name=\"mine\" Color=\"0000ff\"/>\r\n<Color2 Name=\"no colour\"/>\r\n"
              "<Anything Color=\"00ff00\" Name=\"say \\\"hi\\\"\"/>\r\n<Color4 Name=\""
            + longName + "\" Color=\"ff0000\"/>\r\n" + kFooter);
    std::vector<CColorEntry> list;
    EXPECT_TRUE(ReadColorListFile(Path(), list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].GetName(), "mine");
    EXPECT_EQ(list[0].m_clrColor, RGB(255, 0, 0));
    // In the file each inner quote follows a backslash, which is not XML's own escape. The reader
    // must drop the backslash and not end the name there.
    EXPECT_EQ(list[1].GetName(), "say \"hi\"");
    EXPECT_EQ(list[1].m_clrColor, RGB(0, 255, 0));
    // Names are cut to 47 characters; the 60 written here lose their last 13.
    EXPECT_EQ(list[2].GetName(), longName.substr(0, 47));
    EXPECT_EQ(list[2].m_clrColor, RGB(0, 0, 255));
}

// A file that parses but holds no list counts as read. Unlike a missing or malformed one, it must
// not be replaced by the defaults.
TEST_F(ColourListFileTest, AFileWithoutColourListIsLeftAlone)
{
    const std::string bytes = "<?xml version=\"1.0\"?>\r\n<Other/>\r\n";
    WriteFile(Path(), bytes);
    std::vector<CColorEntry> list;
    EXPECT_TRUE(ReadColorListFile(Path(), list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(ReadFile(Path()), bytes);
}

// The user's colours stay on the disk when their file cannot be read.
TEST_F(ColourListFileTest, AMalformedFileIsKeptAsBad)
{
    // Color1 is opened but not closed, so the closing ColorList tag does not match.
    const std::string bytes = kHeader + "<Color1 Name=\"mine\" Color=\"0000ff\">\r\n" + kFooter;
    WriteFile(Path(), bytes);
    std::vector<CColorEntry> list;
    EXPECT_FALSE(ReadColorListFile(Path(), list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(ReadFile(Path() + ".bad"), bytes);
    EXPECT_TRUE(ReadFile(Path()).find("<Color150 Name=\"custom\"") != std::string::npos);
}

// The fault: a second damaged file replaced the first one's ".bad" copy.
TEST_F(ColourListFileTest, ASecondMalformedFileKeepsTheFirstCopy)
{
    const std::string first = kHeader + "<Color1 Name=\"first\" Color=\"0000ff\">\r\n" + kFooter;
    const std::string second = kHeader + "<Color1 Name=\"second\" Color=\"00ff00\">\r\n" + kFooter;
    std::vector<CColorEntry> list;
    WriteFile(Path(), first);
    EXPECT_FALSE(ReadColorListFile(Path(), list));
    // The failed read above left a default list at this path; it is overwritten with the second
    // damaged file.
    WriteFile(Path(), second);
    EXPECT_FALSE(ReadColorListFile(Path(), list));
    EXPECT_EQ(ReadFile(Path() + ".bad"), first);
    EXPECT_EQ(ReadFile(Path() + ".bad2"), second);
}

TEST_F(ColourListFileTest, GlobalListComesFromTheUserDataFolder)
{
    WriteFile(Path(), kHeader + "<Color1 Name=\"teal\" Color=\"808000\"/>\r\n" + kFooter);
    // Cleared so that the size check counts this file's single entry only.
    g_colorList.clear();
    LoadColorList();
    ASSERT_EQ(g_colorList.size(), 1u);
    EXPECT_EQ(g_colorList[0].m_clrColor, RGB(0, 128, 128));
    g_colorList.clear();
    // With the file gone, the text checked below can come only from the call that follows.
    std::filesystem::remove(Path());
    WriteDefaultColorList();
    EXPECT_TRUE(ReadFile(Path()).starts_with(kHeader + "<Color1 Name=\"black\""));
}

} // namespace
