// The element pages in the Element Tool under a real display: each page
// opens on a box of its kind (a picture of each), and typing and a list
// choice on the Logo page reach the box; Enter on the Big Text Box II
// contents page adds a row, and Free Style typing reaches its box.
#include "controls/tab_strip.h"
#include "element_pages/core/advert_page.h"
#include "element_pages/core/big_box_pages.h"
#include "element_pages/core/big_shade_contents_page.h"
#include "element_pages/core/big_style_pages.h"
#include "element_pages/core/box_contents_page.h"
#include "element_pages/core/box_page.h"
#include "element_pages/core/comment_line_page.h"
#include "element_pages/core/custom_list_page.h"
#include "element_pages/core/free_style_page.h"
#include "element_pages/core/image_link_page.h"
#include "element_pages/core/image_page.h"
#include "element_pages/core/logo_page.h"
#include "element_pages/core/menu_page.h"
#include "element_pages/core/position_pages.h"
#include "element_pages/core/rich_hover_page.h"
#include "element_pages/core/search_bar_page.h"
#include "element_pages/element_pages.h"
#include "html_editor/html_editor.h"
#include "model/box/slots/advert_slots.h"
#include "model/box/slots/free_style_slots.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/bookctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

class ElementPagesWindow : public CElementToolWindowFixture
{
protected:
    ElementPagesWindow()
        : CElementToolWindowFixture(AddElementPages)
    {
    }

    // The "header" box made the kind, current, with its first tab shown.
    CLayoutBox& ShowKind(ElementType kind)
    {
        CLayoutBox& box = Box("header");
        box.m_nType = int32_t(kind);
        box.m_element.Reset();
        m_window->SetCurrentBox(nullptr);
        m_window->SetCurrentBox(&box);
        m_window->Tabs()->SetSelection(0, true);
        FlushEvents();
        return box;
    }

    // The user picks the item of a drop-down list of the page.
    static void ChooseItem(CWxControlSurface* surface, int id, int index)
    {
        auto* choice = dynamic_cast<wxChoice*>(surface->Find(id));
        ASSERT_NE(choice, nullptr);
        choice->SetSelection(index);
        wxCommandEvent chosen(wxEVT_CHOICE, id);
        chosen.SetEventObject(choice);
        chosen.SetInt(index);
        choice->GetEventHandler()->ProcessEvent(chosen);
    }

    void Shoot(const std::string& name)
    {
        m_window->Refresh();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        SaveWindowScreenshot(m_window, "element_page_" + name);
    }

    wxUIActionSimulator m_input;
};

