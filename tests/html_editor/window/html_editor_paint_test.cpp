// The editor's paint routine drawn into a bitmap (a GTK3 window cannot be
// read back), for every format, the placeholders, a selection, the caret
// and both toolbars; and the three dialogs with their controls and results.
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

namespace {

constexpr const char* kEveryFormat
    = "Plain <strong>bold</strong> <em>italic</em> <span style=\"text-decoration:underline\">under</span> "
      "<span style=\"color:#C01020\">red</span> <span style=\"background-color:#30D060\">marked</span><br>"
      "<span style=\"font-size:24px\">Big 24</span> <span style=\"font-size:9px\">small 9</span> "
      "<a href=\"http://example.org\">a link</a> <img src=\"a.png\" alt=\"\"> <script>x()</script> "
      "<!-- note --> &copy;<br>"
      "<div style=\"text-align:center\">centred line</div><div style=\"text-align:right\">right line</div>"
      "selected text here";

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
        m_editor->SetContentWidth(560);
        m_frame->Show();
        FlushEvents();
    }
    ~HtmlEditorPaint() override
    {
        m_frame->Destroy();
        FlushEvents();
    }

    wxImage Paint(bool caret)
    {
        const wxSize size = m_editor->GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            m_editor->PaintTo(dc, caret);
        }
        return bitmap.ConvertToImage();
    }

    // Saved beside the window pictures; the CTest run attaches it.
    void Save(const wxImage& image, const std::string& name)
    {
        const wxString folder = TESSELLON_SCREENSHOT_DIR;
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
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
    const int32_t count = int32_t(core.Tokens().size());
    core.SetSelection(count - 9, count - 4);
    const wxImage standard = Paint(true);
    Save(standard, "html_editor_paint_standard");

    // The band is pale yellow, the line under it grey, the text area white.
    EXPECT_EQ(PixelAt(standard, 590, 5), wxColour(255, 255, 195));
    EXPECT_EQ(PixelAt(standard, 590, 27), wxColour(128, 128, 128));
    EXPECT_EQ(PixelAt(standard, 590, 200), *wxWHITE);
    // The pen colour bars under the colour buttons.
    EXPECT_EQ(PixelAt(standard, 200, 19), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(standard, 235, 19), wxColour(0, 128, 255));
    // The caret, drawn by the paint.
    const CHtmlPoint caret = m_editor->Core().CaretPoint();
    EXPECT_EQ(PixelAt(standard, caret.x, caret.y + 8), *wxBLACK);
    // The selection's cyan.
    bool cyan = false;
    for (int y = 28; y < standard.GetHeight() && !cyan; ++y) {
        for (int x = 0; x < 560 && !cyan; ++x) {
            cyan = PixelAt(standard, x, y) == wxColour(0, 255, 255);
        }
    }
    EXPECT_TRUE(cyan);

    m_editor->SetWideToolbar(true);
    const wxImage wide = Paint(false);
    Save(wide, "html_editor_paint_wide");
    EXPECT_EQ(PixelAt(wide, 255, 19), wxColour(255, 0, 0));

    m_editor->SetWideToolbar(false);
    m_editor->Core().ShowSourceView();
    Save(Paint(false), "html_editor_paint_source");
}

TEST_F(HtmlEditorPaint, AnEmptyEditorShowsTheFrameAndTheToolbar)
{
    m_editor->SetCrBackground(0x40C0F0);
    const wxImage image = Paint(false);
    EXPECT_EQ(PixelAt(image, 300, 150), wxColour(0xF0, 0xC0, 0x40));
    EXPECT_EQ(PixelAt(image, 560, 150), wxColour(128, 128, 128)) << "the wrap-width line";
}

TEST(HtmlEditorDialogs, TheLinkDialogBuildsItsResultFromItsControls)
{
    CDialogGetLink dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Link Dialog");
    ASSERT_NE(dialog.FindWindow(kIdLinkScheme), nullptr);
    EXPECT_EQ(dialog.Scheme()->GetCount(), 8u);
    EXPECT_EQ(dialog.Scheme()->GetString(0), "(empty)");
    EXPECT_TRUE(dialog.WebAddress()->IsEnabled());
    EXPECT_FALSE(dialog.Scheme()->IsEnabled());
    ASSERT_NE(dialog.FindWindow(wxID_OK), nullptr);
    ASSERT_NE(dialog.FindWindow(wxID_CANCEL), nullptr);

    dialog.WebAddress()->ChangeValue("example.org");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetResultText(), "http://example.org");
    EXPECT_EQ(dialog.GetSecondResultText(), "example.org");

    dialog.SetLinkType(LinkType::Other);
    EXPECT_FALSE(dialog.WebAddress()->IsEnabled());
    EXPECT_TRUE(dialog.OtherAddress()->IsEnabled());
    EXPECT_TRUE(dialog.TypeButton(LinkType::Other)->GetValue());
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
    dialog.LocalPath()->ChangeValue("/home/me/a.png");
    dialog.WebAddress()->ChangeValue("http://example.org/b.png");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetResultText(), "/home/me/a.png");

    wxCommandEvent web(wxEVT_RADIOBUTTON, kIdImageWebLink);
    web.SetEventObject(dialog.WebLink());
    dialog.WebLink()->SetValue(true);
    dialog.WebLink()->GetEventHandler()->ProcessEvent(web);
    EXPECT_FALSE(dialog.LocalPath()->IsEnabled());
    EXPECT_FALSE(dialog.Browse()->IsEnabled());
    EXPECT_TRUE(dialog.WebAddress()->IsEnabled());
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetResultText(), "http://example.org/b.png");
    dialog.Show();
    FlushEvents();
    CXPGroupBox* box = nullptr;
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
    dialog.Edit()->ChangeValue("<img src=\"b.png\" alt=\"\">");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetResultText(), "<img src=\"b.png\" alt=\"\">");
    dialog.Show();
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(200));
    SaveWindowScreenshot(&dialog, "html_editor_contents_dialog");
}

} // namespace
