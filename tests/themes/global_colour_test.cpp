// The Color window's core: shifts from the loaded base, the latched preset,
// reverting and applying to the page or the site.
#include "model/box/colour_shift.h"
#include "model/formats/element_record_positions.h"
#include "model/project/current_box.h"
#include "model/project/project.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"
#include "themes/core/global_colour_core.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// Distinct non-grey colours, one per slot.
COLORREF SlotColour(int n)
{
    return RGB(uint8_t(40 + n * 3), uint8_t(200 - n * 2), uint8_t(90 + n));
}

// Every colour slot a shift touches, in a fixed order: the page background's
// ten, then per box ten background, sixteen border, one font, twelve element.
std::vector<COLORREF*> PageSlots(CProjectPage& page)
{
    std::vector<COLORREF*> slots;
    auto background = [&](CBackgroundStyle& back) {
        for (COLORREF* c : { &back.m_clrColor, &back.m_clrGradient1, &back.m_clrGradient2, &back.m_clrGradient3,
                 &back.m_clrDecorationBack, &back.m_clrDecoration1, &back.m_clrDecoration2, &back.m_clrExtra1,
                 &back.m_clrExtra2, &back.m_clrUnderColor })
            slots.push_back(c);
    };
    background(page.m_background);
    std::function<void(CLayoutBox&)> box = [&](CLayoutBox& b) {
        background(b.m_background);
        for (auto* colours : { &b.m_border.m_aclrColor, &b.m_border.m_aclrShade, &b.m_border.m_aclrInner,
                 &b.m_border.m_aclrOuter })
            for (COLORREF& c : *colours)
                slots.push_back(&c);
        slots.push_back(&b.m_font.m_clrColor);
        for (COLORREF& c : CElementRecordPositions::Colors(b.m_element))
            slots.push_back(&c);
        for (CLayoutBox& child : b.m_vecChildren)
            box(child);
    };
    box(page.m_root);
    return slots;
}

std::vector<COLORREF> Colours(CProjectPage& page)
{
    std::vector<COLORREF> colours;
    for (COLORREF* c : PageSlots(page))
        colours.push_back(*c);
    return colours;
}

class GlobalColourTest : public testing::Test
{
protected:
    GlobalColourTest()
    {
        m_project.AddPage();
        for (CProjectPage& page : m_project.m_listPages) {
            page.m_root.m_vecChildren.resize(1);
            page.m_root.LinkParents(nullptr);
            int n = 0;
            for (COLORREF* slot : PageSlots(page))
                *slot = SlotColour(n++ % 60);
        }
        m_project.SetCurrentPage(0);
    }
    CProjectPage& Page(int index) { return *m_project.GetPage(index); }

    tessellon_test::CScratchFolder m_scratch;
    CProject m_project;
    CCurrentBox m_currentBox { m_project };
    CGlobalColourCore m_core { m_project, &m_currentBox };
    CScriptedPrompter m_prompter;
};

} // namespace

TEST_F(GlobalColourTest, EverySlotIsShiftedAndZeroIsIdentity)
{
    const std::vector<COLORREF> loaded = Colours(Page(0));
    ASSERT_EQ(loaded.size(), 10u + 2 * (10 + 16 + 1 + 12));
    m_core.LoadFromCurrentPage({});
    m_core.Preview();
    EXPECT_EQ(Colours(Page(0)), loaded);

    m_core.SetEditText(CGlobalColourCore::kHue, "90");
    m_core.Preview();
    const std::vector<COLORREF> shifted = Colours(Page(0));
    for (size_t i = 0; i < loaded.size(); ++i) {
        EXPECT_EQ(shifted[i], ShiftColourHsi(loaded[i], 90, 0, 0)) << i;
        EXPECT_NE(shifted[i], loaded[i]) << "slot " << i << " was not shifted";
    }
    EXPECT_EQ(Page(0).m_root.m_vecChildren[0].m_pParent, &Page(0).m_root);
}

TEST_F(GlobalColourTest, ShiftsDoNotAccumulate)
{
    m_core.LoadFromCurrentPage({});
    m_core.SetSlider(CGlobalColourCore::kHue, 60);
    m_core.Preview();
    const std::vector<COLORREF> once = Colours(Page(0));
    m_core.Preview();
    m_core.ApplyPage();
    EXPECT_EQ(Colours(Page(0)), once);
    // Reset goes back to the loaded state, even after Apply Page.
    m_core.Reset();
    m_core.LoadFromCurrentPage({});
    EXPECT_EQ(m_core.GetEditText(CGlobalColourCore::kHue), "0");
}

