// The fragment editor's window under a real display, in a test frame:
// keys, characters, the pointer and the clipboard come from the system,
// committed input-method text from the window's own input context.
#include "html_editor/html_editor.h"
#include "html_editor/html_editor_popups.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/frame_drawings.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/scrolbar.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace {

// Each test gets its own frame with the editor and a second field that can take the focus away.
// Input goes out through the simulator and comes back by way of the event loop, so the helpers
// flush events after acting and poll for the outcome instead of reading it at once.
class HtmlEditorWindow : public testing::Test
{
protected:
    HtmlEditorWindow()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "HTML editor", wxPoint(40, 40), wxSize(600, 380));
        m_panel = new wxPanel(m_frame);
        m_editor = new CHTMLEditor(m_panel, kIdHtmlEditor, wxPoint(10, 10), wxSize(560, 260));
        m_other = new wxTextCtrl(m_panel, wxID_ANY, wxEmptyString, wxPoint(10, 290), wxSize(200, -1));
        // A command event propagates up from the editor to its parent, so the panel can count the
        // notifications without touching the editor's own handlers.
        m_panel->Bind(EVT_HTMLEDITOR_CONTENT_CHANGED, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), kIdHtmlEditor);
            ++m_nChanges;
        });
        m_editor->SetContentWidth(500);
        m_frame->Show();
        m_frame->Raise();
        FlushEvents();
        // The condition never holds, so the loop runs for the whole 300 ms. That gives the window
        // time to be placed before a test turns client positions into screen positions.
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    ~HtmlEditorWindow() override
    {
        // Destroying a top-level window is deferred until the event loop is idle, so the flush
        // afterwards lets it go before the next test opens its own. The panel, editor and text
        // field go with their parent.
        m_frame->Destroy();
        FlushEvents();
    }

    wxPoint OnScreen(int x, int y) const { return m_editor->ClientToScreen(wxPoint(x, y)); }

    void MoveTo(wxPoint screen)
    {
        m_input.MouseMove(screen);
        FlushEvents();
    }

    // The simulator clicks wherever the pointer stands, so the move has to be made and handled
    // first. The coordinates are relative to the editor's client area.
    void ClickAt(int x, int y)
    {
        MoveTo(OnScreen(x, y));
        m_input.MouseClick();
        FlushEvents();
    }

    // A press in the text area gives the editor the focus.
    void Focus()
    {
        ClickAt(300, 200);
        ASSERT_TRUE(RunEventLoopUntil([&] { return m_editor->HasFocus(); }));
    }

    // Polls because keystrokes arrive some turns of the loop later. It gives false on a timeout,
    // which is why callers print the HTML they found.
    bool HtmlBecomes(const std::string& html)
    {
        return RunEventLoopUntil([&] { return m_editor->GetHtml() == html; });
    }

    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    CHTMLEditor* m_editor = nullptr;
    wxTextCtrl* m_other = nullptr;
    int m_nChanges = 0;
    wxUIActionSimulator m_input;
};

// The middle of a toolbar button of the standard layout.
constexpr int kBoldX = 136;
constexpr int kSizeX = 96;
// The toolbar buttons are all pressed at this height; the point that Focus() clicks, at y 200, is
// well below it.
constexpr int kBandY = 13;

TEST_F(HtmlEditorWindow, TypedTextEnterAndTabAreWrittenAsHtml)
{
    Focus();
    // The typed "<" must come out escaped, Return as a break, and Tab as four columns: a plain
    // space and a non-breaking one, twice over.
    m_input.Text("a<b");
    m_input.Char(WXK_RETURN);
    m_input.Char(WXK_TAB);
    EXPECT_TRUE(HtmlBecomes("a&lt;b<br> &nbsp; &nbsp;")) << m_editor->GetHtml();
    SaveWindowScreenshot(m_frame, "html_editor_typed");
}

TEST_F(HtmlEditorWindow, EscapeTypesNothing)
{
    Focus();
    m_input.Char('q');
    ASSERT_TRUE(HtmlBecomes("q"));
    m_input.Char(WXK_ESCAPE);
    // A second letter makes the check firm: had Escape inserted anything or removed the first
    // letter, the HTML could not become "qw".
    m_input.Char('w');
    EXPECT_TRUE(HtmlBecomes("qw")) << m_editor->GetHtml();
}

TEST_F(HtmlEditorWindow, BoldThenTypingWritesBoldText)
{
    Focus();
    // Nothing is selected here, so the button can only set the style for the text typed next.
    ClickAt(kBoldX, kBandY);
    m_input.Char('x');
    EXPECT_TRUE(HtmlBecomes("<strong>x</strong>")) << m_editor->GetHtml();
    EXPECT_TRUE(m_editor->Core().IsBold());
}

