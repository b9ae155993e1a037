/*
 * Checks the exchange form of a theme, a single file that carries the theme, the picture and movie
 * files it uses, and a thumbnail at the end. Reading parses the whole file first, then places the
 * embedded files in the user theme folder and points the theme's paths at them; a failed read
 * leaves theme, folder and the caller's thumbnail buffer alone. Writing takes the thumbnail as a
 * path and collects the embedded files from the paths in the theme. The tests use stored fixtures
 * for old versions and round trips for the current one.
 */
#include "model/box/background_style.h"
#include "model/box/element_type.h"
#include "model/box/slots/advert_slots.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/position_slots.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"
#include "model/formats/embedded_files.h"
#include "model/formats/theme_exchange_file.h"
#include "model/project/theme_data.h"
#include "tests/model/theme_layout_fixture.h"
#include "tests/support/file_signatures.h"
#include "tests/support/oversized_block.h"

#include <gtest/gtest.h>

using namespace theme_layout_fixture;

namespace {

// Turns the outcome of a parse into a string: the error text, or an empty string on success. Only
// CBinaryIoError is caught, so an exception of another type escapes and fails the calling test.
std::string ParseFailure(const std::vector<uint8_t>& bytes)
{
    CThemeData theme;
    CExchangeFileContents contents;
    try {
        ParseExchangeFile(bytes, theme, contents);
    } catch (const CBinaryIoError& error) {
        return error.what();
    }
    return "";
}

class ExchangeFileVersion : public ::testing::TestWithParam<int>
{
};

TEST_P(ExchangeFileVersion, ReadsTheThemePlacesItsFilesAndReturnsTheThumbnail)
{
    const int version = GetParam();
    CUserFolders folders;
    CThemeData theme;
    std::vector<uint8_t> thumbnail;
    ASSERT_TRUE(
        theme.ReadExchangeFile(FixturePath("exchange_" + std::to_string(version) + ".t3"), thumbnail));

    EXPECT_EQ(theme.m_strName, "Blue Sky");
    EXPECT_EQ(theme.m_strAuthorInfo, "Ann Author");
    EXPECT_EQ(theme.m_strAdditionalInfo, "Made for tests");
    EXPECT_EQ(theme.m_strExtraInfo, "uploader");
    EXPECT_EQ(theme.m_nWidth, 780);
    EXPECT_EQ(theme.m_rcSpace, (RECT { 5, 6, 7, 8 }));
    EXPECT_EQ(theme.m_strCustomTagsBeforeBodyEnd, "<!--b-->");
    EXPECT_EQ(theme.m_strDocType, "XHTML 1.0 Strict");
    // The extra text exists from 8200 on, so the 6100 and 8100 fixtures must give an empty string
    // and the other two the stored one.
    EXPECT_EQ(theme.m_strExtraText, version >= 8200 ? "extra text" : "");
    EXPECT_EQ(theme.m_pBackground->m_clrColor, Rgb(0x21, 0x43, 0x65));
    EXPECT_EQ(theme.m_pBackground->m_nPosition, 6);
    ExpectSampleTree(*theme.m_pRoot, version);
    EXPECT_EQ(thumbnail, std::vector<uint8_t>(kThumbnailBytes.begin(), kThumbnailBytes.end()));

    // The two embedded files, placed and pointed at.
    const std::map<std::string, std::string> placed = folders.Placed();
    EXPECT_EQ(placed,
        (std::map<std::string, std::string> { { "bg.png", kBackgroundBytes }, { "logo.gif", kLogoBytes } }));
    // The paths in the theme must name the placed copies, not the places the files had on the
    // machine that exported them.
    EXPECT_EQ(theme.m_pRoot->m_background.m_strImage, folders.UserTheme("bg.png"));
    EXPECT_EQ(theme.m_pRoot->m_vecChildren[0].m_element[LogoSlots::Image], folders.UserTheme("logo.gif"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ExchangeFileVersion, ::testing::Values(6100, 8100, 8200, 8500),
    [](const auto& info) { return "v" + std::to_string(info.param); });

TEST(ExchangeFile, RefusesOtherVersionsAndOtherFiles)
{
    // The two refusals have different texts: a file of this kind with an unsupported version, and
    // a file of another kind altogether.
    EXPECT_EQ(ParseFailure(FixtureBytes("exchange_6000.t3")),
        "You need to use latest version to load the theme file.");
    EXPECT_EQ(ParseFailure(FixtureBytes("theme_8500.tm2")), "It's not Tessellon Theme File.");

    CUserFolders folders;
    CThemeData theme;
    // Filled beforehand to prove that a refused file does not clear or replace the caller's
    // buffer.
    std::vector<uint8_t> thumbnail { 1, 2 };
    EXPECT_FALSE(theme.ReadExchangeFile(FixturePath("exchange_6000.t3"), thumbnail));
    EXPECT_EQ(thumbnail, (std::vector<uint8_t> { 1, 2 }));
    EXPECT_TRUE(folders.Placed().empty());
}

TEST(ExchangeFile, WriterReproducesTheCurrentVersionByteForByte)
{
    CUserFolders folders;
    CThemeData theme;
    std::vector<uint8_t> thumbnail;
    ASSERT_TRUE(theme.ReadExchangeFile(FixturePath("plain_8500.t3"), thumbnail));
    const std::string thumbnailPath = folders.Scratch().Path("thumb.bmp");
    // The writer wants a path, so the thumbnail bytes just read go to disk first. The rewritten
    // file can then match the fixture to its last byte, which shows a lost field or a changed
    // order at once.
    tessellon_test::WriteFile(thumbnailPath, std::string(thumbnail.begin(), thumbnail.end()));
    const std::string out = folders.Scratch().Path("out.t3");
    ASSERT_TRUE(theme.WriteExchangeFile(out, thumbnailPath));
    EXPECT_EQ(FileBytes(out), FixtureBytes("plain_8500.t3"));
}

TEST(ExchangeFile, WithoutAThumbnailTheCountIsZeroAndTheCallersBufferStays)
{
    CUserFolders folders;
    CThemeData theme;
    theme.m_strName = "no picture";
    // An empty path and a path to a missing file are the two ways to have no thumbnail. Both count
    // as success and end the file with a four-byte zero count.
    for (const std::string& thumbnailPath : { std::string(), folders.Scratch().Path("missing.bmp") }) {
        const std::string out = folders.Scratch().Path("out.t3");
        ASSERT_TRUE(theme.WriteExchangeFile(out, thumbnailPath));
        const std::vector<uint8_t> bytes = FileBytes(out);
        // Stops the test here on a shorter file, since end() - 4 would then point before the start
        // of the vector.
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t> { 0, 0, 0, 0 }));

        CThemeData read;
        // A successful read with a zero count leaves the buffer as it was rather than emptying it,
        // so the 7 must survive.
        std::vector<uint8_t> thumbnail { 7 };
        ASSERT_TRUE(read.ReadExchangeFile(out, thumbnail));
        EXPECT_EQ(read.m_strName, "no picture");
        EXPECT_EQ(thumbnail, (std::vector<uint8_t> { 7 }));
    }
}

TEST(ExchangeFile, ExportThenImportCarriesTheThemeAndItsFiles)
{
    CUserFolders folders;
    const std::string pictures = folders.Scratch().Path("pictures");
    tessellon_test::WriteFile(pictures + "/sky.jpg", "\xFF\xD8\xFF sky picture");
    const std::string movie = tessellon_test::TinyCompressedMovie(" movie bytes");
    tessellon_test::WriteFile(pictures + "/movie.swf", movie);
    tessellon_test::WriteFile(pictures + "/thumb.bmp", "BM thumb");

    CThemeData theme;
    theme.m_strName = "Exported";
    theme.m_strExtraText = "kept from 8200 on";
    theme.m_pBackground->m_nKind = 1;
    theme.m_pRoot->m_strName = "sitemain";
    theme.m_pRoot->m_background.m_nKind = 10;
    theme.m_pRoot->m_background.m_strImage = pictures + "/sky.jpg";
    // Growing the child list may move its elements, so this reference is used up before the next
    // emplace_back.
    CLayoutBox& flash = theme.m_pRoot->m_vecChildren.emplace_back();
    flash.m_nType = 23;
    flash.m_element[FlashFrameSlots::Place] = 1;
    flash.m_element[FlashFrameSlots::File] = pictures + "/movie.swf";
    // Not a file slot of this kind's current setting: never embedded.
    CLayoutBox& advert = theme.m_pRoot->m_vecChildren.emplace_back();
    advert.m_nType = 3;
    advert.m_element[AdvertSlots::TextImage] = true;
    advert.m_element[AdvertSlots::Image] = pictures + "/sky.jpg";

    const std::string out = folders.Scratch().Path("export.t3");
    ASSERT_TRUE(theme.WriteExchangeFile(out, pictures + "/thumb.bmp"));

    CThemeData read;
    std::vector<uint8_t> thumbnail;
    ASSERT_TRUE(read.ReadExchangeFile(out, thumbnail));
    EXPECT_EQ(read.m_strName, "Exported");
    EXPECT_EQ(read.m_strExtraText, "kept from 8200 on");
    EXPECT_EQ(std::string(thumbnail.begin(), thumbnail.end()), "BM thumb");
    // Only the root's background and the movie are placed. The advert names sky.jpg too but adds
    // no entry, and the thumbnail goes to the caller's vector instead of the folder.
    EXPECT_EQ(folders.Placed(),
        (std::map<std::string, std::string> {
            { "movie.swf", movie }, { "sky.jpg", "\xFF\xD8\xFF sky picture" } }));
    EXPECT_EQ(read.m_pRoot->m_background.m_strImage, folders.UserTheme("sky.jpg"));
    EXPECT_EQ(
        read.m_pRoot->m_vecChildren[0].m_element[FlashFrameSlots::File], folders.UserTheme("movie.swf"));
    // A path that was not embedded is not rewritten either, so it comes back exactly as it was
    // stored.
    EXPECT_EQ(read.m_pRoot->m_vecChildren[1].m_element[AdvertSlots::Image], pictures + "/sky.jpg");
}

// A theme's page background picture is carried with the tree's files, and
// the reader's bound on records counts it only when the page shows it.
TEST(ExchangeFile, ThePageBackgroundPictureIsCarriedAndCounted)
{
    CUserFolders folders;
    const std::string pictures = folders.Scratch().Path("pictures");
    tessellon_test::WriteFile(pictures + "/page.gif", "GIF89a page");
    tessellon_test::WriteFile(pictures + "/box.gif", "GIF89a box");
    tessellon_test::WriteFile(pictures + "/logo.gif", "GIF89a logo");
    CThemeData theme;
    theme.m_pBackground->m_nKind = kPageBackPictureOnColour;
    theme.m_pBackground->m_strImage = pictures + "/page.gif";
    // The root is itself a logo box, so this one box uses two pictures, its background and its
    // logo, and the page background adds the third.
    theme.m_pRoot->m_nType = int32_t(ElementType::Logo);
    theme.m_pRoot->m_background.m_nKind = 10;
    theme.m_pRoot->m_background.m_strImage = pictures + "/box.gif";
    theme.m_pRoot->m_element[LogoSlots::Image] = pictures + "/logo.gif";
    const std::string out = folders.Scratch().Path("export.t3");
    ASSERT_TRUE(theme.WriteExchangeFile(out, ""));

    CThemeData read;
    std::vector<uint8_t> thumbnail;
    ASSERT_TRUE(read.ReadExchangeFile(out, thumbnail));
    EXPECT_EQ(read.m_pBackground->m_strImage, folders.UserTheme("page.gif"));
    EXPECT_EQ(read.m_pRoot->m_background.m_strImage, folders.UserTheme("box.gif"));
    EXPECT_EQ(read.m_pRoot->m_element[LogoSlots::Image], folders.UserTheme("logo.gif"));

    // Three records: one more than a single box can use on its own.
    const std::vector<uint8_t> section = WriteToMemory([](CBinaryWriter& writer) {
        // The section is laid out by hand in the order the reader expects: the record count, then
        // for each record the source path, the bare file name and the counted content.
        writer.WriteInt32(3);
        for (const char* name : { "a.gif", "b.gif", "c.gif" }) {
            writer.WriteString(std::string("/") + name);
            writer.WriteString(name);
            writer.WriteCountedBytes(std::vector<uint8_t> { 'x' });
        }
    });
    // Runs the same three records against an empty box, varying only the page's kind. The reader
    // is created anew per call because reading uses it up. Both returns are spelled std::string,
    // as the deduced return type must agree.
    auto readSection = [&](int32_t pageKind) {
        CBackgroundStyle page;
        page.m_nKind = pageKind;
        CBinaryReader reader(section);
        CEmbeddedFileList files;
        try {
            ReadEmbeddedFileRecords(reader, files, CLayoutBox(), &page);
        } catch (const CBinaryIoError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // With a picture page the bound is two for the box plus one for the page, so three records
    // pass. With a plain colour the page adds nothing, and three exceed two.
    EXPECT_EQ(readSection(kPageBackPicture), "");
    EXPECT_EQ(readSection(kPageBackColour), kTooManyEmbeddedFilesError);
}

TEST(ExchangeFile, AThumbnailTooLargeForItsCountFailsTheWrite)
{
    FILE* sink = std::fopen("/dev/null", "wb");
    ASSERT_NE(sink, nullptr);
    {
        // The inner block ends the writer's life before the FILE it was given is closed below.
        // Sending the output to the null device means the oversized data needs no disk space.
        CBinaryWriter writer(sink);
        CThemeData theme;
        EXPECT_THROW(WriteExchangeFileBody(writer, theme, tessellon_test::OversizedBlock()), CBinaryIoError);
    }
    std::fclose(sink);
}

TEST(ExchangeFile, ATruncatedFilePlacesNothing)
{
    const std::vector<uint8_t> bytes = FixtureBytes("exchange_8500.t3");
    for (size_t n : PrefixLengths(bytes.size())) {
        SCOPED_TRACE(std::to_string(n) + " bytes");
        // A prefix must end in a CBinaryIoError, never in a quiet success with part of a theme.
        EXPECT_NE(ParseFailure(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n)), "");
    }
    // Cut inside the thumbnail: the embedded files were whole, yet none is
    // placed, and the theme is left as it was.
    CUserFolders folders;
    const std::string path = folders.Scratch().Path("cut.t3");
    // The thumbnail is the last thing in the file, so dropping three bytes damages nothing before
    // it. This catches a reader that places files as it meets them.
    tessellon_test::WriteFile(path, std::string(bytes.begin(), bytes.end() - 3));
    CThemeData theme;
    theme.m_strName = "mine";
    std::vector<uint8_t> thumbnail;
    EXPECT_FALSE(theme.ReadExchangeFile(path, thumbnail));
    EXPECT_EQ(theme.m_strName, "mine");
    EXPECT_TRUE(folders.Placed().empty());
}

} // namespace
