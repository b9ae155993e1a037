// The Page View: the preview file shown by the web view, rewritten and
// reloaded after an edit; the preview sizes, typed ones only when they fit
// the display; Esc; the page shown again where a window over it went.
#include "generator/generation_settings.h"
#include "generator/preview_page_writer.h"
#include "model/project/project.h"
#include "shell/page_view/dialog_page.h"
#include "shell/page_view/preview_navigator.h"
#include "shell/program_tool_windows.h"
#include "tests/shell/hover_button_pictures.h"
#include "tests/shell/page_view_uncovered.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/screenshot.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <filesystem>

namespace {

// The colour of a COLORREF (red in the low byte) as the screen shows it.
wxColour ScreenColour(COLORREF colour)
{
    return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

wxColour PixelAt(const wxImage& image, const wxPoint& point)
{
    if (!image.IsOk() || point.x >= image.GetWidth() || point.y >= image.GetHeight())
        return wxColour();
    return wxColour(
        image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y), image.GetBlue(point.x, point.y));
}

void PaintRoot(CProject& project, COLORREF colour)
{
    CLayoutBox& root = project.m_pCurrentPage->m_root;
    root.m_background.m_nKind = 1;
    root.m_background.m_clrColor = colour;
}

// Counts the loads of the preview page the view finished. The blank page
// the view opens with is not counted: on a busy machine it may finish after
// the test has begun to count.
class CLoadCounter
{
public:
    explicit CLoadCounter(wxWindow* window)
    {
        window->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& event) {
            event.Skip();
            if (IsPreviewFileUrl(event.GetURL().utf8_string()))
                ++m_nLoads;
        });
    }
    bool WaitFor(int loads)
    {
        return RunEventLoopUntil([&] { return m_nLoads >= loads; }, std::chrono::seconds(30));
    }
    int m_nLoads = 0;
};

// A pixel inside the shown page, left of the view's top corner.
wxPoint PagePoint(CDialogPage& page)
{
    return page.GetWebView()->GetPosition() + wxPoint(30, 30);
}

// The page as the view paints it: WebKit paints in its own process, so a
// reload shows a little after the load is reported.
bool WaitForPixel(CDialogPage& page, const wxColour& colour)
{
    return RunEventLoopUntil(
        [&] { return PixelAt(CaptureWindow(&page), PagePoint(page)) == colour; }, std::chrono::seconds(20));
}

class CPageViewTest : public testing::Test
{
protected:
    CPageViewTest()
    {
        PaintRoot(m_project, m_first);
        m_writer = std::make_unique<CPreviewPageWriter>(&m_project, CGenerationSettings {});
        m_page = new CDialogPage(nullptr, SPageViewContext { &m_project, m_writer.get(), &m_prompter });
        m_loads = std::make_unique<CLoadCounter>(m_page);
        m_page->SetSize(60, 40, 520, 420);
        m_page->Show();
    }
    ~CPageViewTest() override
    {
        m_page->Destroy();
        FlushEvents();
    }

    tessellon_test::CScratchFolder m_scratch;
    const COLORREF m_first = 0x2040C0;
    const COLORREF m_second = 0x30B050;
    CProject m_project;
    CScriptedPrompter m_prompter;
    std::unique_ptr<CPreviewPageWriter> m_writer;
    CDialogPage* m_page = nullptr;
    std::unique_ptr<CLoadCounter> m_loads;
};

