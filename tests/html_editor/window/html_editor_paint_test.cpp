// The editor's paint routine drawn into a bitmap (a GTK3 window cannot be
// read back), for every format, the placeholders, a selection, the caret
// and both toolbars; texts drawn in glyph runs against the DC's own text
// drawing; and the three dialogs with their controls and results.
#include "html_editor/glyph_runs.h"
#include "html_editor/html_editor.h"
#include "html_editor/html_editor_dialogs.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/group_box_checks.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Shared by two tests. It holds each text format, an image, a script and a comment, and ends in
// plain text, from which the selection is counted backwards.
constexpr const char* kEveryFormat
    = "Plain <strong>bold</strong> <em>italic</em> <span style=\"text-decoration:underline\">under</span> "
      "<span style=\"color:#C01020\">red</span> <span style=\"background-color:#30D060\">marked</span><br>"
      "<span style=\"font-size:24px\">Big 24</span> <span style=\"font-size:9px\">small 9</span> "
      "<a href=\"http://example.org\">a link</a> <img src=\"a.png\" alt=\"\"> <script>x()</script> "
      "<!-- note --> &copy;<br>"
      "<div style=\"text-align:center\">centred line</div><div style=\"text-align:right\">right line</div>"
      "selected text here";

// Puts the three channels into a wxColour so that a pixel compares with ==. The point must lie
// inside the image.
wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

class HtmlEditorPaint : public testing::Test
{
protected:
    HtmlEditorPaint()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "HTML editor paint", wxPoint(60, 60), wxSize(620, 400));
        m_editor = new CHTMLEditor(m_frame, kIdHtmlEditor, wxPoint(0, 0), wxSize(600, 260));
        // A fixed wrap width keeps the line breaks independent of the client area; the tests below
        // rely on 560 as the column of the wrap line.
        m_editor->SetContentWidth(560);
        m_frame->Show();
        // Pending events are handled first, so that the window is shown and sized before a test
        // asks for its client size.
        FlushEvents();
    }
    ~HtmlEditorPaint() override
    {
        // Destroying the frame also destroys the editor, its child. A top-level window is deleted
        // only later, from the event loop, so the flush lets that happen before the next test.
        m_frame->Destroy();
        FlushEvents();
    }

    wxImage Paint(bool caret)
    {
        const wxSize size = m_editor->GetClientSize();
        wxBitmap bitmap(size);
        {
            // The inner block ends the DC before the bitmap is converted; while a DC holds the
            // bitmap, its contents may not be complete.
            wxMemoryDC dc(bitmap);
            m_editor->PaintTo(dc, caret);
        }
        return bitmap.ConvertToImage();
    }

    // Saved beside the window pictures; the CTest run attaches it.
    void Save(const wxImage& image, const std::string& name)
    {
        const wxString folder = TESSELLON_SCREENSHOT_DIR;
        // Creates missing parent folders too.
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // A picture that cannot be written counts as a failure, but the test goes on with its
        // other checks.
        EXPECT_TRUE(image.SaveFile(folder + "/" + wxString::FromUTF8(name) + ".png", wxBITMAP_TYPE_PNG));
    }

    wxFrame* m_frame = nullptr;
    CHTMLEditor* m_editor = nullptr;
};