TEST_F(ElementPagesWindow, OpensEachPageOnABoxOfItsKind)
{
    struct CPage
    {
        ElementType m_kind;
        PageKind m_page;
        const char* m_pszTab;
        const char* m_pszName;
        int m_nControl;
    };
    const CPage pages[] = {
        { ElementType::Logo, PageKind::Logo, "Logo", "logo", kLogoText },
        { ElementType::Advert, PageKind::Advert, "Advert", "advert", kAdvertLink },
        { ElementType::Menu, PageKind::Menu, "Menu", "menu", kMenuHover },
        { ElementType::SearchBar, PageKind::SearchBar, "Search Bar", "search_bar", kSearchAlign },
        { ElementType::CommentLine, PageKind::CommentLine, "Comment Line", "comment_line", kCommentText },
        { ElementType::Image, PageKind::Image, "Image", "image", kImagePath },
        { ElementType::SimpleImageLink, PageKind::ImageLink, "Link Image", "image_link", kLinkPath },
        { ElementType::FlashFrame, PageKind::FlashFrame, "Flash", "flash_frame", kFlashCode },
        { ElementType::JavaScript, PageKind::JavaScript, "J-Script", "java_script", kJavaScriptCode },
        { ElementType::BigTextBox, PageKind::BigBox, "Big Box", "big_box", kBigTitleSize },
        { ElementType::BigMixedBox, PageKind::BigMixedBox, "Mixed Box", "big_mixed_box", kMixedShape },
        { ElementType::CustomList, PageKind::CustomList, "List", "custom_list", kListShape },
        { ElementType::BigTextBox2, PageKind::BigShadeBox, "Big Shade Box", "big_shade_box", kShadeArrangement },
        { ElementType::BigListBox, PageKind::BigListBox, "List", "big_list_box", kBigListTopSpace },
        { ElementType::BigTwoPanel, PageKind::BigTwoPanel, "Panel", "big_two_panel", kPanelLeftWidth },
        { ElementType::RichHover, PageKind::RichHover, "Hover", "rich_hover", kRichText },
        { ElementType::FreeStyle, PageKind::FreeStyle, "Free Style", "free_style_page", kFreeStyleSpaceLeft },
        { ElementType::SmallImage, PageKind::Box, "Box", "box", kBoxTheme },
    };
    for (const CPage& page : pages) {
        SCOPED_TRACE(page.m_pszName);
        ShowKind(page.m_kind);
        EXPECT_EQ(m_window->Tabs()->GetPageText(0), page.m_pszTab);
        CWxControlSurface* surface = m_window->Surface(page.m_page);
        ASSERT_NE(surface, nullptr);
        // The page's panel is the one shown.
        wxWindow* control = surface->Find(page.m_nControl);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetParent(), m_window->Tabs()->Book()->GetCurrentPage());
        EXPECT_TRUE(control->IsShownOnScreen());
        Shoot(page.m_pszName);
    }
    // The contents tab of a Big Mixed Box.
    ShowKind(ElementType::BigMixedBox);
    m_window->Tabs()->SetSelection(1, true);
    FlushEvents();
    EXPECT_EQ(m_window->Tabs()->GetPageText(1), "Contents");
    wxWindow* title = m_window->Surface(PageKind::BigMixedBoxContents)->Find(kMixedTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->IsShownOnScreen());
    Shoot("big_mixed_box_contents");

    // One of a pair of radio buttons is checked.
    CWxControlSurface* logo = m_window->Surface(PageKind::Logo);
    EXPECT_TRUE(logo->IsChecked(kLogoUserImage));
    EXPECT_FALSE(logo->IsChecked(kLogoTextImage));
    // The Advert page's background pickers in two rows of two.
    CLayoutBox& advert = ShowKind(ElementType::Advert);
    advert.m_element[AdvertSlots::ColorArrangement] = 1;
    m_window->SetCurrentBox(nullptr);
    m_window->SetCurrentBox(&advert);
    m_window->Tabs()->SetSelection(0, true);
    FlushEvents();
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
    CWxControlSurface* surface = m_window->Surface(PageKind::Advert);
    const wxRect first = surface->Find(kAdvertColor1)->GetRect();
    const wxRect second = surface->Find(kAdvertColor2)->GetRect();
    const wxRect fourth = surface->Find(kAdvertColor4)->GetRect();
    EXPECT_EQ(first.y, second.y);
    EXPECT_GE(fourth.y, first.GetBottom());
    EXPECT_EQ(first.x, fourth.x);
    Shoot("advert_rhombus");
}

