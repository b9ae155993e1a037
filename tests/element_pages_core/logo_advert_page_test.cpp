// The Logo and Advert pages: first use, the colour of all four corners,
// the enabling rules, font names, the file dialog, the preview button,
// "Text Height Space" and the background arrangements.
#include "element_pages/core/advert_page.h"
#include "element_pages/core/logo_page.h"
#include "model/box/slots/advert_slots.h"
#include "model/box/slots/logo_slots.h"
#include "tests/element_pages_core/element_pages_test_support.h"

namespace {

using namespace elementtest;

// Checks the logo and advert pages by loading a box, working the controls and comparing the record
// with what the surface shows. Both pages have one colour picker that writes four colour slots and
// goes blank as soon as the four differ. Values put straight into the record reach the controls
// only through another load, which is why many tests load repeatedly. The advert page also reports
// how its pickers are to be arranged, and its fixture records those reports.
class LogoPage : public CElementPageFixture
{
protected:
    LogoPage()
        : m_box(KindBox(ElementType::Logo))
        , m_page(Make<CLogoPage>())
    {
    }

    // Declared before the page, so the box already has its kind when the page is made.
    CLayoutBox& m_box;
    std::unique_ptr<CLogoPage> m_page;
};

TEST_F(LogoPage, FirstUseLinksToIndexOnce)
{
    m_page->Load(&m_box);
    // A reference, so the later checks read the record as it stands after each step.
    const CElementData& data = m_box.m_element;
    EXPECT_TRUE(data[LogoSlots::LinkGiven]);
    EXPECT_TRUE(data[LogoSlots::Linked]);
    EXPECT_EQ(data[LogoSlots::Link], "index.html");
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
    // An unticked, empty link could pass for an unused record. The second load must still not
    // write "index.html" again.
    m_page->Load(&m_box);
    EXPECT_FALSE(data[LogoSlots::Linked]);
    EXPECT_EQ(data[LogoSlots::Link], "");
    EXPECT_FALSE(m_surface.IsEnabled(kLogoLinkTarget));
    EXPECT_FALSE(m_surface.IsEnabled(kLogoNewWindow));
}

TEST_F(LogoPage, AllCornerColourShowsOnlyWhileTheFourAgree)
{
    m_page->Load(&m_box);
    const COLORREF red = RGB(230, 20, 40);
    // One pick fills all four corners, and the single corner pickers follow on the surface.
    Pick(m_surface, *m_page, kLogoColor, { CColorChoice::State::Colour, red });
    for (const CColorSlot slot :
        { LogoSlots::ColorLeft, LogoSlots::ColorTop, LogoSlots::ColorRight, LogoSlots::ColorBottom }) {
        EXPECT_EQ(m_box.m_element[slot], red);
    }
    EXPECT_EQ(m_surface.GetColor(kLogoColorTop).m_clrColor, red);

    // One corner that differs is enough to blank the common picker, while the other three keep
    // their red.
    Pick(m_surface, *m_page, kLogoColorRight, { CColorChoice::State::Colour, RGB(20, 40, 230) });
    EXPECT_EQ(m_box.m_element[LogoSlots::ColorRight], RGB(20, 40, 230));
    EXPECT_EQ(m_surface.GetColor(kLogoColor).m_state, CColorChoice::State::None);

    // Making the corners equal again in the record needs a load before the common picker shows
    // red.
    m_box.m_element[LogoSlots::ColorRight] = red;
    m_page->Load(&m_box);
    EXPECT_EQ(m_surface.GetColor(kLogoColor), (CColorChoice { CColorChoice::State::Colour, red }));
}

TEST_F(LogoPage, CenterDisablesTheSideSpace)
{
    m_page->Load(&m_box);
    for (int align : { 0, 1, 2, 3 }) {
        Choose(m_surface, *m_page, kLogoAlign, align);
        EXPECT_EQ(m_box.m_element[LogoSlots::Align], align);
        // Only entry 3 shuts the side space; the entry is stored in every case.
        EXPECT_EQ(m_surface.IsEnabled(kLogoSideSpace), align != 3);
    }
}

TEST_F(LogoPage, FontNamePrefixOrNothing)
{
    // A stored name selects the first entry that begins with it, whatever the case of the letters.
    // "arial" stops at entry 0, while "Arial B" is too long for that one and reaches entry 1.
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
        m_box.m_element[LogoSlots::Face] = c.m_strStored;
        m_page->Load(&m_box);
        EXPECT_EQ(m_surface.GetSelection(kLogoFont), c.m_nShown);
        // Showing an entry must not rewrite the stored name: "times" stays "times" with entry 3
        // selected. Only a choice by the user stores an entry's full text.
        EXPECT_EQ(m_box.m_element[LogoSlots::Face], c.m_strStored);
    }
    Choose(m_surface, *m_page, kLogoFont, 2);
    EXPECT_EQ(m_box.m_element[LogoSlots::Face], "Courier New");
}