struct SLatchCase
{
    const char* name;
    const char* hue;
    const char* saturation;
    const char* intensity;
    int32_t latched;
};

class GlobalColourLatchTest : public GlobalColourTest, public testing::WithParamInterface<SLatchCase>
{
};

TEST_P(GlobalColourLatchTest, LatchesOnlyTheExactHueText)
{
    const SLatchCase& row = GetParam();
    m_core.SetEditText(CGlobalColourCore::kHue, row.hue);
    m_core.SetEditText(CGlobalColourCore::kSaturation, row.saturation);
    m_core.SetEditText(CGlobalColourCore::kIntensity, row.intensity);
    EXPECT_EQ(m_core.GetLatchedPreset(), row.latched);
}

INSTANTIATE_TEST_SUITE_P(Colour, GlobalColourLatchTest,
    testing::Values(SLatchCase { "Zero", "0", "0", "0", 0 }, SLatchCase { "Minus120", "-120", "0", "0", 1 },
        SLatchCase { "Minus60", "-60", "0", "0", 2 }, SLatchCase { "Sixty", "60", "0", "0", 3 },
        SLatchCase { "OneTwenty", "120", "0", "0", 4 }, SLatchCase { "OneEighty", "180", "0", "0", 5 },
        SLatchCase { "LeadingZero", "060", "0", "0", -1 }, SLatchCase { "PlusSign", "+60", "0", "0", -1 },
        SLatchCase { "OtherHue", "61", "0", "0", -1 }, SLatchCase { "Saturated", "60", "1", "0", -1 },
        SLatchCase { "SaturationZeroText", "60", "00", "0", -1 },
        SLatchCase { "Intensity", "60", "0", "-5", -1 }),
    [](const testing::TestParamInfo<SLatchCase>& info) { return std::string(info.param.name); });

TEST_F(GlobalColourTest, EditTextsMoveTheSliderOnlyWithinRange)
{
    m_core.SetEditText(CGlobalColourCore::kHue, "060");
    EXPECT_EQ(m_core.GetSlider(CGlobalColourCore::kHue), 60);
    m_core.SetEditText(CGlobalColourCore::kHue, "181");
    m_core.SetEditText(CGlobalColourCore::kSaturation, "-129");
    m_core.SetEditText(CGlobalColourCore::kIntensity, "12x");
    EXPECT_EQ(m_core.GetSlider(CGlobalColourCore::kHue), 60);
    EXPECT_EQ(m_core.GetSlider(CGlobalColourCore::kSaturation), 0);
    EXPECT_EQ(m_core.GetSlider(CGlobalColourCore::kIntensity), 0);
    m_core.SetSlider(CGlobalColourCore::kSaturation, -128);
    EXPECT_EQ(m_core.GetEditText(CGlobalColourCore::kSaturation), "-128");
}

TEST_F(GlobalColourTest, PresetsTurnTheHueAndTheirPictures)
{
    std::vector<COLORREF> grab(size_t(kColourGrabWidth) * kColourGrabHeight, RGB(200, 30, 40));
    m_core.LoadFromCurrentPage(grab);
    m_core.ApplyPreset(5);
    EXPECT_EQ(m_core.GetEditText(CGlobalColourCore::kHue), "180");
    EXPECT_EQ(m_core.GetLatchedPreset(), 5);
    EXPECT_EQ(Page(0).m_background.m_clrColor, ShiftColourHsi(SlotColour(0), 180, 0, 0));
    EXPECT_EQ(m_core.GetPresetPicture(0)[0], RGB(200, 30, 40));
    EXPECT_EQ(m_core.GetPresetPicture(5)[0], ShiftColourHsi(RGB(200, 30, 40), 180, 0, 0));
    EXPECT_EQ(m_core.MakePreview()[0], ShiftColourHsi(RGB(200, 30, 40), 180, 0, 0));
}

TEST_F(GlobalColourTest, RevertPutsTheSavedStateBack)
{
    const std::vector<COLORREF> loaded = Colours(Page(0));
    m_core.LoadFromCurrentPage({});
    // Nothing pending: nothing happens.
    EXPECT_FALSE(m_core.RevertUnapplied());
    m_core.SetEditText(CGlobalColourCore::kIntensity, "-40");
    m_core.Preview();
    ASSERT_NE(Colours(Page(0)), loaded);
    EXPECT_TRUE(m_core.RevertUnapplied());
    EXPECT_EQ(Colours(Page(0)), loaded);
    EXPECT_EQ(m_core.GetEditText(CGlobalColourCore::kIntensity), "0");

    // After Apply Page, leaving keeps the applied state.
    m_core.SetEditText(CGlobalColourCore::kHue, "30");
    m_core.ApplyPage();
    const std::vector<COLORREF> applied = Colours(Page(0));
    m_core.SetEditText(CGlobalColourCore::kHue, "-90");
    m_core.Preview();
    m_core.RevertUnapplied();
    EXPECT_EQ(Colours(Page(0)), applied);
}

