// The Simple Image Link, Flash Frame and Java Script pages: the align
// conflict told once per box, the enabling rules, the movie file dialog.
#include "element_pages/core/image_link_page.h"
#include "element_pages/core/position_pages.h"
#include "model/box/slots/image_link_slots.h"
#include "model/box/slots/position_slots.h"
#include "tests/element_pages_core/element_pages_test_support.h"

namespace {

using namespace elementtest;

// Checks three pages that edit a box's record: the image link, the flash frame and the script
// page. Each test loads a box, changes a control through a helper that also notifies the page, and
// compares the record, the enabled controls and the messages shown. The image link page has to
// keep a centred image and a caption at its side apart, so its tests also count messages. The
// flash frame and script pages share the same position controls.
class ImageLinkPage : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::SimpleImageLink);
    std::unique_ptr<CImageLinkPage> m_page = Make<CImageLinkPage>();

    // The count runs over the whole test, so a caller that wants one step's messages must take it
    // before and after.
    size_t Told() const { return m_prompter.Asked().size(); }
};

TEST_F(ImageLinkPage, NewBoxShowsTemplateWithLinkAndTextOff)
{
    m_page->Load(&m_box);
    EXPECT_TRUE(m_surface.IsChecked(kLinkTemplate));
    EXPECT_EQ(m_surface.GetSelection(kLinkTemplateSize), 0);
    EXPECT_TRUE(m_surface.IsChecked(kLinkOriginalSize));
    // The path is shut while the template is chosen, and the width while the original size is
    // ticked.
    EXPECT_FALSE(m_surface.IsEnabled(kLinkPath));
    EXPECT_FALSE(m_surface.IsEnabled(kLinkWidth));
    for (int id : { kLinkAddress, kLinkHoverText, kLinkText, kLinkHover, kLinkHoverColor, kLinkVerticalAlign }) {
        EXPECT_FALSE(m_surface.IsEnabled(id)) << id;
    }
    // The trailing space belongs to the entry's text.
    EXPECT_EQ(m_surface.Items(kLinkTextPosition)[0], "Left of Image ");
    EXPECT_EQ(m_surface.Items(kLinkBorderStyle)[1], "solid");
}

TEST_F(ImageLinkPage, LinkAndTextRules)
{
    m_page->Load(&m_box);
    // Text alone opens the text field but not the hover controls; those open once the link is
    // ticked as well.
    Tick(m_surface, *m_page, kLinkHasText, true);
    EXPECT_TRUE(m_surface.IsEnabled(kLinkText));
    EXPECT_FALSE(m_surface.IsEnabled(kLinkHover));
    Tick(m_surface, *m_page, kLinkIsLink, true);
    EXPECT_TRUE(m_surface.IsEnabled(kLinkHover));
    EXPECT_TRUE(m_surface.IsEnabled(kLinkHoverColor));
    EXPECT_FALSE(m_surface.IsEnabled(kLinkVerticalAlign));
    // A stored size of 11 has no entry in the list, so nothing is selected; it is not moved to the
    // nearest entry.
    m_box.m_element[ImageLinkSlots::StockSize] = 11;
    m_page->Load(&m_box);
    EXPECT_EQ(m_surface.GetSelection(kLinkTemplateSize), -1);
}

TEST_F(ImageLinkPage, AlignConflicts)
{
    // Each case gives the stored align and caption position, the control changed and its new
    // entry, then the expected pair and whether a message appears. In the first row align 1
    // becomes 3 beside caption 0, and the result is align 0, not the earlier 1.
    struct CCase
    {
        int m_nAlign;
        int m_nPosition;
        int m_nChanged;
        int m_nChoice;
        int32_t m_nAlignAfter;
        int32_t m_nPositionAfter;
        bool m_bTold;
    };
    const CCase cases[] = {
        // Centre chosen beside a caption at the left or right: the align
        // gives way.
        { 1, 0, kLinkAlign, 3, 0, 0, true },
        { 1, 1, kLinkAlign, 3, 0, 1, true },
        // A caption moved beside a centred image: it goes on top.
        { 3, 3, kLinkTextPosition, 1, 3, 2, true },
        { 3, 3, kLinkTextPosition, 0, 3, 2, true },
        // No conflict.
        { 3, 2, kLinkTextPosition, 3, 3, 3, false },
        { 1, 0, kLinkAlign, 2, 2, 0, false },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_nChanged * 10 + c.m_nChoice);
        m_box.m_element[ImageLinkSlots::Align] = c.m_nAlign;
        m_box.m_element[ImageLinkSlots::CaptionPosition] = c.m_nPosition;
        m_page->Load(&m_box);
        // Counted after the load, so that a message from loading is not taken for one from the
        // choice.
        const size_t before = Told();
        Choose(m_surface, *m_page, c.m_nChanged, c.m_nChoice);
        EXPECT_EQ(m_box.m_element[ImageLinkSlots::Align], c.m_nAlignAfter);
        EXPECT_EQ(m_box.m_element[ImageLinkSlots::CaptionPosition], c.m_nPositionAfter);
        EXPECT_EQ(m_surface.GetSelection(kLinkAlign), c.m_nAlignAfter);
        EXPECT_EQ(m_surface.GetSelection(kLinkTextPosition), c.m_nPositionAfter);
        EXPECT_EQ(Told(), before + (c.m_bTold ? 1 : 0));
        if (c.m_bTold) {
            EXPECT_EQ(m_prompter.Asked().back().text, kLinkAlignConflict);
        }
    }
}

