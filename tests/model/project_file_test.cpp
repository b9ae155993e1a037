/*
 * Exercises reading and writing of project files: the current version byte for byte, ten older
 * versions with their upgrades, damaged input, and saves that fail. Expected projects are filled
 * in memory and compared field by field with what the reader returns. Tests of failing reads start
 * from a project with recognisable settings, so that a partly applied file would show. Malformed
 * files are put together by FileBuilder, whose calls must follow the exact field order and widths
 * of the format. The save tests look at both the old file's bytes and the folder's entries, so
 * neither a lost file nor a leftover one goes unnoticed.
 */
#include "model/box/slots/search_bar_slots.h"
#include "model/formats/background_record.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"
#include "model/formats/element_record_positions.h"
#include "model/formats/layout_tree_record.h"
#include "model/formats/project_file.h"
#include "model/project/project.h"
#include "tests/model/project_fixture.h"
#include "tests/model/theme_layout_fixture.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/resource.h>

namespace {

using namespace project_fixture;
namespace fs = std::filesystem;

// Ends in a slash because callers append the bare file name.
const std::string kDataDir = std::string(TESSELLON_TEST_DATA_DIR) + "/project/";

// A file that cannot be opened gives an empty vector and no error. Tests that take their input
// from a fixture therefore assert first that it is not empty; the loop over prefixes, for one,
// would otherwise run zero times and prove nothing.
std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces an existing file. The folder must exist already, because a failed open is not reported.
void WriteFileBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A fresh folder for one test in the build tree's scratch folder.
class TempDir
{
public:
    TempDir() { fs::create_directory(m_path); }
    const fs::path& Path() const { return m_path; }

private:
    // Must stay declared before m_path: members are initialised in this order, and m_path is
    // worked out from Root(). The constructor's body creates the folder after both are ready.
    tessellon_test::CScratchFolder m_scratch;
    // A folder of its own below the root, so that tests which list its entries see only what they
    // put there.
    fs::path m_path = m_scratch.Root() / "work";
};

// Settings a project holds before a file is opened, distinct from the
// defaults and from every fixture value, so that "kept" shows.
void SetBeforeSettings(CProject& project)
{
    project.m_strName = "keep.name";
    project.m_strImageFolder = "keep.images";
    project.m_bHaveCssFile = true;
    project.m_strCssFile = "keep.css";
    project.m_bSeparate = false;
    project.m_bCleanOutputFolder = true;
    project.m_bOutputOption3 = true;
    project.m_bOutputOption4 = false;
    project.m_strDocType = "keep.doctype";
    project.m_strSiteIcon = "keep.icon";
    project.m_strSiteKeywords = "keep.keywords";
    // Gives the project a second page. A read that replaced the pages, or reset them to one, then
    // shows in the page count as well as in the title.
    project.AddPage();
    project.GetPage(1)->m_strTitle = "keep.page";
}

// Checks a sample of what SetBeforeSettings stored: the name, the page count and the second page's
// title. It holds only for projects prepared by that function.
void ExpectUntouched(const CProject& project)
{
    EXPECT_EQ(project.m_strName, "keep.name");
    // Has to be an ASSERT, since the next line steps to the second page and would run past the end
    // of a shorter list.
    ASSERT_EQ(project.GetPageCount(), 2);
    EXPECT_EQ(std::next(project.m_listPages.begin())->m_strTitle, "keep.page");
}

// ---- full fixture: every field set ----------------------------------------

TEST(ProjectFile, FullFixtureReadsEveryField)
{
    CProject expected(CProject::WorkFolder::kNone);
    FillFullProject(expected);

    CProject project(CProject::WorkFolder::kNone);
    std::string error;
    ASSERT_TRUE(ReadProjectFile(project, kDataDir + "full_9000.kvp", &error)) << error;
    ExpectSameProject(expected, project);
    // The pointer must lead into this project's own page list, not to a page of some temporary
    // project used while reading.
    EXPECT_EQ(project.m_pCurrentPage, &project.m_listPages.front());
}

// Compares with stored bytes in two ways. Writing a project built in memory checks the writer
// alone; reading the fixture and writing it again checks that the reader loses nothing. A plain
// round trip would miss a field that reader and writer both left out.
TEST(ProjectFile, WriterReproducesFullFixtureByteForByte)
{
    const std::vector<uint8_t> fixture = ReadBytes(kDataDir + "full_9000.kvp");
    ASSERT_FALSE(fixture.empty());

    CProject built(CProject::WorkFolder::kNone);
    FillFullProject(built);
    std::vector<uint8_t> written;
    ASSERT_TRUE(WriteProjectBytes(built, written));
    EXPECT_EQ(written, fixture);

    CProject read(CProject::WorkFolder::kNone);
    ASSERT_TRUE(ReadProjectBytes(read, fixture));
    std::vector<uint8_t> rewritten;
    ASSERT_TRUE(WriteProjectBytes(read, rewritten));
    EXPECT_EQ(rewritten, fixture);
}

TEST(ProjectFile, RoundTripThroughDisk)
{
    TempDir dir;
    // The folder "sub" does not exist yet, so saving has to create it.
    const std::string path = (dir.Path() / "sub" / "Shop.kvp").string();
    CProject original(CProject::WorkFolder::kNone);
    FillFullProject(original);
    std::string error;
    ASSERT_TRUE(WriteProjectFile(original, path, &error)) << error;

    CProject read(CProject::WorkFolder::kNone);
    ASSERT_TRUE(ReadProjectFile(read, path, &error)) << error;
    ExpectSameProject(original, read);

    const std::string second = (dir.Path() / "second.kvp").string();
    ASSERT_TRUE(WriteProjectFile(read, second, &error)) << error;
    // Equal bytes after a second save also cover values that ExpectSameProject might not compare.
    EXPECT_EQ(ReadBytes(second), ReadBytes(path));
    // Nothing but the two files is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "sub"), fs::directory_iterator()), 1);
}

TEST(ProjectFile, RecordSizeBoundsMatchTheWrittenRecords)
{
    // The count checks rely on these being no more than a real record.
    for (int kind : { 0, 1 }) {
        char* buffer = nullptr;
        size_t size = 0;
        // The stream grows its buffer as needed. The pointer and size are dependable only after a
        // flush or close, which is why the size is compared after fclose.
        FILE* memory = open_memstream(&buffer, &size);
        {
            // The inner scope ends the writer before its stream is closed.
            CBinaryWriter writer(memory);
            CLayoutBox box;
            if (kind == 1) {
                WriteBackgroundStyle(writer, box.m_background);
            } else {
                WriteLayoutTree(writer, box);
            }
        }
        std::fclose(memory);
        // Asks for equality, which is stricter than a lower bound: a default box must take exactly
        // the minimum. If the minimum were larger than a real record, the count checks would
        // refuse valid files.
        EXPECT_EQ(size, kind == 1 ? MinBackgroundRecordSize(9000) : MinLayoutTreeRecordSize(9000));
        // The buffer of open_memstream belongs to the caller and outlives the stream.
        std::free(buffer);
    }
}

// ---- older versions: fixtures written from the format tables ----------------

constexpr char kBigTextRow0[] = "a   b\r\nc";
constexpr char kBigTextRow1[] = "x  y";
// Holds each thing the text upgrade changes: quotes, an ampersand, a double space and a line
// break.
constexpr char kMixedText[] = "say \"hi\" & run  now\r\nok";

// Mirrors the upgrade of whole-number sizes to fractional ones. The value moves and the old slot
// ends at zero, so 12 in the integer slot becomes 12.0 in the float slot and 0 where it was.
void MoveToFloat(int32_t& from, float& to)
{
    to = float(from);
    from = 0;
}

// Works out what the background of a version 1000 box becomes. The first old colour spreads to
// four of the newer fields and the second to two, whatever the type is. The type then picks the
// kind: 5 gives kind 10 with the under colour on, 10 gives kind 4 with decoration 7, and 2 gives
// kind 2 with gradient type 1. Any other type keeps the default kind.
CBackgroundStyle OldBoxBackground(const std::string& ctx, int oldType)
{
    CBackgroundStyle bg;
    const COLORREF c1 = VColour(ctx + ".oldbg.m_clrColor1");
    const COLORREF c2 = VColour(ctx + ".oldbg.m_clrColor2");
    bg.m_clrColor = bg.m_clrGradient1 = bg.m_clrDecorationBack = bg.m_clrUnderColor = c1;
    bg.m_clrGradient2 = bg.m_clrDecoration1 = c2;
    bg.m_strImage = ctx + ".oldbg.m_strImage";
    if (oldType == 5) {
        bg.m_nKind = 10;
        bg.m_bUnderColor = true;
    } else if (oldType == 10) {
        bg.m_nKind = 4;
        bg.m_nDecoration = 7;
    } else if (oldType == 2) {
        bg.m_nKind = 2;
        bg.m_nGradientType = 1;
    }
    return bg;
}

// The old background type matters only for version 1000; for later versions the background set by
// FillBox stays. The context text is the box's place in the tree, such as "p0.r.1" for the root's
// second child on page 0.
CLayoutBox OldBox(const std::string& ctx, int version, int32_t kind, int oldBackgroundType)
{
    CLayoutBox box;
    FillBox(box, ctx, version, kind);
    if (version == 1000) {
        box.m_background = OldBoxBackground(ctx, oldBackgroundType);
    }
    return box;
}

// What reading old_<version>.kvp must give, worked out from the format's
// rules: the script's values, the defaults for missing fields and the
// upgrades of old fields.
void BuildOldExpected(CProject& expected, int version)
{
    FillSettings(expected, version);
    // Below 2000 these two are not set, so the expected values stay at false and "keep.doctype"
    // from SetBeforeSettings.
    if (version >= 2000) {
        expected.m_bOutputOption4 = true;
        expected.m_strDocType = "prj.m_strDocType";
    }
    // In the same way, versions before 7000 keep "keep.icon" and "keep.keywords".
    if (version >= 7000) {
        expected.m_strSiteIcon = "prj.m_strSiteIcon";
        expected.m_strSiteKeywords = "prj.m_strSiteKeywords";
    }
    // The caller must have reset the project to one page, so that the current page is the page to
    // fill.
    CProjectPage& page = *expected.m_pCurrentPage;
    page.m_strTitle = "p0.m_strTitle";
    page.m_strCharset = "p0.m_strCharset";
    page.m_nWidth = VInt("p0.m_nWidth");
    page.m_nHeight = VInt("p0.m_nHeight");
    page.m_nAlign = VInt("p0.m_nAlign");
    page.m_rcSpace = VRect("p0.m_rcSpace");
    page.m_nLayoutValue = VInt("p0.m_nLayoutValue");
    page.m_bLayoutOption = true;
    // A version 1000 page background has its own upgrade, unlike that of a box: the kind is fixed
    // at 7 and the two colours go to the gradient fields only.
    if (version == 1000) {
        page.m_background.m_nKind = 7;
        page.m_background.m_clrGradient1 = VColour("p0.oldbg.m_clrColor1");
        page.m_background.m_clrGradient2 = VColour("p0.oldbg.m_clrColor2");
        page.m_background.m_strImage = "p0.oldbg.m_strImage";
        page.m_background.m_nRepeat = VInt("p0.oldbg.m_nRepeat");
    } else {
        page.m_strCustomStyles = "p0.m_strCustomStyles";
        page.m_strCustomHeaders = "p0.m_strCustomHeaders";
        page.m_strCustomTagsAfterBodyStart = "p0.m_strCustomTagsAfterBodyStart";
        page.m_strCustomTagsBeforeBodyEnd = "p0.m_strCustomTagsBeforeBodyEnd";
        if (version >= 7000) {
            page.m_strLanguage = "p0.m_strLanguage";
            page.m_strFileName = "p0.m_strFileName";
            page.m_strCustomMetaTags = "p0.m_strCustomMetaTags";
        }
        FillBackground(page.m_background, "p0", version);
    }

    // Two separate limits: text is upgraded below 8100 and whole-number sizes below 4000, so
    // versions 4000 to 8000 need only the text upgrade.
    const bool oldText = version < 8100;
    const bool intSizes = version < 4000;

    CLayoutBox bigText = OldBox("p0.r.0", version, 15, 5);
    bigText.m_element.m_vecRows = { kBigTextRow0, kBigTextRow1 };
    // Before 8100 the result is HTML text. Of three spaces the middle one becomes a non-breaking
    // space, of two spaces the second one does, and a line break becomes a br tag.
    if (oldText) {
        bigText.m_element.m_vecRows = { "a &nbsp; b<br>c", "x &nbsp;y" };
    }

    CLayoutBox table = OldBox("p0.r.1", version, 17, 5);
    // A reference into the table box, so later changes through t reach the box itself. They all
    // have to be made before the box is copied into the root's children at the end.
    CElementData& t = table.m_element;
    CElementRecordPositions::Texts(t)[2] = "12px";
    CElementRecordPositions::Texts(t)[3] = "wide";
    t.m_vecRows = { "1", "2", "3", "4", "55", "6", "7", "8", "9", "99" };
    // Before 3000 the table has no rows, and the same figures sit in fixed slots. Rows "1" to "4"
    // correspond to the rectangle 1, 2, 3, 4, then "55" to a single value, "6" to "9" to the
    // second rectangle and "99" to the last value. In place of the text "12px" stands the number
    // 12, and in place of "wide" stands 0.
    if (version < 3000) {
        CElementRecordPositions::Values(t)[9] = 12;
        CElementRecordPositions::Values(t)[10] = 0;
        CElementRecordPositions::Texts(t)[2].clear();
        CElementRecordPositions::Texts(t)[3].clear();
        CElementRecordPositions::Rects(t)[4] = RECT { 1, 2, 3, 4 };
        CElementRecordPositions::Values(t)[11] = 55;
        CElementRecordPositions::Rects(t)[5] = RECT { 6, 7, 8, 9 };
        CElementRecordPositions::Values(t)[12] = 99;
        t.m_vecRows.clear();
    }

    CLayoutBox mixed = OldBox("p0.r.2", version, 16, 5);
    // Below 3000 this text is not set here, so the box keeps what FillBox gave it.
    if (version >= 3000) {
        CElementRecordPositions::Texts(mixed.m_element)[4] = oldText ? "say &quot;hi&quot; &amp; run &nbsp;now<br>ok" : kMixedText;
    }

    // Background types 10 and 2 here, together with 5 on the other boxes, take version 1000
    // through each branch of OldBoxBackground.
    CLayoutBox search = OldBox("p0.r.3", version, 5, 10);
    CLayoutBox small = OldBox("p0.r.4", version, 9, 2);

    // Must run before the boxes are copied into the root. Each move takes one size of one element,
    // and the slot numbers differ between elements: the text box uses values 0, 3 and 6, the table
    // 1, 6 and 8.
    if (intSizes) {
        auto& bv = CElementRecordPositions::Values(bigText.m_element);
        auto& bf = CElementRecordPositions::Floats(bigText.m_element);
        MoveToFloat(bv[0], bf[0]);
        MoveToFloat(bv[3], bf[1]);
        MoveToFloat(bv[6], bf[2]);
        MoveToFloat(CElementRecordPositions::Values(t)[1], CElementRecordPositions::Floats(t)[0]);
        MoveToFloat(CElementRecordPositions::Values(t)[6], CElementRecordPositions::Floats(t)[1]);
        MoveToFloat(CElementRecordPositions::Values(t)[8], CElementRecordPositions::Floats(t)[2]);
        auto& mv = CElementRecordPositions::Values(mixed.m_element);
        auto& mf = CElementRecordPositions::Floats(mixed.m_element);
        MoveToFloat(mv[0], mf[0]);
        MoveToFloat(mv[3], mf[1]);
        MoveToFloat(mv[6], mf[2]);
        MoveToFloat(
            search.m_element[SearchBarSlots::OldBoxFontSize], search.m_element[SearchBarSlots::BoxFontSize]);
        MoveToFloat(search.m_element[SearchBarSlots::OldLabelFontSize],
            search.m_element[SearchBarSlots::LabelFontSize]);
        CElementData& s = small.m_element;
        MoveToFloat(CElementRecordPositions::Values(s)[6], CElementRecordPositions::Floats(s)[0]);
        // These two old sizes lie in the left member of a rectangle. Only that member is cleared,
        // and the other three keep their values.
        MoveToFloat(CElementRecordPositions::Rects(s)[2].left, CElementRecordPositions::Floats(s)[1]);
        MoveToFloat(CElementRecordPositions::Rects(s)[3].left, CElementRecordPositions::Floats(s)[2]);
    }

    // The root is assigned as a whole, so its children have to be set afterwards. The list copies
    // the five boxes, and a later change to a local box would be lost.
    page.m_root = OldBox("p0.r", version, 0, 5);
    page.m_root.m_vecChildren = { bigText, table, mixed, search, small };
}

class OldProjectFile : public testing::TestWithParam<int>
{
};

// Both projects begin with the same settings, so a field the old version does not have must come
// out with its earlier value and not with a default.
TEST_P(OldProjectFile, ReadsAndUpgradesEveryField)
{
    const int version = GetParam();
    CProject expected(CProject::WorkFolder::kNone);
    SetBeforeSettings(expected);
    // Reading replaces the pages, so the extra page from SetBeforeSettings must not remain in the
    // expected project.
    expected.ResetToOnePage();
    BuildOldExpected(expected, version);

    CProject project(CProject::WorkFolder::kNone);
    SetBeforeSettings(project);
    std::string error;
    ASSERT_TRUE(ReadProjectFile(project, kDataDir + "old_" + std::to_string(version) + ".kvp", &error))
        << error;
    ExpectSameProject(expected, project);
}

// The list has a version on each side of every limit used in BuildOldExpected, for example 3000
// and 4000 for the sizes, and 8000 and 8100 for the text.
INSTANTIATE_TEST_SUITE_P(Versions, OldProjectFile,
    testing::Values(1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 8100, 8500),
    [](const testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

// ---- damaged and hostile files ------------------------------------------

const std::set<std::string> kReadErrorTexts = {
    kReadIntegerError,
    kReadFloatError,
    kReadBoolError,
    kReadColorError,
    kReadCharacterError,
    kNotProjectFileError,
    kNewerVersionError,
};

class TruncatedProjectFile : public testing::TestWithParam<std::string>
{
};

// Cuts the file at each possible length, from 0 to one byte short of complete. The same project
// serves for all the reads, so a change made by any one of them would still be there for the check
// after the loop.
TEST_P(TruncatedProjectFile, EveryPrefixFailsCleanlyAndLeavesTheProject)
{
    const std::vector<uint8_t> bytes = ReadBytes(kDataDir + GetParam());
    ASSERT_FALSE(bytes.empty());
    CProject project(CProject::WorkFolder::kNone);
    SetBeforeSettings(project);
    for (size_t length = 0; length < bytes.size(); ++length) {
        // Declared inside the loop so that a read which fails without setting a text cannot pass
        // on the text of the round before.
        std::string error;
        ASSERT_FALSE(ReadProjectBytes(project, std::span(bytes.data(), length), &error)) << length;
        ASSERT_EQ(kReadErrorTexts.count(error), 1u) << length << ": " << error;
    }
    ExpectUntouched(project);
    // The complete bytes must still load into the same project. This shows that the cut caused the
    // failures and that the failed reads left the project usable.
    EXPECT_TRUE(ReadProjectBytes(project, bytes));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TruncatedProjectFile,
    testing::Values("full_9000.kvp", "old_1000.kvp", "old_2000.kvp", "old_3000.kvp", "old_4000.kvp",
        "old_5000.kvp", "old_6000.kvp", "old_7000.kvp", "old_8000.kvp", "old_8100.kvp", "old_8500.kvp"),
    [](const testing::TestParamInfo<std::string>& info) {
        // Test names may not contain a dot, so "full_9000.kvp" becomes "full_9000".
        return info.param.substr(0, info.param.find('.'));
    });

// Bytes of a version-9000 file, built field by field for the hostile cases.
class FileBuilder
{
public:
    FileBuilder& Chars(const std::string& s)
    {
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Writes the lowest byte first: 9000 is 0x2328 and becomes 28 23 00 00. Going through the
    // unsigned type turns -1 into four FF bytes, which the cases with negative counts use.
    FileBuilder& Int(int32_t v)
    {
        for (int i = 0; i < 4; ++i) {
            m_bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        }
        return *this;
    }
    FileBuilder& Bool(bool b)
    {
        m_bytes.push_back(b ? 1 : 0);
        return *this;
    }
    // A string is its length as four bytes and then its characters, with no closing zero. An empty
    // string is thus the same four bytes as Int(0).
    FileBuilder& Str(const std::string& s) { return Int(int32_t(s.size())).Chars(s); }
    FileBuilder& Ints(int n)
    {
        for (int i = 0; i < n; ++i) {
            Int(0);
        }
        return *this;
    }
    // Header and settings of a version-9000 file up to the page count.
    FileBuilder& Header9000(int version = 9000)
    {
        // The tag's trailing space belongs to it. The version number follows it directly.
        Chars("KVRP ").Int(version);
        // The 0 after the four strings is the count of additional files;
        // AdditionalFileCountBeyondTheFile puts its oversized count in this place.
        Str("Shop").Str("/sites").Str("/sites/out").Str("/img").Int(0).Bool(true).Bool(false).Int(1);
        Str("images").Bool(true).Str("style.css").Bool(false).Bool(true).Bool(true);
        Bool(true).Bool(true).Str("XHTML").Str("icon.ico").Str("keys");
        // Stops just before the page count, which the caller must append next.
        return Bool(false).Bool(false).Ints(6).Str("").Str("");
    }
    // Refers to the builder's own bytes. A caller that wants to change them has to take a copy
    // first, as the WrongLayoutTag case does.
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

TEST(ProjectFile, ZeroPageCountGivesOneDefaultPage)
{
    {
        FileBuilder file;
        // The settings in the file are valid, so they must be applied although no page follows,
        // and the two earlier pages must give way to a single default one.
        file.Header9000().Int(0);
        CProject project(CProject::WorkFolder::kNone);
        SetBeforeSettings(project);
        std::string error;
        ASSERT_TRUE(ReadProjectBytes(project, file.Bytes(), &error)) << error;
        EXPECT_EQ(project.m_strName, "Shop");
        EXPECT_EQ(project.m_strSiteKeywords, "keys");
        ASSERT_EQ(project.GetPageCount(), 1);
        EXPECT_EQ(project.m_listPages.front().m_strFileName, "index.html");
        EXPECT_EQ(project.m_listPages.front().m_root.m_strName, "sitemain");
        EXPECT_EQ(project.m_pCurrentPage, &project.m_listPages.front());
    }
}

struct HostileCase
{
    const char* name;
    std::vector<uint8_t> bytes;
    // The exact text expected. It also shows which check stopped the read, not merely that one
    // did.
    const char* error;
};

// GoogleTest finds this function through the argument's type. Without it, a failing case would be
// shown as a dump of the struct's raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

// A page record up to its box tree, then the root box's fields up to its
// element rows (all counts 0).
FileBuilder& PageUpToTree(FileBuilder& f)
{
    // Raw letters written with Chars stand for fields without a length prefix, so the number of
    // letters matters and not which ones they are.
    f.Str("index.html").Str("").Str("utf-8").Str("en").Str("T").Ints(3).Ints(4).Int(10).Bool(false);
    f.Str("").Str("").Str("").Str("").Str("").Bool(false).Bool(false).Ints(6).Str("").Str("");
    // background
    f.Int(1).Chars("abc").Int(0).Chars("abcdefghi").Ints(2).Chars("abcdefghi").Ints(3).Chars("abcdef");
    f.Str("").Int(3).Bool(false).Chars("abc");
    // The tag comes last so that a caller can damage it through the final byte.
    return f.Chars("Layout ");
}

// One box of version 9000 up to (not including) its child count.
FileBuilder& BoxUpToChildren(FileBuilder& f, int32_t rows = 0)
{
    // One byte too many or too few here would shift all later fields, and cases would then fail
    // for the wrong reason. TreeAtTheDepthLimitIsRead guards against that, because it needs these
    // same bytes to be read without error.
    f.Ints(3).Bool(false).Bool(false).Bool(true).Bool(false).Int(20).Ints(4).Str("b").Str("");
    f.Int(0).Chars("abc").Int(0).Chars("abcdefghi").Ints(2).Chars("abcdefghi").Ints(3).Chars("abcdef");
    f.Str("").Int(3).Bool(false).Chars("abc");
    f.Bool(false).Bool(false).Ints(3).Int(0); // locked, reserved, numbers
    f.Str("").Int(0).Ints(6).Bool(false).Chars("abc"); // font
    f.Ints(4 * 3).Chars(std::string(8 * 3, 'c')).Int(123).Ints(8).Str("").Str("").Str("").Str("");
    f.Ints(8).Chars(std::string(12, 'c')).Ints(8).Chars(std::string(12, 'c'));
    for (int i = 0; i < 8; ++i) {
        f.Bool(false);
    }
    f.Ints(17 + 4).Chars(std::string(36, 'c')).Ints(24);
    for (int i = 0; i < 6; ++i) {
        f.Str("");
    }
    // Writes only the row count and no rows, so any count above zero promises data that is not
    // there.
    return f.Int(rows).Int(0);
}

// Zero bytes behind a broken record, so that the page count's check of the
// bytes left passes and the fault under test is the one that is met.
const std::string kPadding(4096, '\0');

std::vector<HostileCase> HostileCases()
{
    std::vector<HostileCase> cases;
    {
        FileBuilder f;
        f.Chars("KVRQ ").Int(9000);
        cases.push_back({ "WrongMagic", f.Bytes(), kNotProjectFileError });
    }
    {
        FileBuilder f;
        // A number below 9000 that is not a known version. It gets the same text as a newer file,
        // so versions are matched against known ones and not just compared with the highest.
        f.Chars("KVRP ").Int(4999);
        cases.push_back({ "UnknownVersion", f.Bytes(), kNewerVersionError });
    }
    {
        FileBuilder f;
        f.Header9000().Int(1);
        PageUpToTree(f);
        auto bytes = f.Bytes();
        // Overwrites the space that ends the "Layout " tag.
        bytes[bytes.size() - 1] = 'X';
        bytes.insert(bytes.end(), kPadding.begin(), kPadding.end());
        cases.push_back({ "WrongLayoutTag", bytes, kNotProjectFileError });
    }
    {
        FileBuilder f;
        // The largest positive count. It must be refused against the bytes left, before any memory
        // is reserved for pages.
        f.Header9000().Int(0x7FFFFFFF);
        cases.push_back({ "PageCountBeyondTheFile", f.Bytes(), kReadIntegerError });
    }
    {
        FileBuilder f;
        // With the padding, there are bytes enough behind the count, so it is the sign that has to
        // be refused.
        f.Header9000().Int(-5).Chars(kPadding);
        cases.push_back({ "NegativePageCount", f.Bytes(), kReadIntegerError });
    }
    {
        FileBuilder f;
        f.Chars("KVRP ").Int(9000).Str("a").Str("b").Str("c").Str("d").Int(50000000);
        cases.push_back({ "AdditionalFileCountBeyondTheFile", f.Bytes(), kReadIntegerError });
    }
    {
        FileBuilder f;
        // The second string's length is -1. Taken as unsigned, it would ask for about four billion
        // characters.
        f.Chars("KVRP ").Int(9000).Str("a").Int(-1);
        cases.push_back({ "NegativeStringLength", f.Bytes(), kReadCharacterError });
    }
    {
        FileBuilder f;
        f.Chars("KVRP ").Int(9000).Int(0x7FFFFFF0);
        cases.push_back({ "StringLongerThanTheFile", f.Bytes(), kReadCharacterError });
    }
    {
        FileBuilder f;
        f.Header9000().Int(1);
        PageUpToTree(f);
        // Asks for 268435456 rows with only 4096 bytes of padding behind them.
        BoxUpToChildren(f, 0x10000000).Chars(kPadding);
        cases.push_back({ "RowCountBeyondTheFile", f.Bytes(), kReadIntegerError });
    }
    {
        FileBuilder f;
        f.Header9000().Int(1);
        PageUpToTree(f);
        BoxUpToChildren(f).Int(1000000).Chars(kPadding);
        cases.push_back({ "ChildCountBeyondTheFile", f.Bytes(), kReadIntegerError });
    }
    {
        FileBuilder f;
        f.Header9000().Int(1);
        PageUpToTree(f);
        BoxUpToChildren(f).Int(-1).Chars(kPadding);
        cases.push_back({ "NegativeChildCount", f.Bytes(), kReadIntegerError });
    }
    {
        // Each box holds one child: a chain deeper than the reader allows,
        // with bytes enough behind it for every count check to pass.
        FileBuilder f;
        f.Header9000().Int(1);
        PageUpToTree(f);
        // Runs one time more than the limit, so the last box written is the first that is too
        // deep.
        for (int depth = 0; depth <= kMaxLayoutTreeDepth; ++depth) {
            BoxUpToChildren(f).Int(1);
        }
        // Room for two smallest boxes, so that the child count of the last box passes its check
        // and the depth is what stops the read.
        f.Chars(std::string(MinLayoutTreeRecordSize(9000) * 2, '\0'));
        cases.push_back({ "TreeTooDeep", f.Bytes(), "The box tree is nested too deeply." });
    }
    return cases;
}

class HostileProjectFile : public testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileProjectFile, FailsWithItsTextAndLeavesTheProject)
{
    CProject project(CProject::WorkFolder::kNone);
    SetBeforeSettings(project);
    std::string error;
    EXPECT_FALSE(ReadProjectBytes(project, GetParam().bytes, &error));
    // Compares the whole text, so a case that is refused by a different check than intended fails.
    EXPECT_EQ(error, GetParam().error);
    ExpectUntouched(project);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileProjectFile, testing::ValuesIn(HostileCases()),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

// The counterpart of TreeTooDeep: a chain of exactly the allowed number of boxes must load, which
// together with that case fixes the limit to the box.
TEST(ProjectFile, TreeAtTheDepthLimitIsRead)
{
    FileBuilder f;
    f.Header9000().Int(1);
    PageUpToTree(f);
    // Starts at 1 because the innermost box is added after the loop with no child. For a limit of
    // 3, two boxes with a child and one without make three.
    for (int depth = 1; depth < kMaxLayoutTreeDepth; ++depth) {
        BoxUpToChildren(f).Int(1);
    }
    BoxUpToChildren(f).Int(0);
    // Each box has four more strings that come after its children. In a chain they therefore pile
    // up at the end, one set for each box, the innermost box's set first.
    for (int depth = 0; depth < kMaxLayoutTreeDepth; ++depth) {
        f.Str("").Str("").Str("").Str("");
    }
    CProject project(CProject::WorkFolder::kNone);
    std::string error;
    ASSERT_TRUE(ReadProjectBytes(project, f.Bytes(), &error)) << error;
    int depth = 1;
    for (const CLayoutBox* box = &project.m_listPages.front().m_root; !box->m_vecChildren.empty(); ++depth) {
        // Each parent pointer must name the box where it finally lies. A box moved after its
        // children were linked would leave them pointing to its old place.
        EXPECT_EQ(box->m_vecChildren.front().m_pParent, box);
        box = &box->m_vecChildren.front();
    }
    EXPECT_EQ(depth, kMaxLayoutTreeDepth);
}

TEST(ProjectFile, MissingAndEmptyFilesFail)
{
    TempDir dir;
    CProject project(CProject::WorkFolder::kNone);
    SetBeforeSettings(project);
    std::string error;
    const std::string missing = (dir.Path() / "missing.kvp").string();
    EXPECT_FALSE(ReadProjectFile(project, missing, &error));
    EXPECT_EQ(error, "Cannot open " + missing + ".");
    WriteFileBytes(dir.Path() / "empty.kvp", {});
    EXPECT_FALSE(ReadProjectFile(project, (dir.Path() / "empty.kvp").string(), &error));
    // An empty file opens well and fails only at the first characters, hence a read error and not
    // the text about opening.
    EXPECT_EQ(error, kReadCharacterError);
    // A folder in place of a file must fail too; its error text is left unchecked.
    EXPECT_FALSE(ReadProjectFile(project, dir.Path().string(), &error));
    ExpectUntouched(project);
}

// ---- saving never loses the previous file ----------------------------------

class FailedSave : public testing::Test
{
protected:
    // The project is the full fixture and m_old stands for the previous save: three bytes that no
    // successful save could produce.
    void SetUp() override
    {
        FillFullProject(m_project);
        m_old = { 'o', 'l', 'd' };
    }
    // The folder holds exactly the named entries afterwards.
    static void ExpectEntries(const fs::path& folder, std::set<std::string> names)
    {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            found.insert(entry.path().filename().string());
        }
        // Compares whole sets, so a temporary file left behind by a save fails the test just as a
        // missing file does.
        EXPECT_EQ(found, names);
    }

    TempDir m_dir;
    CProject m_project { CProject::WorkFolder::kNone };
    std::vector<uint8_t> m_old;
};

TEST_F(FailedSave, TargetThatIsAFolderStays)
{
    const fs::path target = m_dir.Path() / "Shop.kvp";
    fs::create_directory(target);
    // The content makes the folder worth protecting: a save that removed the folder to make room
    // for the file would lose it.
    WriteFileBytes(target / "inside", m_old);
    std::string error;
    EXPECT_FALSE(WriteProjectFile(m_project, target.string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(ReadBytes((target / "inside").string()), m_old);
    ExpectEntries(m_dir.Path(), { "Shop.kvp" });
}

TEST_F(FailedSave, FileInPlaceOfTheFolderStays)
{
    // A plain file stands where the target's folder should be, so the folder can neither be used
    // nor created.
    const fs::path blocker = m_dir.Path() / "folder";
    WriteFileBytes(blocker, m_old);
    std::string error;
    EXPECT_FALSE(WriteProjectFile(m_project, (blocker / "Shop.kvp").string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(blocker.string()), m_old);
    ExpectEntries(m_dir.Path(), { "folder" });
}

TEST_F(FailedSave, WriteFailingHalfwayKeepsTheOldFile)
{
    // A file-size limit makes the write fail partway, as a full disk would.
    const fs::path target = m_dir.Path() / "Shop.kvp";
    WriteFileBytes(target, m_old);
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Has to happen before the limit is lowered. By default this signal ends the process; when it
    // is ignored, the write just returns an error.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers only the soft limit, which a process may raise again up to the unchanged hard limit.
    // The project must need more than 1000 bytes for the write to fail.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = WriteProjectFile(m_project, target.string(), &error);
    // Restored before any expectation is checked, because the limit holds for the whole process
    // and would also cut off a report file written by the test run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(target.string()), m_old);
    ExpectEntries(m_dir.Path(), { "Shop.kvp" });
}

// The fault: a disk that filled during the save showed only "Write
// Character Error.", not why.
TEST_F(FailedSave, WriteFailingHalfwaySaysTheSystemsReason)
{
    const fs::path target = m_dir.Path() / "Shop.kvp";
    WriteFileBytes(target, m_old);
    // Longer than the writer's buffer, so the failure shows while writing.
    m_project.m_pCurrentPage->m_strCustomStyles = std::string(200000, 's');
    std::string error;
    // Starts as true, so the test cannot pass on a value that the save never set.
    bool written = true;
    {
        // The inner scope ends the limit before the results are checked.
        theme_layout_fixture::CFileSizeLimit limit(1000);
        written = WriteProjectFile(m_project, target.string(), &error);
    }
    EXPECT_FALSE(written);
    // Two lines: the writer's own text, then the target's path with the system's reason. The path
    // is the one the user chose, not that of a temporary file.
    EXPECT_EQ(error, "Write Character Error.\nCannot write " + target.string() + ": File too large");
    EXPECT_EQ(ReadBytes(target.string()), m_old);
}

TEST_F(FailedSave, SuccessfulSaveReplacesTheOldFile)
{
    const fs::path target = m_dir.Path() / "Shop.kvp";
    WriteFileBytes(target, m_old);
    std::string error;
    ASSERT_TRUE(WriteProjectFile(m_project, target.string(), &error)) << error;
    // SetUp filled the project with the fixture's values, so the new file must equal the fixture
    // completely, with nothing left of the old bytes.
    EXPECT_EQ(ReadBytes(target.string()), ReadBytes(kDataDir + "full_9000.kvp"));
    ExpectEntries(m_dir.Path(), { "Shop.kvp" });
}

} // namespace