// The copies belong to the page they were taken from: another page made
// current under the window never receives them.
TEST_F(GlobalColourTest, CopiesStayWithTheirPage)
{
    const std::vector<COLORREF> second = Colours(Page(1));
    Page(1).m_root.m_strName = "second page";
    m_core.LoadFromCurrentPage({});
    m_core.SetEditText(CGlobalColourCore::kHue, "45");
    m_core.Preview();
    const std::vector<COLORREF> firstShifted = Colours(Page(0));

    m_project.SetCurrentPage(1);
    // Leaving the panel puts the first page back, not onto the second.
    m_core.RevertUnapplied();
    EXPECT_EQ(Page(1).m_root.m_strName, "second page");
    EXPECT_EQ(Colours(Page(1)), second);
    EXPECT_NE(Colours(Page(0)), firstShifted);

    // A command on the new page works from that page's own colours.
    m_core.SetEditText(CGlobalColourCore::kHue, "45");
    m_core.Preview();
    EXPECT_EQ(Page(1).m_root.m_strName, "second page");
    EXPECT_EQ(Page(1).m_background.m_clrColor, ShiftColourHsi(second[0], 45, 0, 0));
    EXPECT_TRUE(m_core.IsLoadedForCurrentPage());
}

// The fault: a preview left on a page when another page was made current,
// since the first page's saved state was dropped instead of put back.
TEST_F(GlobalColourTest, Regression_SwitchingPageRevertsThePreviewOfThePageLeft)
{
    const std::vector<COLORREF> first = Colours(Page(0));
    const std::vector<COLORREF> second = Colours(Page(1));
    m_core.LoadFromCurrentPage({});
    m_core.SetEditText(CGlobalColourCore::kHue, "45");
    m_core.Preview();
    ASSERT_NE(Colours(Page(0)), first);

    // The page strip makes the second page current.
    {
        CCurrentBox::CChange change(&m_currentBox);
        m_project.SetCurrentPage(1);
    }
    EXPECT_EQ(Colours(Page(0)), first);
    EXPECT_EQ(Colours(Page(1)), second);

    // The values stay; a preview there shifts that page alone, and leaving
    // the panel puts it back.
    EXPECT_EQ(m_core.GetEditText(CGlobalColourCore::kHue), "45");
    m_core.Preview();
    EXPECT_EQ(Page(1).m_background.m_clrColor, ShiftColourHsi(second[0], 45, 0, 0));
    EXPECT_EQ(Colours(Page(0)), first);
    EXPECT_TRUE(m_core.RevertUnapplied());
    EXPECT_EQ(Colours(Page(1)), second);
    EXPECT_EQ(Colours(Page(0)), first);

    // An applied page keeps its change when the page is switched.
    m_core.SetEditText(CGlobalColourCore::kHue, "90");
    m_core.ApplyPage();
    const std::vector<COLORREF> applied = Colours(Page(1));
    {
        CCurrentBox::CChange change(&m_currentBox);
        m_project.SetCurrentPage(0);
    }
    EXPECT_EQ(Colours(Page(1)), applied);
    EXPECT_EQ(Colours(Page(0)), first);
}

// The fault: the loaded page was known by its address alone, so a page
// made where a deleted page had been received the deleted page's tree when
// the panel was left.
TEST_F(GlobalColourTest, Regression_APageAtADeletedPagesAddressIsNotTheLoadedPage)
{
    m_core.LoadFromCurrentPage({});
    m_core.SetEditText(CGlobalColourCore::kHue, "45");
    m_core.Preview();
    CProjectPage* const address = &Page(0);
    // The page is deleted and a new page made at its address (standing in
    // for the allocator handing the address out again).
    {
        CCurrentBox::CChange change(&m_currentBox);
        *address = CProjectPage(&m_project);
        address->m_root.m_strName = "new page";
        address->m_root.m_vecChildren.resize(3);
        address->m_root.LinkParents(nullptr);
        address->m_background.m_clrColor = RGB(7, 70, 140);
    }
    ASSERT_EQ(&Page(0), address);
    const std::vector<COLORREF> made = Colours(Page(0));
    EXPECT_FALSE(m_core.IsLoadedForCurrentPage());
    // Leaving the panel: the new page is not the one the copies came from.
    m_core.RevertUnapplied();
    EXPECT_EQ(Page(0).m_root.m_strName, "new page");
    EXPECT_EQ(Page(0).m_root.m_vecChildren.size(), 3u);
    EXPECT_EQ(Colours(Page(0)), made);
}

