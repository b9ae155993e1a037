#include "model/box/element_type.h"
#include "model/box/slots/free_style_slots.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/position_slots.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_writer.h"
#include "model/formats/embedded_files.h"
#include "model/formats/layout_file.h"
#include "model/formats/layout_tree_record.h"
#include "tests/model/theme_layout_fixture.h"
#include "tests/support/file_signatures.h"

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

using namespace theme_layout_fixture;

namespace {

std::string ParseFailure(const std::vector<uint8_t>& bytes)
{
    CLayoutBox box;
    CEmbeddedFileList files;
    try {
        ParseLayoutFile(bytes, box, files);
    } catch (const CBinaryIoError& error) {
        return error.what();
    }
    return "";
}

CLayoutBox Logo(const std::string& name, const std::string& picture)
{
    CLayoutBox box;
    box.m_nType = 1;
    box.m_strName = name;
    box.m_element[LogoSlots::Image] = picture;
    return box;
}

class LayoutFileVersion : public ::testing::TestWithParam<int>
{
};

TEST_P(LayoutFileVersion, ReadsTheTreeAndPlacesItsFiles)
{
    const int version = GetParam();
    CUserFolders folders;
    CLayoutBox box;
    ASSERT_TRUE(ReadLayoutFile(FixturePath("layout_" + std::to_string(version) + ".ly3"), box));
    ExpectSampleTree(box, version);
    EXPECT_EQ(folders.Placed(),
        (std::map<std::string, std::string> { { "bg.png", kBackgroundBytes }, { "logo.gif", kLogoBytes } }));
    EXPECT_EQ(box.m_background.m_strImage, folders.UserTheme("bg.png"));
    EXPECT_EQ(box.m_vecChildren[0].m_element[LogoSlots::Image], folders.UserTheme("logo.gif"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LayoutFileVersion, ::testing::Values(5000, 6000, 8500),
    [](const auto& info) { return "v" + std::to_string(info.param); });

TEST(LayoutFile, RefusesOtherVersionsAndOtherFiles)
{
    std::vector<uint8_t> bytes = FixtureBytes("layout_8500.ly3");
    bytes[11] = 0x71; // 8561
    EXPECT_EQ(ParseFailure(bytes), "You need to use the latest version of the program to load the file.");
    EXPECT_EQ(ParseFailure(FixtureBytes("exchange_8500.t3")), "It's not Tessellon Layout File.");
}

TEST(LayoutFile, WriterReproducesTheCurrentVersionByteForByte)
{
    CUserFolders folders;
    CLayoutBox box;
    ASSERT_TRUE(ReadLayoutFile(FixturePath("plain_8500.ly3"), box));
    const std::string out = folders.Scratch().Path("out.ly3");
    ASSERT_TRUE(WriteLayoutFile(out, &box));
    EXPECT_EQ(FileBytes(out), FixtureBytes("plain_8500.ly3"));
}

TEST(LayoutFile, AShownPictureIsEmbeddedOnceAnElementFileOncePerUse)
{
    CUserFolders folders;
    const std::string picture = folders.Scratch().Path("pictures/logo.gif");
    const std::string background = folders.Scratch().Path("pictures/back.png");
    tessellon_test::WriteFile(picture, "GIF89a logo bytes");
    tessellon_test::WriteFile(background, "\x89PNG\r\n\x1A\n back bytes");
    CLayoutBox root;
    root.m_background.m_nKind = 10;
    root.m_background.m_strImage = background;
    root.m_vecChildren = { Logo("a", picture), Logo("b", picture) };
    root.m_vecChildren[1].m_background.m_nKind = 10;
    root.m_vecChildren[1].m_background.m_strImage = background;

    CEmbeddedFileList files;
    CollectEmbeddedFiles(root, files);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].m_strPath, background);
    EXPECT_EQ(files[1].m_strPath, picture);
    EXPECT_EQ(files[2].m_strPath, picture);
    EXPECT_EQ(files[1].m_strName, "logo.gif");

    const std::string out = folders.Scratch().Path("two.ly3");
    ASSERT_TRUE(WriteLayoutFile(out, &root));
    CLayoutBox read;
    ASSERT_TRUE(ReadLayoutFile(out, read));
    EXPECT_EQ(folders.Placed(),
        (std::map<std::string, std::string> {
            { "back.png", "\x89PNG\r\n\x1A\n back bytes" }, { "logo.gif", "GIF89a logo bytes" } }));
    EXPECT_EQ(read.m_vecChildren[0].m_element[LogoSlots::Image], folders.UserTheme("logo.gif"));
    EXPECT_EQ(read.m_vecChildren[1].m_element[LogoSlots::Image], folders.UserTheme("logo.gif"));
    EXPECT_EQ(read.m_vecChildren[1].m_background.m_strImage, folders.UserTheme("back.png"));

    // Reading again finds the identical files: no second copy.
    ASSERT_TRUE(ReadLayoutFile(out, read));
    EXPECT_EQ(folders.Placed().size(), 2u);
}

TEST(LayoutFile, AReferenceThatCannotBeReadStaysAsItWas)
{
    CUserFolders folders;
    CLayoutBox root = Logo("a", "C:\\nowhere\\gone.gif");
    const std::string out = folders.Scratch().Path("gone.ly3");
    ASSERT_TRUE(WriteLayoutFile(out, &root));
    CLayoutBox read;
    ASSERT_TRUE(ReadLayoutFile(out, read));
    EXPECT_EQ(read.m_element[LogoSlots::Image], "C:\\nowhere\\gone.gif");
    EXPECT_TRUE(folders.Placed().empty());
}

TEST(LayoutFile, ANameTakenByOtherContentGetsTheNextNumber)
{
    CUserFolders folders;
    tessellon_test::WriteFile(folders.UserTheme("logo.gif"), "someone else's logo");
    CLayoutBox box;
    ASSERT_TRUE(ReadLayoutFile(FixturePath("layout_8500.ly3"), box));
    EXPECT_EQ(folders.Placed().at("logo1.gif"), kLogoBytes);
    EXPECT_EQ(folders.Placed().at("logo.gif"), "someone else's logo");
    EXPECT_EQ(box.m_vecChildren[0].m_element[LogoSlots::Image], folders.UserTheme("logo1.gif"));
}

TEST(LayoutFile, EmbeddedNamesNeverLeaveTheUserThemeFolder)
{
    CUserFolders folders;
    const std::map<std::string, std::string> before = folders.Outside();
    CLayoutBox box;
    ASSERT_TRUE(ReadLayoutFile(FixturePath("traversal.ly3"), box));
    EXPECT_EQ(folders.Outside(), before);

    // Stored names "..\..\x", "/etc/x", "a/b", "", ".", "..", "bad\x01name"
    // and "C:\Windows\evil.gif", in that order.
    const std::vector<std::string> expected { "x", "x1", "b", "embedded.bin", "embedded1.bin",
        "embedded2.bin", "embedded3.bin", "evil.gif" };
    ASSERT_EQ(box.m_vecChildren.size(), expected.size());
    std::map<std::string, std::string> placed;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(box.m_vecChildren[i].m_element[LogoSlots::Image], folders.UserTheme(expected[i]));
        placed[expected[i]] = "content " + std::to_string(i);
    }
    EXPECT_EQ(folders.Placed(), placed);
}

