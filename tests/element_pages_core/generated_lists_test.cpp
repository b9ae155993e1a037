// From the pages to the generated page: per kind three records added, one
// moved, one edited and one removed; the element's markup lists the rest in
// the list's order.
#include "element_pages/core/colorful_text_page.h"
#include "element_pages/core/html_contents_pages.h"
#include "element_pages/core/icon_list_page.h"
#include "element_pages/core/link_list_pages.h"
#include "tests/element_pages_core/list_page_support.h"
#include "tests/generator/element_writer_fixture.h"

namespace {

using namespace pagestest;

// Checks that edits made on a list page reach the markup the element writer produces. Run gives
// the box its starting rows, loads the page, plays a fixed series of edits through it and then
// writes that same box, so the box carries the result from page to writer. A test must queue the
// dialog result and set m_nUp before it calls Run, which uses both. The last test goes without Run
// and compares the markup before and after a load.
class GeneratedLists : public CListPageFixture, public tessellon_test::ElementWriterFixture
{
protected:
    // Adds the texts, moves the third up, edits the last line, removes the
    // first; the markup then holds "three" before the edited "TWO" and no
    // "one".
    // start: the rows before the records.
    template <typename Page>
    void Run(Page& page, ElementType kind, int addId, const std::function<void(const std::string&)>& fill,
        std::vector<std::string> start = {})
    {
        CLayoutBox& box = KindBox(int32_t(kind));
        // The rows go in before Load, which may act on them: a Big Text Box without rows is filled
        // with samples, and the line numbers used below would then be wrong.
        box.m_element.m_vecRows = std::move(start);
        page.Init();
        page.Load(&box);
        for (const char* text : { "one", "two", "three" }) {
            fill(text);
            page.OnClick(addId);
        }
        Select({ 2 });
        page.OnClick(m_nUp);
        Select({ 2 });
        page.OnListActivate();
        Select({ 0 });
        m_prompter.Push(PromptAnswer::Yes);
        page.OnListDelete();

        const std::string markup = Write(box).m_strMarkup;
        const size_t three = markup.find("three");
        const size_t two = markup.find("TWO");
        // Both positions are checked against npos first, because npos is the largest size_t and a
        // missing TWO would otherwise pass the order check.
        EXPECT_NE(three, std::string::npos) << markup;
        EXPECT_NE(two, std::string::npos) << markup;
        EXPECT_LT(three, two) << markup;
        EXPECT_EQ(markup.find("one"), std::string::npos) << markup;
    }

    // The id of the Up button on the page under test; a test sets it before Run clicks it.
    int m_nUp = 0;
};

TEST_F(GeneratedLists, BigListBox)
{
    CListContentsPage page(m_surface, m_context, m_list, m_dialogs.Services());
    m_nUp = kContentsUp;
    m_dialogs.m_html.push_back("TWO");
    Run(page, ElementType::BigListBox, kContentsAdd, [this](const std::string& text) {
        m_surface.SetText(kListContentsText, text);
    });
}

TEST_F(GeneratedLists, BigTextBox)
{
    CBigBoxContentsPage page(m_surface, m_context, m_list, m_dialogs.Services());
    m_nUp = kContentsUp;
    m_dialogs.m_html.push_back("TWO");
    Run(page, ElementType::BigTextBox, kContentsAdd, [this](const std::string& text) {
        m_surface.SetSelection(kContentsKind, 2);
        m_surface.SetText(kBigBoxContentsText, text);
    }, { "head" });
}

TEST_F(GeneratedLists, ComboOptions)
{
    CComboOptionsPage page(m_surface, m_context, m_list, m_dialogs.Services());
    m_nUp = kComboUp;
    m_dialogs.m_textAndLink.push_back(std::pair<std::string, std::string> { "TWO", "two.html" });
    Run(page, ElementType::ComboOptions, kComboAdd, [this](const std::string& text) {
        m_surface.SetText(kComboDisplay, text);
        m_surface.SetText(kComboLink, text + ".html");
    });
}

TEST_F(GeneratedLists, CustomList)
{
    CCustomListContentsPage page(m_surface, m_context, m_list, m_dialogs.Services());
    m_nUp = kCustomListUp;
    m_dialogs.m_textAndLink.push_back(std::pair<std::string, std::string> { "TWO", "two.html" });
    Run(page, ElementType::CustomList, kCustomListAdd, [this](const std::string& text) {
        m_surface.SetText(kCustomListDisplay, text);
        m_surface.SetText(kCustomListLink, text + ".html");
    });
}

TEST_F(GeneratedLists, ColorfulText)
{
    CColorfulTextPage page(m_surface, m_context, m_list, m_dialogs.Services(), nullptr);
    m_nUp = kColorfulUp;
    CColorfulItem edited;
    edited.m_strText = "TWO";
    m_dialogs.m_colorful.push_back(edited);
    Run(page, ElementType::ColorfulText, kColorfulAdd, [this](const std::string& text) {
        m_surface.SetText(kColorfulPieceText, text);
    });
}

TEST_F(GeneratedLists, IconList)
{
    CFakeIconPicker picker;
    CIconListPage page(m_surface, m_context, m_list, m_dialogs.Services(), picker);
    m_nUp = kIconUp;
    // The dialog result carries a picture and a link but no text, so the word searched for sits in
    // the link.
    m_dialogs.m_image.push_back(CImageAndLink { 0, "home.gif", "TWO.html" });
    Run(page, ElementType::IconList, kIconAdd, [this, &picker](const std::string& text) {
        picker.m_strSelected = "home.gif";
        m_surface.SetText(kIconLink, text + ".html");
    });
}

// A file's uneven icon lists: the site writes the icons of all pictures,
// the same before and after the box is looked at, and the look marks
// nothing modified.
TEST_F(GeneratedLists, UnevenIconListsWriteTheSameIconsBeforeAndAfterALook)
{
    CFakeIconPicker picker;
    CIconListPage page(m_surface, m_context, m_list, m_dialogs.Services(), picker);
    page.Init();
    CLayoutBox& box = KindBox(int32_t(ElementType::IconList));
    // Three pictures, two links and one number: the third picture has no link row, and the second
    // and third have no number.
    box.m_element.m_vecRows = { "home.gif", Picture(), "home.gif" };
    box.m_element.m_vecRows2 = { "first.html", "second.html" };
    box.m_element.m_vecNumbers = { 0 };
    // The links in the order written, and the icons.
    auto written = [this, &box] {
        const std::string markup = Write(box).m_strMarkup;
        std::vector<std::string> links;
        for (size_t at = markup.find("<a href=\""); at != std::string::npos; at = markup.find("<a href=\"", at + 1)) {
            // The 9 skips the searched tag opening with its quote, so the link runs from there to
            // the next quote.
            const size_t start = at + 9;
            links.push_back(markup.substr(start, markup.find('"', start) - start));
        }
        size_t icons = 0;
        for (size_t at = markup.find("<img"); at != std::string::npos; at = markup.find("<img", at + 1)) {
            ++icons;
        }
        EXPECT_EQ(icons, links.size()) << markup;
        return links;
    };
    // Written before the page has loaded the box; the picture without a link row still gets its
    // icon, with an empty link.
    const std::vector<std::string> never = written();
    EXPECT_EQ(never, (std::vector<std::string> { "first.html", "second.html", "" }));
    page.Load(&box);
    EXPECT_EQ(m_nModified, 0);
    EXPECT_EQ(m_list.m_vecLines.size(), 3u);
    EXPECT_EQ(written(), never);
}

} // namespace
