// The Free Style page: its first use, the defaults it gives the hosted
// fragment editor at a load (the fragment last), the size list, the
// editor's alignment, and when the editor's fragment reaches the box:
// on the editor's change report, on hiding, and before the tree changes,
// never into a box the change freed.
#include "element_pages/core/free_style_page.h"
#include "element_tool/core/element_tool_controller.h"
#include "model/box/element_type.h"
#include "model/box/slots/free_style_slots.h"
#include "model/project/current_box.h"
#include "tests/element_pages_core/element_pages_test_support.h"
#include "tests/generator/element_writer_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// Records what the page asks of the editor, in order.
class CFakeEditor : public IFragmentEditor
{
public:
    void ClearContent() override
    {
        // Each setter logs its name before it takes the value. Dropping the fragment here as well
        // means that a load which forgets to set a new one leaves the editor empty, not with the
        // last box's text.
        m_vecCalls.push_back("clear");
        m_strHtml.clear();
    }
    void SetHtml(const std::string& html) override
    {
        m_vecCalls.push_back("html");
        m_strHtml = html;
    }
    // Reading the fragment is not logged, so the call list holds only what the page tells the
    // editor to do.
    std::string GetHtml() const override { return m_strHtml; }
    void SetContentWidth(int32_t width) override
    {
        m_vecCalls.push_back("width");
        m_nWidth = width;
    }
    void SetAlign(int align) override
    {
        m_vecCalls.push_back("align");
        m_nAlign = align;
    }
    void SetDefaultFontSize(int32_t pixels) override
    {
        m_vecCalls.push_back("size");
        m_nSize = pixels;
    }
    void SetBackground(COLORREF colour) override
    {
        m_vecCalls.push_back("background");
        m_clrBackground = colour;
    }
    void SetTextColour(COLORREF colour) override
    {
        m_vecCalls.push_back("text");
        m_clrText = colour;
    }

    Texts m_vecCalls;
    std::string m_strHtml;
    // The starting values here and below are ones no test expects, so a setter the page did not
    // call cannot pass for one that was.
    int32_t m_nWidth = -1;
    int m_nAlign = -1;
    int32_t m_nSize = -1;
    COLORREF m_clrBackground = 1;
    COLORREF m_clrText = 1;
};

// Gives the fragment back in its own form, as the real editor does.
class CRewritingEditor : public CFakeEditor
{
public:
    // Only reading rewrites; m_strHtml keeps the text as it was set. "<b>header</b>" therefore
    // comes back as "<strong>header</strong>", and a test can tell a fragment the page put in from
    // one it read back.
    std::string GetHtml() const override
    {
        std::string html = m_strHtml;
        for (const auto& [from, to] :
            { std::pair { "<b>", "<strong>" }, std::pair { "</b>", "</strong>" } }) {
            // The search goes on from the place just replaced. It ends because the new tag does
            // not contain the old one: there is no "<b>" inside "<strong>".
            for (size_t at = html.find(from); at != std::string::npos; at = html.find(from, at)) {
                html.replace(at, std::string(from).size(), to);
            }
        }
        return html;
    }
};

// Each test starts with a page that is initialised and has an editor attached, but no box loaded.
// Free() turns the "header" box into a Free Style box without loading it.
class FreeStylePage : public elementtest::CElementPageFixture
{
protected:
    FreeStylePage()
        : m_page(m_surface, m_context, Services())
    {
        m_page.Init();
        m_page.AttachEditor(&m_editor);
    }
    CLayoutBox& Free() { return KindBox(ElementType::FreeStyle); }

    // The editor is declared before the page, so it is destroyed after it; the page keeps a
    // pointer to it.
    CFakeEditor m_editor;
    CFreeStylePage m_page;
};

TEST_F(FreeStylePage, TheEditorStartsTwoHundredWideAndAMissingEditorIsReported)
{
    // No box has been loaded yet, so this width comes from attaching the editor.
    EXPECT_EQ(m_editor.m_nWidth, 200);
    EXPECT_TRUE(m_prompter.Asked().empty());
    // The second page shares the control surface with the fixture's page, so the tick checked at
    // the end is read from the same controls.
    CFreeStylePage without(m_surface, m_context, Services());
    without.Init();
    without.AttachEditor(nullptr);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Error on creating Free Style Editor.");
    EXPECT_EQ(m_prompter.Asked()[0].buttons, PromptButtons::Ok);
    // The page works on without it.
    CLayoutBox& box = Free();
    box.m_element[FreeStyleSlots::Html] = "<p>kept</p>";
    without.Load(&box);
    // Hiding normally takes the fragment from the editor. With none attached the stored fragment
    // has to stay, not give way to an empty one.
    without.OnShown(false);
    EXPECT_EQ(box.m_element[FreeStyleSlots::Html], "<p>kept</p>");
    EXPECT_TRUE(m_surface.IsChecked(kFreeStyleUnderline));
}

