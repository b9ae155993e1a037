// The Search Bar, Comment Line and Image pages: stock pictures of older
// boxes, the enabling rules, the whole-link flag, "Right" and the custom
// size modes, and the picture's own size read from the file.
#include "element_pages/core/comment_line_page.h"
#include "element_pages/core/image_page.h"
#include "element_pages/core/search_bar_page.h"
#include "model/box/element_defaults.h"
#include "model/box/slots/comment_line_slots.h"
#include "model/box/slots/image_slots.h"
#include "model/box/slots/search_bar_slots.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"
#include "tests/element_pages_core/element_pages_test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using namespace elementtest;

// The base class is constructed before these members, so its KindBox and Make can serve as their
// initialisers. The tests write slots straight into m_box, call Load, and then read both the box
// and m_surface.
class SearchBarPage : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::SearchBar);
    std::unique_ptr<CSearchBarPage> m_page = Make<CSearchBarPage>();
};

// Load turns the stored number into a file name and then overwrites the number with
// kStockButtonConverted, which keeps later loads from converting again.
TEST_F(SearchBarPage, OlderStockNumbersBecomeFileNamesOnce)
{
    struct CCase
    {
        int32_t m_nNumber;
        const char* m_pszName;
    };
    const CCase cases[] = { { 0, "zarrb.gif" }, { 1, "zarrg.gif" }, { 2, "zarrw.gif" }, { 3, "searchr.gif" },
        { 4, "searchg.gif" }, { 5, "searchb.gif" }, { 6, "searchv.gif" }, { 7, "searchl.gif" },
        { 8, "searcho.gif" }, { 9, "searchtg.gif" },
        // Any other number: the file name the box holds, as the site shows it.
        { 12, "mine.gif" }, { -1, "mine.gif" } };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_nNumber);
        // Both slots are set anew for each case, because the previous Load left the converted
        // marker in the number and a table name in the button.
        m_box.m_element[SearchBarSlots::StockButtonNumber] = c.m_nNumber;
        m_box.m_element[SearchBarSlots::StockButton] = "mine.gif";
        m_page->Load(&m_box);
        EXPECT_EQ(m_box.m_element[SearchBarSlots::StockButton], c.m_pszName);
        EXPECT_EQ(m_box.m_element[SearchBarSlots::StockButtonNumber], kStockButtonConverted);
        EXPECT_EQ(m_surface.GetText(kSearchStockPicker), c.m_pszName);
    }
    // Converted once, a picked picture stays.
    m_box.m_element[SearchBarSlots::StockButton] = "mine.gif";
    // The number slot still holds the marker from the last pass of the loop, so this load leaves
    // the name alone.
    m_page->Load(&m_box);
    EXPECT_EQ(m_box.m_element[SearchBarSlots::StockButton], "mine.gif");
}

TEST_F(SearchBarPage, ButtonAndLabelRules)
{
    m_page->Load(&m_box);
    // Ticking the custom button stores kind 2 and enables the picture path and its browse button,
    // while the caption and the stock picker are disabled.
    Tick(m_surface, *m_page, kSearchCustomButton, true);
    EXPECT_EQ(m_box.m_element[SearchBarSlots::ButtonKind], 2);
    EXPECT_TRUE(m_surface.IsEnabled(kSearchImage));
    EXPECT_TRUE(m_surface.IsEnabled(kSearchBrowse));
    EXPECT_FALSE(m_surface.IsEnabled(kSearchCaption));
    EXPECT_FALSE(m_surface.IsEnabled(kSearchStockPicker));
    // Ticking the stock button is enough to swap the enabled controls; the custom button isn't
    // unticked by hand.
    Tick(m_surface, *m_page, kSearchStockButton, true);
    EXPECT_TRUE(m_surface.IsEnabled(kSearchStockPicker));
    EXPECT_FALSE(m_surface.IsEnabled(kSearchImage));

    // Any other kind number checks the custom picture's button.
    m_box.m_element[SearchBarSlots::ButtonKind] = 7;
    m_page->Load(&m_box);
    EXPECT_TRUE(m_surface.IsChecked(kSearchCustomButton));
    // The unknown kind is shown as custom but not normalised: loading leaves 7 in the box.
    EXPECT_EQ(m_box.m_element[SearchBarSlots::ButtonKind], 7);

    Type(m_surface, *m_page, kSearchLabel, "Find");
    // Unticking the label disables its five controls but keeps the typed text in the box.
    Tick(m_surface, *m_page, kSearchHasLabel, false);
    for (int id : { kSearchLabel, kSearchLabelSize, kSearchLabelUnit, kSearchLabelSide, kSearchLabelTop }) {
        EXPECT_FALSE(m_surface.IsEnabled(id)) << id;
    }
    EXPECT_EQ(m_box.m_element[SearchBarSlots::Label], "Find");
}