TEST(LayoutFile, NothingIsPlacedInARelativeOrEmptyFolder)
{
    CUserFolders folders;
    const std::map<std::string, std::string> before = tessellon_test::SnapshotTree(folders.Scratch().Root());
    for (const std::string folder : { "", "relative/folder" }) {
        CEmbeddedFileList files { { "C:\\a\\..\\b.gif", "..\\b.gif", { 1, 2 } } };
        EXPECT_FALSE(PlaceEmbeddedFiles(files, folder));
        EXPECT_EQ(files[0].m_strName, "b.gif");
    }
    EXPECT_EQ(tessellon_test::SnapshotTree(folders.Scratch().Root()), before);

    // Nor is a relative reference read when a file is written, even one that
    // names a file from the current directory.
    const std::string picture = folders.Scratch().Path("pictures/p.gif");
    tessellon_test::WriteFile(picture, "GIF89a picture");
    const std::string relative = std::filesystem::relative(picture).string();
    ASSERT_TRUE(std::filesystem::exists(relative));
    CEmbeddedFile file;
    EXPECT_FALSE(MakeEmbeddedFile(relative, CopiedFileKind::Picture, file));
    EXPECT_TRUE(MakeEmbeddedFile(picture, CopiedFileKind::Picture, file));
}

// Which referenced files an export carries: only pictures (a movie in the
// Flash slot), never through "..", and none too large for the record.
struct EmbedCase
{
    const char* name;
    const char* file; // below the scratch home
    std::string content;
    const char* reference; // "<HOME>" stands for the scratch home, "\" separated
    CopiedFileKind kind;
    std::ptrdiff_t limitDelta; // the size limit is the file's size plus this
    bool embedded;
};

