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

TEST(PageEncoding, Utf8IsRecognisedByEveryLabelBrowsersKnow)
{
    for (const char* label : { "utf-8", "UTF-8", "Utf-8", "utf8", "unicode-1-1-utf-8", " utf-8\t" }) {
        EXPECT_TRUE(IsUtf8Charset(label)) << label;
    }
    EXPECT_FALSE(IsUtf8Charset("iso-8859-1"));
    EXPECT_FALSE(IsUtf8Charset("utf-16"));
    EXPECT_FALSE(IsUtf8Charset(""));
}

TEST(PageEncoding, OtherSetsAreConvertedWithReferencesForMissingCharacters)
{
    const std::string text = "caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5 <b>";
    // Browsers read iso-8859-1 as windows-1252, which holds the euro sign.
    EXPECT_EQ(EncodePageText(text, "iso-8859-1"), "caf\xE9 \x80 &#26085; <b>");
    EXPECT_EQ(EncodePageText(text, "windows-1252"), "caf\xE9 \x80 &#26085; <b>");
    EXPECT_EQ(EncodePageText(text, "shift_jis"), "caf&#233; &#8364; \x93\xFA <b>");
    EXPECT_EQ(EncodePageText(text, "iso-8859-15"), "caf\xE9 \xA4 &#26085; <b>");
    // Bytes that are not UTF-8 are not passed on as they are.
    EXPECT_EQ(EncodePageText("a\xFF"
                             "b\xC3",
                  "iso-8859-1"),
        "a&#65533;b&#65533;");
    // Regression: F8 was read as the lead byte of a three-byte sequence.
    EXPECT_EQ(EncodePageText("\xF8\x80\x80", "iso-8859-1"), "&#65533;&#65533;&#65533;");
}

// Regression: a character the set lacks became "&#N;" inside <style>, where
// references are not decoded, so a font name lost its letters.
TEST(PageEncoding, StyleTextGetsCssEscapes)
{
    const std::string text = "<style type=\"text/css\">\r\n#a {font-family:\xE6\x97\xA5\xE6\x9C\xAC Gothic;}"
                             "\r\n</style>\r\n<p title=\"\xE6\x97\xA5\">\xE6\x97\xA5</p>"
                             "<STYLE>x{content:\"\xF0\x9F\x98\x80\"}</STYLE><stylex>\xE6\x97\xA5";
    EXPECT_EQ(EncodePageText(text, "iso-8859-1"),
        "<style type=\"text/css\">\r\n#a {font-family:\\65E5 \\672C  Gothic;}\r\n</style>\r\n"
        "<p title=\"&#26085;\">&#26085;</p><STYLE>x{content:\"\\1F600 \"}</STYLE><stylex>&#26085;");
}

struct CCharsetCase
{
    const char* m_pName;
    const char* m_pLabel;
    const char* m_pWritten;
};

void PrintTo(const CCharsetCase& value, std::ostream* out)
{
    *out << value.m_pName;
}

class PageCharsets : public testing::TestWithParam<CCharsetCase>
{
};

// A page is written in the label it declares only when browsers read that
// label as an encoding that keeps ASCII; otherwise in UTF-8, and says so.
TEST_P(PageCharsets, OnlyLabelsBrowsersReadAsAsciiSetsAreKept)
{
    const CCharsetCase& c = GetParam();
    EXPECT_EQ(PageOutputCharset(c.m_pLabel), c.m_pWritten);
    const std::string text = "<b>caf\xC3\xA9</b>";
    if (std::string(c.m_pWritten) == "utf-8") {
        EXPECT_EQ(EncodePageText(text, c.m_pLabel), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PageCharsets,
    testing::Values(CCharsetCase { "Latin1", "iso-8859-1", "iso-8859-1" },
        CCharsetCase { "ShiftJis", "Shift_JIS", "Shift_JIS" },
        CCharsetCase { "Iso2022Jp", "ISO-2022-JP", "ISO-2022-JP" },
        CCharsetCase { "Koi8R", "koi8-r", "koi8-r" }, CCharsetCase { "Gb2312", "gb2312", "gb2312" },
        CCharsetCase { "BlanksAround", " euc-kr ", "euc-kr" }, CCharsetCase { "Utf16", "UTF-16", "utf-8" },
        CCharsetCase { "Utf16Le", "utf-16le", "utf-8" }, CCharsetCase { "Ucs2", "ucs-2", "utf-8" },
        CCharsetCase { "XUserDefined", "x-user-defined", "utf-8" },
        // Unknown to iconv's ASCII test before, but also unknown to browsers.
        CCharsetCase { "Utf32", "UTF-32", "utf-8" }, CCharsetCase { "Utf7", "UTF-7", "utf-8" },
        CCharsetCase { "Ebcdic", "IBM037", "utf-8" },
        // Regression: read with the replacement decoder, the page showed one U+FFFD.
        CCharsetCase { "HzGb2312", "hz-gb-2312", "utf-8" },
        CCharsetCase { "Iso2022Kr", "ISO-2022-KR", "utf-8" },
        CCharsetCase { "Iso2022Cn", "iso-2022-cn", "utf-8" },
        // Regression: labels browsers do not know were written as they were.
        CCharsetCase { "Ibm852", "ibm852", "utf-8" }, CCharsetCase { "XEuc", "x-euc", "utf-8" },
        CCharsetCase { "Unknown", "no-such-charset", "utf-8" },
        // Regression: an empty set opened iconv with the locale's set and
        // wrote charset="".
        CCharsetCase { "Empty", "", "utf-8" }, CCharsetCase { "Blank", "  ", "utf-8" }),
    [](const testing::TestParamInfo<CCharsetCase>& info) { return std::string(info.param.m_pName); });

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
