// The source viewer: a page shown numbered and coloured, Copy All without
// the numbers, the buttons that give way in a narrow window, the option
// dialog's bounds, and View Source with a custom viewer started by argv.
#include "controls/combo_color_picker.h"
#include "controls/hover_button.h"
#include "model/options/global_option.h"
#include "shell/source_view/code_wnd.h"
#include "shell/source_view/dialog_view_source.h"
#include "shell/source_view/source_view_options.h"
#include "tests/model/option_test_support.h"
#include "tests/shell/hover_button_pictures.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scripted_color_dialog.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Waits until the window has painted itself once, so that its picture
// shows what it shows on screen.
void WaitUntilPainted(wxWindow* window)
{
    // Shared with the handler, which stays bound after this function returns. A plain local
    // captured by reference would dangle at the next paint.
    auto painted = std::make_shared<bool>(false);
    window->Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
        *painted = true;
        // A handler bound later runs first, so without Skip the window's own painting would never
        // be reached.
        event.Skip();
    });
    // Asks for a fresh paint, since a window that has already painted might not get another one.
    // The result of the wait is not checked: after five seconds the caller goes on regardless.
    window->Refresh();
    RunEventLoopUntil([painted] { return *painted; }, std::chrono::seconds(5));
}

// Twelve lines, so the line numbers take two digits. The page mixes a style block, both kinds of
// attribute quotes, a comment, a tab and a two-byte UTF-8 letter, each of which has to come
// through loading and copying unchanged.
const char kPage[] = "<!DOCTYPE html>\n"
                     "<html>\n"
                     "<head>\n"
                     "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\n"
                     "<style type=\"text/css\">\n"
                     "body { margin:0; color:#102030; } #sitemain { width:760px; }\n"
                     "</style>\n"
                     "</head>\n"
                     "<body>\n"
                     "<div id=\"sitemain\"><a href='index.html'>Caf\xC3\xA9</a>\t<!-- menu --></div>\n"
                     "</body>\n"
                     "</html>\n";

// Holds a scratch folder with the sample page, the options and a scripted prompter. A test changes
// the options or rewrites the page first and then calls Open, which loads whatever the file holds
// at that moment.
class CSourceViewerTest : public testing::Test
{
protected:
    CSourceViewerTest()
    {
        m_pOptions = m_harness.Make();
        m_strPage = m_harness.m_folder.Path("home/tmp.html");
        // Binary mode keeps the bytes as they stand, and the temporary stream is closed at the end
        // of the statement, so the page is complete before a viewer reads it.
        std::ofstream(m_strPage, std::ios::binary) << kPage;
    }
    ~CSourceViewerTest() override
    {
        // Windows go in list order, so a child dialog has to stand before its parent. The flush
        // runs the deferred deletions while the options and the prompter handed to the windows
        // still exist, as members are destroyed only after this body.
        for (wxWindow* window : m_windows)
            window->Destroy();
        FlushEvents();
    }
    CDialogViewSource* Open()
    {
        auto* dialog = new CDialogViewSource(nullptr, *m_pOptions, m_prompter);
        m_windows.push_back(dialog);
        dialog->LoadSourceFile(m_strPage);
        dialog->Show();
        FlushEvents();
        return dialog;
    }

    COptionHarness m_harness;
    std::unique_ptr<CGlobalOption> m_pOptions;
    CScriptedPrompter m_prompter;
    std::string m_strPage;
    std::vector<wxWindow*> m_windows;
};

TEST_F(CSourceViewerTest, ShowsThePageNumberedAndCopiesItWithoutNumbers)
{
    CDialogViewSource* dialog = Open();
    CCodeWnd* code = dialog->GetCodeWindow();
    EXPECT_EQ(dialog->GetSource(), kPage);
    // Two digits, two spaces and the 15 characters of the first line make the 19 compared here.
    EXPECT_EQ(code->GetView().GetText().substr(0, 19), "01  <!DOCTYPE html>");
    EXPECT_GT(code->GetView().PaintedRows(), 10);
    WaitUntilPainted(code);
    SaveWindowScreenshot(dialog, "source_viewer");

    dialog->CopyAll();
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked().back().text, "Copied to the clipboard successfully.");
    // Clipboard data can be read only while the clipboard is open; the locker opens it here and
    // closes it at the end of the test.
    wxClipboardLocker locker;
    // The double negation goes through the locker's operator!, which tells whether opening failed.
    ASSERT_TRUE(!!locker);
    wxTextDataObject data;
    ASSERT_TRUE(wxTheClipboard->GetData(data));
    // Compared as UTF-8 bytes with the whole page, so a line number, a lost tab or a damaged
    // accent would show.
    EXPECT_EQ(data.GetText().utf8_string(), kPage);
}