TEST_F(HtmlEditorPaint, EveryFormatSelectionCaretAndBothToolbars)
{
    m_editor->SetHtml(kEveryFormat);
    CHtmlEditorCore& core = m_editor->Core();
    core.OnSetFocus();
    core.SetCaret(0);
    core.OnBold(); // shown pressed
    core.OnSetFontSize(14); // shown on the size button
    // Counted after the two format calls, since setting a format can add tokens.
    const int32_t count = int32_t(core.Tokens().size());
    // Five tokens, placed from the end, so that changes to the formatted part of the sample do not
    // move them.
    core.SetSelection(count - 9, count - 4);
    const wxImage standard = Paint(true);
    Save(standard, "html_editor_paint_standard");

    // The band is pale yellow, the line under it grey, the text area white.
    EXPECT_EQ(PixelAt(standard, 590, 5), wxColour(255, 255, 195));
    // The band fills rows 0 to 26, this line is row 27 and the text area starts below it.
    EXPECT_EQ(PixelAt(standard, 590, 27), wxColour(128, 128, 128));
    EXPECT_EQ(PixelAt(standard, 590, 200), *wxWHITE);
    // The pen colour bars under the colour buttons.
    EXPECT_EQ(PixelAt(standard, 200, 19), wxColour(255, 0, 0));
    // The points lie inside the bars that the toolbar plan gives: columns 196 to 210 and 229 to
    // 243, rows 18 to 20.
    EXPECT_EQ(PixelAt(standard, 235, 19), wxColour(0, 128, 255));
    // The caret, drawn by the paint.
    const CHtmlPoint caret = m_editor->Core().CaretPoint();
    // Eight rows down from the caret's point, to hit its line and not its end.
    EXPECT_EQ(PixelAt(standard, caret.x, caret.y + 8), *wxBLACK);
    // The selection's cyan.
    bool cyan = false;
    // The place of the selection depends on the fonts, so the text area is searched up to the wrap
    // width and the search stops at the first exact match.
    for (int y = 28; y < standard.GetHeight() && !cyan; ++y) {
        for (int x = 0; x < 560 && !cyan; ++x) {
            cyan = PixelAt(standard, x, y) == wxColour(0, 255, 255);
        }
    }
    EXPECT_TRUE(cyan);

    m_editor->SetWideToolbar(true);
    const wxImage wide = Paint(false);
    Save(wide, "html_editor_paint_wide");
    // The wide layout has its pen bar at columns 253 to 272.
    EXPECT_EQ(PixelAt(wide, 255, 19), wxColour(255, 0, 0));

    // The standard band is set again first, so the source view is pictured with that layout.
    m_editor->SetWideToolbar(false);
    m_editor->Core().ShowSourceView();
    Save(Paint(false), "html_editor_paint_source");
}

TEST_F(HtmlEditorPaint, AnEmptyEditorShowsTheFrameAndTheToolbar)
{
    m_editor->SetCrBackground(0x40C0F0);
    const wxImage image = Paint(false);
    // The colour has blue in its high byte: 0x40C0F0 is red F0, green C0, blue 40.
    EXPECT_EQ(PixelAt(image, 300, 150), wxColour(0xF0, 0xC0, 0x40));
    EXPECT_EQ(PixelAt(image, 560, 150), wxColour(128, 128, 128)) << "the wrap-width line";
}