TEST_F(HtmlEditorWindow, ADoubleClickOnBoldIsTwoClicks)
{
    Focus();
    MoveTo(OnScreen(kBoldX, kBandY));
    // wxWidgets reports the second press of a quick pair as a double-click event, not as another
    // button press. Both have to toggle bold, on and then off, so the letter comes out plain.
    m_input.MouseDblClick();
    FlushEvents();
    m_input.Char('x');
    EXPECT_TRUE(HtmlBecomes("x")) << m_editor->GetHtml();
    EXPECT_FALSE(m_editor->Core().IsBold());
}

TEST_F(HtmlEditorWindow, UpdateSendsContentChangedAndADoubleClickSendsItTwice)
{
    Focus();
    ClickAt(12, kBandY); // the source view
    ASSERT_TRUE(RunEventLoopUntil([&] { return m_editor->SourceEdit()->IsShown(); }));
    FlushEvents();
    // The baseline is taken once the source view is up and events are flushed, so notifications
    // from taking the focus or changing views are not counted.
    const int before = m_nChanges;
    ClickAt(320, kBandY);
    EXPECT_EQ(m_nChanges, before + 1);
    MoveTo(OnScreen(320, kBandY));
    // The single click above brought the count to one past the baseline; the two presses of this
    // double click bring it to three.
    m_input.MouseDblClick();
    FlushEvents();
    EXPECT_EQ(m_nChanges, before + 3);
    SaveWindowScreenshot(m_frame, "html_editor_source_view");
    ClickAt(60, kBandY); // back to the design view
    EXPECT_TRUE(RunEventLoopUntil([&] { return !m_editor->SourceEdit()->IsShown(); }));
}

TEST_F(HtmlEditorWindow, LosingTheFocusSendsContentChanged)
{
    Focus();
    const int before = m_nChanges;
    // The focus is moved by a call, not by a click, so losing it is the only thing that can
    // trigger the notification.
    m_other->SetFocus();
    EXPECT_TRUE(RunEventLoopUntil([&] { return m_nChanges == before + 1; })) << m_nChanges - before;
}

TEST_F(HtmlEditorWindow, CopyPutsTextAndHtmlOnTheClipboard)
{
    Focus();
    ClickAt(kBoldX, kBandY);
    m_input.Char('x');
    ASSERT_TRUE(HtmlBecomes("<strong>x</strong>"));
    // Extends the selection back over the one typed letter. The copy must wait until the editor
    // has that selection, or there would be nothing to put on the clipboard.
    m_input.Char(WXK_LEFT, wxMOD_SHIFT);
    ASSERT_TRUE(RunEventLoopUntil([&] { return m_editor->Core().HasSelection(); }));
    m_input.Char('c', wxMOD_CONTROL);
    FlushEvents();
    // Holds the clipboard open until the test ends, which both reads below need. It is taken only
    // after the flush, when the editor has done its copy.
    wxClipboardLocker lock;
    ASSERT_FALSE(!lock);
    wxTextDataObject text;
    ASSERT_TRUE(wxTheClipboard->GetData(text));
    EXPECT_EQ(text.GetText(), "x");
    // A custom data object hands back the raw bytes, so the comparison covers exactly what was
    // stored, at its exact length.
    wxCustomDataObject html { wxDataFormat(wxDF_HTML) };
    ASSERT_TRUE(wxTheClipboard->IsSupported(wxDataFormat(wxDF_HTML)));
    ASSERT_TRUE(wxTheClipboard->GetData(html));
    EXPECT_EQ(std::string(static_cast<const char*>(html.GetData()), html.GetSize()), "<strong>x</strong>");
}

TEST_F(HtmlEditorWindow, PastedLinesBecomeBreaks)
{
    {
        // The inner scope closes the clipboard again before the editor has to open it for the
        // paste.
        wxClipboardLocker lock;
        ASSERT_FALSE(!lock);
        // The clipboard takes ownership of the data object, so it is not deleted here.
        wxTheClipboard->SetData(new wxTextDataObject("x\ny"));
    }
    Focus();
    m_input.Char('v', wxMOD_CONTROL);
    EXPECT_TRUE(HtmlBecomes("x<br>y")) << m_editor->GetHtml();
}

