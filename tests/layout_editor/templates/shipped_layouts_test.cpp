// The layout files the build ships: the template library loads them as the
// program does, every template goes onto a page whose site then generates
// (html5lib reads every box back; Chromium shows every text readable, in
// the templates' font), and the thumbnails show what they stand for.
#include "generator/site_generator.h"
#include "imaging/pictures/picture_decoder.h"
#include "layout_editor/templates/builtin_layout_templates.h"
#include "layout_editor/templates/element_samples.h"
#include "layout_editor/templates/layout_thumbnail.h"
#include "model/formats/custom_layout_library.h"
#include "model/formats/layout_template_library.h"
#include "model/project/project.h"

#include "tests/layout_editor/templates/painted_text_check.h"
#include "tests/layout_editor/templates/shipped_site_check.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <utility>

namespace {

using namespace tessellon_test;

using shippedtest::kShipped;

// Decodes the thumbnails with our own PNG reader.
class CDecodedThumbnail : public CThumbnailPicture
{
public:
    CDecodedPicture m_picture;
};

class CPngThumbnailLoader : public CThumbnailLoader
{
public:
    std::unique_ptr<CThumbnailPicture> LoadPicture(const std::string& path) override
    {
        std::ifstream file(path, std::ios::binary);
        const std::vector<uint8_t> bytes { std::istreambuf_iterator<char>(file), {} };
        auto picture = std::make_unique<CDecodedThumbnail>();
        if (!CPngDecoder().Decode(bytes, picture->m_picture)) {
            return nullptr;
        }
        return picture;
    }
};

class ShippedLayouts : public testing::Test
{
protected:
    CLayoutTemplateFolders Folders() const
    {
        return { kShipped + "/Layouts", m_scratch.Path("user"), kShipped };
    }

    CScratchFolder m_scratch;
    CPngThumbnailLoader m_loader;
};

TEST_F(ShippedLayouts, TheLibraryLoadsEveryTemplateInOrderWithItsThumbnail)
{
    std::vector<std::string> expected;
    int previous = 0;
    for (const CBuiltInLayoutTemplate& entry : GetBuiltInLayoutTemplates()) {
        if (entry.m_nNumber != previous + 1) {
            expected.push_back("separator");
        }
        expected.push_back(entry.m_pDisplayName);
        previous = entry.m_nNumber;
    }
    {
        CLayoutTemplateLibrary library(&m_loader, Folders());
        ASSERT_TRUE(library.Load());
        ASSERT_EQ(library.m_nBuiltInCount, int32_t(expected.size()));
        ASSERT_EQ(library.m_vecTemplates.size(), expected.size()) << "the shipped custom library is empty";
        ASSERT_EQ(library.m_vecThumbnails.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i]);
            const CLayoutBox& box = library.m_vecTemplates[i];
            if (expected[i] == "separator") {
                EXPECT_TRUE(CLayoutTemplateLibrary::IsSeparator(box));
                EXPECT_EQ(library.m_vecThumbnails[i], nullptr);
                continue;
            }
            EXPECT_EQ(box.m_strTitle, expected[i]);
            auto* thumbnail = dynamic_cast<CDecodedThumbnail*>(library.m_vecThumbnails[i].get());
            ASSERT_NE(thumbnail, nullptr);
            EXPECT_EQ(thumbnail->m_picture.m_nWidth, kLayoutThumbnailWidth);
            EXPECT_EQ(thumbnail->m_picture.m_nHeight, kLayoutThumbnailHeight);
        }
    }
    // The program's library was read, so the user's own is written at exit.
    std::vector<CLayoutBox> custom;
    EXPECT_TRUE(ReadCustomLayoutLibrary(m_scratch.Path("user/custom.lay"), custom));
    EXPECT_TRUE(custom.empty());
}

// The index of the library's built-in template of the title; -1 when it
// has none.
int FindBuiltInTemplate(const CLayoutTemplateLibrary& library, const std::string& title)
{
    int index = -1;
    for (size_t i = 0; i < size_t(library.m_nBuiltInCount); ++i) {
        if (library.m_vecTemplates[i].m_strTitle == title) {
            index = int(i);
        }
    }
    return index;
}

// The library's template at the index on the page of a new one-page project
// that writes into the folder, put there as the Layout Tool puts it.
bool PutTemplateOnNewPage(
    CLayoutTemplateLibrary& library, int index, CProject& project, const std::string& folder)
{
    shippedtest::MakeOnePageProject(project, folder);
    CProjectPage& page = *project.GetPage(0);
    CNameSet used;
    page.m_root.CollectNames(used);
    return library.ApplyTemplate(index, page.m_root, used, false);
}

