// A user's picture that a box shows in its site travels with the box in a
// layout file and in a theme exchange file: the box is exported, its
// original picture removed, the file imported into a fresh project and the
// site generated again, which must hold the picture byte for byte. A table
// over the pictures a box shows besides its background and its kind's file
// slot: custom frame corners, small boxes' pictures, Icon List icons and the
// local pictures of the user's HTML in every kind that shows HTML.
#include "generator/site_generator.h"
#include "model/box/background_style.h"
#include "model/box/border_style.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/free_style_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "model/files/program_folders.h"
#include "model/formats/embedded_files.h"
#include "model/formats/layout_file.h"
#include "model/project/project.h"
#include "model/project/theme_data.h"

#include "tests/generator/box_tree_builder.h"
#include "tests/generator/element_writer_fixture.h"
#include "tests/generator/site_fixtures.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tessellon_test;

// A picture case: the box's kind and how it comes to show the picture at
// path (an absolute native path).
struct CPictureCase
{
    const char* m_pName;
    ElementType m_kind;
    std::function<void(CLayoutBox&, const std::string& path)> m_fnShow;
    // The path holds no blank or ampersand.
    bool m_bPlainPath = false;
};

void SmallBoxWithPicture(CLayoutBox& box, int32_t textType, int32_t source, const std::string& path)
{
    CElementData& data = box.m_element;
    data[SmallBoxSlots::HasContents] = true;
    data[SmallBoxSlots::TextType] = textType;
    data[SmallBoxSlots::ImageSource] = source;
    data.m_vecRows = { "Heading", "", "A line", "" };
    if (source == SmallBoxSlots::kSourceUndecided) {
        data.m_vecRows[1] = path; // the picture its first use takes
    } else {
        data[SmallBoxSlots::ImageFile] = path;
    }
}

// An img tag naming the path in the ways a user writes one.
std::string QuotedImg(const std::string& path)
{
    return "<p>Look: <img src=\"" + path + "\" alt=\"\"> there</p>";
}

std::string FileUrlImg(const std::string& path)
{
    return "<img alt=x src='file://" + path + "'>";
}

std::string BareImg(const std::string& path)
{
    return "<IMG SRC=" + path + ">";
}

const std::vector<CPictureCase>& PictureCases()
{
    using K = ElementType;
    static const std::vector<CPictureCase> cases = {
        { "corner top left", K::Group,
            [](CLayoutBox& box, const std::string& path) {
                box.m_border.m_rcCornerType.left = CornerKind::kCustom;
                box.m_border.m_cornerImages.m_strTopLeft = path;
            } },
        { "corner bottom right", K::Group,
            [](CLayoutBox& box, const std::string& path) {
                box.m_border.m_rcCornerType.bottom = CornerKind::kCustom;
                box.m_border.m_cornerImages.m_strBottomRight = path;
            } },
        { "small image box, top picture", K::SmallImage,
            [](CLayoutBox& box, const std::string& path) {
                SmallBoxWithPicture(box, SmallBoxSlots::kTopImage, SmallBoxSlots::kUserImage, path);
            } },
        { "small bold box, right picture", K::SmallBold,
            [](CLayoutBox& box, const std::string& path) {
                SmallBoxWithPicture(box, SmallBoxSlots::kRightImageTypeI, SmallBoxSlots::kUserImage, path);
            } },
        // A source number the page does not offer is the user's picture too.
        { "small comment box, odd source", K::SmallImageComment,
            [](CLayoutBox& box, const std::string& path) {
                SmallBoxWithPicture(box, SmallBoxSlots::kLeftImageTypeII, 7, path);
            } },
        { "small box, source not yet decided", K::SmallImageLink,
            [](CLayoutBox& box, const std::string& path) {
                SmallBoxWithPicture(
                    box, SmallBoxSlots::kLeftImageTypeI, SmallBoxSlots::kSourceUndecided, path);
            } },
        { "icon list, own icon after a built-in one", K::IconList,
            [](CLayoutBox& box, const std::string& path) {
                box.m_element.m_vecRows = { "no such icon.gif", path };
                box.m_element.m_vecRows2 = { "http://a.example/", "http://b.example/" };
                box.m_element.m_vecNumbers = { 0, 1 };
            } },
        // Lists of different lengths: a path without its source is the
        // user's file.
        { "icon list, source missing", K::IconList,
            [](CLayoutBox& box, const std::string& path) { box.m_element.m_vecRows = { path }; } },
        { "free style, quoted path", K::FreeStyle,
            [](CLayoutBox& box, const std::string& path) {
                box.m_element[FreeStyleSlots::Html] = QuotedImg(path);
            } },
        { "free style, file URL", K::FreeStyle,
            [](CLayoutBox& box, const std::string& path) {
                box.m_element[FreeStyleSlots::Html] = FileUrlImg(path);
            } },
        { "big mixed box text, bare path", K::BigMixedBox,
            [](CLayoutBox& box, const std::string& path) {
                box.m_element[BigMixedBoxSlots::Text] = BareImg(path);
            },
            true },
        { "big text box contents", K::BigTextBox,
            [](CLayoutBox& box, const std::string& path) {
                box.m_element.m_vecRows = { "caption", "Big Title", "Title", "Contents", QuotedImg(path) };
            } },
        { "big text box II list", K::BigTextBox2,
            [](CLayoutBox& box, const std::string& path) {
                box.m_element[BigTextBox2Slots::HasContents] = true;
                box.m_element[BigTextBox2Slots::Arrangement] = BigTextBox2Slots::kListOnly;
                box.m_element.m_vecRows = { "first", QuotedImg(path) };
            } },
        { "big list box line", K::BigListBox,
            [](CLayoutBox& box, const std::string& path) {
                box.m_element.m_vecRows = { "Title", "Things", "Line", FileUrlImg(path) };
            } },
        { "big two panel right text", K::BigTwoPanel,
            [](CLayoutBox& box, const std::string& path) {
                box.m_element.m_vecRows = { "Left", "left", "Right Text", QuotedImg(path) };
            } },
    };
    return cases;
}

