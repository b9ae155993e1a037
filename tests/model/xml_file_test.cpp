/*
 * Checks the writer and reader of an XML dialect, in memory and through files. The dialect departs
 * from standard XML: an element may carry a value right after its name, and markup characters
 * stand unescaped inside values. Round trips hold the writer and the reader together, and the
 * reader's failures are checked by their exact messages, which Parse turns from exceptions into
 * text. The file tests use a scratch folder and cover paths that cannot be read or replaced.
 */
#include "model/xml/xml_file.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

const char kHeader[] = "<?xml version=\"1.0\"?>\r\n";

// The round trip relies on this shape: one root attribute, and one child with one attribute.
CXmlDocument MakeSampleDocument()
{
    CXmlDocument document;
    document.m_root.m_strName = "Root";
    document.m_root.m_vecAttributes.emplace_back("Version", "1.0");
    CXmlElement item;
    item.m_strName = "Item";
    item.m_vecAttributes.emplace_back("Name", "a");
    document.m_root.m_vecChildren.push_back(item);
    return document;
}

// Returns the reader's message, or an empty text on success. After a failure the document keeps
// what was read so far, and an exception of another type still fails the test.
std::string Parse(const std::string& bytes, CXmlDocument& document)
{
    try {
        ParseXmlDocument(bytes, document);
    } catch (const CXmlError& error) {
        return error.what();
    }
    return "";
}

TEST(XmlWriter, WritesOneElementPerLineWithCrLf)
{
    EXPECT_EQ(FormatXmlDocument(MakeSampleDocument()),
        std::string(kHeader) + "<Root Version=\"1.0\">\r\n<Item Name=\"a\"/>\r\n</Root>\r\n");
}

TEST(XmlWriter, WritesElementValueAfterTheName)
{
    CXmlDocument document;
    document.m_root.m_strName = "Name";
    document.m_root.m_strValue = "text";
    EXPECT_EQ(FormatXmlDocument(document), std::string(kHeader) + "<Name=\"text\"/>\r\n");
}

// Values the old files hold must keep their exact bytes: backslashes inside a
// value and markup characters are written as they are.
TEST(XmlWriter, KeepsOrdinaryValuesByteForByte)
{
    CXmlDocument document;
    document.m_root.m_strName = "Pattern1";
    document.m_root.m_vecAttributes.emplace_back("Name", "<RESOURCE>\\pattern1.jpg & <b>");
    EXPECT_EQ(FormatXmlDocument(document),
        std::string(kHeader) + "<Pattern1 Name=\"<RESOURCE>\\pattern1.jpg & <b>\"/>\r\n");
}

TEST(XmlWriter, RefusesNamesItsReaderCannotRead)
{
    // The dash and the colon are legal in standard XML names, but this reader takes no dash in an
    // attribute name (see AttributeNameWithDash), so without the check a file could be saved and
    // never loaded.
    CXmlDocument document = MakeSampleDocument();
    document.m_root.m_vecChildren[0].m_strName = "a-b";
    EXPECT_THROW(FormatXmlDocument(document), CXmlError);
    // Starts from a fresh sample, so that the element name refused above cannot cause this throw.
    document = MakeSampleDocument();
    document.m_root.m_vecAttributes[0].m_strName = "x:y";
    EXPECT_THROW(FormatXmlDocument(document), CXmlError);
}

struct RoundTripCase
{
    const char* name;
    std::string value;
};

void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.name;
}

class XmlRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