// The box records in UnderlineGiven that it has had its default. The first load raises that mark
// together with the underline; later loads see the mark and leave the user's choice alone.
TEST_F(FreeStylePage, FirstUseTicksUnderlineOnce)
{
    CLayoutBox& box = Free();
    m_page.Load(&box);
    EXPECT_TRUE(box.m_element[FreeStyleSlots::Underline]);
    EXPECT_TRUE(box.m_element[FreeStyleSlots::UnderlineGiven]);
    EXPECT_TRUE(m_surface.IsChecked(kFreeStyleUnderline));
    // Giving the default changes the box, so the first load counts as a modification of the
    // project.
    EXPECT_GT(m_nModified, 0);

    elementtest::Tick(m_surface, m_page, kFreeStyleUnderline, false);
    EXPECT_FALSE(box.m_element[FreeStyleSlots::Underline]);
    // The second load is the real check: if the default hung on the tick alone, it would come back
    // here.
    m_page.Load(&box);
    EXPECT_FALSE(m_surface.IsChecked(kFreeStyleUnderline));
    EXPECT_FALSE(box.m_element[FreeStyleSlots::Underline]);
}

TEST_F(FreeStylePage, ALoadClearsTheEditorSetsItUpAndPutsTheFragmentInLast)
{
    CLayoutBox& box = Free();
    box.m_nWidth = 100;
    // The four sides go in as left, top, right, bottom. Top and bottom differ, so the bottom field
    // showing 4 proves the two are not mixed up.
    box.m_element[FreeStyleSlots::Space] = RECT { 60, 3, 60, 4 };
    box.m_element[FreeStyleSlots::Html] = "<b>hello</b>";
    box.m_background.m_nKind = 2;
    box.m_background.m_clrGradient1 = 0x3060C0;
    box.m_font.m_clrColor = 0x0000FF;
    box.m_font.m_bColorSet = false;
    box.m_font.m_nAlign = 3;
    // The size counts in pixels only with unit 1. This 10 is in unit 3, so the editor falls back
    // to 12, as checked below.
    box.m_font.m_fSize = 10.0f;
    box.m_font.m_nSizeUnit = 3;
    // Attaching the editor in the fixture has already logged calls, and the list must hold this
    // load's calls alone.
    m_editor.m_vecCalls.clear();
    m_page.Load(&box);
    ASSERT_FALSE(m_editor.m_vecCalls.empty());
    EXPECT_EQ(m_editor.m_vecCalls.front(), "clear");
    // Only the ends of the sequence are fixed: the clear comes first and the fragment last, when
    // the defaults are already in place. The setup calls between them may come in any order.
    EXPECT_EQ(m_editor.m_vecCalls.back(), "html");
    EXPECT_EQ(m_editor.m_strHtml, "<b>hello</b>");
    // 100 wide less two spaces of 60 is at least 1.
    EXPECT_EQ(m_editor.m_nWidth, 1);
    // The background kind decides which colour the editor gets: kind 2 gives the first gradient
    // colour, kind 1 the plain colour. Kind 3 gives white, although both colours are still stored
    // in the box.
    EXPECT_EQ(m_editor.m_clrBackground, 0x3060C0u);
    // The text colour whether or not it is set.
    EXPECT_EQ(m_editor.m_clrText, 0x0000FFu);
    EXPECT_EQ(m_editor.m_nAlign, 1);
    EXPECT_EQ(m_editor.m_nSize, 12);
    EXPECT_EQ(m_surface.GetText(kFreeStyleSpaceLeft), "60");
    EXPECT_EQ(m_surface.GetText(kFreeStyleSpaceBottom), "4");

    box.m_background.m_nKind = 1;
    box.m_background.m_clrColor = 0x10E020;
    m_page.Load(&box);
    EXPECT_EQ(m_editor.m_clrBackground, 0x10E020u);
    box.m_background.m_nKind = 3;
    m_page.Load(&box);
    EXPECT_EQ(m_editor.m_clrBackground, 0xFFFFFFu);
}