// How a box is exported and imported again.
struct CExchange
{
    const char* m_pName;
    const char* m_pFileName;
    std::function<bool(const CLayoutBox& root, const std::string& path)> m_fnExport;
    std::function<bool(const std::string& path, CLayoutBox& read)> m_fnImport;
};

const std::vector<CExchange>& Exchanges()
{
    static const std::vector<CExchange> exchanges = {
        { "layout file", "exported.ly3",
            [](const CLayoutBox& root, const std::string& path) { return WriteLayoutFile(path, &root); },
            [](const std::string& path, CLayoutBox& read) { return ReadLayoutFile(path, read); } },
        { "theme exchange file", "exported.t3",
            [](const CLayoutBox& root, const std::string& path) {
                CThemeData theme;
                *theme.m_pRoot = root;
                return theme.WriteExchangeFile(path, "");
            },
            [](const std::string& path, CLayoutBox& read) {
                CThemeData theme;
                std::vector<uint8_t> thumbnail;
                if (!theme.ReadExchangeFile(path, thumbnail)) {
                    return false;
                }
                read = *theme.m_pRoot;
                return true;
            } },
    };
    return exchanges;
}

class ExportedPictures : public testing::Test
{
protected:
    // The bytes of each case's picture differ, so a site file matches one
    // case only.
    static std::string PictureBytes(const std::string& name) { return TinyGif() + name; }

    // Generates the site of a project whose one page holds the tree, and
    // whether some file of its pictures folder holds exactly the bytes.
    bool SiteHoldsPicture(const CLayoutBox& tree, const std::string& site, const std::string& bytes,
        const CBackgroundStyle& pageBackground = {})
    {
        CProject project;
        project.m_strOutputFolder = m_scratch.Path(site);
        project.m_strImageFolder = "pictures";
        project.m_nImageFolderMode = 1;
        project.m_bCleanOutputFolder = false;
        while (project.GetPageCount() < 1) {
            project.AddPage();
        }
        CProjectPage& page = *project.GetPage(0);
        page.m_strFileName = "index.html";
        page.m_background = pageBackground;
        page.m_root = tree;
        page.m_root.LinkParents(nullptr);
        CSiteGenerator generator(&project, CGenerationSettings {}, nullptr);
        EXPECT_TRUE(generator.Generate(false));
        const fs::path pictures = m_scratch.Path(site + "/pictures");
        if (!fs::is_directory(pictures)) {
            return false;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(pictures)) {
            if (entry.is_regular_file() && ReadFile(entry.path().string()) == bytes) {
                return true;
            }
        }
        return false;
    }

    CScratchFolder m_scratch;
};

