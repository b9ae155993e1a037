// From the page to the site: one edit on each element page, then the
// generator's element writers; the written rules or markup hold the value.
#include "element_pages/core/advert_page.h"
#include "element_pages/core/big_box_pages.h"
#include "element_pages/core/big_style_pages.h"
#include "element_pages/core/box_page.h"
#include "element_pages/core/comment_line_page.h"
#include "element_pages/core/custom_list_page.h"
#include "element_pages/core/image_link_page.h"
#include "element_pages/core/image_page.h"
#include "element_pages/core/logo_page.h"
#include "element_pages/core/position_pages.h"
#include "element_pages/core/rich_hover_page.h"
#include "element_pages/core/search_bar_page.h"
#include "model/box/box_font.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "tests/element_pages_core/element_pages_test_support.h"
#include "tests/generator/element_writer_fixture.h"

namespace {

using namespace elementtest;

// One case pairs an edit with a piece of text. The text is looked for in the style sheet and the
// markup joined together, so a case need not say which of the two holds it.
struct CSiteCase
{
    const char* m_pszName;
    ElementType m_kind;
    ElementPageMaker m_fnMake;
    // The user's edits on the page.
    std::function<void(CFakeControlSurface&, CElementPage&, const std::string& picture)> m_fnEdit;
    // What the written rules and markup hold.
    std::string m_strWritten;
};

// Joins the page side, with its surface, context and services, to the generator side, so that a
// test can edit a box through a page and then write that same box.
class ElementPagesSite : public CElementPageFixture, public tessellon_test::ElementWriterFixture
{
};

// The box's slots are not checked here. A case passes only if the page stores the edit in the
// place the writer reads, which a test of either side alone cannot show.
TEST_F(ElementPagesSite, OneEditPerKindReachesTheWrittenPage)
{
    const CSiteCase cases[] = {
        { "Logo", ElementType::Logo, PageMaker<CLogoPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string& picture) {
                Type(s, p, kLogoImage, picture);
                Type(s, p, kLogoLinkTarget, "about-us.html");
            },
            "about-us.html" },
        { "Advert", ElementType::Advert, PageMaker<CAdvertPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string& picture) {
                Type(s, p, kAdvertImage, picture);
                Type(s, p, kAdvertLink, "offer-page.html");
            },
            "offer-page.html" },
        { "Search Bar", ElementType::SearchBar, PageMaker<CSearchBarPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                Tick(s, p, kSearchTextButton, true);
                Type(s, p, kSearchCaption, "Look it up");
            },
            "Look it up" },
        { "Comment Line", ElementType::CommentLine, PageMaker<CCommentLinePage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                Type(s, p, kCommentText, "Call us any day");
            },
            "Call us any day" },
        { "Image", ElementType::Image, PageMaker<CImagePage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string& picture) {
                Type(s, p, kImagePath, picture);
                Tick(s, p, kImageWidthCustom, true);
                // The number is looked for without a unit, so the check holds whether the width is
                // written as a rule or as an attribute.
                Type(s, p, kImageWidth, "173");
            },
            "173" },
        { "Simple Image Link", ElementType::SimpleImageLink, PageMaker<CImageLinkPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                Tick(s, p, kLinkIsLink, true);
                Type(s, p, kLinkAddress, "gallery-page.html");
            },
            "gallery-page.html" },
        { "Flash Frame", ElementType::FlashFrame, PageMaker<CFlashFramePage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                Tick(s, p, kFlashCustom, true);
                // Only the words between the tags are looked for, so the result does not depend on
                // how the tags themselves are written.
                Type(s, p, kFlashCode, "<p>own-movie-markup</p>");
            },
            "own-movie-markup" },
        { "Java Script", ElementType::JavaScript, PageMaker<CJavaScriptPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                Type(s, p, kJavaScriptCode, "var answer = 42;");
            },
            "var answer = 42;" },
        { "Big Mixed Box", ElementType::BigMixedBox, PageMaker<CBigMixedBoxContentsPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                Type(s, p, kMixedText, "Mixed words here");
            },
            "Mixed words here" },
        { "Big Mixed Box style", ElementType::BigMixedBox, PageMaker<CBigMixedBoxPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                // Picking a shape changes more than the shape's slot; it also sets the title's
                // alignment, as the shape test below relies on. The typed number therefore comes
                // after it.
                Choose(s, p, kMixedShape, 2);
                Type(s, p, kMixedTitleTop, "37");
            },
            "37px" },
        { "Custom List", ElementType::CustomList, PageMaker<CCustomListPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                Type(s, p, kListSpaceLeft, "29");
            },
            "29px" },
        { "Big Text Box II", ElementType::BigTextBox2, PageMaker<CBigShadeBoxPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                Type(s, p, kShadeBorderWidth, "3");
                // The width and the style are two edits, and "3px dotted" is found only if both
                // reach the same border: the 3 typed above and entry 4, which is written as
                // dotted.
                Choose(s, p, kShadeBorderStyle, 4);
            },
            "3px dotted" },
        { "Big List Box", ElementType::BigListBox, PageMaker<CBigListBoxPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                // RGB keeps red in the lowest byte, so this colour is the number 0x563412, while
                // the style sheet wants red first. Written without turning the bytes round it
                // would read #563412 and the case would fail.
                Pick(s, p, kBigListListBackground, { CColorChoice::State::Colour, RGB(0x12, 0x34, 0x56) });
            },
            "#123456" },
        { "Big Two Panel", ElementType::BigTwoPanel, PageMaker<CBigTwoPanelPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                // The property name is part of the text looked for, so 211px under an unrelated
                // property would not pass.
                Type(s, p, kPanelLeftWidth, "211");
            },
            "width:211px" },
        { "Rich Hover", ElementType::RichHover, PageMaker<CRichHoverPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                Type(s, p, kRichText, "Hover over here");
                Tick(s, p, kRichHoverUnderline, true);
            },
            "Hover over here" },
    };
    for (const CSiteCase& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        // The box is a local outside the project's tree. It is declared before the page and so
        // outlives it, which matters because the page works on it through a pointer.
        CLayoutBox box = tessellon_test::Element(c.m_kind, "el", 300, 120);
        std::unique_ptr<CElementPage> page = c.m_fnMake(m_surface, m_context, Services());
        page->Init();
        page->Load(&box);
        c.m_fnEdit(m_surface, *page, Picture());
        // The page lets go of the box before the writer runs, so the output rests on what is in
        // the box and not on what the controls show.
        page->Detach();
        const tessellon_test::CWritten written = Write(box);
        EXPECT_NE((written.m_strStyle + written.m_strMarkup).find(c.m_strWritten), std::string::npos)
            << written.m_strStyle << "\n"
            << written.m_strMarkup;
    }
}