TEST_F(SearchBarPage, SizesKeepTheirShownRounding)
{
    // One size that the shown text may round, and one that is no finite number and must not
    // survive the load.
    m_box.m_element[SearchBarSlots::BoxFontSize] = 12.25f;
    m_box.m_element[SearchBarSlots::LabelFontSize] = std::numeric_limits<float>::infinity();
    m_page->Load(&m_box);
    EXPECT_EQ(m_surface.GetText(kSearchBoxSize), FormatFloat(12.25f));
    // The box takes the value parsed back from the shown text, so the control and the slot agree.
    EXPECT_EQ(m_box.m_element[SearchBarSlots::BoxFontSize], ParseControlFloat(FormatFloat(12.25f)));
    EXPECT_TRUE(std::isfinite(m_box.m_element[SearchBarSlots::LabelFontSize]));
    // A second load changes nothing.
    const std::string once = Snapshot(m_box);
    m_page->Load(&m_box);
    EXPECT_EQ(Snapshot(m_box), once);
}

// Same arrangement as the search bar's fixture, with a comment line box and its page.
class CommentLinePage : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::CommentLine);
    std::unique_ptr<CCommentLinePage> m_page = Make<CCommentLinePage>();
};

// Load moves the old flag into type 1 and clears it. A flag left set could force type 1 again over
// a type picked later.
TEST_F(CommentLinePage, WholeLinkFlagBecomesTheType)
{
    m_box.m_element[CommentLineSlots::OldWholeLink] = true;
    m_page->Load(&m_box);
    EXPECT_EQ(m_box.m_element[CommentLineSlots::Type], 1);
    EXPECT_FALSE(m_box.m_element[CommentLineSlots::OldWholeLink]);
    EXPECT_EQ(m_surface.GetSelection(kCommentType), 1);
}

TEST_F(CommentLinePage, AlignmentAndTypeRules)
{
    m_page->Load(&m_box);
    // The space is typed before the alignment changes, so the later check shows that neither the
    // new label nor the disabled control alters the stored 12.
    Type(m_surface, *m_page, kCommentSideSpace, "12");
    Choose(m_surface, *m_page, kCommentAlign, 2);
    EXPECT_EQ(m_surface.GetText(kCommentSideLabel), "Right");
    Choose(m_surface, *m_page, kCommentAlign, 1);
    EXPECT_FALSE(m_surface.IsEnabled(kCommentSideSpace));
    EXPECT_EQ(m_surface.GetText(kCommentSideLabel), "Left");
    EXPECT_EQ(m_box.m_element[CommentLineSlots::Space].left, 12);

    // A type and hover choice with the expected state of the link controls, the style controls and
    // the hover colour.
    struct CCase
    {
        int m_nType;
        int m_nHover;
        bool m_bLink;
        bool m_bStyle;
        bool m_bHoverColor;
    };
    // Type 0 enables nothing, type 1 both groups, type 2 the style group alone. The hover colour
    // also needs a hover choice of 2 or 3, so type 1 with hover 0 leaves it disabled.
    const CCase cases[] = {
        { 0, 2, false, false, false },
        { 1, 0, true, true, false },
        { 1, 2, true, true, true },
        { 2, 1, false, true, false },
        { 2, 3, false, true, true },
    };
    for (const CCase& c : cases) {
        // Type and hover share one trace number: type 2 with hover 3 shows as 23.
        SCOPED_TRACE(c.m_nType * 10 + c.m_nHover);
        Choose(m_surface, *m_page, kCommentType, c.m_nType);
        // For type 0 the hover list is disabled, yet 2 is still chosen in it, which shows that the
        // type outweighs the hover choice.
        Choose(m_surface, *m_page, kCommentHover, c.m_nHover);
        for (int id : { kCommentLinkKind, kCommentLink, kCommentNewWindow }) {
            EXPECT_EQ(m_surface.IsEnabled(id), c.m_bLink) << id;
        }
        for (int id : { kCommentHover, kCommentLinkColor, kCommentUnderline }) {
            EXPECT_EQ(m_surface.IsEnabled(id), c.m_bStyle) << id;
        }
        EXPECT_EQ(m_surface.IsEnabled(kCommentHoverColor), c.m_bHoverColor);
    }
}

// Fixture for the image page, built like the two above; one page object serves a whole test, so
// its controls carry over from one Load to the next.
class ImagePage : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::Image);
    std::unique_ptr<CImagePage> m_page = Make<CImagePage>();
};