TEST_F(ExportedPictures, ThePictureArrivesInTheSiteOfTheImportedBox)
{
    int round = 0;
    for (const CExchange& exchange : Exchanges()) {
        for (const CPictureCase& picture : PictureCases()) {
            SCOPED_TRACE(std::string(exchange.m_pName) + ": " + picture.m_pName);
            ++round;
            // A path with a blank and an ampersand, which the HTML must
            // carry escaped; an unquoted source names one without.
            const std::string path = m_scratch.Path("pictures" + std::to_string(round) + "/"
                + (picture.m_bPlainPath ? "ab.gif" : "my pictures/a & b.gif"));
            const std::string bytes = PictureBytes(picture.m_pName);
            WriteFile(path, bytes);
            CLayoutBox element = WithType(MakeBox("el", 300, 160), picture.m_kind);
            picture.m_fnShow(element, path);
            const CLayoutBox root = MakeBox("sitemain", 300, 160, true, { element });

            const std::string number = std::to_string(round);
            ASSERT_TRUE(SiteHoldsPicture(root, "before " + number, bytes))
                << "the site does not show the picture even before the export";

            // Exported, then imported where the original no longer exists
            // and the user theme folder holds nothing yet.
            const std::string file = m_scratch.Path("exports " + number + "/" + exchange.m_pFileName);
            fs::create_directories(fs::path(file).parent_path());
            ASSERT_TRUE(exchange.m_fnExport(root, file));
            fs::remove(path);
            fs::remove_all(GetUserThemeFolder());
            CLayoutBox read;
            ASSERT_TRUE(exchange.m_fnImport(file, read));
            EXPECT_TRUE(SiteHoldsPicture(read, "after " + number, bytes))
                << "the imported box's site lacks the picture";
        }
    }
}

// A theme carries the page's background with it; its picture goes too.
TEST_F(ExportedPictures, AThemesPageBackgroundPictureArrivesInTheSite)
{
    for (const int32_t kind : { kPageBackPicture, kPageBackPictureOnColour }) {
        SCOPED_TRACE("page background kind " + std::to_string(kind));
        const std::string number = std::to_string(kind);
        const std::string path = m_scratch.Path("page pictures " + number + "/back & more.gif");
        const std::string bytes = PictureBytes("page background " + number);
        WriteFile(path, bytes);
        CThemeData theme;
        *theme.m_pRoot = MakeBox("sitemain", 300, 160);
        theme.m_pBackground->m_nKind = kind;
        theme.m_pBackground->m_strImage = path;
        ASSERT_TRUE(SiteHoldsPicture(*theme.m_pRoot, "theme before " + number, bytes, *theme.m_pBackground));

        const std::string file = m_scratch.Path("theme exports/" + number + ".t3");
        fs::create_directories(fs::path(file).parent_path());
        ASSERT_TRUE(theme.WriteExchangeFile(file, ""));
        fs::remove(path);
        fs::remove_all(GetUserThemeFolder());
        CThemeData imported;
        std::vector<uint8_t> thumbnail;
        ASSERT_TRUE(imported.ReadExchangeFile(file, thumbnail));
        // Applying a theme gives the page its background and its tree.
        EXPECT_TRUE(
            SiteHoldsPicture(*imported.m_pRoot, "theme after " + number, bytes, *imported.m_pBackground))
            << "the imported theme's page lacks its background picture";
    }
}

// The other way round: a box's files carry its picture exactly when its
// site shows it, over the settings that decide whether the site does.
struct CShowCase
{
    std::string m_strName;
    ElementType m_kind;
    std::function<void(CLayoutBox&, const std::string& path)> m_fnSet;
};