TEST_F(HtmlEditorWindow, CommittedInputMethodTextIsOneTokenPerCharacter)
{
    Focus();
    auto* context = static_cast<GtkIMContext*>(m_editor->InputContext());
    ASSERT_NE(context, nullptr);
    // Emitting the signal by hand stands in for an input method. The seven bytes are two
    // characters of three UTF-8 bytes each and an ampersand, so three tokens are due, the last one
    // stored escaped.
    g_signal_emit_by_name(context, "commit", "\xED\x95\x9C\xEA\xB8\x80&");
    FlushEvents();
    const std::vector<CHtmlToken>& tokens = m_editor->Core().Tokens();
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].m_strMarkup, "\xED\x95\x9C");
    EXPECT_EQ(tokens[2].m_strMarkup, "&amp;");
}

TEST_F(HtmlEditorWindow, ACommitTakesThePlaceOfThePreedit)
{
    Focus();
    m_editor->OnPreedit("\xED\x95\x9C");
    ASSERT_EQ(m_editor->Core().Tokens().size(), 1u);
    EXPECT_TRUE(m_editor->Core().Tokens()[0].IsComposition());
    auto* context = static_cast<GtkIMContext*>(m_editor->InputContext());
    ASSERT_NE(context, nullptr);
    // Commits the same text that is being composed. The token count has to stay at one, with only
    // the composition mark gone; a commit that merely appended would leave two.
    g_signal_emit_by_name(context, "commit", "\xED\x95\x9C");
    FlushEvents();
    ASSERT_EQ(m_editor->Core().Tokens().size(), 1u);
    EXPECT_FALSE(m_editor->Core().Tokens()[0].IsComposition());
    EXPECT_EQ(m_editor->GetHtml(), "\xED\x95\x9C");
}

TEST_F(HtmlEditorWindow, TheSizePopupShowsEverySizeAndSetsTheChosenOne)
{
    Focus();
    ClickAt(kSizeX, kBandY);
    CFontSelect* popup = m_editor->FontSelect();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(RunEventLoopUntil([&] { return popup->IsShown(); }));
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(200));
    ASSERT_EQ(popup->Entries().size(), 19u);
    const CPopupBox& last = popup->Entries().back();
    // The bottom edge of the last entry must lie inside the pop-up, or the largest index could not
    // be seen or clicked.
    EXPECT_LE(last.y + last.height, popup->GetClientSize().y) << "the last size falls outside";
    const wxRect display = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(display.Contains(popup->GetScreenRect())) << "the pop-up leaves the display";
    SaveWindowScreenshot(popup, "html_editor_font_sizes");

    // Index 7 is the eighth entry and sets 14 px. No text has been typed, so the HTML holds just
    // an empty span with that size.
    MoveTo(popup->EntryCentreOnScreen(7));
    m_input.MouseClick();
    EXPECT_TRUE(RunEventLoopUntil([&] { return !popup->IsShown(); }));
    EXPECT_TRUE(HtmlBecomes("<span style=\"font-size:14px\"></span>")) << m_editor->GetHtml();
    EXPECT_EQ(m_editor->Core().ShownFontSize(), 14);

    // Open again and click outside: it closes and sets nothing.
    ClickAt(kSizeX, kBandY);
    ASSERT_TRUE(RunEventLoopUntil([&] { return popup->IsShown(); }));
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(100));
    // This point is on bare panel: the editor ends at y 270 and the text field at x 210.
    MoveTo(m_frame->ClientToScreen(wxPoint(500, 340)));
    m_input.MouseClick();
    EXPECT_TRUE(RunEventLoopUntil([&] { return !popup->IsShown(); }));
    FlushEvents();
    EXPECT_EQ(m_editor->GetHtml(), "<span style=\"font-size:14px\"></span>");
}

TEST_F(HtmlEditorWindow, TheCommandPopupOpensUnderMore)
{
    Focus();
    ClickAt(336, kBandY);
    CHTMLToolMore* popup = m_editor->ToolMore();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(RunEventLoopUntil([&] { return popup->IsShown(); }));
    // The pop-up's corner is fixed in editor coordinates: just below the toolbar, and well to the
    // left of the press at x 336.
    EXPECT_EQ(popup->GetScreenPosition(), OnScreen(217, 27));
    ASSERT_EQ(popup->Entries().size(), 3u);
    const CPopupBox& last = popup->Entries().back();
    EXPECT_LE(last.y + last.height, popup->GetClientSize().y);
    MoveTo(popup->EntryCentreOnScreen(1));
    EXPECT_TRUE(RunEventLoopUntil([&] { return popup->GetHoverIndex() == 1; }));
    SaveWindowScreenshot(popup, "html_editor_commands");
    // The pointer only hovered and no entry was clicked, so the pop-up is still open and has to be
    // closed here.
    popup->Dismiss();
}