TEST_F(ImageLinkPage, StoredConflictIsToldOncePerSelection)
{
    m_box.m_element[ImageLinkSlots::Align] = 3;
    m_box.m_element[ImageLinkSlots::CaptionPosition] = 0;
    // Loading a conflicting pair only reports it. The snapshot proves that the record is not
    // corrected until the user changes something.
    const std::string stored = Snapshot(m_box);
    m_page->Load(&m_box);
    EXPECT_EQ(Told(), 1u);
    // Every tab change reloads the page: nothing more is said.
    m_page->Load(&m_box);
    m_page->Load(&m_box);
    EXPECT_EQ(Told(), 1u);
    EXPECT_EQ(Snapshot(m_box), stored);
    // Another box selected, then this one again.
    m_page->Load(&Box("footer"));
    m_page->Load(&m_box);
    EXPECT_EQ(Told(), 2u);
}

class FlashFramePage : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::FlashFrame);
    std::unique_ptr<CFlashFramePage> m_page = Make<CFlashFramePage>();
};

TEST_F(FlashFramePage, AlignmentAndSourceRules)
{
    m_page->Load(&m_box);
    Type(m_surface, *m_page, kPositionLeft, "8");
    // One row per align entry, left then right: entry 0 opens left, entry 1 neither, entry 2
    // right. Top stays open in all three.
    const bool expected[][2] = { { true, false }, { false, false }, { false, true } };
    for (int align = 0; align < 3; ++align) {
        Choose(m_surface, *m_page, kPositionAlign, align);
        EXPECT_EQ(m_surface.IsEnabled(kPositionLeft), expected[align][0]);
        EXPECT_EQ(m_surface.IsEnabled(kPositionRight), expected[align][1]);
        EXPECT_TRUE(m_surface.IsEnabled(kPositionTop));
    }
    // The 8 typed under the first align is still stored after left was disabled, so disabling a
    // field does not clear it.
    EXPECT_EQ(m_box.m_element[FlashFrameSlots::Space].left, 8);

    Tick(m_surface, *m_page, kFlashFile, true);
    EXPECT_TRUE(m_surface.IsEnabled(kFlashPath));
    EXPECT_FALSE(m_surface.IsEnabled(kFlashAddress));
    // Custom code shuts the file and address controls. Going back to the movie opens the path
    // again, because the earlier choice of a file is remembered.
    Tick(m_surface, *m_page, kFlashCustom, true);
    for (int id : { kFlashWidth, kFlashHeight, kFlashLink, kFlashFile, kFlashAddress, kFlashPath, kFlashBrowse }) {
        EXPECT_FALSE(m_surface.IsEnabled(id)) << id;
    }
    EXPECT_TRUE(m_surface.IsEnabled(kFlashCode));
    Tick(m_surface, *m_page, kFlashMovie, true);
    EXPECT_TRUE(m_surface.IsEnabled(kFlashPath));
    EXPECT_FALSE(m_surface.IsEnabled(kFlashAddress));
}

TEST_F(FlashFramePage, MovieFileDialogTakesBothCases)
{
    m_page->Load(&m_box);
    // Written after the load, straight into the record. The first click returns no path, and the
    // old one must remain.
    m_box.m_element[FlashFrameSlots::File] = "old.swf";
    m_page->OnClick(kFlashBrowse);
    EXPECT_EQ(m_box.m_element[FlashFrameSlots::File], "old.swf");
    m_strBrowseAnswer = "/home/u/intro.SWF";
    m_page->OnClick(kFlashBrowse);
    EXPECT_EQ(m_box.m_element[FlashFrameSlots::File], "/home/u/intro.SWF");
    // Both clicks opened the dialog, including the one that chose nothing. The assertion also
    // guards the index below.
    ASSERT_EQ(m_vecFilters.size(), 2u);
    EXPECT_NE(m_vecFilters[0].find("*.swf;*.SWF"), std::string::npos);
}

TEST_F(FlashFramePage, JavaScriptKeepsLineBreaks)
{
    CLayoutBox& box = KindBox(ElementType::JavaScript);
    auto page = Make<CJavaScriptPage>();
    page->Load(&box);
    // The line break at the very end must survive too, not just the one between the statements.
    Type(m_surface, *page, kJavaScriptCode, "var a = 1;\nalert(a);\n");
    EXPECT_EQ(box.m_element[JavaScriptSlots::Code], "var a = 1;\nalert(a);\n");
    Choose(m_surface, *page, kPositionAlign, 2);
    EXPECT_FALSE(m_surface.IsEnabled(kPositionLeft));
    EXPECT_TRUE(m_surface.IsEnabled(kPositionRight));
}

} // namespace