TEST_F(CSourceViewerTest, CopyAllOptionAndExitShowTheirPictures)
{
    CDialogViewSource* dialog = Open();
    EXPECT_EQ(HoverButtonsWithoutPicture(dialog), std::vector<int> {});
    // The casts give the list one element type, since wxID_OK belongs to an enum of wxWidgets.
    for (int id : { int(kIdCopyAll), int(kIdSourceOption), int(wxID_OK) }) {
        auto* button = dynamic_cast<CHoverButton*>(dialog->FindWindow(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->GetSize(), wxSize(67, 21)) << id;
    }
}

TEST_F(CSourceViewerTest, NarrowWindowHidesOptionThenExit)
{
    CDialogViewSource* dialog = Open();
    wxWindow* option = dialog->FindWindow(kIdSourceOption);
    wxWindow* exit = dialog->FindWindow(wxID_OK);
    // Three widths are tried: 600 keeps both buttons, 300 drops Option, and 200 drops Exit too.
    // Each flush lets the size event arrive before the buttons are looked at.
    dialog->SetClientSize(600, 300);
    FlushEvents();
    EXPECT_TRUE(option->IsShown());
    EXPECT_TRUE(exit->IsShown());
    // Of the 300 pixels of client height, 40 stay outside the code window.
    EXPECT_EQ(dialog->GetCodeWindow()->GetSize().y, 260);
    dialog->SetClientSize(300, 300);
    FlushEvents();
    EXPECT_FALSE(option->IsShown());
    EXPECT_TRUE(exit->IsShown());
    dialog->SetClientSize(200, 300);
    FlushEvents();
    EXPECT_FALSE(exit->IsShown());
}

TEST_F(CSourceViewerTest, KeysPageThroughALongPage)
{
    std::string lines;
    for (int i = 0; i < 300; ++i)
        lines += "<p>line</p>\n";
    // Replaces the sample page before Open reads it; 300 lines are far more than the window can
    // show.
    std::ofstream(m_strPage, std::ios::binary | std::ios::trunc) << lines;
    CDialogViewSource* dialog = Open();
    CCodeWnd* code = dialog->GetCodeWindow();
    code->SetFocus();
    // The row count depends on the font and window size, so the expected scroll position is worked
    // out from it rather than fixed.
    const int visible = code->GetView().VisibleRows();
    ASSERT_GT(visible, 3);
    wxKeyEvent pageDown(wxEVT_KEY_DOWN);
    pageDown.m_keyCode = WXK_PAGEDOWN;
    code->ProcessWindowEvent(pageDown);
    // Page Down moves by three quarters of the visible rows, rounded up: 20 rows give 63 / 4 = 15,
    // and 21 rows give 66 / 4 = 16.
    EXPECT_EQ(code->GetView().GetTopLine(), (3 * visible + 3) / 4);
    EXPECT_EQ(code->GetScrollPos(wxVERTICAL), code->GetView().GetTopLine());
    wxKeyEvent end(wxEVT_KEY_DOWN);
    end.m_keyCode = WXK_END;
    end.SetControlDown(true);
    code->ProcessWindowEvent(end);
    // Lines count from 0, so the last of 300 is 299; the newline that ends the page adds no
    // further line.
    EXPECT_EQ(code->GetView().GetCaretLine(), 299);
    FlushEvents();
    WaitUntilPainted(code);
    SaveWindowScreenshot(dialog, "source_viewer_end");
}

TEST_F(CSourceViewerTest, OptionDialogKeepsFontAndTabSizesUsable)
{
    m_pOptions->m_nSourceTabSize = 4;
    auto* parent = Open();
    auto* options = new CDialogViewSourceOption(parent, *m_pOptions);
    // Put in front of its parent, so that the fixture destroys the option dialog first.
    m_windows.insert(m_windows.begin(), options);
    options->Show();
    FlushEvents();
    EXPECT_EQ(options->GetFontSizeCombo()->GetValue(), std::to_string(m_pOptions->m_nSourceFontSize));
    // The index of a choice equals its tab size, so entry 0, picked below, stands for a tab size
    // of 0.
    EXPECT_EQ(options->GetTabSizeChoice()->GetSelection(), 4);
    SaveWindowScreenshot(options, "source_viewer_options");

    options->GetFontSizeCombo()->SetValue("0");
    options->GetTabSizeChoice()->SetSelection(0);
    options->ApplyOptions();
    // Values too small to use are raised when applied: font size 0 becomes 6 and tab size 0
    // becomes 1. The 14 entered next is stored as typed.
    EXPECT_EQ(m_pOptions->m_nSourceFontSize, 6);
    EXPECT_EQ(m_pOptions->m_nSourceTabSize, 1);
    options->GetFontSizeCombo()->SetValue("14");
    options->ApplyOptions();
    EXPECT_EQ(m_pOptions->m_nSourceFontSize, 14);

    // A stored 0 from an older settings file still draws.
    m_pOptions->m_nSourceFontSize = 0;
    // Set directly, past the dialog and its limits, so the viewer has to raise both values itself
    // when it applies them.
    m_pOptions->m_nSourceTabSize = 0;
    parent->ApplyViewOptions();
    EXPECT_EQ(parent->GetCodeWindow()->GetCodeFont().GetPointSize(), 6);
    EXPECT_GE(parent->GetCodeWindow()->GetView().GetTabSize(), 1);
}

TEST_F(CSourceViewerTest, OptionDialogColoursComeFromAndGoToTheOptions)
{
    // Red, green and blue all differ, so a mix-up of channels between options and picker would be
    // noticed.
    m_pOptions->m_clrSourceComment = RGB(10, 150, 20);
    m_pOptions->m_clrSourceBackground = RGB(255, 255, 255);
    auto* parent = Open();
    auto* options = new CDialogViewSourceOption(parent, *m_pOptions);
    m_windows.insert(m_windows.begin(), options);
    CComboColorPicker* comment = options->GetColourPicker(kIdCommentColour);
    CComboColorPicker* background = options->GetColourPicker(kIdBackgroundColour);
    ASSERT_NE(comment, nullptr);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(comment->GetSelectedColor(), RGB(10, 150, 20));
    EXPECT_EQ(background->GetSelectedColor(), RGB(255, 255, 255));

    // A right click opens the colour dialog on the shown colour.
    CScriptedColorDialog dialog;
    // The answer is queued before the dialog is asked for; ChooseWithDialog then takes it in place
    // of a user's choice.
    dialog.m_answers.push_back(RGB(120, 20, 200));
    comment->SetColorDialog(&dialog);
    comment->ChooseWithDialog();
    EXPECT_EQ(dialog.m_starts, (std::vector<COLORREF> { RGB(10, 150, 20) }));
    options->ApplyOptions();
    EXPECT_EQ(m_pOptions->m_clrSourceComment, RGB(120, 20, 200));
    // Only the comment colour was picked, so applying must leave the background as it was.
    EXPECT_EQ(m_pOptions->m_clrSourceBackground, RGB(255, 255, 255));

    // The open viewer is brought up to date by this call, after which its colour table holds the
    // new comment colour.
    parent->ApplyViewOptions();
    EXPECT_EQ(parent->GetCodeWindow()->m_aColors[kColourComment], RGB(120, 20, 200));
}

TEST_F(CSourceViewerTest, FormattingCopiesThePageAndACustomViewerGetsArgv)
{
    // The viewer records its arguments, one a line.
    const std::string viewer = m_harness.m_folder.Path("home/viewer.sh");
    const std::string record = m_harness.m_folder.Path("home/arguments.txt");
    std::ofstream(viewer) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << record << "'\n";
    // The script is started as a program, so it needs the execute permission.
    fs::permissions(viewer, fs::perms::owner_all);
    // A page name a shell would take apart.
    const std::string page = m_harness.m_folder.Path("home/page \"x\" $(touch pwned).html");
    std::ofstream(page, std::ios::binary) << kPage;

    m_pOptions->m_bSourceViewFormatting = false;
    m_pOptions->m_nSourceViewerType = 10;
    m_pOptions->m_strCustomSourceViewer = viewer;
    ShowPageSource(nullptr, page, *m_pOptions, m_prompter);
    // The viewer runs as a separate process, so its record is waited for. The size is checked too,
    // because the redirection creates an empty file before printf writes to it.
    ASSERT_TRUE(RunEventLoopUntil([&] { return fs::exists(record) && fs::file_size(record) > 0; }, 10s));
    std::ifstream in(record);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, page);
    EXPECT_FALSE(fs::exists(m_harness.m_folder.Path("home/pwned")));
    EXPECT_TRUE(m_prompter.Asked().empty());

    m_pOptions->m_bSourceViewFormatting = true;
    m_pOptions->m_bSourceViewMultiLineStyle = true;
    const CSourceViewPlan plan = PlanSourceView(page, *m_pOptions);
    // With formatting on, the plan points to a rewritten copy named source.html, and the custom
    // viewer is given that copy instead of the page.
    EXPECT_NE(plan.strPath, page);
    EXPECT_EQ(fs::path(plan.strPath).filename(), "source.html");
    ASSERT_EQ(plan.customCommand.size(), 2u);
    EXPECT_EQ(plan.customCommand[1], plan.strPath);
    const std::string shown = LoadSourceText(plan.strPath);
    // In the page the whole body rule stands on one line; the copy has its first declaration
    // indented by four spaces.
    EXPECT_NE(shown.find("    margin:0;"), std::string::npos) << shown;

    // A page that cannot be read leaves no older copy in its place.
    const CSourceViewPlan missing = PlanSourceView(page + ".gone", *m_pOptions);
    // The plan falls back to the path it was asked for, and the copy made by the plan before it is
    // gone, so no viewer could show the wrong page.
    EXPECT_EQ(missing.strPath, page + ".gone");
    EXPECT_FALSE(fs::exists(plan.strPath));

    // No program set: the user hears of it.
    m_pOptions->m_strCustomSourceViewer.clear();
    ShowPageSource(nullptr, page, *m_pOptions, m_prompter);
    // Exactly one message in all, so neither of the two plans above told the user anything.
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "The source viewer could not be started.");
}

} // namespace