TEST_F(ElementPagesWindow, TypingAndAChoiceOnTheLogoPageReachTheBox)
{
    CLayoutBox& box = ShowKind(ElementType::Logo);
    CWxControlSurface* surface = m_window->Surface(PageKind::Logo);
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->IsChecked(kLogoUserImage));
    EXPECT_FALSE(surface->IsChecked(kLogoTextImage));
    EXPECT_FALSE(surface->Find(kLogoText)->IsEnabled());
    EXPECT_EQ(box.m_element[LogoSlots::Link], "index.html");

    // "Text Image" enables the text.
    auto* radio = dynamic_cast<wxRadioButton*>(surface->Find(kLogoTextImage));
    ASSERT_NE(radio, nullptr);
    radio->SetValue(true);
    wxCommandEvent clicked(wxEVT_RADIOBUTTON, kLogoTextImage);
    clicked.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(clicked);
    EXPECT_TRUE(box.m_element[LogoSlots::TextImage]);
    EXPECT_FALSE(surface->IsChecked(kLogoUserImage));

    auto* text = dynamic_cast<wxTextCtrl*>(surface->Find(kLogoText));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->IsEnabled());
    text->SetFocus();
    FlushEvents();
    m_input.Text("Acme");
    RunEventLoopUntil(
        [&] { return box.m_element[LogoSlots::Text] == "Acme"; }, std::chrono::milliseconds(2000));
    EXPECT_EQ(box.m_element[LogoSlots::Text], "Acme");
    EXPECT_GT(m_nModified, 0);

    ChooseItem(surface, kLogoAlign, 3);
    EXPECT_EQ(box.m_element[LogoSlots::Align], 3);
    EXPECT_FALSE(surface->Find(kLogoSideSpace)->IsEnabled());
    Shoot("logo_typed");
}

TEST_F(ElementPagesWindow, TheBigTextBox2ContentsShowTheSampleTableAndEnterAddsARow)
{
    CLayoutBox& box = ShowKind(ElementType::BigTextBox2);
    m_window->Tabs()->SetSelection(1, true);
    FlushEvents();
    EXPECT_EQ(m_window->Tabs()->GetPageText(1), "Contents");
    CWxControlSurface* surface = m_window->Surface(PageKind::BigShadeBoxContents);
    ASSERT_NE(surface, nullptr);
    auto* table = dynamic_cast<wxListCtrl*>(surface->Find(kShadeContentsTable));
    auto* lines = dynamic_cast<wxListCtrl*>(surface->Find(kShadeContentsLines));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(lines, nullptr);
    EXPECT_TRUE(table->IsShownOnScreen());
    EXPECT_EQ(table->GetColumnCount(), 4);
    EXPECT_EQ(table->GetItemCount(), 4);
    EXPECT_EQ(table->GetItemText(1, 0), "Left1");
    EXPECT_EQ(table->GetItemText(2, 2), "Excellent");
    EXPECT_EQ(lines->GetItemCount(), 4);
    EXPECT_EQ(box.m_element.m_vecRows2.size(), 16u);
    Shoot("big_shade_contents");

    auto* title = dynamic_cast<wxTextCtrl*>(surface->Find(kShadeContentsTableTitle));
    ASSERT_NE(title, nullptr);
    title->SetFocus();
    FlushEvents();
    m_input.Char(WXK_RETURN);
    RunEventLoopUntil([&] { return box.m_element.m_vecRows2.size() == 20; }, std::chrono::milliseconds(2000));
    EXPECT_EQ(box.m_element.m_vecRows2.size(), 20u);
    EXPECT_EQ(box.m_element.m_vecRows2.back(), kNewTableCell);
    EXPECT_EQ(table->GetItemCount(), 5);
    EXPECT_EQ(table->GetItemText(4, 3), "New Data");
    // The page and the tool are still shown.
    EXPECT_TRUE(table->IsShownOnScreen());
}