TEST_F(HtmlEditorWindow, OneWheelNotchScrollsThirtySixPixels)
{
    std::string html;
    for (int i = 0; i < 40; ++i) {
        html += "line<br>";
    }
    m_editor->SetHtml(html);
    // The scroll range follows the window's size, which a loaded display
    // may give it only after a few more turns of the event loop.
    ASSERT_TRUE(RunEventLoopUntil([&] { return m_editor->Core().VScrollMax() > 72; }));
    // The event is built by hand and processed directly, so its effect is there when the call
    // returns. A rotation of -120 against a delta of 120 is one notch downwards. The range was
    // awaited above 72 so that two such steps fit without being cut short.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(m_editor);
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    m_editor->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(m_editor->Core().ScrollY(), 36);
    EXPECT_EQ(m_editor->VScrollBar()->GetThumbPosition(), 36);

    // A touchpad's small and sideways steps: a page only once they add up.
    wheel.m_wheelRotation = -40;
    // Two steps of -40 make -80, still short of the 120 that a notch needs, so the position stays
    // at 36.
    m_editor->GetEventHandler()->ProcessEvent(wheel);
    m_editor->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(m_editor->Core().ScrollY(), 36);
    // A sideways step must not join the vertical sum: if it did, -80 and -40 would complete a
    // notch here and the text would move.
    wheel.m_wheelAxis = wxMOUSE_WHEEL_HORIZONTAL;
    m_editor->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(m_editor->Core().ScrollY(), 36);
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    // The third vertical step completes -120, and the position goes from 36 to 72.
    m_editor->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(m_editor->Core().ScrollY(), 72);
    SaveWindowScreenshot(m_frame, "html_editor_scrolled");
}

TEST_F(HtmlEditorWindow, BarsAreDisabledWithNothingToScroll)
{
    m_editor->SetHtml("short");
    FlushEvents();
    EXPECT_FALSE(m_editor->VScrollBar()->IsEnabled());
    EXPECT_FALSE(m_editor->HScrollBar()->IsEnabled());
}


// An editor filled while its page is hidden, as a page is loaded before it
// shows: when the page appears, each scroll bar has its state (enabled with
// lines to scroll to), is drawn as it comes into view and then stands
// still. Enabled only at the first paint in view, the theme faded a bar in
// over the frames after it appeared.
TEST(HtmlEditorShownAfterItsLoad, ItsScrollBarsStandStillWithTheirStateOnceShown)
{
    struct CCase
    {
        const char* m_pszName;
        int m_nLines;
        bool m_bScrolls;
    };
    const CCase cases[] = { { "lines to scroll to", 40, true }, { "nothing to scroll", 1, false } };
    for (const CCase& shown : cases) {
        SCOPED_TRACE(shown.m_pszName);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "HTML editor shown", wxPoint(40, 40), wxSize(600, 380));
        auto* page = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(540, 300));
        // A window beside the page, drawn to make frames come.
        auto* ticker = new wxPanel(frame, wxID_ANY, wxPoint(550, 0), wxSize(30, 30));
        // Hidden before the editor is made and filled, so the scroll range is worked out while
        // nothing of the page is in view.
        page->Hide();
        auto* editor = new CHTMLEditor(page, kIdHtmlEditor, wxPoint(10, 10), wxSize(500, 200));
        editor->SetContentWidth(460);
        frame->Show();
        FlushEvents();
        std::string html;
        for (int line = 0; line < shown.m_nLines; ++line) {
            html += "line " + std::to_string(line) + "<br>";
        }
        editor->SetHtml(html);
        page->Show();
        const std::vector<wxWindow*> bar { editor->VScrollBar() };
        // The order of the two counts matters: this one takes in the drawing that belongs to
        // appearing, so the 30 frames after it must show none. A bar still fading would be drawn
        // again there.
        EXPECT_GE(DrawingsInFrames(bar, *ticker, 2), 1) << "drawn as it comes into view";
        EXPECT_EQ(DrawingsInFrames(bar, *ticker, 30), 0) << "still once drawn";
        EXPECT_EQ(editor->VScrollBar()->IsEnabled(), shown.m_bScrolls);
        // The range has to agree with the enabled state, so a bar that merely looks right does not
        // pass.
        EXPECT_EQ(editor->VScrollBar()->GetRange() > 8, shown.m_bScrolls);
        frame->Destroy();
        FlushEvents();
    }
}

} // namespace