std::vector<CShowCase> ShowCases()
{
    using K = ElementType;
    std::vector<CShowCase> cases;
    const auto rows = [](std::vector<std::string> words, const char* html) {
        return [words, html](CLayoutBox& box, const std::string& path) {
            for (const std::string& word : words) {
                box.m_element.m_vecRows.push_back(word);
                box.m_element.m_vecRows.push_back(html == nullptr ? word : QuotedImg(path));
            }
        };
    };
    for (const char* word : { "Big Title", "Middle Title", "Contents", "Other" }) {
        cases.push_back({ std::string("big text box ") + word, K::BigTextBox,
            [word](CLayoutBox& box, const std::string& path) {
                box.m_element.m_vecRows = { "caption", word, QuotedImg(path) };
            } });
    }
    for (const char* word : { "Title", "Description", "Line" }) {
        cases.push_back({ std::string("big list box ") + word, K::BigListBox, rows({ word }, "") });
    }
    for (const char* word : { "Title", "Left", "Separator", "Right Title", "Right Text" }) {
        cases.push_back({ std::string("big two panel ") + word, K::BigTwoPanel, rows({ word }, "") });
    }
    for (const bool contents : { false, true }) {
        for (const int32_t arrangement : { -1, 0, 1, 2, 3, 4 }) {
            cases.push_back({ "big text box II, contents " + std::to_string(contents) + ", arrangement "
                    + std::to_string(arrangement),
                K::BigTextBox2, [contents, arrangement](CLayoutBox& box, const std::string& path) {
                    box.m_element[BigTextBox2Slots::HasContents] = contents;
                    box.m_element[BigTextBox2Slots::Arrangement] = arrangement;
                    box.m_element.m_vecRows = { QuotedImg(path) };
                } });
        }
    }
    cases.push_back({ "big mixed box text", K::BigMixedBox, [](CLayoutBox& box, const std::string& path) {
                         box.m_element[BigMixedBoxSlots::Text] = QuotedImg(path);
                     } });
    cases.push_back({ "free style", K::FreeStyle, [](CLayoutBox& box, const std::string& path) {
                         box.m_element[FreeStyleSlots::Html] = QuotedImg(path);
                     } });
    // HTML of the user's in kinds that write their texts as text.
    cases.push_back({ "menu item", K::Menu, [](CLayoutBox& box, const std::string& path) {
                         box.m_element.m_vecRows = { QuotedImg(path), "index.html", "" };
                     } });
    for (const bool contents : { false, true }) {
        for (const int32_t type : { -1, 0, 5, 6, 7, 8, 9, 10, 11, 12 }) {
            for (const int32_t source : { -1, 0, 1, 2, 7 }) {
                cases.push_back({ "small box, contents " + std::to_string(contents) + ", text type "
                        + std::to_string(type) + ", source " + std::to_string(source),
                    K::SmallImage, [contents, type, source](CLayoutBox& box, const std::string& path) {
                        CElementData& data = box.m_element;
                        data[SmallBoxSlots::HasContents] = contents;
                        data[SmallBoxSlots::TextType] = type;
                        data[SmallBoxSlots::ImageSource] = source;
                        // The undecided source takes the second row's
                        // picture; the others the picture slot's.
                        data.m_vecRows = { "Heading", source == SmallBoxSlots::kSourceUndecided ? path : "",
                            "A line", "" };
                        data[SmallBoxSlots::ImageFile] = path;
                    } });
            }
        }
    }
    for (const std::vector<int32_t>& sources :
        std::vector<std::vector<int32_t>> { {}, { 0 }, { 1 }, { -1 }, { 2 } }) {
        cases.push_back({ "icon list, " + std::to_string(sources.size()) + " sources"
                + (sources.empty() ? std::string() : ", source " + std::to_string(sources.front())),
            K::IconList, [sources](CLayoutBox& box, const std::string& path) {
                box.m_element.m_vecRows = { path };
                box.m_element.m_vecNumbers = sources;
            } });
    }
    return cases;
}

class FilesCarryWhatTheSiteShows : public ElementWriterFixture, public testing::Test
{
};

TEST_F(FilesCarryWhatTheSiteShows, AndNothingElse)
{
    int shownCases = 0;
    for (const CShowCase& show : ShowCases()) {
        SCOPED_TRACE(show.m_strName);
        CLayoutBox box = Element(show.m_kind, "el", 300, 160);
        show.m_fnSet(box, Picture());
        CEmbeddedFileList carried;
        CollectEmbeddedFiles(box, carried);
        fs::remove_all(m_scratch.Path("site/images"));
        fs::create_directories(m_scratch.Path("site/images"));
        Write(box);
        const bool shown = fs::exists(m_scratch.Path("site/images/photo.gif"));
        EXPECT_EQ(carried.size(), shown ? 1u : 0u) << (shown ? "shown" : "not shown");
        shownCases += shown ? 1 : 0;
    }
    // Both answers occur, so the table tells them apart.
    EXPECT_GT(shownCases, 0);
}

// A frame corner's picture: the whole site is generated, as the frame is
// drawn with the box's page.
TEST_F(ExportedPictures, CornersCarryTheirPictureExactlyWhenTheSiteShowsIt)
{
    const std::string path = m_scratch.Path("corner pictures/corner.gif");
    const std::string bytes = PictureBytes("corner");
    WriteFile(path, bytes);
    for (const int32_t type : { 0, 1, 5, CornerKind::kCustom, 7 }) {
        for (const int32_t size : { 0, 8 }) {
            // The bottom-left corner's type, with the picture at that corner
            // or at another.
            for (const bool sameCorner : { true, false }) {
                SCOPED_TRACE("corner type " + std::to_string(type) + ", size " + std::to_string(size)
                    + (sameCorner ? "" : ", picture at another corner"));
                CLayoutBox box = MakeBox("el", 300, 160);
                box.m_border.m_rcCornerType.right = type;
                box.m_border.m_rcCornerSize.right = size;
                (sameCorner ? box.m_border.m_cornerImages.m_strBottomLeft
                            : box.m_border.m_cornerImages.m_strTopRight)
                    = path;
                const CLayoutBox root = MakeBox("sitemain", 300, 160, true, { box });
                CEmbeddedFileList carried;
                CollectEmbeddedFiles(root, carried);
                const std::string site = "corners " + std::to_string(type) + " " + std::to_string(size) + " "
                    + std::to_string(sameCorner);
                const bool shown = SiteHoldsPicture(root, site, bytes);
                EXPECT_EQ(carried.size(), shown ? 1u : 0u) << (shown ? "shown" : "not shown");
                EXPECT_EQ(shown, type == CornerKind::kCustom && sameCorner);
            }
        }
    }
}

} // namespace
