// Every file reader refuses a file larger than its format can hold before
// it allocates anything: false with a message, never an exception (a huge
// file once threw std::bad_alloc out of the readers); a file of a version
// the reader does not read is refused before it is read whole, and the
// theme list reads the head of a theme file alone.
#include "model/box/layout_box.h"
#include "model/formats/binary_file.h"
#include "model/formats/custom_layout_library.h"
#include "model/formats/layout_file.h"
#include "model/formats/project_file.h"
#include "model/formats/theme_exchange_file.h"
#include "model/formats/theme_file.h"
#include "model/project/project.h"
#include "model/project/theme_data.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

struct HugeFileCase
{
    const char* name;
    uint64_t cap;
    // Reads the file; false with the error text on failure.
    std::function<bool(const std::string& path, std::string& error)> read;
    // The format's magic and the message for a version it does not read
    // (none for the head reader, which reads any version).
    const char* magic;
    const char* versionError;
};

std::vector<HugeFileCase> HugeFileCases()
{
    return {
        { "Project", kMaxProjectFileBytes,
            [](const std::string& path, std::string& error) {
                CProject project(CProject::WorkFolder::kNone);
                return ReadProjectFile(project, path, &error);
            },
            "KVRP ", "You need to use a new version to load the file." },
        { "Layout", kMaxLayoutFileBytes,
            [](const std::string& path, std::string& error) {
                CLayoutBox box;
                return ReadLayoutFile(path, box, &error);
            },
            "KVR-LAYOUT ", "You need to use the latest version of the program to load the file." },
        { "Theme", kMaxThemeFileBytes,
            [](const std::string& path, std::string& error) {
                CThemeData theme;
                return ReadThemeFile(path, nullptr, theme, &error);
            },
            "KVRT ", "You need to use a new version to load the file." },
        { "ThemeHeader", kMaxThemeFileBytes,
            [](const std::string& path, std::string& error) {
                // Nothing is reported: a file that cannot be read leaves the
                // texts as they were.
                std::string name = "kept";
                std::string author;
                std::string additional;
                std::string extra;
                ReadThemeHeader(path, name, author, additional, extra);
                error = FileTooLargeMessage(path);
                return name != "kept";
            },
            "KVRT ", nullptr },
        { "Exchange", kMaxExchangeFileBytes,
            [](const std::string& path, std::string& error) {
                CThemeData theme;
                std::vector<uint8_t> thumbnail;
                return theme.ReadExchangeFile(path, thumbnail, &error);
            },
            "KVR-THEME ", "You need to use latest version to load the theme file." },
        { "CustomLayoutLibrary", kMaxCustomLayoutLibraryBytes,
            [](const std::string& path, std::string& error) {
                std::vector<CLayoutBox> templates;
                return ReadCustomLayoutLibrary(path, templates, &error);
            },
            "KVRC ", "You need to use a new version to load the file." },
    };
}

class HugeFile : public testing::TestWithParam<HugeFileCase>
{
protected:
    tessellon_test::CScratchFolder m_folder;
};

TEST_P(HugeFile, IsRefusedWithAMessage)
{
    // Sparse files: they take no room on the disk. The terabyte one is more
    // than any allocation can get.
    for (const uint64_t size : { GetParam().cap + 1, uint64_t(1) << 40 }) {
        SCOPED_TRACE(size);
        const std::string path = m_folder.Path("huge.bin");
        tessellon_test::WriteFile(path, "");
        if (truncate(path.c_str(), off_t(size)) != 0) {
            GTEST_SKIP() << "the file system holds no sparse file of this size";
        }
        std::string error;
        bool read = true;
        EXPECT_NO_THROW(read = GetParam().read(path, error));
        EXPECT_FALSE(read);
        EXPECT_EQ(error, FileTooLargeMessage(path));
    }
}

// A huge sparse file that starts with the bytes given: the rest reads as
// zeros and takes no room on the disk. False when the file system holds no
// such file.
bool MakeHugeFile(const std::string& path, const std::string& start, uint64_t size)
{
    tessellon_test::WriteFile(path, start);
    return truncate(path.c_str(), off_t(size)) == 0;
}

std::string Int32Bytes(int32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += char(uint32_t(value) >> (8 * i) & 0xFF);
    }
    return bytes;
}

// The fault: a file with the right magic was read whole (or refused as too
// large) before its version was looked at.
TEST_P(HugeFile, Regression_VersionIsCheckedBeforeTheWholeFileIsRead)
{
    if (!GetParam().versionError) {
        GTEST_SKIP() << "the head reader reads every version";
    }
    for (const uint64_t size : { GetParam().cap + 1, uint64_t(1) << 40 }) {
        SCOPED_TRACE(size);
        const std::string path = m_folder.Path("newer.bin");
        if (!MakeHugeFile(path, GetParam().magic + Int32Bytes(99999), size)) {
            GTEST_SKIP() << "the file system holds no sparse file of this size";
        }
        std::string error;
        bool read = true;
        EXPECT_NO_THROW(read = GetParam().read(path, error));
        EXPECT_FALSE(read);
        EXPECT_EQ(error, GetParam().versionError);
    }
}

// The fault: the theme list's head reader loaded the whole theme file, and
// so refused one too large to load.
TEST(HugeThemeFile, Regression_HeadIsReadWithoutTheRest)
{
    tessellon_test::CScratchFolder folder;
    const std::string path = folder.Path("big.tm2");
    const std::string head = std::string("KVRT ") + Int32Bytes(8500) + Int32Bytes(3) + "Big" + Int32Bytes(6)
        + "Author" + Int32Bytes(0) + Int32Bytes(5) + "Extra";
    if (!MakeHugeFile(path, head, kMaxThemeFileBytes + 1)) {
        GTEST_SKIP() << "the file system holds no sparse file of this size";
    }
    std::string name;
    std::string author;
    std::string additional = "emptied";
    std::string extra;
    ReadThemeHeader(path, name, author, additional, extra);
    EXPECT_EQ(name, "Big");
    EXPECT_EQ(author, "Author");
    EXPECT_EQ(additional, "");
    EXPECT_EQ(extra, "Extra");

    // A text count past the end of the file leaves what came before it.
    const std::string cut = folder.Path("cut.tm2");
    tessellon_test::WriteFile(cut, std::string("KVRT ") + Int32Bytes(8500) + Int32Bytes(3) + "Cut" + Int32Bytes(1000));
    ReadThemeHeader(cut, name, author, additional, extra);
    EXPECT_EQ(name, "Cut");
    EXPECT_EQ(author, "");
}

INSTANTIATE_TEST_SUITE_P(Readers, HugeFile, testing::ValuesIn(HugeFileCases()),
    [](const testing::TestParamInfo<HugeFileCase>& info) { return info.param.name; });

} // namespace