TEST_F(ElementPagesWindow, TypingInTheFreeStyleEditorReachesTheBoxWhenTheTabChanges)
{
    CLayoutBox& box = ShowKind(ElementType::FreeStyle);
    EXPECT_EQ(m_window->Tabs()->GetPageText(0), "Free Style");
    CWxControlSurface* surface = m_window->Surface(PageKind::FreeStyle);
    ASSERT_NE(surface, nullptr);
    wxWindow* underline = surface->Find(kFreeStyleUnderline);
    ASSERT_NE(underline, nullptr);
    auto* editor = dynamic_cast<CHTMLEditor*>(underline->GetParent()->FindWindow(kFreeStyleEditor));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsShownOnScreen());
    EXPECT_TRUE(box.m_element[FreeStyleSlots::Underline]);
    EXPECT_TRUE(m_prompter.Asked().empty());

    // The editor lies below the defaults' group.
    EXPECT_GT(editor->GetPosition().y, underline->GetPosition().y);
    editor->SetFocus();
    FlushEvents();
    m_input.Text("Ab");
    m_input.Char(WXK_RETURN);
    m_input.Text("cd");
    RunEventLoopUntil([&] { return editor->GetHtml().find("cd") != std::string::npos; }, std::chrono::milliseconds(2000));
    const std::string typed = editor->GetHtml();
    EXPECT_NE(typed.find("Ab"), std::string::npos);
    // Enter reached the editor: the two words are apart.
    EXPECT_EQ(typed.find("Abcd"), std::string::npos);
    EXPECT_TRUE(box.m_element[FreeStyleSlots::Html].empty());
    Shoot("free_style");

    m_window->Tabs()->SetSelection(1, true);
    FlushEvents();
    RunEventLoopUntil(
        [&] { return !box.m_element[FreeStyleSlots::Html].empty(); }, std::chrono::milliseconds(2000));
    EXPECT_EQ(box.m_element[FreeStyleSlots::Html], typed);
    EXPECT_GT(m_nModified, 0);
}

TEST_F(ElementPagesWindow, ABoxTextTypeResetShowsTheNewContentsOnTheContentsTab)
{
    CLayoutBox& box = ShowKind(ElementType::SmallImage);
    CWxControlSurface* surface = m_window->Surface(PageKind::Box);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(box.m_element.m_vecRows.size(), 10u);

    // "Left Image Type II", answered Yes: the sample of that type.
    m_prompter.Push(PromptAnswer::Yes);
    ChooseItem(surface, kBoxTextType, 7);
    EXPECT_EQ(box.m_element[SmallBoxSlots::TextType], 7);
    ASSERT_EQ(box.m_element.m_vecRows.size(), 6u);
    EXPECT_TRUE(surface->Find(kBoxPartLeft)->IsEnabled());
    Shoot("box_type_changed");

    m_window->Tabs()->SetSelection(1, true);
    FlushEvents();
    EXPECT_EQ(m_window->Tabs()->GetPageText(1), "Contents");
    CWxControlSurface* contents = m_window->Surface(PageKind::BoxContents);
    ASSERT_NE(contents, nullptr);
    auto* list = dynamic_cast<wxListCtrl*>(contents->Find(kBoxContentsList));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsShownOnScreen());
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(contents->GetText(kBoxContentsBodyTitle), "Business Solution");
    EXPECT_TRUE(contents->Find(kBoxContentsBodyTitle)->IsEnabled());
    Shoot("box_contents");
}

// A fresh small box shown with its Contents page not made yet (its pages
// are made while the program is idle): the user's first press in the tool
// comes after the first contents that page gives a box, so a text type
// reset replaces the sample rows and keeps the title and link, as when
// every page was there at once.
TEST_F(ElementPagesWindow, AnEditBeforeTheContentsPageIsMadeComesAfterTheFirstContents)
{
    ASSERT_EQ(m_window->Surface(PageKind::BoxContents), nullptr) << "made before the box shows";
    CLayoutBox& box = Box("header");
    box.m_nType = int32_t(ElementType::SmallImage);
    box.m_element.Reset();
    // No idle time between the showing and the press.
    m_window->SetCurrentBox(nullptr);
    m_window->SetCurrentBox(&box);
    CWxControlSurface* surface = m_window->Surface(PageKind::Box);
    ASSERT_NE(surface, nullptr);
    wxWindow* type = surface->Find(kBoxTextType);
    ASSERT_NE(type, nullptr);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(type);
    type->GetEventHandler()->ProcessEvent(press);

    m_prompter.Push(PromptAnswer::Yes);
    ChooseItem(surface, kBoxTextType, 7);
    EXPECT_EQ(box.m_element[SmallBoxSlots::Title], "Title");
    EXPECT_EQ(box.m_element[SmallBoxSlots::LinkText], "more");
    EXPECT_EQ(box.m_element.m_vecRows.size(), 6u);

    m_window->Tabs()->SetSelection(1, true);
    FlushEvents();
    CWxControlSurface* contents = m_window->Surface(PageKind::BoxContents);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->GetText(kBoxContentsBodyTitle), "Business Solution");
}

