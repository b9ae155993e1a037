// Every file reader refuses a file larger than its format can hold before
// it allocates anything: false with a message, never an exception (a huge
// file once threw std::bad_alloc out of the readers).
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
};

std::vector<HugeFileCase> HugeFileCases()
{
    return {
        { "Project", kMaxProjectFileBytes,
            [](const std::string& path, std::string& error) {
                CProject project(CProject::WorkFolder::kNone);
                return ReadProjectFile(project, path, &error);
            } },
        { "Layout", kMaxLayoutFileBytes,
            [](const std::string& path, std::string& error) {
                CLayoutBox box;
                return ReadLayoutFile(path, box, &error);
            } },
        { "Theme", kMaxThemeFileBytes,
            [](const std::string& path, std::string& error) {
                CThemeData theme;
                return ReadThemeFile(path, nullptr, theme, &error);
            } },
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
            } },
        { "Exchange", kMaxExchangeFileBytes,
            [](const std::string& path, std::string& error) {
                CThemeData theme;
                std::vector<uint8_t> thumbnail;
                return theme.ReadExchangeFile(path, thumbnail, &error);
            } },
        { "CustomLayoutLibrary", kMaxCustomLayoutLibraryBytes,
            [](const std::string& path, std::string& error) {
                std::vector<CLayoutBox> templates;
                return ReadCustomLayoutLibrary(path, templates, &error);
            } },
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

INSTANTIATE_TEST_SUITE_P(Readers, HugeFile, testing::ValuesIn(HugeFileCases()),
    [](const testing::TestParamInfo<HugeFileCase>& info) { return info.param.name; });

} // namespace