void PrintTo(const EmbedCase& c, std::ostream* os)
{
    *os << c.name;
}

class EmbeddedFileChoice : public ::testing::TestWithParam<EmbedCase>
{
};

TEST_P(EmbeddedFileChoice, CarriesOnlyWhatThePageCouldShow)
{
    const EmbedCase& c = GetParam();
    CUserFolders folders;
    const std::string home = folders.Scratch().Path("home");
    tessellon_test::WriteFile(home + "/" + c.file, c.content);
    std::filesystem::create_directories(folders.UserThemeFolder());
    std::string reference = c.reference;
    if (reference.starts_with("<HOME>")) {
        reference = home + reference.substr(6);
    }
    CEmbeddedFile file;
    EXPECT_EQ(MakeEmbeddedFile(reference, c.kind, file, c.content.size() + size_t(c.limitDelta)), c.embedded);
    if (c.embedded) {
        EXPECT_EQ(std::string(file.m_vecBytes.begin(), file.m_vecBytes.end()), c.content);
    }
    // The same through the export of a tree that names the file.
    CLayoutBox root = Logo("a", reference);
    if (c.kind == CopiedFileKind::FlashMovie) {
        root.m_nType = 23;
        root.m_element[FlashFrameSlots::Place] = 1;
        root.m_element[FlashFrameSlots::File] = reference;
    }
    if (c.limitDelta >= 0) {
        CEmbeddedFileList files;
        CollectEmbeddedFiles(root, files);
        EXPECT_EQ(files.size(), c.embedded ? 1u : 0u);
    }
}

const std::string kKey = "-----BEGIN OPENSSH PRIVATE KEY-----";
const std::string kGif = "GIF89a picture";
const std::string kSwf = tessellon_test::TinyMovie();

