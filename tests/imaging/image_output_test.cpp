#include "imaging/output/image_output_context.h"
#include "imaging/output/user_image_copier.h"

#include "tests/support/file_signatures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

// Every path below this folder looks taken to lstat, so that the search for
// a free image name can run out of its million numbers without a million
// files on the disk. Null: lstat behaves as always.
const char* g_pEveryNameTakenIn = nullptr;
std::atomic<int> g_nTakenLookups = 0;

extern "C" int lstat(const char* path, struct stat* info) noexcept
{
    using RealLstat = int (*)(const char*, struct stat*);
    static const RealLstat real = reinterpret_cast<RealLstat>(dlsym(RTLD_NEXT, "lstat"));
    const char* folder = g_pEveryNameTakenIn;
    if (folder && std::strncmp(path, folder, std::strlen(folder)) == 0 && path[std::strlen(folder)] == '/') {
        ++g_nTakenLookups;
        std::memset(info, 0, sizeof *info);
        info->st_mode = S_IFREG | 0644;
        return 0;
    }
    return real(path, info);
}

namespace {

const std::string kGif = std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13);
const std::string kPng = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

class ImageOutput : public testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tessellon-image-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        fs::create_directories(m_root / "site" / "images");
        fs::create_directories(m_root / "site" / "sub");
        fs::create_directories(m_root / "source");
    }
    void TearDown() override { fs::remove_all(m_root); }

    std::string Write(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Site() const { return (m_root / "site").string(); }
    std::string Images() const { return (m_root / "site" / "images").string(); }

    fs::path m_root;
};

TEST_F(ImageOutput, UniqueNamesFillGapsAndCountFoldersAsTaken)
{
    EXPECT_EQ(MakeUniqueImageName(Images(), "lrs", true), Images() + "/lrs1.gif");
    Write(Images() + "/lrs1.gif", "x");
    fs::create_directory(Images() + "/lrs2.gif");
    Write(Images() + "/lrs4.gif", "x");
    EXPECT_EQ(MakeUniqueImageName(Images(), "lrs", true), Images() + "/lrs3.gif");
    // Numbering is separate for each format.
    EXPECT_EQ(MakeUniqueImageName(Images(), "lrs", false), Images() + "/lrs1.jpg");
}

// When every number up to 999,999 is taken there is no name: the writer
// then writes nothing, rather than over a file or under a made-up name.
TEST_F(ImageOutput, UniqueNamesRunOutAfterTheLastNumber)
{
    const std::string folder = Images();
    g_nTakenLookups = 0;
    g_pEveryNameTakenIn = folder.c_str();
    const std::string name = MakeUniqueImageName(folder, "lrs", true);
    g_pEveryNameTakenIn = nullptr;
    EXPECT_EQ(name, "");
    EXPECT_EQ(g_nTakenLookups, 999999);
}

TEST_F(ImageOutput, ReferencesAreRelativeToTheFileThatHoldsThem)
{
    std::string path = Images() + "/uds3.gif";
    Write(path, kGif);
    struct Case
    {
        std::string referring;
        bool relative;
        const char* reference;
    } cases[] = {
        { Site(), true, "images/uds3.gif" },
        { Site() + "/sub", true, "../images/uds3.gif" },
        { Images(), true, "uds3.gif" },
        { Site() + "/sub", false, "uds3.gif" },
    };
    for (const Case& c : cases) {
        CImageOutputContext context(nullptr, c.referring, Images(), c.relative, false);
        EXPECT_EQ(context.ReferenceTo(path), c.reference) << c.referring;
    }
}

TEST_F(ImageOutput, ReferencesCannotBreakOutOfTheirAttribute)
{
    fs::create_directories(m_root / "site" / "my pics\")x");
    std::string path = (m_root / "site" / "my pics\")x" / "a<b>:'c.gif").string();
    Write(path, kGif);
    CImageOutputContext context(nullptr, Site(), path, true, false);
    EXPECT_EQ(context.ReferenceTo(path), "my%20pics%22%29x/a%3Cb%3E%3A%27c.gif");
    EXPECT_EQ(EscapeUrlReference("caf\xC3\xA9%.gif"), "caf%C3%A9%25.gif");
}