TEST_F(LogoPage, BrowseStoresAChosenPathAndApplyRefreshesThePreview)
{
    m_page->Load(&m_box);
    m_box.m_element[LogoSlots::Image] = "old.png";
    // An empty path stands for a cancelled dialog and leaves the old image in place.
    m_strBrowseAnswer = "";
    m_page->OnClick(kLogoBrowse);
    EXPECT_EQ(m_box.m_element[LogoSlots::Image], "old.png");
    m_strBrowseAnswer = "/home/u/logo.png";
    m_page->OnClick(kLogoBrowse);
    EXPECT_EQ(m_box.m_element[LogoSlots::Image], "/home/u/logo.png");
    EXPECT_EQ(m_surface.GetText(kLogoImage), "/home/u/logo.png");

    // Apply asks for a new preview and nothing else, so the record must be identical before and
    // after.
    const std::string before = Snapshot(m_box);
    m_page->OnClick(kLogoApply);
    EXPECT_EQ(m_nPreviewRefreshes, 1);
    EXPECT_EQ(Snapshot(m_box), before);
}

TEST_F(LogoPage, TextImageEnablesTheTextControls)
{
    m_page->Load(&m_box);
    // The two image kinds exclude each other. Choosing text opens the text controls and shuts the
    // image path with its browse button.
    Tick(m_surface, *m_page, kLogoTextImage, true);
    EXPECT_TRUE(m_box.m_element[LogoSlots::TextImage]);
    EXPECT_FALSE(m_surface.IsChecked(kLogoUserImage));
    for (int id : { kLogoText, kLogoFont, kLogoBold, kLogoFontSize, kLogoColor, kLogoColorBottom }) {
        EXPECT_TRUE(m_surface.IsEnabled(id)) << id;
    }
    EXPECT_FALSE(m_surface.IsEnabled(kLogoImage));
    EXPECT_FALSE(m_surface.IsEnabled(kLogoBrowse));
}

} // namespace

namespace {

using namespace elementtest;

class AdvertPage : public CElementPageFixture
{
protected:
    AdvertPage()
        : m_box(KindBox(ElementType::Advert))
        , m_page(Make<CAdvertPage>())
    {
        // Set before any load, because loading a box already reports its arrangement.
        m_page->SetArrange([this](int32_t arrangement) { m_vecArranged.push_back(arrangement); });
    }

    CLayoutBox& m_box;
    std::unique_ptr<CAdvertPage> m_page;
    std::vector<int32_t> m_vecArranged;
};

TEST_F(AdvertPage, PositionAndEffectEnableTheirControls)
{
    m_page->Load(&m_box);
    EXPECT_TRUE(m_surface.IsChecked(kAdvertUserImage));
    EXPECT_FALSE(m_surface.IsEnabled(kAdvertText));
    EXPECT_TRUE(m_surface.IsEnabled(kAdvertStretch));
    for (int position = 0; position < 9; ++position) {
        Choose(m_surface, *m_page, kAdvertPosition, position);
        // Positions 3, 4 and 5 shut the side space; the three before and the three after leave it
        // open.
        EXPECT_EQ(m_surface.IsEnabled(kAdvertSideSpace), position < 3 || position > 5) << position;
    }
    for (int effect = 0; effect < 7; ++effect) {
        Choose(m_surface, *m_page, kAdvertEffect, effect);
        // Of the seven effects only 5 and 6 use the effect colour.
        EXPECT_EQ(m_surface.IsEnabled(kAdvertEffectColor), effect == 5 || effect == 6) << effect;
    }
}

TEST_F(AdvertPage, TextHeightSpaceSelectsTheEqualEntry)
{
    // The list runs from -10 to 10, so an entry's index is its value plus 10: -1 gives 9 and 10
    // gives 20. A value outside it, such as 15, selects nothing but is still shown as text and
    // kept.
    struct CCase
    {
        int32_t m_nStored;
        int m_nSelected;
        const char* m_pszText;
    };
    const CCase cases[] = {
        { -1, 9, "-1" },
        { 1, 11, "1" },
        { -10, 0, "-10" },
        { 10, 20, "10" },
        { 15, -1, "15" },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_nStored);
        m_box.m_element[AdvertSlots::LineSpace] = c.m_nStored;
        m_page->Load(&m_box);
        EXPECT_EQ(m_surface.GetSelection(kAdvertLineSpace), c.m_nSelected);
        EXPECT_EQ(m_surface.GetText(kAdvertLineSpace), c.m_pszText);
        EXPECT_EQ(m_box.m_element[AdvertSlots::LineSpace], c.m_nStored);
    }
    // Typed text, and a chosen entry.
    m_surface.SetSelection(kAdvertLineSpace, -1);
    Type(m_surface, *m_page, kAdvertLineSpace, "-3");
    EXPECT_EQ(m_box.m_element[AdvertSlots::LineSpace], -3);
    // Entry 12 stands for 12 - 10 = 2.
    Choose(m_surface, *m_page, kAdvertLineSpace, 12);
    EXPECT_EQ(m_box.m_element[AdvertSlots::LineSpace], 2);
}

