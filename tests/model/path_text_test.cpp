/*
 * Checks the functions that split, join and rewrite paths as text, using tables of named cases.
 * Each parameterized body runs once per table row, and the row's name becomes part of the test
 * name. The inputs mix stored paths with backslashes and native ones with slashes, since both
 * kinds have to work on the same platform. Relative paths are also compared with the standard
 * library's own answer over many pairs of folders. The tests create no files.
 */
#include "model/files/path_text.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// One input and its expected result, shared by the tests of functions that take a single text. The
// name must be unique within its table and hold only letters, digits and underscores.
struct TextCase
{
    const char* name;
    const char* input;
    const char* expected;
};

std::string CaseName(const testing::TestParamInfo<TextCase>& info)
{
    return info.param.name;
}

// The last separator stays in the result and keeps its own style, backslash or slash. Without any
// separator the folder is empty, not ".".
class ExtractFolderWithSlashTest : public testing::TestWithParam<TextCase>
{
};
TEST_P(ExtractFolderWithSlashTest, Gives)
{
    EXPECT_EQ(ExtractFolderWithSlash(GetParam().input), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, ExtractFolderWithSlashTest,
    testing::Values(TextCase { "Stored", "D:\\a\\b.txt", "D:\\a\\" },
        TextCase { "Native", "/srv/a/b.txt", "/srv/a/" }, TextCase { "BareName", "b.txt", "" },
        TextCase { "Root", "/b", "/" }),
    CaseName);

// Whatever follows the last separator of either style counts as the name, so a placeholder such as
// <RESOURCE> is cut off like a folder, and a path ending in a separator has an empty name.
class ExtractFileNameTest : public testing::TestWithParam<TextCase>
{
};
TEST_P(ExtractFileNameTest, Gives)
{
    EXPECT_EQ(ExtractFileName(GetParam().input), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, ExtractFileNameTest,
    testing::Values(TextCase { "Placeholder", "<RESOURCE>\\pattern1.jpg", "pattern1.jpg" },
        TextCase { "Native", "/home/u/pics/a.gif", "a.gif" }, TextCase { "BareName", "a.gif", "a.gif" },
        TextCase { "TrailingSeparator", "/srv/site/", "" }),
    CaseName);

// The extension comes from the file-name part only: a dot in a folder
// name is not an extension.
class RemoveExtensionTest : public testing::TestWithParam<TextCase>
{
};
TEST_P(RemoveExtensionTest, Gives)
{
    EXPECT_EQ(RemoveExtension(GetParam().input), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, RemoveExtensionTest,
    testing::Values(TextCase { "Simple", "site.kvp", "site" }, TextCase { "LastDot", "a.tar.gz", "a.tar" },
        TextCase { "NoDot", "site", "site" },
        TextCase { "DotInStoredFolder", "D:\\my.site\\index", "D:\\my.site\\index" },
        TextCase { "DotInNativeFolder", "/srv/site.v2/pages", "/srv/site.v2/pages" },
        TextCase { "DotInFolderAndName", "/srv/site.v2/a.html", "/srv/site.v2/a" }),
    CaseName);

// The extension comes back without its dot. The folder cases guard against searching the whole
// path for a dot: "/srv/site.v2/readme" must give nothing, not "v2/readme".
class ExtractExtensionTest : public testing::TestWithParam<TextCase>
{
};
TEST_P(ExtractExtensionTest, Gives)
{
    EXPECT_EQ(ExtractExtension(GetParam().input), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, ExtractExtensionTest,
    testing::Values(TextCase { "Simple", "pattern.jpg", "jpg" },
        TextCase { "NoDotGivesNothing", "name", "" },
        TextCase { "DotInStoredFolder", "D:\\my.site\\index", "" },
        TextCase { "DotInNativeFolderNameWithout", "/srv/site.v2/readme", "" },
        TextCase { "DotInNativeFolder", "/srv/site.v2/a.html", "html" }),
    CaseName);

// A name that already ends in .htm or .html, in any mix of case, is left as it is. Any other name
// gets ".html" added behind its old extension, so "notes.txt" becomes "notes.txt.html".
class WithHtmlExtensionTest : public testing::TestWithParam<TextCase>
{
};
TEST_P(WithHtmlExtensionTest, Gives)
{
    EXPECT_EQ(WithHtmlExtension(GetParam().input), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, WithHtmlExtensionTest,
    testing::Values(TextCase { "BareName", "about", "about.html" }, TextCase { "UpperHtm", "INDEX.HTM", "INDEX.HTM" },
        TextCase { "MixedHtml", "page.Html", "page.Html" }, TextCase { "OtherExtension", "notes.txt", "notes.txt.html" },
        TextCase { "HtmlInsideName", "a.html.bak", "a.html.bak.html" }),
    CaseName);

// The new extension is given without a dot; the function puts the dot in itself.
struct ChangeCase
{
    const char* name;
    const char* path;
    const char* extension;
    const char* expected;
};
class ChangeFileExtensionTest : public testing::TestWithParam<ChangeCase>
{
};
TEST_P(ChangeFileExtensionTest, Gives)
{
    EXPECT_EQ(ChangeFileExtension(GetParam().path, GetParam().extension), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, ChangeFileExtensionTest,
    testing::Values(ChangeCase { "Simple", "theme.tm2", "bmp", "theme.bmp" },
        // Regression: a name without a dot lost its last three characters
        // to the extension, or kept no extension at all.
        ChangeCase { "NoDotLongName", "D:\\abcdef", "bmp", "D:\\abcdef.bmp" },
        ChangeCase { "NoDotShortName", "abcd", "bmp", "abcd.bmp" },
        ChangeCase { "NoDotThreeLetters", "interabc", "bmp", "interabc.bmp" },
        // Regression: the dot of the folder was taken, sending
        // the file to "/srv/site.t2i".
        ChangeCase { "DotInFolderOnly", "/srv/site.v2/page", "t2i", "/srv/site.v2/page.t2i" },
        ChangeCase { "DotInFolderShortName", "/srv/site.v2/ab", "bmp", "/srv/site.v2/ab.bmp" },
        ChangeCase { "DotInFolderAndName", "/srv/site.v2/x.tm2", "bmp", "/srv/site.v2/x.bmp" }),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// A path as typed on the command line and the folder it is relative to. The start folder may or
// may not end in a slash, and the result must hold exactly one slash at the join.
struct CommandLineCase
{
    const char* name;
    const char* path;
    const char* startFolder;
    const char* expected;
};

class CommandLinePathTest : public testing::TestWithParam<CommandLineCase>
{
};

// A leading "./" is dropped but "../" is kept, because the path is only made full and not
// simplified. An empty path stays empty and does not turn into the start folder.
TEST_P(CommandLinePathTest, IsMadeFull)
{
    EXPECT_EQ(MakeCommandLinePathAbsolute(GetParam().path, GetParam().startFolder), GetParam().expected);
}

// The fault: "./run.sh project.kvp" kept a relative path, which the safe
// writer then refused on save.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLinePathTest,
    testing::Values(CommandLineCase { "Relative", "project.kvp", "/home/u", "/home/u/project.kvp" },
        CommandLineCase { "DotSlash", "./w/x.kvp", "/home/u/", "/home/u/w/x.kvp" },
        CommandLineCase { "Parent", "../x.kvp", "/home/u", "/home/u/../x.kvp" },
        CommandLineCase { "FromRoot", "x.kvp", "/", "/x.kvp" },
        CommandLineCase { "Full", "/srv/x.kvp", "/home/u", "/srv/x.kvp" },
        CommandLineCase { "Empty", "", "/home/u", "" }),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

// Quotes go only as a pair around the whole text, and only one pair goes. A lone quote is both the
// first and the last character but is no pair, so it stays.
class UnquoteCommandLineTest : public testing::TestWithParam<TextCase>
{
};
TEST_P(UnquoteCommandLineTest, Gives)
{
    EXPECT_EQ(UnquoteCommandLinePath(GetParam().input), GetParam().expected);
}
// The fault: every quote was dropped, so a"b.kvp opened ab.kvp.
INSTANTIATE_TEST_SUITE_P(Cases, UnquoteCommandLineTest,
    testing::Values(TextCase { "Quoted", "\"/home/u/a b.kvp\"", "/home/u/a b.kvp" },
        TextCase { "QuoteInsideTheName", "/home/u/a\"b.kvp", "/home/u/a\"b.kvp" },
        TextCase { "QuotedWithQuoteInside", "\"/home/u/a\"b.kvp\"", "/home/u/a\"b.kvp" },
        TextCase { "OnlyOnePairGoes", "\"\"x.kvp\"\"", "\"x.kvp\"" },
        TextCase { "OpeningQuoteAlone", "\"x.kvp", "\"x.kvp" }, TextCase { "LoneQuote", "\"", "\"" },
        TextCase { "EmptyQuotes", "\"\"", "" }, TextCase { "Unquoted", "/x.kvp", "/x.kvp" }),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// The number is the run of digits right before the extension, or at the end if there is no dot. A
// name without a number counts as the first, so its successor gets 2.
class IncrementNameNumberTest : public testing::TestWithParam<TextCase>
{
};
TEST_P(IncrementNameNumberTest, Gives)
{
    // The function changes its argument in place, so each case works on a copy.
    std::string name = GetParam().input;
    IncrementNameNumber(name);
    EXPECT_EQ(name, GetParam().expected);
}
// Leading zeros are dropped, so page007 becomes page8 and p000 becomes p1. Twenty nines exceed any
// 64-bit integer and must still carry correctly into a 21-digit number.
INSTANTIATE_TEST_SUITE_P(Cases, IncrementNameNumberTest,
    testing::Values(TextCase { "NoNumber", "index.html", "index2.html" },
        TextCase { "Number", "index2.html", "index3.html" }, TextCase { "Carry", "page9.htm", "page10.htm" },
        TextCase { "LeadingZeros", "page007.htm", "page8.htm" }, TextCase { "DigitsOnly", "2009", "2010" },
        TextCase { "NoDot", "page", "page2" }, TextCase { "AllZeros", "p000.htm", "p1.htm" },
        TextCase { "BeyondInt64", "p99999999999999999999.htm", "p100000000000000000000.htm" }),
    CaseName);

TEST(SplitPathComponents, KeepsEmptyParts)
{
    // The parts are appended, so an entry already in the vector has to survive.
    std::vector<std::string> parts { "kept" };
    SplitPathComponents("\\a\\\\b\\", parts);
    EXPECT_EQ(parts, (std::vector<std::string> { "kept", "", "a", "", "b", "" }));
    parts.clear();
    SplitPathComponents("", parts);
    // Even an empty text gives one part, which is empty.
    EXPECT_EQ(parts, (std::vector<std::string> { "" }));
}

// The base is a folder, not a file in it; the target is a file.
struct RelativeCase
{
    const char* name;
    const char* base;
    const char* target;
    const char* expected;
};
class MakeRelativePathTest : public testing::TestWithParam<RelativeCase>
{
};
// Shared leading components are skipped, then each one left in the base gives a "../". From
// D:\site\sub to drive E nothing is shared, so all three components, drive included, are climbed.
// The result always uses forward slashes.
TEST_P(MakeRelativePathTest, Gives)
{
    EXPECT_EQ(MakeRelativePath(GetParam().base, GetParam().target, true), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, MakeRelativePathTest,
    testing::Values(RelativeCase { "Below", "D:\\site", "D:\\site\\images\\a.gif", "images/a.gif" },
        RelativeCase { "Above", "D:\\site\\sub", "D:\\site\\style.css", "../style.css" },
        RelativeCase { "OtherDrive", "D:\\site\\sub", "E:\\x\\a.gif", "../../../E:/x/a.gif" },
        // Components compare exactly: "Site" and "site" are two folders.
        RelativeCase { "CaseDiffers", "/srv/Site", "/srv/site/a.gif", "../site/a.gif" },
        // A doubled separator names no folder of its own.
        RelativeCase { "DoubledSeparatorInBase", "/srv/site/info//deep", "/srv/site/pictures/p.gif",
            "../../pictures/p.gif" },
        RelativeCase { "DoubledSeparatorInTarget", "/srv/site/info", "/srv//site/pictures\\\\p.gif",
            "../pictures/p.gif" },
        RelativeCase { "TrailingSeparator", "/srv/site/info/", "/srv/site/style.css", "../style.css" }),
    [](const testing::TestParamInfo<RelativeCase>& info) { return info.param.name; });

// With the flag off the base plays no part and the folders of the target are simply dropped.
TEST(MakeRelativePath, WithoutFlagGivesFileName)
{
    EXPECT_EQ(MakeRelativePath("/srv/site", "/srv/site/images/a.gif", false), "a.gif");
    EXPECT_EQ(MakeRelativePath("/srv/site", "a.gif", false), "a.gif");
}

// For paths on one root the standard library's lexical relative path is
// an independent oracle.
TEST(MakeRelativePath, AgreesWithLexicallyRelative)
{
    // The folders are chosen to be easily confused: "/srv/site" is a text prefix of "/srv/sitex"
    // and "/srv/site.v2" without being their parent, and "Site" differs from "site" only in case.
    const char* paths[] = { "/srv", "/srv/site", "/srv/site/sub", "/srv/Site/sub", "/srv/site/sub/deep/er",
        "/srv/site.v2", "/srv/sitex", "/home/u/w w/ü", "/srv/site/images" };
    const char* files[] = { "a.gif", "style.css", "index.html" };
    // Every folder serves as base and as target folder, also paired with itself, where the result
    // is the bare file name. Nine folders and three files give 243 comparisons.
    for (const char* base : paths) {
        for (const char* folder : paths) {
            for (const char* file : files) {
                const std::string target = std::string(folder) + "/" + file;
                // lexically_relative works on the text alone, so none of these folders has to
                // exist.
                const std::string expected
                    = std::filesystem::path(target).lexically_relative(base).generic_string();
                EXPECT_EQ(MakeRelativePath(base, target, true), expected) << base << " -> " << target;
            }
        }
    }
}

} // namespace