TEST_F(ImageOutput, IdenticalImagesAreReusedWithoutBeingWrittenDifferentOnesWritten)
{
    Write(Images() + "/uds1.gif", kGif);
    Write(Images() + "/uds2.gif", kGif.substr(0, 12) + "!"); // same size, other bytes
    const auto bytes = [](const std::string& text) {
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    CImageOutputContext reuse(nullptr, Site(), Images(), true, true);
    std::string path = Images() + "/uds3.gif";
    ASSERT_TRUE(reuse.PlaceImageBytes(path, bytes(kGif)));
    EXPECT_EQ(path, Images() + "/uds1.gif");
    EXPECT_EQ(reuse.ReferenceTo(path), "images/uds1.gif");
    EXPECT_FALSE(fs::exists(Images() + "/uds3.gif"));

    path = Images() + "/uds3.gif";
    ASSERT_TRUE(reuse.PlaceImageBytes(path, bytes(kGif + "more")));
    EXPECT_EQ(path, Images() + "/uds3.gif");
    EXPECT_EQ(Read(path), kGif + "more");

    // Without the reuse flag every picture is written.
    CImageOutputContext keep(nullptr, Site(), Images(), true, false);
    path = Images() + "/uds4.gif";
    ASSERT_TRUE(keep.PlaceImageBytes(path, bytes(kGif)));
    EXPECT_EQ(path, Images() + "/uds4.gif");
    EXPECT_TRUE(fs::exists(path));
}

TEST(CleanImageFileName, Cases)
{
    struct Case
    {
        const char* name;
        const char* clean;
    } cases[] = {
        { "My Photo (1).JPG", "My_Photo__1_.JPG" },
        { "a&b%c.d.png", "a_b_c_d.png" },
        { "keep_-+~9.gif", "keep_-+~9.gif" },
        { "caf\xC3\xA9.png", "img.png" },
        { "photo", "photo" }, // no extension, not "photo.photo"
        { ".gif", ".gif" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeCleanImageFileName(c.name), c.clean) << c.name;
    }
}

TEST_F(ImageOutput, CopyNeverOverwritesAndReusesIdenticalCopies)
{
    std::string source = Write(m_root / "source" / "logo.gif", kGif);
    CImageOutputContext keep(nullptr, Site(), Images(), true, false);
    EXPECT_EQ(CopyImageToOutput(source, keep), "images/logo.gif");
    // Regression: every call made one more copy (the preview, rewritten
    // again and again, filled its folder): the same bytes are used again.
    EXPECT_EQ(CopyImageToOutput(source, keep), "images/logo.gif");
    CImageOutputContext reuse(nullptr, Site(), Images(), true, true);
    EXPECT_EQ(CopyImageToOutput(source, reuse), "images/logo.gif");
    EXPECT_FALSE(fs::exists(Images() + "/logo1.gif"));

    // Another picture under a taken name keeps its own numbered copy.
    fs::create_directories(m_root / "source" / "b");
    std::string second = Write(m_root / "source" / "b" / "logo.gif", kPng);
    EXPECT_EQ(CopyImageToOutput(second, reuse), "images/logo1.gif");
    EXPECT_EQ(Read(Images() + "/logo1.gif"), kPng);
    EXPECT_EQ(Read(Images() + "/logo.gif"), kGif);
}

TEST_F(ImageOutput, WhatIsNotAPictureIsSkippedAndAFailedCopySaysWhy)
{
    CImageOutputContext context(nullptr, Site(), Images(), true, false);
    // Missing source, a folder as source.
    EXPECT_EQ(CopyImageToOutput((m_root / "source" / "none.gif").string(), context), "");
    EXPECT_EQ(CopyImageToOutput((m_root / "source").string(), context), "");
    // A private file named like a picture is not published.
    std::string secret = Write(m_root / "source" / "id_rsa.png", "-----BEGIN PRIVATE KEY-----");
    EXPECT_EQ(CopyImageToOutput(secret, context), "");
    EXPECT_TRUE(fs::is_empty(Images()));
    // A movie only where the element declares one.
    std::string movie = Write(m_root / "source" / "intro.swf", tessellon_test::TinyMovie());
    EXPECT_EQ(CopyImageToOutput(movie, context), "");
    EXPECT_EQ(CopyImageToOutput(movie, context, CopiedFileKind::FlashMovie), "images/intro.swf");

    // Regression: a picture that could not be copied was dropped silently.
    CImageOutputContext noFolder(nullptr, Site(), Site() + "/missing", true, false);
    std::string source = Write(m_root / "source" / "a.gif", kGif);
    try {
        CopyImageToOutput(source, noFolder);
        ADD_FAILURE() << "copied into a missing folder";
    } catch (const CImageOutputError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Cannot copy the picture " + source));
        EXPECT_THAT(error.what(), testing::HasSubstr("No such file or directory"));
    }
    EXPECT_FALSE(fs::exists(Site() + "/missing"));
}

TEST_F(ImageOutput, CopyWithoutExtensionKeepsNone)
{
    std::string source = Write(m_root / "source" / "photo", kPng);
    CImageOutputContext context(nullptr, Site(), Images(), false, false);
    EXPECT_EQ(CopyImageToOutput(source, context), "photo");
    fs::create_directories(m_root / "source" / "b");
    const std::string other = Write(m_root / "source" / "b" / "photo", kGif);
    EXPECT_EQ(CopyImageToOutput(other, context), "photo1");
    EXPECT_TRUE(fs::exists(Images() + "/photo1"));
}

struct SignatureCase
{
    const char* name;
    std::string bytes;
    bool picture;
    bool movie;
};

class FileSignature : public testing::TestWithParam<SignatureCase>
{
};

TEST_P(FileSignature, AcceptsOnlyWhatItsHeaderShows)
{
    const std::string& bytes = GetParam().bytes;
    const std::string_view head = std::string_view(bytes).substr(0, kFileSignatureBytes);
    EXPECT_EQ(HasFileSignature(head, CopiedFileKind::Picture, bytes.size()), GetParam().picture);
    EXPECT_EQ(HasFileSignature(head, CopiedFileKind::FlashMovie, bytes.size()), GetParam().movie);
}

std::string WithByte(std::string bytes, size_t at, char value)
{
    bytes[at] = value;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileSignature,
    testing::Values(SignatureCase { "Gif", kGif, true, false }, SignatureCase { "Png", kPng, true, false },
        SignatureCase { "Jpeg", std::string("\xFF\xD8\xFF\xE0", 4), true, false },
        SignatureCase { "Bitmap", tessellon_test::TinyBitmap(), true, false },
        SignatureCase { "Icon", tessellon_test::TinyIcon(), true, false },
        SignatureCase { "WebP", std::string("RIFF\0\0\0\0WEBPVP8 ", 16), true, false },
        SignatureCase { "Movie", tessellon_test::TinyMovie(), false, true },
        SignatureCase { "CompressedMovie", tessellon_test::TinyCompressedMovie(), false, true },
        SignatureCase {
            "FlashVideo", std::string("FLV\x01\x05\x00\x00\x00\x09\x00\x00\x00\x00", 13), false, true },
        SignatureCase { "Svg", "<svg onload=x>", false, false }, SignatureCase { "Empty", "", false, false },
        // A head too short to hold the WebP form mark.
        SignatureCase { "ShortRiff", "RIFF\x10", false, false },
        // The faults: the magic bytes alone let these through.
        SignatureCase { "TextStartingWithBM", "BM is my name, and this is a plain text file.", false, false },
        SignatureCase { "BitmapMagicOnly", std::string("BM\x10\x00", 4), false, false },
        SignatureCase { "BitmapWithTwoPlanes", WithByte(tessellon_test::TinyBitmap(), 26, 2), false, false },
        SignatureCase {
            "BitmapPixelsPastTheEnd", WithByte(tessellon_test::TinyBitmap(), 10, 100), false, false },
        SignatureCase { "IconMagicOnly", std::string("\x00\x00\x01\x00\x01\x00", 6), false, false },
        SignatureCase { "AnyFileWithTheIconMagic",
            std::string("\x00\x00\x01\x00", 4) + "and then anything at all follows", false, false },
        SignatureCase { "IconWithoutImages", WithByte(tessellon_test::TinyIcon(), 4, 0), false, false },
        SignatureCase { "IconImagePastTheEnd", WithByte(tessellon_test::TinyIcon(), 14, 100), false, false },
        SignatureCase {
            "TextStartingWithCWS", "CWS is a plain text file, not a movie at all.", false, false },
        SignatureCase { "TextStartingWithFWS", "FWS\x09rest", false, false },
        SignatureCase { "MovieLongerThanItsFile", tessellon_test::TinyMovie().substr(0, 20), false, false },
        SignatureCase { "MovieOfVersionZero", WithByte(tessellon_test::TinyMovie(), 3, 0), false, false }),
    [](const testing::TestParamInfo<SignatureCase>& info) { return info.param.name; });

} // namespace