// Original size is checked at first, so the custom width and the height unit are disabled; with no
// picture chosen the own width reads 0.
TEST_F(ImagePage, NewBoxShowsLeftAndOriginalSizes)
{
    m_page->Load(&m_box);
    EXPECT_EQ(m_surface.GetSelection(kImageAlign), 0);
    EXPECT_TRUE(m_surface.IsEnabled(kImageLeftSpace));
    EXPECT_FALSE(m_surface.IsEnabled(kImageRightSpace));
    EXPECT_TRUE(m_surface.IsChecked(kImageWidthOriginal));
    EXPECT_FALSE(m_surface.IsEnabled(kImageWidth));
    EXPECT_FALSE(m_surface.IsEnabled(kImageHeightUnit));
    EXPECT_EQ(m_surface.GetText(kImageOwnWidth), "0");
}

TEST_F(ImagePage, RightStoresFiveAndOtherModesLoadAsCustom)
{
    m_page->Load(&m_box);
    Choose(m_surface, *m_page, kImageAlign, 1);
    // The list index is not the stored value: entry 1 is stored as kAtRight.
    EXPECT_EQ(m_box.m_element[ImageSlots::Align], ImageSlots::kAtRight);
    EXPECT_TRUE(m_surface.IsEnabled(kImageRightSpace));
    // Another stored position keeps the selection shown.
    m_box.m_element[ImageSlots::Align] = 3;
    // Position 3 has no entry to select, so the list stays on 1 from the choice above and the slot
    // keeps 3. The outcome depends on what the page showed before.
    m_page->Load(&m_box);
    EXPECT_EQ(m_surface.GetSelection(kImageAlign), 1);
    EXPECT_EQ(m_box.m_element[ImageSlots::Align], 3);

    // Unknown modes and units are treated differently: modes 3 and -4 are rewritten to 2 in the
    // box, while unit 7 is shown as entry 1 but stays 7.
    m_box.m_element[ImageSlots::WidthMode] = 3;
    m_box.m_element[ImageSlots::HeightMode] = -4;
    m_box.m_element[ImageSlots::WidthUnit] = 7;
    m_page->Load(&m_box);
    EXPECT_TRUE(m_surface.IsChecked(kImageWidthCustom));
    EXPECT_TRUE(m_surface.IsChecked(kImageHeightCustom));
    EXPECT_EQ(m_box.m_element[ImageSlots::WidthMode], 2);
    EXPECT_EQ(m_box.m_element[ImageSlots::HeightMode], 2);
    EXPECT_TRUE(m_surface.IsEnabled(kImageWidth));
    EXPECT_EQ(m_surface.GetSelection(kImageWidthUnit), 1);
    EXPECT_EQ(m_box.m_element[ImageSlots::WidthUnit], 7);
}

TEST_F(ImagePage, PictureSizeFromTheNativePath)
{
    const std::filesystem::path folder = std::filesystem::path(TESSELLON_TEST_SCRATCH_DIR) / "image_page";
    std::filesystem::create_directories(folder);
    // A 3 x 2 GIF header.
    const std::string gif = std::string("GIF89a\x03\x00\x02\x00\x00\x00\x00", 13) + ";";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the page reads it.
    std::ofstream((folder / "small.gif").string(), std::ios::binary) << gif;
    const std::string fifo = (folder / "fifo.gif").string();
    ::unlink(fifo.c_str());
    // mkfifo fails if the name exists, hence the unlink before it for a FIFO left by an earlier
    // run.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    m_page->Load(&m_box);
    // Typing a path makes the page read the file and refresh the two own-size texts, with no
    // further Load.
    Type(m_surface, *m_page, kImagePath, (folder / "small.gif").string());
    EXPECT_EQ(m_surface.GetText(kImageOwnWidth), "3");
    EXPECT_EQ(m_surface.GetText(kImageOwnHeight), "2");
    // A stored path with "\" separators is read in its native form.
    std::string stored = (folder / "small.gif").string();
    std::replace(stored.begin(), stored.end(), '/', '\\');
    Type(m_surface, *m_page, kImagePath, stored);
    // The conversion serves the file lookup; the box keeps the path exactly as typed, backslashes
    // included.
    EXPECT_EQ(m_box.m_element[ImageSlots::Path], stored);
    EXPECT_EQ(m_surface.GetText(kImageOwnWidth), "3");
    // A FIFO is no regular file: 0 x 0 at once, nothing waits for a writer.
    Type(m_surface, *m_page, kImagePath, fifo);
    // Opening a FIFO for reading normally blocks until a writer appears, which would hang the
    // page. The 3 x 2 of the previous picture must also give way to zeros.
    EXPECT_EQ(m_surface.GetText(kImageOwnWidth), "0");
    EXPECT_EQ(m_surface.GetText(kImageOwnHeight), "0");
    // A path with no file behind it also reads as size 0 and raises no error.
    Type(m_surface, *m_page, kImagePath, (folder / "missing.gif").string());
    EXPECT_EQ(m_surface.GetText(kImageOwnHeight), "0");
    ::unlink(fifo.c_str());
}

} // namespace