TEST_F(FreeStylePage, TheSizeListShowsTheOfferedPixelSizesAndStoresPixels)
{
    const Texts& items = m_surface.Items(kFreeStyleSize);
    // One entry for "not-set" and 18 sizes. The list steps from 18 px straight to 20 px, so 19 is
    // a size it does not offer.
    ASSERT_EQ(items.size(), 19u);
    EXPECT_EQ(items[0], "not-set");
    EXPECT_EQ(items[1], "8 px");
    EXPECT_EQ(items[11], "18 px");
    EXPECT_EQ(items[12], "20 px");
    EXPECT_EQ(items[18], "36 px");

    struct CShown
    {
        float m_fSize;
        int32_t m_nUnit;
        int m_nEntry;
        int32_t m_nEditorSize;
    };
    // 36.9 px loses its fraction and selects 36. 19 px has no entry, and sizes in units 3 and 4
    // are not pixels, so these show "not-set" and the editor uses 12. 1e30 is beyond the range of
    // an int32_t and has to be turned away before it is converted to one.
    const CShown shown[] = { { 8.0f, 1, 1, 8 }, { 36.9f, 1, 18, 36 }, { 19.0f, 1, 0, 12 }, { 2.0f, 4, 0, 12 },
        { 14.0f, 3, 0, 12 }, { 1e30f, 1, 0, 12 } };
    CLayoutBox& box = Free();
    for (const CShown& test : shown) {
        SCOPED_TRACE(test.m_fSize);
        box.m_font.m_fSize = test.m_fSize;
        box.m_font.m_nSizeUnit = test.m_nUnit;
        m_page.Load(&box);
        EXPECT_EQ(m_surface.GetSelection(kFreeStyleSize), test.m_nEntry);
        EXPECT_EQ(m_editor.m_nSize, test.m_nEditorSize);
        // The stored size stays until an entry is picked.
        EXPECT_EQ(box.m_font.m_fSize, test.m_fSize);
        EXPECT_EQ(box.m_font.m_nSizeUnit, test.m_nUnit);
    }

    struct CPicked
    {
        int m_nEntry;
        float m_fStored;
    };
    // Entry 0 stores 12 px, and so does no selection at all. Unlike the lists on the other element
    // pages, this one writes even for -1, as the unit going back to 1 shows.
    const CPicked picked[] = { { 1, 8.0f }, { 18, 36.0f }, { 12, 20.0f }, { 0, 12.0f }, { -1, 12.0f } };
    for (const CPicked& test : picked) {
        SCOPED_TRACE(test.m_nEntry);
        // The unit is spoiled before each pick, so finding 1 afterwards proves that the pick
        // stored the unit along with the size.
        box.m_font.m_nSizeUnit = 4;
        elementtest::Choose(m_surface, m_page, kFreeStyleSize, test.m_nEntry);
        EXPECT_EQ(box.m_font.m_fSize, test.m_fStored);
        EXPECT_EQ(box.m_font.m_nSizeUnit, 1);
        EXPECT_EQ(m_editor.m_nSize, int32_t(test.m_fStored));
    }
}

