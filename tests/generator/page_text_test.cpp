#include "generator/page_encoding.h"
#include "generator/page_writer.h"
#include "generator/site_paths.h"

#include "box_tree_builder.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace tessellon_test;

TEST(FormatCssText, SingleAndMultipleLines)
{
    std::string single = "#a { position:relative; width:2px;}\r\n#b{ x:1;}\r\n";
    FormatCssText(single, false);
    EXPECT_EQ(single, "#a {position:relative; width:2px;}\r\n#b {x:1;}\r\n");

    std::string multi = "#a { position:relative; width:2px;}\r\n";
    FormatCssText(multi, true);
    EXPECT_EQ(multi, "#a \r\n{\r\n    position:relative;\r\n    width:2px;\r\n}\r\n");
}

TEST(NormaliseFlexibleSpacing, FlexibleBoxTakesOverItsFollowersTopSpaceOnce)
{
    CLayoutBox root = MakeBox("sitemain", 100, 100, true,
        { Flexible(WithSpace(MakeBox("a", 100, 10), 0, 1, 0, 2), 20),
            WithSpace(MakeBox("b", 100, 10), 0, 7, 0, 0), WithSpace(MakeBox("c", 100, 10), 0, 5, 0, 0) });
    NormaliseFlexibleSpacing(root);
    EXPECT_EQ(root.m_vecChildren[0].m_rcSpace.bottom, 9);
    EXPECT_EQ(root.m_vecChildren[1].m_rcSpace.top, 0);
    EXPECT_EQ(root.m_vecChildren[2].m_rcSpace.top, 5) << "b is not flexible";
    NormaliseFlexibleSpacing(root);
    EXPECT_EQ(root.m_vecChildren[0].m_rcSpace.bottom, 9);

    CLayoutBox row = MakeBox("sitemain", 100, 100, false,
        { Flexible(MakeBox("a", 50, 10), 20), WithSpace(MakeBox("b", 50, 10), 0, 7, 0, 0) });
    NormaliseFlexibleSpacing(row);
    EXPECT_EQ(row.m_vecChildren[1].m_rcSpace.top, 7) << "only vertical stacks";
}

// The fault: the sum of two spaces from a project file overflowed.
TEST(NormaliseFlexibleSpacing, HugeSpacesAreHeldToTheRange)
{
    const int32_t most = std::numeric_limits<int32_t>::max();
    CLayoutBox root = MakeBox("sitemain", 100, 100, true,
        { Flexible(WithSpace(MakeBox("a", 100, 10), 0, 0, 0, most), 20),
            WithSpace(MakeBox("b", 100, 10), 0, most, 0, 0) });
    NormaliseFlexibleSpacing(root);
    EXPECT_EQ(root.m_vecChildren[0].m_rcSpace.bottom, most);
    EXPECT_EQ(root.m_vecChildren[1].m_rcSpace.top, 0);
}

TEST(PageEncoding, Utf8IsRecognisedInAnyCase)
{
    EXPECT_TRUE(IsUtf8Charset("utf-8"));
    EXPECT_TRUE(IsUtf8Charset("UTF-8"));
    EXPECT_TRUE(IsUtf8Charset("Utf-8"));
    EXPECT_FALSE(IsUtf8Charset("utf8"));
    EXPECT_FALSE(IsUtf8Charset("iso-8859-1"));
}

TEST(PageEncoding, OtherSetsAreConvertedWithReferencesForMissingCharacters)
{
    const std::string text = "caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5 <b>";
    EXPECT_EQ(EncodePageText(text, "iso-8859-1"), "caf\xE9 &#8364; &#26085; <b>");
    EXPECT_EQ(EncodePageText(text, "windows-1252"), "caf\xE9 \x80 &#26085; <b>");
    EXPECT_EQ(EncodePageText(text, "shift_jis"), "caf&#233; &#8364; \x93\xFA <b>");
    EXPECT_EQ(EncodePageText(text, "no-such-charset"), "caf&#233; &#8364; &#26085; <b>");
    // Bytes that are not UTF-8 are not passed on as they are.
    EXPECT_EQ(EncodePageText("a\xFF"
                             "b\xC3",
                  "iso-8859-1"),
        "a&#65533;b&#65533;");
}

// Regression: ASCII went out as it was in every set, so a UTF-16 page held
// single bytes with wide characters and byte order marks among them.
TEST(PageEncoding, SetsThatDoNotKeepAsciiFallBackToUtf8)
{
    for (const char* charset : { "UTF-16", "utf-16le", "UTF-32", "UTF-7", "IBM037", "ISO-2022-KR" }) {
        EXPECT_EQ(PageOutputCharset(charset), "utf-8") << charset;
        EXPECT_EQ(EncodePageText("<b>caf\xC3\xA9</b>", charset), "<b>caf\xC3\xA9</b>") << charset;
    }
    for (const char* charset : { "iso-8859-1", "Shift_JIS", "ISO-2022-JP", "koi8-r", "no-such-charset" }) {
        EXPECT_EQ(PageOutputCharset(charset), charset) << charset;
    }
}

struct CNameCase
{
    const char* m_pText;
    bool m_bPlainFileName;
    bool m_bSafeSubFolder;
};

TEST(SitePaths, NamesFromFilesStayInsideTheSite)
{
    const CNameCase cases[] = {
        { "index.html", true, true },
        { "news", true, true },
        { "a\\b", false, true },
        { "a/b/c", false, true },
        { "..", false, false },
        { ".", false, false },
        { "../x.html", false, false },
        { "a\\..\\..\\b", false, false },
        { "/etc/passwd", false, false },
        { "\\x", false, false },
        { "a\nb", false, false },
        { "", false, true },
        { "..html", true, true },
    };
    for (const CNameCase& c : cases) {
        EXPECT_EQ(IsSafeFileName(c.m_pText), c.m_bPlainFileName) << c.m_pText;
        EXPECT_EQ(IsSafeSubFolder(c.m_pText), c.m_bSafeSubFolder) << c.m_pText;
    }
    EXPECT_EQ(JoinSitePath("/out", "sub\\deeper\\"), "/out/sub/deeper");
    EXPECT_EQ(JoinSitePath("/out", ""), "/out");
    EXPECT_EQ(JoinSitePath("/out", "info\\\\deep//x"), "/out/info/deep/x");
    EXPECT_EQ(JoinSitePath("/", "a"), "/a");
}

} // namespace