TEST_F(GlobalColourTest, ApplySiteAsksAndShiftsEveryPage)
{
    const std::vector<COLORREF> first = Colours(Page(0));
    const std::vector<COLORREF> second = Colours(Page(1));
    m_core.LoadFromCurrentPage({});
    m_core.SetEditText(CGlobalColourCore::kHue, "30");
    m_core.Preview();

    m_prompter.Push(PromptAnswer::No);
    EXPECT_FALSE(m_core.ApplySite(m_prompter));
    EXPECT_EQ(Colours(Page(1)), second);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text,
        "Do you want to apply to all pages?\r\n(Reset does not work for all pages. please save before doing "
        "this.)\r\nContinue apply changes?");
    EXPECT_EQ(m_prompter.Asked()[0].buttons, PromptButtons::YesNo);

    m_prompter.Push(PromptAnswer::Yes);
    EXPECT_TRUE(m_core.ApplySite(m_prompter));
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(Colours(Page(0))[i], ShiftColourHsi(first[i], 30, 0, 0)) << i; // once, from the base
        EXPECT_EQ(Colours(Page(1))[i], ShiftColourHsi(second[i], 30, 0, 0)) << i;
    }
}

// The grab from a picture of the preview: logical pixels from (1, 1),
// picked at the picture's scale; white where the picture ends, and all
// white for a picture whose pixels do not match its size.
struct SGrabCase
{
    const char* name;
    int32_t width;
    int32_t height;
    double scale;
    bool consistent; // the pixel count matches the size
    // Grab pixels and the picture pixel each shows (-1: white).
    std::vector<std::array<int32_t, 4>> expected; // x, y, picture x, picture y
};

class GrabFromPictureTest : public testing::TestWithParam<SGrabCase>
{
};

TEST_P(GrabFromPictureTest, PicksTheLogicalPixels)
{
    const SGrabCase& test = GetParam();
    // Every picture pixel distinct and not grey: red x, green y, blue 7.
    std::vector<COLORREF> pixels;
    for (int32_t y = 0; y < test.height; ++y)
        for (int32_t x = 0; x < test.width; ++x)
            pixels.push_back(RGB(uint8_t(x % 251), uint8_t(y % 251), 7));
    if (!test.consistent)
        pixels.pop_back();
    const std::vector<COLORREF> grab = GrabFromPicture(test.width, test.height, pixels, test.scale);
    ASSERT_EQ(grab.size(), size_t(kColourGrabWidth) * kColourGrabHeight);
    for (const auto& [x, y, px, py] : test.expected) {
        const COLORREF want = px < 0 ? RGB(255, 255, 255) : RGB(uint8_t(px % 251), uint8_t(py % 251), 7);
        EXPECT_EQ(grab[size_t(x) * kColourGrabHeight + size_t(y)], want) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GrabFromPictureTest,
    testing::Values(SGrabCase { "Wide", 600, 300, 1.0, true, { { 0, 0, 1, 1 }, { 399, 99, 400, 100 }, { 10, 20, 11, 21 } } },
        SGrabCase { "Doubled", 1200, 600, 2.0, true, { { 0, 0, 2, 2 }, { 399, 99, 800, 200 } } },
        // A view 300 pixels wide: logical x 300 and on is white.
        SGrabCase { "Narrow", 300, 300, 1.0, true, { { 298, 5, 299, 6 }, { 299, 5, -1, -1 }, { 399, 5, -1, -1 } } },
        SGrabCase { "Short", 600, 50, 1.0, true, { { 5, 48, 6, 49 }, { 5, 49, -1, -1 } } },
        SGrabCase { "Damaged", 600, 300, 1.0, false, { { 0, 0, -1, -1 }, { 200, 50, -1, -1 } } },
        SGrabCase { "Empty", 0, 0, 1.0, true, { { 0, 0, -1, -1 } } }),
    [](const testing::TestParamInfo<SGrabCase>& info) { return std::string(info.param.name); });