TEST_F(CPageViewTest, ShowsThePreviewAndAnEditAfterRefresh)
{
    ASSERT_NE(m_page->GetWebView(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(m_writer->m_strPath));
    ASSERT_TRUE(m_loads->WaitFor(1));
    EXPECT_TRUE(WaitForPixel(*m_page, ScreenColour(m_first)))
        << "shown: " << PixelAt(CaptureWindow(m_page), PagePoint(*m_page)).GetAsString(wxC2S_HTML_SYNTAX);
    SaveWindowScreenshot(m_page, "page_view_first");

    PaintRoot(m_project, m_second);
    m_page->RefreshPreview();
    ASSERT_TRUE(m_loads->WaitFor(2));
    EXPECT_TRUE(WaitForPixel(*m_page, ScreenColour(m_second)))
        << "shown: " << PixelAt(CaptureWindow(m_page), PagePoint(*m_page)).GetAsString(wxC2S_HTML_SYNTAX);
    EXPECT_TRUE(m_page->GetWebView()->GetCurrentURL().Lower().EndsWith("/tmp.html"));
    SaveWindowScreenshot(m_page, "page_view_refreshed");
}

TEST_F(CPageViewTest, AutoBoxRefreshesOnlyWhenTickedAndFollowsTheProject)
{
    ASSERT_TRUE(m_loads->WaitFor(1));
    auto* autoBox = dynamic_cast<wxCheckBox*>(m_page->FindWindow(kIdPageViewAuto));
    ASSERT_NE(autoBox, nullptr);
    EXPECT_TRUE(autoBox->IsChecked());

    autoBox->SetValue(false);
    wxCommandEvent click(wxEVT_CHECKBOX, kIdPageViewAuto);
    click.SetEventObject(autoBox);
    click.SetInt(0);
    autoBox->ProcessWindowEvent(click);
    EXPECT_FALSE(m_project.m_nMiscValue);

    const auto written = std::filesystem::last_write_time(m_writer->m_strPath);
    PaintRoot(m_project, m_second);
    m_page->RefreshPreviewIfAuto();
    FlushEvents();
    EXPECT_EQ(std::filesystem::last_write_time(m_writer->m_strPath), written);
    EXPECT_EQ(m_loads->m_nLoads, 1);
}

TEST_F(CPageViewTest, SizeListResizesTheViewAndCustomKeepsTheWindow)
{
    ASSERT_TRUE(m_loads->WaitFor(1));
    m_page->SelectViewSize(0); // 640 x 480
    ASSERT_TRUE(RunEventLoopUntil([&] {
        return m_page->GetViewSize() == SViewSize { 640, 480 };
    })) << m_page->GetViewSize().width
        << "x" << m_page->GetViewSize().height;
    auto* width = dynamic_cast<wxTextCtrl*>(m_page->FindWindow(kIdPageViewWidth));
    auto* height = dynamic_cast<wxTextCtrl*>(m_page->FindWindow(kIdPageViewHeight));
    EXPECT_EQ(width->GetValue(), "640");
    EXPECT_EQ(height->GetValue(), "480");
    // The view paints the page again at its new size.
    EXPECT_TRUE(WaitForPixel(*m_page, ScreenColour(m_first)));
    SaveWindowScreenshot(m_page, "page_view_640x480");

    const wxSize before = m_page->GetSize();
    m_page->SelectViewSize(CPageViewSizeList::kCustomIndex);
    FlushEvents();
    EXPECT_EQ(m_page->GetSize(), before);
    EXPECT_EQ(m_page->GetSizeList().Get(CPageViewSizeList::kCustomIndex), (SViewSize { 640, 480 }));

    width->ChangeValue("500");
    height->ChangeValue("0");
    m_page->ApplyCustomSize();
    ASSERT_TRUE(RunEventLoopUntil([&] {
        return m_page->GetViewSize() == SViewSize { 500, 0 };
    })) << m_page->GetViewSize().width
        << "x" << m_page->GetViewSize().height;
    EXPECT_EQ(height->GetValue(), "0");
    EXPECT_EQ(dynamic_cast<wxChoice*>(m_page->FindWindow(kIdPageViewSizeCombo))->GetSelection(),
        CPageViewSizeList::kCustomIndex);
}

// A size typed into the width or height box with real keys, whose window
// would not fit on the display, is refused with a message when Enter is
// pressed or the box loses the focus: the window keeps its size, the list
// its choice, and the boxes show the view's size again.
struct SRefusedSizeCase
{
    const char* name;
    int edit;
    const char* text;
    int key;
};

const SRefusedSizeCase kRefusedSizes[] = {
    { "LetterAsWidth", kIdPageViewWidth, "a", WXK_RETURN },
    { "LetterAsWidthThenTab", kIdPageViewWidth, "a", WXK_TAB },
    { "WidthBeyondTheScreen", kIdPageViewWidth, "99999", WXK_RETURN },
    { "HeightBeyondTheScreen", kIdPageViewHeight, "99999", WXK_RETURN },
    { "NoWidth", kIdPageViewWidth, "0", WXK_RETURN },
    { "NegativeHeight", kIdPageViewHeight, "-5", WXK_RETURN },
};

// The Page View with keys typed into its size boxes.
class CPageViewTypingTest : public CPageViewTest
{
protected:
    wxTextCtrl* Edit(int id) { return dynamic_cast<wxTextCtrl*>(m_page->FindWindow(id)); }
    int Choice() { return dynamic_cast<wxChoice*>(m_page->FindWindow(kIdPageViewSizeCombo))->GetSelection(); }

    // The text typed over the box's own with the system's keys, then the key.
    void Type(int id, const std::string& text, int key)
    {
        wxTextCtrl* edit = Edit(id);
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        ASSERT_TRUE(
            RunEventLoopUntil([edit] { return wxWindow::FindFocus() == edit; }, std::chrono::seconds(10)));
        edit->SelectAll();
        FlushEvents();
        m_input.Text(text.c_str());
        ASSERT_TRUE(RunEventLoopUntil([&] { return edit->GetValue() == text; }, std::chrono::seconds(10)))
            << edit->GetValue();
        m_input.Char(key);
    }

    bool WaitForMessages(size_t count)
    {
        return RunEventLoopUntil(
            [&] { return m_prompter.Asked().size() >= count; }, std::chrono::seconds(10));
    }

    wxUIActionSimulator m_input;
};

class CPageViewRefusedSizeTest : public CPageViewTypingTest,
                                 public testing::WithParamInterface<SRefusedSizeCase>
{
};

TEST_P(CPageViewRefusedSizeTest, IsRefusedWithAMessage)
{
    const SRefusedSizeCase& row = GetParam();
    ASSERT_TRUE(m_loads->WaitFor(1));
    const wxSize window = m_page->GetSize();
    const SViewSize view = m_page->GetViewSize();
    const int choice = Choice();

    Type(row.edit, row.text, row.key);
    const bool told = WaitForMessages(1);
    FlushEvents();
    EXPECT_EQ(m_page->GetSize(), window);
    EXPECT_EQ(m_page->GetViewSize(), view);
    EXPECT_EQ(Edit(kIdPageViewWidth)->GetValue(), std::to_string(view.width));
    EXPECT_EQ(Edit(kIdPageViewHeight)->GetValue(), std::to_string(view.height));
    EXPECT_EQ(Choice(), choice);
    EXPECT_EQ(m_page->GetSizeList().Get(CPageViewSizeList::kCustomIndex),
        CPageViewSizeList().Get(CPageViewSizeList::kCustomIndex));
    SaveWindowScreenshot(m_page, std::string("page_view_refused_") + row.name);
    ASSERT_TRUE(told) << "no message";
    EXPECT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_NE(m_prompter.Asked().front().text.find("must fit on the screen"), std::string::npos)
        << m_prompter.Asked().front().text;
}

INSTANTIATE_TEST_SUITE_P(Typed, CPageViewRefusedSizeTest, testing::ValuesIn(kRefusedSizes),
    [](const testing::TestParamInfo<SRefusedSizeCase>& info) { return std::string(info.param.name); });

// The widest view whose window fits the display is taken; one pixel more
// is refused.
TEST_F(CPageViewTypingTest, TakesTheWidestSizeThatFitsTheScreen)
{
    ASSERT_TRUE(m_loads->WaitFor(1));
    const wxRect area = wxDisplay(m_page).GetClientArea();
    const int widest = area.width - (m_page->GetSize().x - m_page->GetClientSize().x);

    Type(kIdPageViewWidth, std::to_string(widest + 1), WXK_RETURN);
    ASSERT_TRUE(WaitForMessages(1)) << "no message";
    Type(kIdPageViewWidth, std::to_string(widest), WXK_RETURN);
    ASSERT_TRUE(
        RunEventLoopUntil([&] { return m_page->GetViewSize().width == widest; }, std::chrono::seconds(10)))
        << m_page->GetViewSize().width << " for " << widest;
    EXPECT_EQ(m_page->GetSize().x, area.width);
    EXPECT_EQ(Choice(), CPageViewSizeList::kCustomIndex);
    EXPECT_EQ(m_prompter.Asked().size(), 1u) << "only the wider one is refused";
    SaveWindowScreenshot(m_page, "page_view_widest");
}

// At the width the main window gives the Page View at a first start, the
// toolbar's controls sit side by side inside the window, none cut off.
TEST_F(CPageViewTest, ToolbarFitsTheStartUpWidthWithEveryLabelWhole)
{
    m_page->SetSize(500, 800);
    FlushEvents();
    EXPECT_EQ(HoverButtonsWithoutPicture(m_page), std::vector<int> {});
    auto* sizes = dynamic_cast<wxChoice*>(m_page->FindWindow(kIdPageViewSizeCombo));
    ASSERT_NE(sizes, nullptr);
    // The combo is as wide as its longest label ("1920 x 1200") asks.
    EXPECT_GE(sizes->GetSize().x, sizes->GetBestSize().x);

    const int clientWidth = m_page->GetClientSize().x;
    int right = 0;
    for (int id : { kIdPageViewAuto, kIdPageViewRefresh, kIdPageViewSizeCombo, kIdPageViewWidth,
             kIdPageViewHeight, kIdPageViewSource, kIdPageViewOption }) {
        wxWindow* control = m_page->FindWindow(id);
        ASSERT_NE(control, nullptr) << id;
        const wxRect rect = control->GetRect();
        EXPECT_GE(rect.GetLeft(), right) << id << " overlaps the control before it";
        EXPECT_LE(rect.GetRight(), clientWidth - 1) << id << " runs past the window's edge";
        right = rect.GetRight() + 1;
    }
    EXPECT_TRUE(m_loads->WaitFor(1));
    SaveWindowScreenshot(m_page, "page_view_start_up_width");
}

// (A close request hides it while the main window lives: the main
// window's tests show that for every tool window.)
TEST_F(CPageViewTest, EscapeDoesNothing)
{
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    m_page->ProcessWindowEvent(escape);
    FlushEvents();
    EXPECT_TRUE(m_page->IsShown());
    EXPECT_FALSE(m_page->IsBeingDeleted());
}

using CMainWindowPreviewTest = CShellTest;

TEST_F(CMainWindowPreviewTest, OpenedProjectShowsInThePageView)
{
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    CDialogMain* main = OpenMainWindow();
    auto* page = dynamic_cast<CDialogPage*>(main->GetPageView()->GetWindow());
    ASSERT_NE(page, nullptr);
    CLoadCounter loads(page);

    // A project on disk with a coloured page.
    main->GetProject().m_strName = "coloured";
    PaintRoot(main->GetProject(), 0x1090E0);
    ASSERT_TRUE(main->GetCommands().SaveProjectToFile(m_scratch.Path("coloured.kvp")));
    PaintRoot(main->GetProject(), 0xFFFFFF);
    main->GetProject().m_strName = "Untitled";
    main->GetCommands().RefreshAutoSaveList();

    ASSERT_TRUE(main->OpenProjectFile(m_scratch.Path("coloured.kvp")));
    EXPECT_EQ(main->GetTitle(), "Tessellon - coloured");
    EXPECT_TRUE(WaitForPixel(*page, ScreenColour(0x1090E0)))
        << "shown: " << PixelAt(CaptureWindow(page), PagePoint(*page)).GetAsString(wxC2S_HTML_SYNTAX);
    SaveWindowScreenshot(page, "main_window_page_view");
}

// On an X server without a window manager (these tests' own display).
class CPageViewUncoveredTest : public CShellTest,
                               public testing::WithParamInterface<page_view_uncovered::SCoverCase>
{
};

TEST_P(CPageViewUncoveredTest, ShowsThePageAgainWithoutARefresh)
{
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    page_view_uncovered::ExpectThePageWhereItWasCovered(OpenMainWindow(), GetParam(), "bare_display");
}

INSTANTIATE_TEST_SUITE_P(Covered, CPageViewUncoveredTest, testing::ValuesIn(page_view_uncovered::kCovers),
    [](const testing::TestParamInfo<page_view_uncovered::SCoverCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