TEST_F(AdvertPage, ArrangementPlacesTheFourPickers)
{
    // The second argument is the step between rows. With 28 the rectangle's pickers stand at
    // heights 28, 0, 28 and 56, that is one, none, one and two steps.
    const auto rectangle = ArrangeAdvertColours(0, 28);
    ASSERT_TRUE(rectangle);
    EXPECT_EQ((*rectangle)[0], (CColourSpot { kAdvertColor1, 10, 28 }));
    EXPECT_EQ((*rectangle)[1], (CColourSpot { kAdvertColor2, 58, 0 }));
    EXPECT_EQ((*rectangle)[2], (CColourSpot { kAdvertColor3, 96, 28 }));
    EXPECT_EQ((*rectangle)[3], (CColourSpot { kAdvertColor4, 58, 56 }));
    const auto rhombus = ArrangeAdvertColours(1, 30);
    ASSERT_TRUE(rhombus);
    EXPECT_EQ((*rhombus)[0], (CColourSpot { kAdvertColor1, 10, 30 }));
    EXPECT_EQ((*rhombus)[1], (CColourSpot { kAdvertColor2, 96, 30 }));
    // The second row lists colour 4 before colour 3, so the numbers run round the shape and not
    // row by row.
    EXPECT_EQ((*rhombus)[2], (CColourSpot { kAdvertColor4, 10, 60 }));
    EXPECT_EQ((*rhombus)[3], (CColourSpot { kAdvertColor3, 96, 60 }));
    // An arrangement without a layout gives an empty result, which callers must test before they
    // read the spots.
    EXPECT_FALSE(ArrangeAdvertColours(2, 28));

    // A load and a change arrange the pickers; value 2 is handed on as it is.
    m_box.m_element[AdvertSlots::ColorArrangement] = 2;
    m_page->Load(&m_box);
    Choose(m_surface, *m_page, kAdvertArrangement, 1);
    EXPECT_EQ(m_vecArranged, (std::vector<int32_t> { 2, 1 }));
    EXPECT_EQ(m_box.m_element[AdvertSlots::ColorArrangement], 1);
}

TEST_F(AdvertPage, BackgroundColourWritesAllFour)
{
    m_page->Load(&m_box);
    const COLORREF green = RGB(30, 200, 60);
    Pick(m_surface, *m_page, kAdvertBackground, { CColorChoice::State::Colour, green });
    for (const CColorSlot slot : { AdvertSlots::BackColor1, AdvertSlots::BackColor2, AdvertSlots::BackColor3,
             AdvertSlots::BackColor4 }) {
        EXPECT_EQ(m_box.m_element[slot], green);
    }
    // A change to one colour leaves the others alone and blanks the common picker.
    Pick(m_surface, *m_page, kAdvertColor4, { CColorChoice::State::Colour, RGB(200, 30, 60) });
    EXPECT_EQ(m_surface.GetColor(kAdvertBackground).m_state, CColorChoice::State::None);
    EXPECT_EQ(m_box.m_element[AdvertSlots::BackColor3], green);
}

} // namespace
