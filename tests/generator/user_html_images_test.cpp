// Finding the local pictures of a user's HTML, and decoding the character
// references of their sources.
#include "model/text/user_html_images.h"

#include "tests/generator/site_fixtures.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace tessellon_test;

// In the texts, "@" stands for the folder of the pictures below.
struct CFindCase
{
    const char* m_pName;
    std::string m_strText;
    // The source values found, as they stand in the text ("@" expanded).
    std::vector<std::string> m_vecFound;
};

// The files written here cover the spellings the cases use: a plain name, a name with a blank
// (reached as "b c.gif" or "b%20c.gif") and one with an ampersand (reached through "&amp;" or
// "&#38;"). "folder.gif" is a directory with a picture's name, so a search that only asked whether
// the path exists would wrongly report it. gtest builds a new fixture for each case.
class FindUserHtmlImagesTest : public testing::TestWithParam<CFindCase>
{
protected:
    FindUserHtmlImagesTest()
    {
        WriteFile(m_scratch.Path("pics/a.gif"), TinyGif());
        WriteFile(m_scratch.Path("pics/b c.gif"), TinyGif());
        WriteFile(m_scratch.Path("pics/x&y.gif"), TinyGif());
        fs::create_directories(m_scratch.Path("pics/folder.gif"));
    }

    // Replaces every "@", so a case cannot hold a literal one. The file URL cases put nothing
    // between the host and "@", so they count on the folder's path starting with a slash.
    std::string Expand(const std::string& text) const
    {
        std::string out;
        for (const char c : text) {
            out += c == '@' ? m_scratch.Path("pics") : std::string(1, c);
        }
        return out;
    }

    CScratchFolder m_scratch;
};

TEST_P(FindUserHtmlImagesTest, FindsLocalSources)
{
    // Expanded before the search because the positions found index this text, not the one in the
    // table.
    const std::string text = Expand(GetParam().m_strText);
    std::vector<CUserImageSource> found;
    const int count = FindUserHtmlImages(text, found);
    ASSERT_EQ(count, int(found.size()));
    std::vector<std::string> values;
    for (const CUserImageSource& source : found) {
        // The end position is that of the value's last character. In <img src="/p/a.gif"> the
        // value runs from 10 to 17, and 17 - 10 + 1 gives its 8 characters. An empty value
        // therefore can't be reported, and the end must stay below the text's size.
        ASSERT_LE(source.m_nStart, source.m_nEnd);
        ASSERT_LT(source.m_nEnd, text.size());
        values.push_back(text.substr(source.m_nStart, source.m_nEnd - source.m_nStart + 1));
        // The path is the decoded form while the positions cover the raw one: "@/x&amp;y.gif" has
        // to lead to the file "x&y.gif".
        EXPECT_TRUE(fs::is_regular_file(source.m_strPath)) << source.m_strPath;
    }
    std::vector<std::string> expected;
    for (const std::string& value : GetParam().m_vecFound) {
        expected.push_back(Expand(value));
    }
    // Compared in order and with repeats, so a picture used twice must be found twice.
    EXPECT_EQ(values, expected);
}

const CFindCase kFindCases[] = {
    { "DoubleQuoted", "<p><img src=\"@/a.gif\" alt=\"\"></p>", { "@/a.gif" } },
    { "SingleQuoted", "<img alt='x' src='@/a.gif'>", { "@/a.gif" } },
    { "UnquotedEndsAtBlank", "<img src=@/a.gif alt=x>", { "@/a.gif" } },
    { "UnquotedEndsAtTagEnd", "<img src=@/a.gif>", { "@/a.gif" } },
    { "AnyLetterCase", "<IMG SRC=\"@/a.gif\"><Img Src='@/a.gif'/>", { "@/a.gif", "@/a.gif" } },
    { "BlanksAroundEquals", "<img src = \"@/a.gif\">", { "@/a.gif" } },
    { "TwoPictures", "<img src=\"@/a.gif\"> and <img src=\"@/b c.gif\">", { "@/a.gif", "@/b c.gif" } },
    { "FileUrl", "<img src=\"file://@/b%20c.gif\"><img src=\"FILE://localhost@/a.gif\">",
        { "file://@/b%20c.gif", "FILE://localhost@/a.gif" } },
    // An editor that escapes attributes writes "&amp;" into the source.
    { "CharacterReferencesDecoded", "<img src=\"@/x&amp;y.gif\"><img src=\"@/x&#38;y.gif\">",
        { "@/x&amp;y.gif", "@/x&#38;y.gif" } },
    { "InsideCommentLeftAlone", "<!-- <img src=\"@/a.gif\"> --><img src=\"@/b c.gif\">", { "@/b c.gif" } },
    { "CommentEndsAtFirstClose", "<!-- a --> <img src=\"@/a.gif\"> -->", { "@/a.gif" } },
    { "RelativeAndWebLeftAlone",
        "<img src=\"pics/a.gif\"><img src=\"http://example.test/a.gif\"><img src=\"//host@/a.gif\">", {} },
    { "DriveLetterIsNoLocalFile", "<img src=\"C:\\pics\\a.gif\">", {} },
    { "MissingFileAndFolderLeftAlone", "<img src=\"@/none.gif\"><img src=\"@/folder.gif\">", {} },
    { "OtherHostFileUrlLeftAlone", "<img src=\"file://server@/a.gif\">", {} },
    // Regression: a source of another tag after an img without one.
    { "SrcOfOtherTagsIgnored", "<img alt=\"x\"><script src=\"@/a.gif\"></script><imgx src=\"@/a.gif\">", {} },
    { "SrcInsideAnotherValueIgnored", "<img alt=\"src=@/a.gif\" data-src=\"@/a.gif\">", {} },
    // Regression: reads ahead of cut-off texts.
    { "CutOffInsideValue", "<img src=\"@/a.gif", {} },
    { "CutOffAfterEquals", "<img src=", {} },
    { "CutOffAfterName", "<img", {} },
    { "CutOffComment", "<!-- <img src=\"@/a.gif\">", {} },
    { "ShortText", "<im", {} },
    { "EmptyText", "", {} },
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, FindUserHtmlImagesTest, testing::ValuesIn(kFindCases),
    [](const testing::TestParamInfo<CFindCase>& info) { return std::string(info.param.m_pName); });

TEST(DecodeCharacterReferences, DecodesTheReferencesOfAttributes)
{
    EXPECT_EQ(DecodeCharacterReferences("a&amp;b&lt;&gt;&quot;&apos;"), "a&b<>\"'");
    // 233 and 0xE9 are the same code point, whose UTF-8 form is the two bytes C3 A9. The "x" may
    // be in either case.
    EXPECT_EQ(DecodeCharacterReferences("&#233;&#xE9;&#XE9;"), "\xC3\xA9\xC3\xA9\xC3\xA9");
    // These stay as written: a name outside the five above, a missing semicolon, zero, a
    // surrogate, a value past 0x10FFFF, no digits and a lone ampersand.
    EXPECT_EQ(DecodeCharacterReferences("&copy; &amp &#0; &#xD800; &#x110000; &#; &"),
        "&copy; &amp &#0; &#xD800; &#x110000; &#; &");
}

TEST(FindUserHtmlImages, AppendsToWhatWasFound)
{
    // One entry is there beforehand. "/" is a folder, so the call returns 0 and the entry must
    // survive: the result counts new finds, not the size of the vector.
    std::vector<CUserImageSource> found(1);
    EXPECT_EQ(FindUserHtmlImages("<img src=\"/\">", found), 0);
    EXPECT_EQ(found.size(), 1u);
}

} // namespace