TEST(ShippedTemplates, EachGoesOntoAPageWhoseSiteGeneratesWithItsPictures)
{
    shippedtest::CShippedDataFolder folder;
    CLayoutTemplateLibrary library(nullptr, { kShipped + "/Layouts", folder.Path("user"), kShipped });
    ASSERT_TRUE(library.Load());
    std::vector<std::string> pages;
    std::vector<std::vector<std::string>> names;
    for (const CBuiltInLayoutTemplate& entry : GetBuiltInLayoutTemplates()) {
        SCOPED_TRACE(entry.m_pDisplayName);
        const int index = FindBuiltInTemplate(library, entry.m_pDisplayName);
        ASSERT_GE(index, 0);

        // Read back as it was made.
        const CLayoutBox made = MakeBuiltInLayoutTemplate(entry);
        std::vector<std::string> madeNames;
        shippedtest::CollectNamesInOrder(made, madeNames);
        std::vector<std::string> readNames;
        shippedtest::CollectNamesInOrder(library.m_vecTemplates[size_t(index)], readNames);
        EXPECT_EQ(readNames, madeNames);

        CProject project;
        const std::string site = folder.Path("sites/" + std::to_string(entry.m_nNumber));
        ASSERT_TRUE(PutTemplateOnNewPage(library, index, project, site));
        const CProjectPage& page = *project.GetPage(0);
        EXPECT_EQ(page.m_root.m_strName, "sitemain");
        EXPECT_EQ(page.m_root.m_nWidth, made.m_nWidth);
        EXPECT_EQ(shippedtest::GenerateSite(project), "") << "pictures missing";
        pages.push_back(site + "/index.html");
        names.emplace_back();
        shippedtest::CollectNamesInOrder(page.m_root, names.back());
    }
    const std::vector<shippedtest::CPageReading> readings = shippedtest::ReadPages(pages);
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(GetBuiltInLayoutTemplates()[i].m_pDisplayName);
        EXPECT_EQ(readings[i].m_vecErrors, std::vector<std::string> {});
        EXPECT_EQ(readings[i].m_vecIds, names[i]);
    }
}

// Every text of every template, as Chromium paints it on the template's
// page (a link's also under the pointer), stands out from what is painted
// behind it, and is set in the templates' font (but for a drop-down list's entries, which keep the
// system's font: the element sets no family for them).
TEST(ShippedTemplates, EveryTextIsReadableAndInTheTemplateFont)
{
    shippedtest::CShippedDataFolder folder;
    CLayoutTemplateLibrary library(nullptr, { kShipped + "/Layouts", folder.Path("user"), kShipped });
    ASSERT_TRUE(library.Load());
    std::vector<std::string> pages;
    std::vector<std::string> labels;
    for (const CBuiltInLayoutTemplate& entry : GetBuiltInLayoutTemplates()) {
        SCOPED_TRACE(entry.m_pDisplayName);
        const int index = FindBuiltInTemplate(library, entry.m_pDisplayName);
        ASSERT_GE(index, 0);
        CProject project;
        const std::string site = folder.Path("sites/" + std::to_string(entry.m_nNumber));
        ASSERT_TRUE(PutTemplateOnNewPage(library, index, project, site));
        EXPECT_EQ(shippedtest::GenerateSite(project), "") << "pictures missing";
        pages.push_back(site + "/index.html");
        labels.push_back(entry.m_pDisplayName);
    }
    const std::vector<shippedtest::CPaintedText> texts = shippedtest::ReadPaintedTexts(pages);
    shippedtest::ExpectReadableTexts(texts, labels);
    for (const shippedtest::CPaintedText& text : texts) {
        if (text.m_strTag != "select") {
            EXPECT_EQ(text.m_strFamily, GetDefaultTemplateStyle().m_pszFont)
                << shippedtest::DescribeText(text, labels);
        }
    }
}

// The page arrangements promise real elements: a logo and a search bar in
// every header, a menu in every menu band, a comment line in every footer.
TEST(ShippedTemplates, PageArrangementsHoldTheElementsTheirNamesPromise)
{
    for (const CBuiltInLayoutTemplate& entry : GetBuiltInPageTemplates()) {
        SCOPED_TRACE(entry.m_pDisplayName);
        const CLayoutBox page = MakeBuiltInLayoutTemplate(entry);
        const std::string name = entry.m_pDisplayName;
        std::map<std::string, int32_t> kinds;
        std::function<void(const CLayoutBox&)> collect = [&](const CLayoutBox& box) {
            kinds[box.m_strName] = box.m_nType;
            for (const CLayoutBox& child : box.m_vecChildren) {
                collect(child);
            }
        };
        collect(page);
        if (name.starts_with("Header")) {
            EXPECT_EQ(kinds["logo"], int32_t(ElementType::Logo));
            EXPECT_EQ(kinds["search"], int32_t(ElementType::SearchBar));
        }
        if (name.find("menu") != std::string::npos) {
            EXPECT_EQ(kinds["menu"], int32_t(ElementType::Menu));
        }
        if (name.find("footer") != std::string::npos) {
            EXPECT_EQ(kinds["footer"], int32_t(ElementType::CommentLine));
        }
        if (name.find("Sidebar left") != std::string::npos
            || name.find("sidebar left") != std::string::npos) {
            EXPECT_EQ(kinds["side"], int32_t(ElementType::Menu));
        }
    }
}

