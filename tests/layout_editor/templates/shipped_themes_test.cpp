// The themes the build ships: the Theme window lists them on its Default
// tab (with "Empty" once, on the All tab), each is read back by the theme
// file readers with its thumbnail beside it, and each applies to a page
// whose site generates with every picture it names, reads cleanly and
// shows every text readable.
#include "model/formats/theme_file.h"
#include "model/project/theme_data.h"
#include "themes/core/theme_window_controller.h"

#include "tests/layout_editor/templates/painted_text_check.h"
#include "tests/layout_editor/templates/shipped_site_check.h"
#include "tests/themes/theme_window_fixture.h"

#include <fstream>
#include <iterator>

namespace {

using namespace shippedtest;

// The width and height in a BMP file's header; 0 x 0 when it is none.
std::pair<int32_t, int32_t> BmpSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes { std::istreambuf_iterator<char>(file), {} };
    if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') {
        return { 0, 0 };
    }
    auto at = [&](size_t offset) {
        return int32_t(uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8
            | uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24);
    };
    return { at(18), at(22) };
}

class ShippedThemes : public testing::Test
{
protected:
    // Applies the shipped theme at the index to the project's page as the
    // Theme window does, and generates the page's site into a folder of its
    // own; the page's file.
    std::string ApplyAndGenerate(size_t index)
    {
        Controller().ApplyEntry(int32_t(index));
        m_project.m_strOutputFolder = m_folder.Path("sites/" + std::to_string(index));
        m_project.m_bCleanOutputFolder = false;
        EXPECT_EQ(GenerateSite(m_project), "") << "pictures missing";
        return m_project.m_strOutputFolder + "/index.html";
    }

    CThemeWindowController& Controller()
    {
        if (!m_pController) {
            m_pController = std::make_unique<CThemeWindowController>(
                CThemeWindowController::SServices { &m_project, nullptr, nullptr, nullptr, &m_host });
        }
        return *m_pController;
    }

    CShippedDataFolder m_folder;
    CProject m_project;
    theme_window_fixture::CScriptedThemeHost m_host;
    std::unique_ptr<CThemeWindowController> m_pController;
};

TEST_F(ShippedThemes, TheDefaultTabListsSixDesignsAndAllListsEmptyOnce)
{
    CThemeBrowser& browser = Controller().Browser();
    const std::vector<CThemeEntry>& shipped = browser.GetList(kThemeDefault);
    EXPECT_GE(shipped.size(), 6u);
    int empties = 0;
    for (const CThemeEntry& entry : browser.GetList(kThemeAll)) {
        empties += entry.m_strName == "Empty" ? 1 : 0;
    }
    EXPECT_EQ(empties, 1);
    for (const CThemeEntry& entry : shipped) {
        SCOPED_TRACE(entry.m_strPath);
        EXPECT_NE(entry.m_strName, "Empty");
        EXPECT_FALSE(entry.m_strName.empty());
        EXPECT_FALSE(entry.m_strAuthorInfo.empty());
        EXPECT_FALSE(entry.m_strAdditionalInfo.empty());
        // Its own picture, not the stand-in, at the size the browser shows.
        EXPECT_EQ(entry.m_strThumbnailFile, entry.m_strPath.substr(0, entry.m_strPath.size() - 3) + "bmp");
        EXPECT_EQ(BmpSize(entry.m_strThumbnailFile), std::make_pair(64, 64));
        CThemeData theme;
        std::string error;
        EXPECT_TRUE(ReadThemeFile(entry.m_strPath, nullptr, theme, &error)) << error;
        EXPECT_EQ(theme.m_strName, entry.m_strName);
        EXPECT_EQ(theme.m_pRoot->m_strName, "sitemain");
    }
}

TEST_F(ShippedThemes, EachAppliesToAPageWhoseSiteGeneratesWithItsPictures)
{
    CThemeBrowser& browser = Controller().Browser();
    browser.SetCategory(kThemeDefault);
    const std::vector<CThemeEntry> shipped = browser.GetList(kThemeDefault);
    ASSERT_FALSE(shipped.empty());
    std::vector<std::string> pages;
    std::vector<std::vector<std::string>> names;
    std::vector<COLORREF> backgrounds;
    for (size_t i = 0; i < shipped.size(); ++i) {
        SCOPED_TRACE(shipped[i].m_strName);
        pages.push_back(ApplyAndGenerate(i));
        const CProjectPage& page = *m_project.m_pCurrentPage;
        ASSERT_EQ(page.m_root.m_strName, "sitemain");
        ASSERT_FALSE(page.m_root.m_vecChildren.empty()) << "the theme was not applied";
        backgrounds.push_back(page.m_background.m_clrGradient1);
        names.emplace_back();
        CollectNamesInOrder(page.m_root, names.back());
    }
    // Designs of their own, not one page in several names.
    std::sort(backgrounds.begin(), backgrounds.end());
    EXPECT_EQ(std::unique(backgrounds.begin(), backgrounds.end()), backgrounds.end());
    const std::vector<CPageReading> readings = ReadPages(pages);
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(shipped[i].m_strName);
        EXPECT_EQ(readings[i].m_vecErrors, std::vector<std::string> {});
        EXPECT_EQ(readings[i].m_vecIds, names[i]);
        EXPECT_TRUE(readings[i].Holds("logo", "img"));
        EXPECT_TRUE(readings[i].Holds("footer", "div.comment"));
    }
}

// Every text of every theme's page, as Chromium paints it (a link's also
// under the pointer), stands out from what is painted behind it: the page's
// background, the boxes' colours, gradients and pictures.
TEST_F(ShippedThemes, EveryTextIsReadable)
{
    CThemeBrowser& browser = Controller().Browser();
    browser.SetCategory(kThemeDefault);
    const std::vector<CThemeEntry> shipped = browser.GetList(kThemeDefault);
    ASSERT_FALSE(shipped.empty());
    std::vector<std::string> pages;
    std::vector<std::string> labels;
    for (size_t i = 0; i < shipped.size(); ++i) {
        pages.push_back(ApplyAndGenerate(i));
        labels.push_back(shipped[i].m_strName);
    }
    ExpectReadableTexts(ReadPaintedTexts(pages), labels);
}

} // namespace