INSTANTIATE_TEST_SUITE_P(Cases, EmbeddedFileChoice,
    ::testing::Values(
        EmbedCase { "Picture", "pics/a.gif", kGif, "<HOME>/pics/a.gif", CopiedFileKind::Picture, 0, true },
        EmbedCase { "KeyNamedLikeAPicture", "pics/id.png", kKey, "<HOME>/pics/id.png",
            CopiedFileKind::Picture, 0, false },
        EmbedCase { "KeyThroughTheUserThemeFolder", ".ssh/id_rsa", kKey,
            "<USERTHEME>\\..\\..\\..\\.ssh\\id_rsa", CopiedFileKind::Picture, 0, false },
        EmbedCase { "PictureThroughParentFolder", "pics/a.gif", kGif, "<USERTHEME>\\..\\..\\..\\pics\\a.gif",
            CopiedFileKind::Picture, 0, false },
        EmbedCase { "MovieInAPictureSlot", "pics/m.swf", kSwf, "<HOME>/pics/m.swf", CopiedFileKind::Picture,
            0, false },
        EmbedCase { "MovieInTheFlashSlot", "pics/m.swf", kSwf, "<HOME>/pics/m.swf",
            CopiedFileKind::FlashMovie, 0, true },
        EmbedCase { "PictureInTheFlashSlot", "pics/a.gif", kGif, "<HOME>/pics/a.gif",
            CopiedFileKind::FlashMovie, 0, false },
        EmbedCase { "EmptyFile", "pics/e.gif", "", "<HOME>/pics/e.gif", CopiedFileKind::Picture, 0, false },
        EmbedCase { "OneByteOverTheSizeLimit", "pics/a.gif", kGif, "<HOME>/pics/a.gif",
            CopiedFileKind::Picture, -1, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutFile, PlacingNeverWritesThroughALink)
{
    CUserFolders folders;
    const std::string outside = folders.Scratch().Path("outside.gif");
    std::filesystem::create_directories(folders.UserThemeFolder());
    ASSERT_EQ(symlink(outside.c_str(), folders.UserTheme("logo.gif").c_str()), 0);
    CLayoutBox box;
    ASSERT_TRUE(ReadLayoutFile(FixturePath("layout_8500.ly3"), box));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
    EXPECT_TRUE(std::filesystem::is_symlink(folders.UserTheme("logo.gif")));
}

TEST(LayoutFile, PlacedNamesNeverPoseAsInstalledThemesOrMarkers)
{
    CUserFolders folders;
    CLayoutBox root;
    CEmbeddedFileList files;
    // Stored name, then the name the placed file must get.
    const std::vector<std::pair<std::string, std::string>> names { { "user000009.tm2", "user000009.tm2.bin" },
        { "x.T2I", "x.T2I.bin" }, { "inter.t2i.gif", "inter.t2i.gif" }, { "tm2", "tm2" } };
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string reference = "C:\\in\\" + std::to_string(i) + "\\" + names[i].first;
        root.m_vecChildren.push_back(Logo("logo" + std::to_string(i), reference));
        files.push_back({ reference, names[i].first, { uint8_t('0' + i) } });
    }
    ASSERT_TRUE(PlaceEmbeddedFiles(files, folders.UserThemeFolder()));
    RewriteEmbeddedPaths(root, files, folders.UserThemeFolder());
    std::map<std::string, std::string> expected;
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(root.m_vecChildren[i].m_element[LogoSlots::Image], folders.UserTheme(names[i].second));
        expected[names[i].second] = std::string(1, char('0' + i));
    }
    EXPECT_EQ(folders.Placed(), expected);
}

TEST(LayoutFile, ARecordThatCannotBePlacedLeavesItsReferenceAlone)
{
    // A name the file system refuses: the reference must not end up naming a
    // file that someone else put there.
    CUserFolders folders;
    tessellon_test::WriteFile(folders.UserTheme("error"), "someone else's file");
    const std::string reference = "C:\\in\\" + std::string(300, 'n') + ".gif";
    CEmbeddedFileList files { { reference, std::string(300, 'n') + ".gif", { 1, 2 } } };
    CLayoutBox root = Logo("logo", reference);
    ASSERT_TRUE(PlaceEmbeddedFiles(files, folders.UserThemeFolder()));
    RewriteEmbeddedPaths(root, files, folders.UserThemeFolder());
    EXPECT_EQ(root.m_element[LogoSlots::Image], reference);
    EXPECT_EQ(folders.Placed(), (std::map<std::string, std::string> { { "error", "someone else's file" } }));
}