bool Opaque(const CLayoutThumbnail& picture, int x, int y)
{
    return picture.m_vecAlpha[size_t(y) * size_t(picture.m_nWidth) + size_t(x)] != 0;
}

COLORREF At(const CLayoutThumbnail& picture, int x, int y)
{
    return picture.m_vecPixels[size_t(y) * size_t(picture.m_nWidth) + size_t(x)];
}

// The first and last opaque pixel along a row or a column.
std::pair<int, int> OpaqueSpan(const CLayoutThumbnail& picture, bool row, int at)
{
    const int length = row ? picture.m_nWidth : picture.m_nHeight;
    int first = -1;
    int last = -1;
    for (int i = 0; i < length; ++i) {
        if (row ? Opaque(picture, i, at) : Opaque(picture, at, i)) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    return { first, last };
}

TEST(LayoutThumbnail, KeepsTheTemplatesProportionsCentredAndShowsAThinBar)
{
    for (const CBuiltInLayoutTemplate& entry : GetBuiltInLayoutTemplates()) {
        SCOPED_TRACE(entry.m_pDisplayName);
        CLayoutBox box = MakeBuiltInLayoutTemplate(entry);
        const CLayoutThumbnail picture = DrawLayoutThumbnail(box, 100, 64);
        const double scale = std::min(100.0 / box.m_nWidth, 64.0 / box.m_nHeight);
        const auto [top, bottom] = OpaqueSpan(picture, false, 50);
        ASSERT_GE(top, 0) << "nothing drawn";
        const int height = bottom - top + 1;
        EXPECT_NEAR(height, std::max(10.0, box.m_nHeight * scale), 1.0);
        EXPECT_EQ(top, (64 - height) / 2) << "centred";
        const auto [left, right] = OpaqueSpan(picture, true, top + height / 2);
        const int width = right - left + 1;
        EXPECT_NEAR(width, box.m_nWidth * scale, 1.0);
        EXPECT_EQ(left, (100 - width) / 2) << "centred";
    }
}

// Each kind's row of sketches: a box of every element kind but the empty bar
// shows a sketch inside its frame, on a plain white fill; a group and an
// empty bar show the fill alone.
TEST(LayoutThumbnail, EveryElementKindShowsItsSketch)
{
    for (int32_t kind = 0; kind < kElementTypeCount; ++kind) {
        CLayoutBox box;
        box.m_nType = kind;
        box.m_nWidth = 100;
        box.m_nHeight = 64;
        box.LinkParents(nullptr);
        const CLayoutThumbnail picture = DrawLayoutThumbnail(box, 100, 64);
        int sketched = 0;
        for (int y = 2; y < 62; ++y) {
            for (int x = 2; x < 98; ++x) {
                sketched += At(picture, x, y) != RGB(0xFF, 0xFF, 0xFF) ? 1 : 0;
            }
        }
        const bool element = kind != int32_t(ElementType::Group) && kind != int32_t(ElementType::EmptyBar);
        EXPECT_EQ(sketched > 0, element) << "kind " << kind;
    }
}

// Each element kind has a template in the list, in the order of the kinds.
TEST(ElementSamples, EveryElementKindHasItsTemplate)
{
    int32_t kind = 1;
    for (const CElementSample& sample : GetElementSamples()) {
        if (int32_t(sample.m_kind) != kind) {
            EXPECT_EQ(int32_t(sample.m_kind), ++kind) << sample.m_pszName;
        }
    }
    EXPECT_EQ(kind, kElementTypeCount - 1);
}

TEST(LayoutThumbnail, ColumnsShowSideBySideInTheirOwnColours)
{
    CLayoutBox box;
    box.m_nWidth = 200;
    box.m_nHeight = 100;
    box.m_bVertical = false;
    for (COLORREF colour : { RGB(200, 0, 0), RGB(0, 0, 200) }) {
        CLayoutBox column;
        column.m_nType = int32_t(ElementType::EmptyBar);
        column.m_nWidth = 100;
        column.m_nHeight = 100;
        column.m_background.m_nKind = 1;
        column.m_background.m_clrColor = colour;
        box.m_vecChildren.push_back(column);
    }
    box.LinkParents(nullptr);
    const CLayoutThumbnail picture = DrawLayoutThumbnail(box, 100, 64);
    EXPECT_EQ(At(picture, 25, 32), RGB(200, 0, 0));
    EXPECT_EQ(At(picture, 75, 32), RGB(0, 0, 200));
    EXPECT_FALSE(Opaque(picture, 50, 2)) << "above the 2:1 picture";
}

} // namespace
