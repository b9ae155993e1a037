// From the page to the site: one edit on each element page, then the
// generator's element writers; the written rules or markup hold the value.
#include "element_pages/core/advert_page.h"
#include "element_pages/core/big_box_pages.h"
#include "element_pages/core/big_style_pages.h"
#include "element_pages/core/comment_line_page.h"
#include "element_pages/core/custom_list_page.h"
#include "element_pages/core/image_link_page.h"
#include "element_pages/core/image_page.h"
#include "element_pages/core/logo_page.h"
#include "element_pages/core/position_pages.h"
#include "element_pages/core/rich_hover_page.h"
#include "element_pages/core/search_bar_page.h"
#include "tests/element_pages_core/element_pages_test_support.h"
#include "tests/generator/element_writer_fixture.h"

namespace {

using namespace elementtest;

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

class ElementPagesSite : public CElementPageFixture, public tessellon_test::ElementWriterFixture
{
};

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
                Choose(s, p, kShadeBorderStyle, 4);
            },
            "3px dotted" },
        { "Big List Box", ElementType::BigListBox, PageMaker<CBigListBoxPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
                Pick(s, p, kBigListListBackground, { CColorChoice::State::Colour, RGB(0x12, 0x34, 0x56) });
            },
            "#123456" },
        { "Big Two Panel", ElementType::BigTwoPanel, PageMaker<CBigTwoPanelPage>(),
            [](CFakeControlSurface& s, CElementPage& p, const std::string&) {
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
        CLayoutBox box = tessellon_test::Element(c.m_kind, "el", 300, 120);
        std::unique_ptr<CElementPage> page = c.m_fnMake(m_surface, m_context, Services());
        page->Init();
        page->Load(&box);
        c.m_fnEdit(m_surface, *page, Picture());
        page->Detach();
        const tessellon_test::CWritten written = Write(box);
        EXPECT_NE((written.m_strStyle + written.m_strMarkup).find(c.m_strWritten), std::string::npos)
            << written.m_strStyle << "\n"
            << written.m_strMarkup;
    }
}

} // namespace