// A box carries a file per reference it holds: two for a plain box (its
// background and its element's file), more for its icons and the local
// pictures of its HTML. The fault let a small crafted file carry thousands
// of records, each placed as a file of its own.
TEST(LayoutFile, MoreRecordsThanTheTreeCanUseFailTheRead)
{
    auto layoutWithRecords = [](int boxes, int records, const std::function<void(CLayoutBox&)>& fill = {}) {
        return WriteToMemory([&](CBinaryWriter& writer) {
            writer.WriteChars("KVR-LAYOUT ");
            writer.WriteInt32(8500);
            writer.WriteInt32(0);
            writer.WriteInt32(0);
            writer.WriteString("");
            writer.WriteString("");
            CLayoutBox root;
            root.m_vecChildren.resize(size_t(boxes - 1));
            if (fill) {
                fill(root);
            }
            WriteLayoutTree(writer, root);
            writer.WriteInt32(records);
            for (int i = 0; i < records; ++i) {
                writer.WriteString("C:\\" + std::to_string(i) + ".gif");
                writer.WriteString("a");
                writer.WriteCountedBytes(std::vector<uint8_t> { 'x' });
            }
        });
    };
    EXPECT_EQ(ParseFailure(layoutWithRecords(3, 6)), "");
    EXPECT_EQ(ParseFailure(layoutWithRecords(3, 7)), kTooManyEmbeddedFilesError);
    EXPECT_EQ(ParseFailure(layoutWithRecords(1, 4000)), kTooManyEmbeddedFilesError);

    // Two local pictures; a web address is no file of the user's.
    const auto freeStyle = [](CLayoutBox& box) {
        box.m_nType = int32_t(ElementType::FreeStyle);
        box.m_element[FreeStyleSlots::Html]
            = "<img src=\"/a.gif\"><img src='file:///b.gif'><img src=\"http://web.example/c.gif\">";
    };
    EXPECT_EQ(ParseFailure(layoutWithRecords(1, 4, freeStyle)), "");
    EXPECT_EQ(ParseFailure(layoutWithRecords(1, 5, freeStyle)), kTooManyEmbeddedFilesError);
    // Three own icons beside a built-in one.
    const auto icons = [](CLayoutBox& box) {
        box.m_nType = int32_t(ElementType::IconList);
        box.m_element.m_vecRows = { "/a.gif", "built-in.gif", "/b.gif", "/c.gif" };
        box.m_element.m_vecRows2 = { "", "", "", "" };
        box.m_element.m_vecNumbers = { 1, 0, 1, 1 };
    };
    EXPECT_EQ(ParseFailure(layoutWithRecords(1, 5, icons)), "");
    EXPECT_EQ(ParseFailure(layoutWithRecords(1, 6, icons)), kTooManyEmbeddedFilesError);
}

// Placing indexes the folder once and numbers each name on from the last
// number it took; files with the same bytes are still shared.
TEST(LayoutFile, PlacingNumbersEachNameOnAndSharesIdenticalFiles)
{
    CUserFolders folders;
    tessellon_test::WriteFile(folders.UserTheme("a"), "xx");
    tessellon_test::WriteFile(folders.UserTheme("a1"), "yy");
    tessellon_test::WriteFile(folders.UserTheme("a3"), "ww");
    auto record = [](const char* bytes) {
        return CEmbeddedFile { "C:\\in.gif", "a", std::vector<uint8_t>(bytes, bytes + 2) };
    };
    CEmbeddedFileList files { record("yy"), record("zz"), record("vv"), record("zz"), record("uu"),
        record("ww") };
    ASSERT_TRUE(PlaceEmbeddedFiles(files, folders.UserThemeFolder()));
    std::vector<std::string> names;
    for (const CEmbeddedFile& file : files) {
        names.push_back(file.m_strName);
    }
    EXPECT_EQ(names, (std::vector<std::string> { "a1", "a2", "a4", "a2", "a5", "a3" }));
    EXPECT_EQ(folders.Placed(),
        (std::map<std::string, std::string> {
            { "a", "xx" }, { "a1", "yy" }, { "a2", "zz" }, { "a3", "ww" }, { "a4", "vv" }, { "a5", "uu" } }));
}

