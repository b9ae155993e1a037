// The pages with a default button in the Element Tool: Enter typed in a
// single-line edit of the page runs the button (a piece added, a picture
// browsed, a table row added), the edit's own text stored first; a
// disabled default button does nothing.
#include "controls/file_dialogs.h"
#include "controls/tab_strip.h"
#include "element_pages/core/big_box_pages.h"
#include "element_pages/core/big_shade_contents_page.h"
#include "element_pages/core/colorful_text_page.h"
#include "element_pages/element_pages.h"
#include "model/box/element_type.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>

namespace {

// Answers every browse with one picture.
class CPictureChooser : public IOpenFileChooser
{
public:
    // The argument is ignored and the answer is a fixed path that need not exist on disk, so a
    // test can compare the stored file name exactly.
    std::string ChooseOpenFile(const std::string&) override
    {
        ++m_nAsked;
        return "/home/me/pictures/photo.jpg";
    }
    // Counts the calls over one test, so a test can tell that no browse happened as well as that
    // one did.
    int m_nAsked = 0;
};

struct CEnterCase
{
    const char* m_pszName;
    ElementType m_kind;
    PageKind m_page;
    int m_nTab;
    int m_nEdit;
    // Made ready before the box is shown.
    std::function<void(CLayoutBox&)> m_fnSetUp;
    // What typing this text, then Enter, leaves in the box.
    const char* m_pszTyped;
    // Has to be false before the typing and true after it. It may be null when a test makes its
    // own checks, as the disabled-button test does.
    std::function<bool(const CLayoutBox&)> m_fnAdded;
};

class DefaultButtonsWindow : public CElementToolWindowFixture
{
protected:
    DefaultButtonsWindow()
        : CElementToolWindowFixture(AddElementPages)
    {
        // The chooser is installed by address, so the destructor takes it out again before
        // m_chooser is destroyed.
        SetOpenFileChooser(&m_chooser);
    }
    ~DefaultButtonsWindow() override { SetOpenFileChooser(nullptr); }

    CLayoutBox& ShowKind(const CEnterCase& test)
    {
        CLayoutBox& box = Box("header");
        box.m_nType = int32_t(test.m_kind);
        box.m_element.Reset();
        // The set-up runs after Reset and before the box becomes current, so the page loads with
        // its values already in place.
        if (test.m_fnSetUp) {
            test.m_fnSetUp(box);
        }
        // Every case reuses the "header" box. Passing through null makes the next call a change of
        // box, not a repeat of the current one.
        m_window->SetCurrentBox(nullptr);
        m_window->SetCurrentBox(&box);
        m_window->Tabs()->SetSelection(test.m_nTab, true);
        FlushEvents();
        return box;
    }

    // The user types into the edit and presses Enter.
    void TypeAndEnter(wxTextCtrl* edit, const char* text)
    {
        // Simulated keys go to whichever window has the focus, so the focus change is flushed
        // through before any key is sent.
        edit->SetFocus();
        FlushEvents();
        m_input.Text(text);
        // Enter must not overtake the text. A timeout is not reported here; the caller's checks on
        // the box show it.
        RunEventLoopUntil([&] { return edit->GetValue() == wxString::FromUTF8(text); }, std::chrono::milliseconds(2000));
        m_input.Char(WXK_RETURN);
        // The condition is never true, so this waits the full 200 ms. That gives Enter time to
        // act, and gives an unwanted browse time to show up.
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(200));
        FlushEvents();
    }

    CPictureChooser m_chooser;
    wxUIActionSimulator m_input;
};

TEST_F(DefaultButtonsWindow, EnterInASingleLineEditRunsThePagesDefaultButton)
{
    // Each case expects a different trace: a ninth row holding the typed text, a title plus the
    // browsed path, or one more table row. The table has four columns, so its 16 sample cells
    // become 20.
    const CEnterCase cases[] = {
        { "colorful_text", ElementType::ColorfulText, PageKind::ColorfulText, 0, kColorfulPieceLink, nullptr,
            "news.html",
            [](const CLayoutBox& box) {
                const std::vector<std::string>& rows = box.m_element.m_vecRows;
                return rows.size() == 9 && rows[8] == "news.html";
            } },
        { "big_mixed_box_contents", ElementType::BigMixedBox, PageKind::BigMixedBoxContents, 1, kMixedTitle,
            [](CLayoutBox& box) { box.m_element[BigMixedBoxSlots::ImageSource] = 10; }, "Spring",
            [](const CLayoutBox& box) {
                return box.m_element[BigMixedBoxSlots::Title] == "Spring"
                    && box.m_element[BigMixedBoxSlots::ImageFile] == "/home/me/pictures/photo.jpg";
            } },
        { "big_shade_box_contents", ElementType::BigTextBox2, PageKind::BigShadeBoxContents, 1,
            kShadeContentsNewLine, nullptr, "line",
            [](const CLayoutBox& box) { return box.m_element.m_vecRows2.size() == 20; } },
    };
    for (const CEnterCase& test : cases) {
        SCOPED_TRACE(test.m_pszName);
        CLayoutBox& box = ShowKind(test);
        ASSERT_EQ(m_window->Core().GetCurrentPageKind(), test.m_page);
        auto* edit = dynamic_cast<wxTextCtrl*>(m_window->Surface(test.m_page)->Find(test.m_nEdit));
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->IsShownOnScreen());
        // Rules out a pass from data the box held before the typing.
        ASSERT_FALSE(test.m_fnAdded(box));
        TypeAndEnter(edit, test.m_pszTyped);
        EXPECT_TRUE(test.m_fnAdded(box));
        // The page and the tool stay.
        EXPECT_TRUE(edit->IsShownOnScreen());
        EXPECT_TRUE(m_window->IsShown());
        SaveWindowScreenshot(m_window, std::string("element_page_enter_") + test.m_pszName);
    }
    // Only the mixed box case browses, so the total over the three cases is one.
    EXPECT_EQ(m_chooser.m_nAsked, 1);
}

// With the template picture chosen, "..." is disabled: Enter browses
// nothing.
TEST_F(DefaultButtonsWindow, EnterLeavesADisabledDefaultButtonAlone)
{
    // With no set-up the image source stays as Reset leaves it, not 10 as in the case above, and
    // that keeps the browse button disabled.
    const CEnterCase test { "template", ElementType::BigMixedBox, PageKind::BigMixedBoxContents, 1, kMixedTitle,
        nullptr, "Spring", nullptr };
    CLayoutBox& box = ShowKind(test);
    auto* edit = dynamic_cast<wxTextCtrl*>(m_window->Surface(test.m_page)->Find(kMixedTitle));
    ASSERT_NE(edit, nullptr);
    ASSERT_FALSE(m_window->Surface(test.m_page)->Find(kMixedBrowse)->IsEnabled());
    TypeAndEnter(edit, "Spring");
    EXPECT_EQ(box.m_element[BigMixedBoxSlots::Title], "Spring");
    EXPECT_EQ(m_chooser.m_nAsked, 0);
    EXPECT_TRUE(box.m_element[BigMixedBoxSlots::ImageFile].empty());
}

} // namespace