// The rule of the style sheet that starts with the selector, or empty.
std::string RuleOf(const std::string& style, const std::string& selector)
{
    // The brace in the search text keeps "#el .ttl" from matching a longer selector such as "#el
    // .ttl a". Only the first match counts. From "#el .ttl { color:red; }" the function returns
    // everything up to, but without, the closing brace.
    const size_t at = style.find(selector + " {");
    if (at == std::string::npos) {
        return {};
    }
    // If the closing brace is missing, find returns npos; the length is then larger than what is
    // left and substr stops at the end of the text.
    return style.substr(at, style.find('}', at) - at);
}

// Every title style, stored values outside the list included: the page
// offers the title bar's background exactly where the writer draws one.
TEST_F(ElementPagesSite, SmallBoxTitleBackgroundIsOfferedWhereItIsDrawn)
{
    int drawn = 0;
    // The range runs one step past the known styles at both ends, so it includes a negative value
    // and one above the last.
    for (int32_t style = -1; style <= SmallBoxSlots::kUpDownShadeTitle + 1; ++style) {
        SCOPED_TRACE(style);
        CLayoutBox box = tessellon_test::Element(ElementType::SmallShade, "el", 300, 120);
        // Contents and a one-colour title background are set for each round, so the title style is
        // the only thing that varies and the only reason for a background to come or go.
        box.m_element[SmallBoxSlots::HasContents] = true;
        box.m_element[SmallBoxSlots::TitleStyle] = style;
        box.m_element[SmallBoxSlots::TitleBackShape] = SmallBoxSlots::kOneColourBack;
        CBoxPage page(m_surface, m_context, Services());
        page.Init();
        page.Load(&box);
        const bool offered = m_surface.IsEnabled(kBoxTitleBack);
        page.Detach();
        const std::string title = RuleOf(Write(box).m_strStyle, "#el .ttl");
        // The leading space and the colon keep other properties, such as background-color, from
        // counting. A transparent background counts as none, and so does a missing title rule, for
        // which RuleOf returns an empty text.
        const bool written = title.find(" background:") != std::string::npos
            && title.find(" background:transparent;") == std::string::npos;
        EXPECT_EQ(offered, written) << title;
        drawn += written ? 1 : 0;
    }
    // Had no style drawn a background, offered and written could agree on false in each round and
    // the loop would prove nothing.
    EXPECT_GT(drawn, 0);
}