TEST(LayoutFile, AnEmptyEmbeddedRecordFailsTheRead)
{
    const std::vector<uint8_t> bytes = WriteToMemory([](CBinaryWriter& writer) {
        writer.WriteChars("KVR-LAYOUT ");
        writer.WriteInt32(8500);
        writer.WriteInt32(0);
        writer.WriteInt32(0);
        writer.WriteString("");
        writer.WriteString("");
        WriteLayoutTree(writer, CLayoutBox());
        writer.WriteInt32(1);
        writer.WriteString("C:\\a.gif");
        writer.WriteString("a.gif");
        writer.WriteInt32(0);
    });
    EXPECT_EQ(ParseFailure(bytes), "Read Unsigned Character Error.");
}

TEST(LayoutFile, HostileCountsFailBeforeAnythingIsAllocated)
{
    // An embedded record count far beyond the bytes left.
    std::vector<uint8_t> bytes = FixtureBytes("plain_8500.ly3");
    bytes.erase(bytes.end() - 4, bytes.end());
    for (uint8_t b : { 0xFF, 0xFF, 0xFF, 0x7F }) {
        bytes.push_back(b);
    }
    EXPECT_NE(ParseFailure(bytes), "");
    // A record claiming more bytes than the file has.
    bytes = FixtureBytes("layout_8500.ly3");
    const std::string text(bytes.begin(), bytes.end());
    const size_t name = text.rfind("logo.gif");
    ASSERT_NE(name, std::string::npos);
    bytes[name + 8 + 3] = 0x7F;
    EXPECT_EQ(ParseFailure(bytes), "Read Unsigned Character Error.");
}

// A tree its reader would refuse is never written; one at the limit goes
// both ways.
TEST(LayoutFile, ATreeNestedTooDeeplyIsNotWritten)
{
    CUserFolders folders;
    CLayoutBox root;
    CLayoutBox* box = &root;
    for (int level = 2; level <= kMaxLayoutTreeDepth; ++level) {
        box = &box->m_vecChildren.emplace_back();
    }
    const std::string path = folders.Scratch().Path("deep.ly3");
    ASSERT_TRUE(WriteLayoutFile(path, &root));
    CLayoutBox read;
    std::string error;
    EXPECT_TRUE(ReadLayoutFile(path, read, &error)) << error;

    box->m_vecChildren.emplace_back();
    const std::string deeper = folders.Scratch().Path("deeper.ly3");
    EXPECT_FALSE(WriteLayoutFile(deeper, &root));
    EXPECT_FALSE(std::filesystem::exists(deeper));
}

TEST(LayoutFile, ATruncatedFileFailsAndPlacesNothing)
{
    const std::vector<uint8_t> bytes = FixtureBytes("layout_8500.ly3");
    for (size_t n : PrefixLengths(bytes.size())) {
        SCOPED_TRACE(std::to_string(n) + " bytes");
        EXPECT_NE(ParseFailure(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n)), "");
    }
    // Cut inside the second embedded record.
    CUserFolders folders;
    const std::string path = folders.Scratch().Path("cut.ly3");
    tessellon_test::WriteFile(path, std::string(bytes.begin(), bytes.end() - 5));
    CLayoutBox box;
    box.m_strName = "mine";
    EXPECT_FALSE(ReadLayoutFile(path, box));
    EXPECT_EQ(box.m_strName, "mine");
    EXPECT_TRUE(folders.Placed().empty());
}

TEST(LayoutFile, AFailedWriteLeavesTheOldFile)
{
    CUserFolders folders;
    const std::string out = folders.Scratch().Path("keep.ly3");
    CLayoutBox box;
    ASSERT_TRUE(WriteLayoutFile(out, &box));
    const std::vector<uint8_t> old = FileBytes(out);
    box.m_vecChildren.resize(200);
    {
        CFileSizeLimit limit(old.size() + 10);
        EXPECT_FALSE(WriteLayoutFile(out, &box));
    }
    EXPECT_EQ(FileBytes(out), old);
    EXPECT_EQ(tessellon_test::SnapshotTree(folders.Scratch().Path("")).count("keep.ly3"), 1u);
    EXPECT_FALSE(WriteLayoutFile(folders.Scratch().Path("no/such/folder/x.ly3"), &box));
}

} // namespace