// Each text of a layout drawn by the DC itself, one by one, is the oracle
// for the glyph runs: the same pixels, in every font, colour and script.
TEST_F(HtmlEditorPaint, TextsDrawnInGlyphRunsLookAsTheDcDrawsThemOneByOne)
{
    // Adds what shaping can get wrong: characters beyond ASCII, letter pairs that fonts often
    // kern, such as AV and Ty, and fi, which many fonts join.
    m_editor->SetHtml(std::string(kEveryFormat)
        + "<br>caf\xC3\xA9 \xC3\xBC \xE6\xBC\xA2\xE5\xAD\x97 <em><strong>AVA Wo</strong></em> "
          "<span style=\"font-size:30px;color:#2040F0\">Ty fi</span>");
    // All three drawings use this one layout, so a difference can only come from the way the texts
    // are drawn.
    const CHtmlLayoutResult& layout = m_editor->Core().Paint();
    // Guards against a nearly empty layout, for which the comparison would prove little.
    ASSERT_GT(layout.items.size(), 100u);
    CDcTextMeasurer fonts;
    // Lives outside the lambda, so the third drawing finds what the second has stored.
    CGlyphCache cache;
    const wxSize size(600, 400);
    const auto draw = [&](bool runs) {
        // At 24 bits there is no alpha channel, and comparing red, green and blue compares the
        // whole pixel.
        wxBitmap bitmap(size, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // Without this the DC could paint a box behind each text, over the fills.
            dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            // Declared after the DC, so it goes out of scope first, while the DC it draws on still
            // exists.
            CGlyphRunPainter painter(dc, cache);
            for (const CHtmlDisplayItem& item : layout.items) {
                if (item.type == CHtmlDisplayItem::Type::Fill) {
                    // Texts waiting in a run come before this fill in the layout's order. They
                    // must reach the DC now, or they would end up on top of it.
                    painter.Flush();
                    // With a pen set, the rectangle would get an outline as well.
                    dc.SetPen(*wxTRANSPARENT_PEN);
                    dc.SetBrush(wxBrush(wxColour(GetRValue(item.colour), GetGValue(item.colour),
                        GetBValue(item.colour))));
                    dc.DrawRectangle(item.x, item.y, item.width, item.height);
                } else if (runs) {
                    painter.Draw(fonts.FontFor(item.font), item.colour, item.text, item.x, item.y);
                } else {
                    dc.SetFont(fonts.FontFor(item.font));
                    dc.SetTextForeground(wxColour(GetRValue(item.colour), GetGValue(item.colour),
                        GetBValue(item.colour)));
                    dc.DrawText(wxString::FromUTF8(item.text), item.x, item.y);
                }
            }
        }
        return bitmap.ConvertToImage();
    };
    const wxImage oneByOne = draw(false);
    const wxImage inRuns = draw(true);
    // Twice: the second time from the shaped texts kept by the first.
    const wxImage again = draw(true);
    Save(inRuns, "html_editor_glyph_runs");
    // Where the smoothed edges of two neighbouring glyphs meet, a run
    // blends them in one step where one by one the second goes over the
    // first: such a pixel comes out a few shades apart, never more.
    long shaded = 0;
    long differing = 0;
    long drawn = 0;
    const auto apart = [](const wxImage& a, const wxImage& b, int x, int y) {
        // The largest difference in one channel, so a shift in a single colour is not averaged
        // away.
        return std::max({ std::abs(a.GetRed(x, y) - b.GetRed(x, y)), std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
            std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)) });
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int distance = apart(oneByOne, inRuns, x, y);
            shaded += distance > 0;
            differing += distance > 32;
            // The repeated drawing gets no tolerance: any difference counts, whereas run against
            // single text may differ by up to 32.
            differing += apart(inRuns, again, x, y) > 0;
            drawn += PixelAt(oneByOne, x, y) != *wxWHITE;
        }
    }
    // Makes sure there was text to compare; two blank images would match perfectly.
    EXPECT_GT(drawn, 2000);
    EXPECT_EQ(differing, 0);
    // With 2001 drawn pixels, 20 shaded ones pass (2000 < 2001) and 21 fail.
    EXPECT_LT(shaded * 100, drawn) << "more than one drawn pixel in a hundred is shaded apart";
}