// Every Mixed Box shape: the page offers the title's and the text's looks
// for the shapes whose writer writes a title and a text part, and a shape
// picked on the page aligns the title to the right exactly where the writer
// puts the picture, and the text, at the right.
TEST_F(ElementPagesSite, MixedBoxShapesPartsAndSidesAgreeWithTheWriter)
{
    for (int32_t shape = -1; shape <= BigMixedBoxSlots::kImageRightTitleMiddleTextBelow + 1; ++shape) {
        SCOPED_TRACE(shape);
        CLayoutBox box = tessellon_test::Element(ElementType::BigMixedBox, "el", 300, 120);
        box.m_element[BigMixedBoxSlots::Shape] = shape;
        // Title and text are both filled, so a part missing from the output is missing because of
        // the shape and not for want of content.
        box.m_element[BigMixedBoxSlots::Title] = "Heading";
        box.m_element[BigMixedBoxSlots::Text] = "Words";
        CBigMixedBoxPage page(m_surface, m_context, Services());
        page.Init();
        page.Load(&box);
        // The font controls stand for the looks of their part. They are read right after the load,
        // when the shape has come from the box and not yet from a pick.
        const bool titleOffered = m_surface.IsEnabled(kMixedTitleFont);
        const bool textOffered = m_surface.IsEnabled(kMixedTextFont);
        // Shapes outside this range are only checked for writing no picture part; what the page
        // offers for them is left open.
        const bool known = shape >= BigMixedBoxSlots::kImageLeftText
            && shape <= BigMixedBoxSlots::kImageRightTitleMiddleTextBelow;
        if (known) {
            // Picked again: the shape's own title alignment.
            Choose(m_surface, page, kMixedShape, shape);
        }
        page.Detach();
        const std::string style = Write(box).m_strStyle;
        if (known) {
            EXPECT_EQ(titleOffered, !RuleOf(style, "#el .ttl").empty()) << style;
            EXPECT_EQ(textOffered, !RuleOf(style, "#el .txt").empty()) << style;
            const std::string picture = RuleOf(style, "#el .imag");
            // The writer can place the picture at the right in two ways, by floating it or by
            // aligning its part, so either one counts.
            const bool pictureRight = picture.find("float:right") != std::string::npos
                || picture.find("text-align:right") != std::string::npos;
            const bool titleRight = box.m_element[BigMixedBoxSlots::TitleAlign] == kAlignRight;
            EXPECT_EQ(titleRight, pictureRight) << picture;
            // The text, its alignment left to the shape, keeps to the picture's side.
            const std::string text = RuleOf(style, "#el .txt");
            // Some shapes have no text part and so no rule to compare. For them the earlier check,
            // that the text's looks are not offered, is enough.
            if (!text.empty()) {
                EXPECT_EQ(titleRight, text.find("text-align:right") != std::string::npos) << text;
            }
        } else {
            // An unknown shape writes no part at all.
            EXPECT_EQ(style.find(" .imag"), std::string::npos) << style;
        }
    }
}

} // namespace