TEST_F(FreeStylePage, TheAlignmentAndTheFontColourReachTheEditor)
{
    CLayoutBox& box = Free();
    m_page.Load(&box);
    // The box keeps the list's number while the editor has its own: 2 stays 2, 3 becomes 1, and 0,
    // 1 and 4 become 0.
    const std::pair<int, int> aligns[] = { { 2, 2 }, { 3, 1 }, { 4, 0 }, { 1, 0 }, { 0, 0 } };
    for (const auto& [choice, editor] : aligns) {
        SCOPED_TRACE(choice);
        elementtest::Choose(m_surface, m_page, kFreeStyleAlign, choice);
        EXPECT_EQ(box.m_font.m_nAlign, choice);
        EXPECT_EQ(m_editor.m_nAlign, editor);
    }

    elementtest::Pick(m_surface, m_page, kFreeStyleColor, { CColorChoice::State::Colour, 0x2040E0 });
    EXPECT_TRUE(box.m_font.m_bColorSet);
    EXPECT_EQ(box.m_font.m_clrColor, 0x2040E0u);
    EXPECT_EQ(m_editor.m_clrText, 0x2040E0u);
    // The colour that comes with a NotSet choice is ignored: the editor gets 0 and not 0x010101,
    // and the box only lowers its flag.
    elementtest::Pick(m_surface, m_page, kFreeStyleColor, { CColorChoice::State::NotSet, 0x010101 });
    EXPECT_FALSE(box.m_font.m_bColorSet);
    EXPECT_EQ(m_editor.m_clrText, 0u);

    // The hover colour serves the two colour effects.
    for (int hover = 0; hover < 5; ++hover) {
        elementtest::Choose(m_surface, m_page, kFreeStyleHover, hover);
        EXPECT_EQ(box.m_element[FreeStyleSlots::Hover], hover);
        // Entries 3 and 4 are the colour effects, so only they enable the hover colour; 0 to 2
        // leave it disabled.
        EXPECT_EQ(m_surface.IsEnabled(kFreeStyleHoverColor), hover > 2) << hover;
    }
    elementtest::Pick(m_surface, m_page, kFreeStyleLinkColor, { CColorChoice::State::Colour, 0x00C040 });
    EXPECT_TRUE(box.m_element[FreeStyleSlots::LinkColorSet]);
    EXPECT_EQ(box.m_element[FreeStyleSlots::LinkColor], 0x00C040u);
    elementtest::Pick(m_surface, m_page, kFreeStyleLinkColor, { CColorChoice::State::NotSet, 0x010101 });
    EXPECT_FALSE(box.m_element[FreeStyleSlots::LinkColorSet]);
    elementtest::Choose(m_surface, m_page, kFreeStyleFamily, 2);
    // With "not-set" at 0, entry 2 is the second of the fixture's fonts. The weight below is
    // stored as the entry's number instead.
    EXPECT_EQ(box.m_font.m_strFamily, "Arial Black");
    elementtest::Choose(m_surface, m_page, kFreeStyleWeight, 11);
    EXPECT_EQ(box.m_font.m_nWeight, 11);
}

TEST_F(FreeStylePage, TypingReachesTheBoxOnTheChangeReportAndOnHidingOnly)
{
    CLayoutBox& box = Free();
    box.m_element[FreeStyleSlots::Html] = "old";
    m_page.Load(&box);
    // The first use of the box counted as a change during the load, and only the typing is to be
    // counted.
    ResetCounts();
    m_editor.m_strHtml = "<i>typed</i>";
    // Being shown is no reason to store: the text already in the editor stays out of the box until
    // the change report.
    m_page.OnShown(true);
    EXPECT_EQ(box.m_element[FreeStyleSlots::Html], "old");
    m_page.OnContentChanged();
    EXPECT_EQ(box.m_element[FreeStyleSlots::Html], "<i>typed</i>");
    EXPECT_EQ(m_nModified, 1);

    m_editor.m_strHtml = "<i>more</i>";
    // The fragment is changed with no report, so hiding the page is what has to bring it into the
    // box.
    m_page.OnShown(false);
    EXPECT_EQ(box.m_element[FreeStyleSlots::Html], "<i>more</i>");

    // A box of another kind takes nothing.
    CLayoutBox& other = Box("footer");
    // Loading a box of another kind makes the page let go of the first one as well, so the stray
    // text may reach neither.
    m_page.Load(&other);
    m_editor.m_strHtml = "stray";
    m_page.OnContentChanged();
    m_page.OnShown(false);
    EXPECT_TRUE(other.m_element[FreeStyleSlots::Html].empty());
    EXPECT_EQ(box.m_element[FreeStyleSlots::Html], "<i>more</i>");
}