TEST(HtmlEditorDialogs, TheLinkDialogBuildsItsResultFromItsControls)
{
    CDialogGetLink dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Link Dialog");
    ASSERT_NE(dialog.FindWindow(kIdLinkScheme), nullptr);
    EXPECT_EQ(dialog.Scheme()->GetCount(), 8u);
    EXPECT_EQ(dialog.Scheme()->GetString(0), "(empty)");
    // The dialog starts on the web type, and only the fields of the chosen type can be edited.
    EXPECT_TRUE(dialog.WebAddress()->IsEnabled());
    EXPECT_FALSE(dialog.Scheme()->IsEnabled());
    ASSERT_NE(dialog.FindWindow(wxID_OK), nullptr);
    ASSERT_NE(dialog.FindWindow(wxID_CANCEL), nullptr);

    dialog.WebAddress()->ChangeValue("example.org");
    // The dialog is never run modally. This is the call wxWidgets makes when OK is pressed, and it
    // builds both results from the controls.
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetResultText(), "http://example.org");
    EXPECT_EQ(dialog.GetSecondResultText(), "example.org");

    dialog.SetLinkType(LinkType::Other);
    EXPECT_FALSE(dialog.WebAddress()->IsEnabled());
    EXPECT_TRUE(dialog.OtherAddress()->IsEnabled());
    EXPECT_TRUE(dialog.TypeButton(LinkType::Other)->GetValue());
    // Index 2 is the ftp scheme, which the typed address already has, so it must not appear twice.
    // The web address is still filled in and must be ignored.
    dialog.Scheme()->SetSelection(2);
    dialog.OtherAddress()->ChangeValue("ftp://host/f.zip");
    dialog.DisplayText()->ChangeValue("File");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetResultText(), "ftp://host/f.zip");
    EXPECT_EQ(dialog.GetSecondResultText(), "File");
    dialog.Show();
    SaveWindowScreenshot(&dialog, "html_editor_link_dialog");
}

TEST(HtmlEditorDialogs, TheImageDialogTakesTheChosenSource)
{
    CDialogGetImageFile dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Select an image");
    EXPECT_TRUE(dialog.LocalFile()->GetValue());
    EXPECT_FALSE(dialog.WebAddress()->IsEnabled());
    // Both sources are filled, so only the radio button can decide which one is returned.
    dialog.LocalPath()->ChangeValue("/home/me/a.png");
    dialog.WebAddress()->ChangeValue("http://example.org/b.png");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetResultText(), "/home/me/a.png");

    // Setting a radio button from code sends no event, so the test sends one itself. The value is
    // set before that, so a handler that reads the button sees the new choice.
    wxCommandEvent web(wxEVT_RADIOBUTTON, kIdImageWebLink);
    web.SetEventObject(dialog.WebLink());
    dialog.WebLink()->SetValue(true);
    dialog.WebLink()->GetEventHandler()->ProcessEvent(web);
    EXPECT_FALSE(dialog.LocalPath()->IsEnabled());
    EXPECT_FALSE(dialog.Browse()->IsEnabled());
    EXPECT_TRUE(dialog.WebAddress()->IsEnabled());
    // The second transfer must replace the result of the first.
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetResultText(), "http://example.org/b.png");
    dialog.Show();
    FlushEvents();
    CXPGroupBox* box = nullptr;
    // The group box is found by its type among the dialog's direct children.
    for (wxWindow* child : dialog.GetChildren())
        if (auto* group = dynamic_cast<CXPGroupBox*>(child))
            box = group;
    ASSERT_NE(box, nullptr);
    ExpectGroupAround(&dialog, box->GetId(), "Select an image", kGroupCaptionBlue,
        { dialog.LocalFile(), dialog.LocalPath(), dialog.Browse(), dialog.WebLink(), dialog.WebAddress() });
    SaveWindowScreenshot(&dialog, "html_editor_image_dialog");
}

TEST(HtmlEditorDialogs, TheContentsDialogEditsTheMarkup)
{
    CDialogEditContents dialog(nullptr, "<img src=\"a.png\" alt=\"\">");
    EXPECT_EQ(dialog.GetTitle(), "Edit Dialog");
    EXPECT_EQ(dialog.Edit()->GetValue(), "<img src=\"a.png\" alt=\"\">");
    EXPECT_EQ(dialog.Edit()->GetId(), kIdContentsEdit);
    // ChangeValue sends no text event, so the new markup must be read from the control during the
    // transfer.
    dialog.Edit()->ChangeValue("<img src=\"b.png\" alt=\"\">");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetResultText(), "<img src=\"b.png\" alt=\"\">");
    dialog.Show();
    // The condition is never true, so the loop runs for the full 200 milliseconds and gives the
    // window time to draw before the screenshot.
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(200));
    SaveWindowScreenshot(&dialog, "html_editor_contents_dialog");
}

} // namespace
