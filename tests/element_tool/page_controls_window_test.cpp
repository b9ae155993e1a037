// Controls of the Element Tool's pages under a real display: the Border and
// Border (II) "?" buttons show their help pictures; the Background page's
// hue, saturation and intensity edits take any number typed; a real-number
// edit shows what was stored once the user is done with it.
#include "controls/help_popup_window.h"
#include "controls/hover_button.h"
#include "controls/tab_strip.h"
#include "element_pages/core/big_box_pages.h"
#include "element_pages/element_pages.h"
#include "element_tool/core/background_page.h"
#include "element_tool/core/border2_page.h"
#include "element_tool/core/border_page.h"
#include "model/box/element_type.h"
#include "model/box/slots/big_text_box_slots.h"
#include "model/text/css_text.h"
#include "model/text/help_popup.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

// Notes each help request; the test then opens its pop-up as the program
// does, without waiting for the user, and looks at the picture it loaded.
class CHelpPictures : public CHelpPopupHost
{
public:
    explicit CHelpPictures(wxWindow* parent)
        : m_parent(parent)
    {
    }
    void ShowHelpPopup(const CHelpPopupRequest& request) override { m_vecShown.push_back(request); }

    // The last request's pop-up: whether it loaded its picture.
    bool ShowLast()
    {
        const CHelpPopupRequest& request = m_vecShown.back();
        auto* popup = new CDialogMiniHelp(m_parent, request);
        popup->Show();
        FlushEvents();
        const bool loaded = popup->IsPictureLoaded();
        SaveWindowScreenshot(popup, "element_tool_help_" + request.m_strBitmapName.substr(0, request.m_strBitmapName.find('.')));
        popup->Destroy();
        FlushEvents();
        return loaded;
    }

    wxWindow* m_parent;
    std::vector<CHelpPopupRequest> m_vecShown;
};

class PageControlsWindow : public CElementToolWindowFixture
{
protected:
    PageControlsWindow()
        : CElementToolWindowFixture(AddElementPages)
    {
    }

    void Type(wxTextCtrl* edit, const char* text)
    {
        edit->SetFocus();
        edit->SelectAll();
        FlushEvents();
        m_input.Text(text);
        RunEventLoopUntil([&] { return edit->GetValue() == text; }, std::chrono::milliseconds(2000));
        FlushEvents();
    }

    wxUIActionSimulator m_input;
};

TEST_F(PageControlsWindow, TheBorderPagesHelpButtonsShowTheirPictures)
{
    tessellon_test::CEnvironmentOverride data;
    data.Set("TESSELLON_DATA_DIR", TESSELLON_SHIPPED_DATA_DIR);
    CHelpPictures pictures(m_window);
    SetHelpPopupHost(&pictures);
    struct CHelp
    {
        PageKind m_page;
        int m_nButton;
        const char* m_pszPicture;
    };
    const CHelp buttons[] = {
        { PageKind::Border, kBorderHelp, "helpborder.bmp" },
        { PageKind::Border, kBorderPriorityHelp, "helpborderpriority.bmp" },
        { PageKind::Border, kBorderCornerHelp, "helpcornertype.bmp" },
        { PageKind::Border2, kInnerHelp, "helpinnerborder.bmp" },
        { PageKind::Border2, kOuterHelp, "helpouterborder.bmp" },
    };
    m_window->SetCurrentBox(&Box("news"));
    for (const CHelp& help : buttons) {
        SCOPED_TRACE(help.m_pszPicture);
        SelectTabOf(help.m_page);
        auto* button = dynamic_cast<CHoverButton*>(m_window->Surface(help.m_page)->Find(help.m_nButton));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsShownOnScreen());
        // Inside the page.
        EXPECT_TRUE(button->GetParent()->GetClientRect().Contains(button->GetRect()));
        const size_t shown = pictures.m_vecShown.size();
        const wxRect rect = button->GetScreenRect();
        m_input.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(50));
        m_input.MouseClick();
        RunEventLoopUntil([&] { return pictures.m_vecShown.size() > shown; }, std::chrono::milliseconds(2000));
        ASSERT_EQ(pictures.m_vecShown.size(), shown + 1);
        EXPECT_EQ(pictures.m_vecShown.back().m_strBitmapName, help.m_pszPicture);
        EXPECT_TRUE(pictures.ShowLast());
    }
    SetHelpPopupHost(nullptr);
    SelectTabOf(PageKind::Border);
    SaveWindowScreenshot(m_window, "element_tool_border_help");
    SelectTabOf(PageKind::Border2);
    SaveWindowScreenshot(m_window, "element_tool_border2_help");
}

// A number beyond the int range typed into a shift edit is out of the
// shift's range like any other: nothing moves (and nothing overflows).
TEST_F(PageControlsWindow, AHugeShiftNumberChangesNothing)
{
    CLayoutBox& box = Box("news");
    box.m_background.m_nKind = 2;
    box.m_background.m_clrGradient1 = RGB(200, 40, 40);
    m_window->SetCurrentBox(&box);
    SelectTabOf(PageKind::Background);
    CWxControlSurface* surface = m_window->Surface(PageKind::Background);
    auto* hue = dynamic_cast<wxTextCtrl*>(surface->Find(kBackHueEdit));
    auto* slider = dynamic_cast<wxSlider*>(surface->Find(kBackHueSlider));
    ASSERT_TRUE(hue && slider);
    for (const char* text : { "2147483647", "-2147483648", "99999999999" }) {
        SCOPED_TRACE(text);
        // Pasted whole: typed, its first digits would be a shift in range.
        hue->SetFocus();
        hue->SetValue(text);
        FlushEvents();
        EXPECT_EQ(slider->GetValue(), 99);
        EXPECT_EQ(box.m_background.m_clrGradient1, RGB(200, 40, 40));
    }
    // A number in range still moves the shift.
    Type(hue, "50");
    EXPECT_EQ(slider->GetValue(), 149);
    EXPECT_NE(box.m_background.m_clrGradient1, RGB(200, 40, 40));
}

TEST_F(PageControlsWindow, ARealNumberEditShowsWhatWasStoredOnceCommitted)
{
    CLayoutBox& box = Box("header");
    box.m_nType = int32_t(ElementType::BigTextBox);
    box.m_element[BigTextBoxSlots::BigTitleSizeUnit] = 1; // the title's size in px
    m_window->SetCurrentBox(&box);
    SelectTabOf(PageKind::BigBox);
    auto* size = dynamic_cast<wxTextCtrl*>(m_window->Surface(PageKind::BigBox)->Find(kBigTitleSize));
    ASSERT_NE(size, nullptr);
    ASSERT_TRUE(size->IsEnabled());
    Type(size, "1e39");
    // Not rewritten while typed.
    EXPECT_EQ(size->GetValue(), "1e39");
    m_input.Char(WXK_RETURN);
    RunEventLoopUntil([&] { return size->GetValue() != "1e39"; }, std::chrono::milliseconds(2000));
    EXPECT_EQ(size->GetValue().utf8_string(), FormatFloat(box.m_element[BigTextBoxSlots::BigTitleSize]));
    EXPECT_EQ(size->GetValue(), "2147483647");

    // One decimal is kept.
    Type(size, "12.34");
    m_input.Char(WXK_RETURN);
    RunEventLoopUntil([&] { return size->GetValue() != "12.34"; }, std::chrono::milliseconds(2000));
    EXPECT_EQ(size->GetValue(), "12.3");
    EXPECT_FLOAT_EQ(box.m_element[BigTextBoxSlots::BigTitleSize], 12.3f);
}

} // namespace