// Showing Free Style boxes, moving between two of them and leaving the page
// write nothing into them and mark nothing modified, though the editor gives
// their fragments back in its own form; an edit goes in, in that form.
TEST_F(FreeStylePage, OnlyAnEditRewritesTheFragment)
{
    CRewritingEditor editor;
    m_page.AttachEditor(&editor);
    CCurrentBox owner(m_project);
    elementtest::CQuietView view;
    CElementToolController tool(m_project, view, &owner);
    // From here on the tool drives the page: SetCurrentBox reaches it through this registration,
    // with no direct call to Load in the test.
    tool.SetPage(PageKind::FreeStyle, &m_page);
    CLayoutBox& first = Free();
    CLayoutBox& second = Box("footer");
    second.m_nType = int32_t(ElementType::FreeStyle);
    for (CLayoutBox* box : { &first, &second }) {
        box->m_element[FreeStyleSlots::Html] = "<b>" + box->m_strName + "</b> <i>text</i>";
        // Shown before: past its first use.
        box->m_element[FreeStyleSlots::UnderlineGiven] = true;
    }
    ResetCounts();
    // Coming back to the first box makes the page leave both boxes once and load one of them
    // again.
    for (CLayoutBox* box : { &first, &second, &first }) {
        tool.SetCurrentBox(box);
        m_page.OnShown(true);
        EXPECT_EQ(editor.m_strHtml, box->m_element[FreeStyleSlots::Html]);
    }
    m_page.OnShown(false);
    // The tool asks for pending edits although nothing was typed. Comparing the editor's rewritten
    // text with the stored one would wrongly find an edit here: "<strong>" against "<b>".
    tool.CommitPendingEdits();
    EXPECT_EQ(first.m_element[FreeStyleSlots::Html], "<b>" + first.m_strName + "</b> <i>text</i>");
    EXPECT_EQ(second.m_element[FreeStyleSlots::Html], "<b>footer</b> <i>text</i>");
    EXPECT_EQ(m_nModified, 0);

    editor.m_strHtml += " typed";
    m_page.OnContentChanged();
    // The edit is stored as the editor gives it back, so the tags that were "<b>" in the box are
    // now "<strong>", with the typed word at the end.
    EXPECT_EQ(
        first.m_element[FreeStyleSlots::Html], "<strong>" + first.m_strName + "</strong> <i>text</i> typed");
    EXPECT_EQ(m_nModified, 1);
    // The change report has already stored this text, so hiding the page adds no second
    // modification.
    m_page.OnShown(false);
    EXPECT_EQ(m_nModified, 1);
}

// The tool's notice before a change stores the fragment while the box
// exists; a hide that comes while or after the change frees the box
// writes nothing (the sanitizer would see a write into the freed box).
TEST_F(FreeStylePage, AHideAfterATreeChangeWritesNothing)
{
    CCurrentBox owner(m_project);
    elementtest::CQuietView view;
    CElementToolController tool(m_project, view, &owner);
    tool.SetPage(PageKind::FreeStyle, &m_page);
    CLayoutBox& box = Free();
    tool.SetCurrentBox(&box);
    // The text is typed with no change report, so the notice at the start of the change is its
    // only way into the box.
    m_editor.m_strHtml = "<u>typed</u>";
    {
        CCurrentBox::CChange change(&owner);
        // This has to be checked before the children are cleared; after that the reference refers
        // to a box that no longer exists.
        EXPECT_EQ(box.m_element[FreeStyleSlots::Html], "<u>typed</u>");
        // The boxes below the root go, their storage with them.
        Root().m_vecChildren.clear();
        // Clearing destroys the boxes but keeps the vector's memory. Giving that back too lets a
        // late write land in freed memory, where it can be detected.
        Root().m_vecChildren.shrink_to_fit();
        // The text differs from what was stored, so a page that still held the box would have
        // something to write.
        m_editor.m_strHtml = "<u>later</u>";
        m_page.OnShown(false);
        m_page.OnContentChanged();
    }
    // The change has ended with the block above, so this covers a hide that comes after it, where
    // the earlier one came during it.
    m_page.OnShown(false);
    EXPECT_EQ(Root().FindByName("header"), nullptr);
}

} // namespace

namespace {

class FreeStyleSite : public FreeStylePage, public tessellon_test::ElementWriterFixture
{
};

TEST_F(FreeStyleSite, AFragmentTypedInTheEditorReachesTheWrittenPage)
{
    CLayoutBox box = tessellon_test::Element(ElementType::FreeStyle, "el", 300, 120);
    m_page.Load(&box);
    m_editor.m_strHtml = "<p>Hand made <b>words</b></p>";
    // Hiding comes before Detach because it is the step that stores the fragment, and it needs the
    // box to store it in.
    m_page.OnShown(false);
    m_page.Detach();
    const std::string markup = Write(box).m_strMarkup;
    // The "<b>" tags are expected unchanged because this fixture's editor gives the fragment back
    // as it was set, without the rewriting one's new tags.
    EXPECT_NE(markup.find("Hand made <b>words</b>"), std::string::npos) << markup;
}

} // namespace