TEST_P(XmlRoundTrip, ValueReadsBackUnchanged)
{
    CXmlDocument document = MakeSampleDocument();
    // The value is tried as an element value, as the last of two attributes and as the attribute
    // of an empty element, where different characters follow its closing quote.
    document.m_root.m_strValue = GetParam().value;
    document.m_root.m_vecAttributes.emplace_back("Second", GetParam().value);
    document.m_root.m_vecChildren[0].m_vecAttributes[0].m_strValue = GetParam().value;

    CXmlDocument read;
    ASSERT_EQ(Parse(FormatXmlDocument(document), read), "");
    // An empty element value is the same as none.
    EXPECT_EQ(read.m_root.m_strValue, GetParam().value);
    ASSERT_EQ(read.m_root.m_vecAttributes.size(), 2u);
    EXPECT_EQ(read.m_root.m_vecAttributes[1].m_strValue, GetParam().value);
    ASSERT_EQ(read.m_root.m_vecChildren.size(), 1u);
    EXPECT_EQ(read.m_root.m_vecChildren[0].m_vecAttributes[0].m_strValue, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, XmlRoundTrip,
    testing::Values(RoundTripCase { "Empty", "" }, RoundTripCase { "Plain", "black" },
        RoundTripCase { "DoubleQuote", "say \"hi\"" }, RoundTripCase { "OnlyQuote", "\"" },
        RoundTripCase { "TrailingBackslash", "C:\\Site\\" }, RoundTripCase { "OnlyBackslash", "\\" },
        RoundTripCase { "BackslashQuote", "a\\\"b" }, RoundTripCase { "TwoBackslashesQuote", "a\\\\\"b" },
        RoundTripCase { "InnerBackslashes", "<RESOURCE>\\pattern1.jpg" },
        RoundTripCase { "Markup", "a & b <c> &amp;" }, RoundTripCase { "LineBreaks", "one\ntwo\r\nthree\r" },
        RoundTripCase { "HighBytes", "caf\xc3\xa9 \xff\xfe" }),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

TEST(XmlReader, ReadsNestedElementsAndKeepsDuplicateAttributes)
{
    CXmlDocument document;
    // The header may have another version and extra blanks, an attribute may lack a value, and
    // text after the root's end tag is ignored.
    ASSERT_EQ(
        Parse("<?xml  version=\"2\"?>\n<A x=\"1\" x=\"2\" flag>\n<B><C/></B>\n<B2/></A>trailing ignored",
            document),
        "");
    EXPECT_EQ(document.m_root.m_strName, "A");
    ASSERT_EQ(document.m_root.m_vecAttributes.size(), 3u);
    // Both x attributes are kept and the search returns the first. Names are compared with case,
    // so X finds nothing.
    EXPECT_EQ(FindXmlAttribute(document.m_root.m_vecAttributes, "x")->m_strValue, "1");
    EXPECT_EQ(FindXmlAttribute(document.m_root.m_vecAttributes, "flag")->m_strValue, "");
    EXPECT_EQ(FindXmlAttribute(document.m_root.m_vecAttributes, "X"), nullptr);
    ASSERT_EQ(document.m_root.m_vecChildren.size(), 2u);
    EXPECT_EQ(FindXmlChild(document.m_root.m_vecChildren, "B")->m_vecChildren[0].m_strName, "C");
    EXPECT_EQ(FindXmlChild(document.m_root.m_vecChildren, "b"), nullptr);
}

TEST(XmlReader, ParsingAgainEmptiesTheRootFirst)
{
    CXmlDocument document = MakeSampleDocument();
    ASSERT_EQ(Parse("<?xml version=\"1\"?><Other/>", document), "");
    EXPECT_EQ(document.m_root.m_strName, "Other");
    EXPECT_TRUE(document.m_root.m_vecAttributes.empty());
    EXPECT_TRUE(document.m_root.m_vecChildren.empty());
}

struct MalformedCase
{
    const char* name;
    std::string bytes;
    const char* error;
};

void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

class XmlMalformed : public testing::TestWithParam<MalformedCase>
{
};

TEST_P(XmlMalformed, ThrowsItsMessage)
{
    CXmlDocument document;
    EXPECT_EQ(Parse(GetParam().bytes, document), GetParam().error);
}

const std::string kOk = "<?xml version=\"1.0\"?>\r\n";

// The message tells how far the reader came. In Comment the opening bracket is accepted and the
// exclamation mark fails, as it starts no identifier. In EndTagWithDot the name A is read and
// matches, so the dot fails as the end of the tag. In EndTagMissing the input ends where another
// tag should start, which gives the same error as stray text. In EofInEscapedQuote the last quote
// is escaped and closes nothing.
INSTANTIATE_TEST_SUITE_P(Inputs, XmlMalformed,
    testing::Values(MalformedCase { "Empty", "", "file header read error" },
        MalformedCase { "LeadingBlankLine", "\r\n" + kOk + "<A/>", "file header read error" },
        MalformedCase { "ByteOrderMark", "\xef\xbb\xbf" + kOk + "<A/>", "file header read error" },
        MalformedCase {
            "EncodingDeclared", "<?xml version=\"1.0\" encoding=\"utf-8\"?><A/>", "file header read error" },
        MalformedCase { "NoRoot", kOk, "file read start element error" },
        MalformedCase { "TextBeforeRoot", kOk + "x<A/>", "file read start element error" },
        MalformedCase { "Comment", kOk + "<!-- c --><A/>", "file read element identifier error" },
        MalformedCase { "ElementValueUnquoted", kOk + "<A=1/>", "file read element value identifier error" },
        MalformedCase {
            "AttributeNameWithDash", kOk + "<A data-x=\"1\"/>", "file read attribute name identifier error" },
        MalformedCase {
            "AttributeValueUnquoted", kOk + "<A x=1/>", "file read attribute value identifier error" },
        MalformedCase { "TextBetweenElements", kOk + "<A>text</A>", "file read start element error" },
        MalformedCase { "EndTagMissing", kOk + "<A><B/>", "file read start element error" },
        MalformedCase { "EndTagWithoutName", kOk + "<A></>", "file read element end identifier error" },
        MalformedCase {
            "EndTagOtherName", kOk + "<A></B>", "file read element start,end identifier not match error" },
        MalformedCase { "EndTagWithDot", kOk + "<A></A.>", "file read end element error" },
        MalformedCase { "EofInString", kOk + "<A x=\"abc", "file reach eof on string" },
        MalformedCase { "EofInEscapedQuote", kOk + "<A x=\"abc\\\"", "file reach eof on string" },
        MalformedCase { "EofAfterIdentifier", kOk + "<Root", "file reach eof after identifier" }),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

std::string Nested(int depth)
{
    std::string bytes = kOk;
    for (int i = 0; i < depth; ++i) {
        bytes += "<E>";
    }
    for (int i = 0; i < depth; ++i) {
        bytes += "</E>";
    }
    return bytes;
}

TEST(XmlReader, CapsTheNestingDepth)
{
    CXmlDocument document;
    EXPECT_EQ(Parse(Nested(kMaxXmlDepth), document), "");
    EXPECT_EQ(Parse(Nested(kMaxXmlDepth + 1), document), "file read element depth error");
    // Far beyond the cap the same error must come back; a reader that recursed without a cap would
    // run out of stack.
    EXPECT_EQ(Parse(Nested(200000), document), "file read element depth error");
}

TEST(XmlReader, KeepsWhatItReadBeforeAFailure)
{
    CXmlDocument document;
    EXPECT_EQ(
        Parse(kOk + "<List><Color1 Name=\"red\"/><Color2 Name=\"bl", document), "file reach eof on string");
    // Color2 counts although the input ends inside its attribute: an element joins the tree before
    // it is complete, so a child found after a failure may be partial.
    ASSERT_EQ(document.m_root.m_vecChildren.size(), 2u);
    EXPECT_EQ(document.m_root.m_vecChildren[0].m_vecAttributes[0].m_strValue, "red");
}

TEST(XmlFile, SavesAndLoads)
{
    tessellon_test::CScratchFolder folder;
    const auto path = folder.Root() / "list.xml";
    SaveXmlFile(path, MakeSampleDocument());
    EXPECT_EQ(tessellon_test::ReadFile(path), FormatXmlDocument(MakeSampleDocument()));
    CXmlDocument read;
    LoadXmlFile(path, read);
    EXPECT_EQ(FormatXmlDocument(read), FormatXmlDocument(MakeSampleDocument()));
}

TEST(XmlFile, ReportsFilesItCannotOpen)
{
    tessellon_test::CScratchFolder folder;
    // Filled, so that the check after the failed load shows that the root was emptied.
    CXmlDocument document = MakeSampleDocument();
    try {
        LoadXmlFile(folder.Root() / "missing.xml", document);
        FAIL();
    } catch (const CXmlError& error) {
        EXPECT_STREQ(error.what(), "file open error for reading.");
    }
    EXPECT_TRUE(document.m_root.m_strName.empty());
    // On Linux a folder can be opened for reading, so a successful open is not enough to accept a
    // path.
    EXPECT_THROW(LoadXmlFile(folder.Root(), document), CXmlError);
    // Regression: a named pipe blocked the read for ever.
    ASSERT_EQ(mkfifo((folder.Root() / "pipe.xml").c_str(), 0600), 0);
    // No process opens the writing end, and a plain open for reading would wait for one.
    EXPECT_THROW(LoadXmlFile(folder.Root() / "pipe.xml", document), CXmlError);
    try {
        SaveXmlFile(folder.Root() / "no such folder" / "list.xml", MakeSampleDocument());
        FAIL();
    } catch (const CXmlError& error) {
        EXPECT_STREQ(error.what(), "file open error for writing.");
    }
}

// A write that cannot replace the target leaves it as it was and no temporary file behind.
TEST(XmlFile, FailedSaveLeavesOldFileAndNoTemporary)
{
    tessellon_test::CScratchFolder folder;
    // A file cannot be renamed over a folder, so this target makes the save fail while the folder
    // around it stays writable.
    const auto target = folder.Root() / "work" / "busy";
    tessellon_test::WriteFile(target / "inside", "old");
    EXPECT_THROW(SaveXmlFile(target, MakeSampleDocument()), CXmlError);
    EXPECT_EQ(tessellon_test::ReadFile(target / "inside"), "old");
    // Only busy may be there; a temporary file left beside it would make the count 2.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Root() / "work")) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

} // namespace
