// The Logo page's own rules: first use, the colour of all four corners,
// the enabling rules, font names, the file dialog and the preview button.
#include "element_pages/core/logo_page.h"
#include "tests/element_pages_core/element_pages_test_support.h"

namespace {

using namespace elementtest;

class LogoPage : public CElementPageFixture
{
protected:
    LogoPage()
        : m_box(KindBox(ElementType::Logo))
        , m_page(Make<CLogoPage>())
    {
    }

    CLayoutBox& m_box;
    std::unique_ptr<CLogoPage> m_page;
};

TEST_F(LogoPage, FirstUseLinksToIndexOnce)
{
    m_page->Load(&m_box);
    const CElementData& data = m_box.m_element;
    EXPECT_TRUE(data.m_abFlag[2]);
    EXPECT_TRUE(data.m_abFlag[3]);
    EXPECT_EQ(data.m_astrText[3], "index.html");
    EXPECT_TRUE(m_surface.IsChecked(kLogoLink));
    EXPECT_EQ(m_surface.GetText(kLogoLinkTarget), "index.html");
    // "User Image" with the text controls disabled.
    EXPECT_TRUE(m_surface.IsChecked(kLogoUserImage));
    EXPECT_FALSE(m_surface.IsChecked(kLogoTextImage));
    EXPECT_FALSE(m_surface.IsEnabled(kLogoText));
    EXPECT_FALSE(m_surface.IsEnabled(kLogoColor));
    EXPECT_TRUE(m_surface.IsEnabled(kLogoImage));

    // Once done, the user's choice stays.
    Tick(m_surface, *m_page, kLogoLink, false);
    Type(m_surface, *m_page, kLogoLinkTarget, "");
    m_page->Load(&m_box);
    EXPECT_FALSE(data.m_abFlag[3]);
    EXPECT_EQ(data.m_astrText[3], "");
    EXPECT_FALSE(m_surface.IsEnabled(kLogoLinkTarget));
    EXPECT_FALSE(m_surface.IsEnabled(kLogoNewWindow));
}

TEST_F(LogoPage, AllCornerColourShowsOnlyWhileTheFourAgree)
{
    m_page->Load(&m_box);
    const COLORREF red = RGB(230, 20, 40);
    Pick(m_surface, *m_page, kLogoColor, { CColorChoice::State::Colour, red });
    for (size_t i = 4; i < 8; ++i) {
        EXPECT_EQ(m_box.m_element.m_aclrColor[i], red);
    }
    EXPECT_EQ(m_surface.GetColor(kLogoColorTop).m_clrColor, red);

    Pick(m_surface, *m_page, kLogoColorRight, { CColorChoice::State::Colour, RGB(20, 40, 230) });
    EXPECT_EQ(m_box.m_element.m_aclrColor[6], RGB(20, 40, 230));
    EXPECT_EQ(m_surface.GetColor(kLogoColor).m_state, CColorChoice::State::None);

    m_box.m_element.m_aclrColor[6] = red;
    m_page->Load(&m_box);
    EXPECT_EQ(m_surface.GetColor(kLogoColor), (CColorChoice { CColorChoice::State::Colour, red }));
}

TEST_F(LogoPage, CenterDisablesTheSideSpace)
{
    m_page->Load(&m_box);
    for (int align : { 0, 1, 2, 3 }) {
        Choose(m_surface, *m_page, kLogoAlign, align);
        EXPECT_EQ(m_box.m_element.m_anValue[0], align);
        EXPECT_EQ(m_surface.IsEnabled(kLogoSideSpace), align != 3);
    }
}

TEST_F(LogoPage, FontNamePrefixOrNothing)
{
    struct CCase
    {
        std::string m_strStored;
        int m_nShown;
    };
    const CCase cases[] = {
        { "arial", 0 },
        { "Arial B", 1 },
        { "times", 3 },
        { "Wingdings", -1 },
        // An empty name would begin every entry: nothing is selected.
        { "", -1 },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_strStored);
        m_box.m_element.m_astrText[1] = c.m_strStored;
        m_page->Load(&m_box);
        EXPECT_EQ(m_surface.GetSelection(kLogoFont), c.m_nShown);
        EXPECT_EQ(m_box.m_element.m_astrText[1], c.m_strStored);
    }
    Choose(m_surface, *m_page, kLogoFont, 2);
    EXPECT_EQ(m_box.m_element.m_astrText[1], "Courier New");
}

TEST_F(LogoPage, BrowseStoresAChosenPathAndApplyRefreshesThePreview)
{
    m_page->Load(&m_box);
    m_box.m_element.m_astrText[2] = "old.png";
    m_strBrowseAnswer = "";
    m_page->OnClick(kLogoBrowse);
    EXPECT_EQ(m_box.m_element.m_astrText[2], "old.png");
    m_strBrowseAnswer = "/home/u/logo.png";
    m_page->OnClick(kLogoBrowse);
    EXPECT_EQ(m_box.m_element.m_astrText[2], "/home/u/logo.png");
    EXPECT_EQ(m_surface.GetText(kLogoImage), "/home/u/logo.png");

    const std::string before = Snapshot(m_box);
    m_page->OnClick(kLogoApply);
    EXPECT_EQ(m_nPreviewRefreshes, 1);
    EXPECT_EQ(Snapshot(m_box), before);
}

TEST_F(LogoPage, TextImageEnablesTheTextControls)
{
    m_page->Load(&m_box);
    Tick(m_surface, *m_page, kLogoTextImage, true);
    EXPECT_TRUE(m_box.m_element.m_abFlag[0]);
    EXPECT_FALSE(m_surface.IsChecked(kLogoUserImage));
    for (int id : { kLogoText, kLogoFont, kLogoBold, kLogoFontSize, kLogoColor, kLogoColorBottom }) {
        EXPECT_TRUE(m_surface.IsEnabled(id)) << id;
    }
    EXPECT_FALSE(m_surface.IsEnabled(kLogoImage));
    EXPECT_FALSE(m_surface.IsEnabled(kLogoBrowse));
}

} // namespace
