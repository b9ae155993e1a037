// The files the generator writes for the fixture projects, held against
// digests of the output recorded from an earlier build: a change to how
// pictures are named, reused, written or synced must leave every page,
// style sheet and picture byte for byte as it was. Each fixture is
// generated twice into the same folders (the second run reuses the first
// run's pictures), and the preview is rewritten three times.
#include "generator/preview_page_writer.h"
#include "generator/site_generator.h"

#include "tests/generator/site_fixtures.h"
#include "tests/support/file_signatures.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

using namespace tessellon_test;

// FNV-1a over the bytes: a digest that needs no library and is the same on
// every run.
uint64_t Fnv1a(const std::string& bytes, uint64_t hash = 14695981039346656037ull)
{
    for (unsigned char c : bytes) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

// One line per file under the folder (its relative path, size and digest),
// in path order.
std::string DescribeTree(const std::string& folder)
{
    std::string listing;
    for (const auto& [path, content] : SnapshotTree(folder)) {
        char digest[17];
        std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Fnv1a(content)));
        listing += path + " " + std::to_string(content.size()) + " " + digest + "\n";
    }
    return listing;
}

struct CDigestCase
{
    const char* m_szName;
    // Fills the project; the output folder and the user's picture and movie.
    std::function<void(CProject&, const std::string&, const std::string&, const std::string&)> m_fill;
    uint64_t m_nExpected;
};

void PrintTo(const CDigestCase& digestCase, std::ostream* out)
{
    *out << digestCase.m_szName;
}

class SiteOutputDigest : public testing::TestWithParam<CDigestCase>
{
};

TEST_P(SiteOutputDigest, IsTheSameAsBefore)
{
    const CDigestCase& digestCase = GetParam();
    CScratchFolder scratch;
    const std::string picture = scratch.Path("my pictures/my photo.gif");
    const std::string movie = scratch.Path("my pictures/intro.swf");
    WriteFile(picture, TinyGif());
    WriteFile(movie, TinyMovie());
    const std::string output = scratch.Path("out");
    CProject project;
    digestCase.m_fill(project, output, picture, movie);
    std::string listing;
    for (int run = 0; run < 2; ++run) {
        CSiteGenerator generator(&project, CGenerationSettings {}, nullptr);
        ASSERT_TRUE(generator.Generate(project.m_bSeparate));
        listing += "run " + std::to_string(run + 1) + "\n" + DescribeTree(output);
    }
    project.m_pCurrentPage = project.GetPage(project.GetPageCount() - 1);
    CPreviewPageWriter preview(&project, CGenerationSettings {});
    ASSERT_EQ(preview.m_strError, "");
    for (int rewrite = 0; rewrite < 2; ++rewrite) {
        ASSERT_TRUE(preview.WritePreviewPage()) << preview.m_strError;
    }
    listing += "preview\n" + DescribeTree(project.m_strWorkFolder);
    EXPECT_EQ(Fnv1a(listing), digestCase.m_nExpected) << std::hex << Fnv1a(listing) << "\n" << listing;
}

void FillElements(CProject& project, const std::string& output, const std::string& picture,
    const std::string& movie, int imageFolderMode)
{
    CSiteFixtureOptions options;
    options.m_nImageFolderMode = imageFolderMode;
    FillSiteFixture(project, output, picture, options);
    AddElementPage(project, picture, movie);
    AddMoreElementsPage(project, picture);
}

const CDigestCase kDigestCases[] = {
    { "ElementsWithImageFolder",
        [](CProject& project, const std::string& output, const std::string& picture, const std::string& movie) {
            FillElements(project, output, picture, movie, 1);
        },
        0xe4bc2eacf17eb77eull },
    { "ElementsBesideThePages",
        [](CProject& project, const std::string& output, const std::string& picture, const std::string& movie) {
            FillElements(project, output, picture, movie, 0);
        },
        0x755571a439942dfaull },
    { "Backgrounds",
        [](CProject& project, const std::string& output, const std::string&, const std::string&) {
            FillBackgroundFixture(project, output);
        },
        0xb9cc9d7b3b7a6a8cull },
    { "Strips",
        [](CProject& project, const std::string& output, const std::string&, const std::string&) {
            FillStripFixture(project, output);
        },
        0xb02daca577d38468ull },
    { "HostileNames",
        [](CProject& project, const std::string& output, const std::string&, const std::string&) {
            FillHostileNamesFixture(project, output, true);
        },
        0xb60e71247776bf3cull },
};

INSTANTIATE_TEST_SUITE_P(Fixtures, SiteOutputDigest, testing::ValuesIn(kDigestCases),
    [](const testing::TestParamInfo<CDigestCase>& info) { return std::string(info.param.m_szName); });

} // namespace