// With the Contents page made and out of view, a move to a small box on the
// Common tab gives the box its first contents at once, as the page's load
// gives them: an edit made before the Contents tab is clicked comes after
// them, and the tab then shows the box as edited.
TEST_F(ElementPagesWindow, AMoveOnTheCommonTabGivesASmallBoxItsFirstContents)
{
    ShowKind(ElementType::SmallImage);
    ASSERT_TRUE(RunEventLoopUntil([this] { return m_window->Surface(PageKind::BoxContents) != nullptr; }));
    SelectTabOf(PageKind::Common);
    CLayoutBox& box = Box("news");
    box.m_nType = int32_t(ElementType::SmallImage);
    box.m_element.Reset();
    m_window->SetCurrentBox(&box);
    ASSERT_EQ(m_window->Core().GetCurrentPageKind(), PageKind::Common);
    EXPECT_EQ(box.m_element[SmallBoxSlots::Title], "Title");
    EXPECT_EQ(box.m_element[SmallBoxSlots::LinkText], "more");
    EXPECT_FALSE(box.m_element.m_vecRows.empty());

    SelectTabOf(PageKind::Box);
    m_prompter.Push(PromptAnswer::Yes);
    ChooseItem(m_window->Surface(PageKind::Box), kBoxTextType, 7);
    SelectTabOf(PageKind::BoxContents);
    EXPECT_EQ(m_window->Surface(PageKind::BoxContents)->GetText(kBoxContentsBodyTitle), "Business Solution");
    EXPECT_EQ(box.m_element[SmallBoxSlots::Title], "Title");
}

// While the user presses keys and buttons the program makes no page it is
// not showing; it goes on once the user leaves it alone.
TEST_F(ElementPagesWindow, NoPageIsMadeRightAfterAClickButTheyComeLater)
{
    ShowKind(ElementType::SmallImage);
    ASSERT_TRUE(RunEventLoopUntil([this] { return m_window->Surface(PageKind::BoxContents) != nullptr; }));
    const auto made = [this] {
        int count = 0;
        for (size_t kind = 0; kind < size_t(PageKind::Count); ++kind) {
            count += m_window->Panel(PageKind(kind)) ? 1 : 0;
        }
        return count;
    };
    // The pages come while the tool is left alone after its showing.
    const int shown = made();
    ASSERT_TRUE(RunEventLoopUntil([&] { return made() > shown + 1; }, std::chrono::seconds(30)));
    ASSERT_FALSE(m_window->IsPageAreaFitted());

    // A press on the tool's white above the tabs, which changes nothing.
    wxWindow* client = m_window->Tabs()->GetParent();
    bool pressed = false;
    client->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) {
        pressed = true;
        event.Skip();
    });
    const wxPoint corner = client->ClientToScreen(wxPoint(client->GetClientSize().x - 4, 3));
    m_input.MouseMove(corner.x, corner.y);
    m_input.MouseClick();
    ASSERT_TRUE(RunEventLoopUntil([&] { return pressed; }));
    const int afterClick = made();
    FlushEvents();
    EXPECT_EQ(made(), afterClick);
    EXPECT_EQ(m_window->GetCurrentBox(), &Box("header"));

    EXPECT_TRUE(RunEventLoopUntil([&] { return made() > afterClick; }, std::chrono::seconds(30)));
}

} // namespace
