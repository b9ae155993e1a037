// The shared drawing aids on real device contexts: the double buffer, the
// bitmaps with their own DC, the shaded shapes, and the group box.
#include "controls/colour_conversion.h"
#include "controls/core/group_box_layout.h"
#include "controls/core/shade_fill.h"
#include "controls/draw_basic.h"
#include "controls/file_bitmap.h"
#include "controls/memory_dc.h"
#include "controls/resource_bitmaps.h"
#include "controls/xp_group_box.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

constexpr COLORREF kBlue = RGB(20, 60, 200);
constexpr COLORREF kRed = RGB(210, 30, 40);
constexpr COLORREF kGreen = RGB(30, 170, 60);
constexpr COLORREF kYellow = RGB(240, 220, 20);

// A picture to draw on, filled with one colour. Reading a pixel ends a
// round of drawing; asking for the DC again starts the next one.
class CCanvas
{
public:
    CCanvas(int w, int h, COLORREF fill)
        : m_bitmap(w, h, 24)
    {
        m_dc.SelectObject(m_bitmap);
        m_dc.SetBackground(wxBrush(ToWxColour(fill)));
        m_dc.Clear();
    }
    wxMemoryDC& DC()
    {
        if (m_image.IsOk()) {
            m_image = wxImage();
            m_dc.SelectObject(m_bitmap);
        }
        return m_dc;
    }
    COLORREF At(int x, int y)
    {
        if (!m_image.IsOk()) {
            m_dc.SelectObject(wxNullBitmap);
            m_image = m_bitmap.ConvertToImage();
        }
        return RGB(m_image.GetRed(x, y), m_image.GetGreen(x, y), m_image.GetBlue(x, y));
    }

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxImage m_image;
};

TEST(MemoryDCTest, DrawsIntoTheClipBoxAndCopiesItBackInOneBlock)
{
    CCanvas canvas(60, 40, kBlue);
    canvas.DC().SetClippingRegion(10, 5, 30, 20);
    {
        CMemoryDC buffer(canvas.DC(), kYellow);
        ASSERT_TRUE(buffer.IsBuffered());
        EXPECT_EQ(buffer.GetClipBox(), wxRect(10, 5, 30, 20));
        // Target coordinates: a red square at 30, 15 (partly outside the clip box).
        buffer->SetPen(*wxTRANSPARENT_PEN);
        buffer->SetBrush(wxBrush(ToWxColour(kRed)));
        buffer->DrawRectangle(30, 15, 20, 20);
        // Nothing reaches the target before the buffer goes.
        EXPECT_NE(&buffer.GetDC(), static_cast<wxDC*>(&canvas.DC()));
    }
    canvas.DC().DestroyClippingRegion();
    EXPECT_EQ(canvas.At(12, 7), kYellow); // the background inside the clip box
    EXPECT_EQ(canvas.At(35, 20), kRed);
    EXPECT_EQ(canvas.At(45, 20), kBlue); // red, but outside the clip box
    EXPECT_EQ(canvas.At(5, 5), kBlue);
}

// The background reaches every edge of the clip box and no further, and
// the paint meets the DC's own pen and brush, as drawn straight into a
// fresh DC.
TEST(MemoryDCTest, FillsTheWholeClipBoxAndLeavesTheDCsOwnPenAndBrush)
{
    CCanvas buffered(60, 40, kBlue);
    buffered.DC().SetClippingRegion(7, 3, 41, 29);
    {
        CMemoryDC buffer(buffered.DC(), kYellow);
        buffer->DrawRectangle(20, 10, 12, 9);
    }
    buffered.DC().DestroyClippingRegion();
    for (const wxPoint corner : { wxPoint(7, 3), wxPoint(47, 3), wxPoint(7, 31), wxPoint(47, 31) }) {
        EXPECT_EQ(buffered.At(corner.x, corner.y), kYellow) << corner.x << "," << corner.y;
    }
    for (const wxPoint outside : { wxPoint(6, 3), wxPoint(48, 3), wxPoint(7, 2), wxPoint(7, 32) }) {
        EXPECT_EQ(buffered.At(outside.x, outside.y), kBlue) << outside.x << "," << outside.y;
    }
    CCanvas straight(60, 40, kYellow);
    straight.DC().DrawRectangle(20, 10, 12, 9);
    for (int y = 8; y < 22; ++y) {
        for (int x = 18; x < 34; ++x) {
            EXPECT_EQ(buffered.At(x, y), straight.At(x, y)) << x << "," << y;
        }
    }
}

TEST(MemoryDCTest, OverAPrinterDrawsStraightIntoIt)
{
    tessellon_test::CScratchFolder scratch;
    wxPrintData print;
    print.SetFilename(wxString::FromUTF8(scratch.Path("page.ps")));
    print.SetPrintMode(wxPRINT_MODE_FILE);
    wxPostScriptDC printer(print);
    CMemoryDC buffer(printer, kYellow);
    EXPECT_FALSE(buffer.IsBuffered());
    EXPECT_EQ(&buffer.GetDC(), static_cast<wxDC*>(&printer));
}

// Over a window's paint DC the window shows what the buffer drew: the
// background, the buffer's pen and brush, and black text whatever the
// window's own text colour.
TEST(MemoryDCTest, OverAWindowsPaintTheWindowShowsTheBuffersPicture)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Painted", wxPoint(40, 40), wxSize(220, 140));
    auto* window = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(160, 80));
    window->SetBackgroundStyle(wxBG_STYLE_PAINT);
    window->SetForegroundColour(wxColour(0, 0, 255));
    int paints = 0;
    bool buffered = false;
    window->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC paint(window);
        CMemoryDC buffer(paint, kYellow);
        buffered = buffer.IsBuffered();
        buffer->DrawRectangle(10, 10, 40, 30);
        buffer->DrawText("Hg", 80, 20);
        ++paints;
    });
    frame->Show();
    ASSERT_TRUE(RunEventLoopUntil([&] { return paints > 0; }, std::chrono::seconds(10)));
    EXPECT_TRUE(buffered);
    const wxImage picture = CaptureWindow(window);
    ASSERT_TRUE(picture.IsOk());
    const auto at = [&](int x, int y) {
        return RGB(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
    };
    EXPECT_EQ(at(3, 3), kYellow);
    EXPECT_EQ(at(155, 75), kYellow);
    EXPECT_EQ(at(10, 25), RGB(0, 0, 0)) << "the pen";
    EXPECT_EQ(at(30, 25), RGB(255, 255, 255)) << "the brush";
    int darkest = 255 * 3;
    int bluish = 0;
    for (int y = 18; y < 50; ++y) {
        for (int x = 78; x < 130; ++x) {
            darkest = std::min(darkest, picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y));
            bluish += picture.GetBlue(x, y) > picture.GetRed(x, y) + 60 ? 1 : 0;
        }
    }
    EXPECT_EQ(darkest, 0) << "black text";
    EXPECT_EQ(bluish, 0) << "not the window's text colour";
    frame->Destroy();
    FlushEvents();
}

wxBitmap TwoColourBitmap()
{
    // 20 x 10: red on the left half, green on the right.
    wxImage image(20, 10);
    image.SetRGB(wxRect(0, 0, 10, 10), 210, 30, 40);
    image.SetRGB(wxRect(10, 0, 10, 10), 30, 170, 60);
    return wxBitmap(image);
}

TEST(FileBitmapTest, UnloadedBitmapDrawsNothing)
{
    CCanvas canvas(40, 30, kBlue);
    CFileBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadFromFile("/no/such/picture.bmp"));
    EXPECT_FALSE(bitmap.IsLoaded());
    bitmap.Draw(canvas.DC(), 0, 0);
    bitmap.DrawToSize(canvas.DC(), 0, 0, 40, 30);
    bitmap.DrawPart(canvas.DC(), 0, 0, 0, 0, 10, 10);
    for (int y = 0; y < 30; y += 7)
        for (int x = 0; x < 40; x += 7)
            EXPECT_EQ(canvas.At(x, y), kBlue) << x << "," << y;
}

TEST(FileBitmapTest, DrawToSizeCopiesWhenBigEnoughAndStretchesOtherwise)
{
    CFileBitmap bitmap;
    ASSERT_TRUE(bitmap.Attach(TwoColourBitmap()));
    {
        CCanvas canvas(60, 30, kBlue);
        bitmap.DrawToSize(canvas.DC(), 0, 0, 20, 10); // exactly its size: copied
        EXPECT_EQ(canvas.At(9, 5), kRed);
        EXPECT_EQ(canvas.At(10, 5), kGreen);
        EXPECT_EQ(canvas.At(20, 5), kBlue);
        bitmap.DrawToSize(canvas.DC(), 30, 0, 8, 4); // smaller: its top-left part
        EXPECT_EQ(canvas.At(37, 3), kRed);
        EXPECT_EQ(canvas.At(38, 3), kBlue);
    }
    {
        CCanvas canvas(60, 30, kBlue);
        bitmap.DrawToSize(canvas.DC(), 0, 0, 40, 20); // wider and higher: stretched
        // Away from where the halves meet, which a smooth stretch blends.
        EXPECT_EQ(canvas.At(5, 10), kRed);
        EXPECT_EQ(canvas.At(16, 10), kRed);
        EXPECT_EQ(canvas.At(24, 10), kGreen);
        EXPECT_EQ(canvas.At(36, 16), kGreen);
        EXPECT_EQ(canvas.At(45, 10), kBlue);
    }
}

TEST(FileBitmapTest, DrawPartAndLoadingFromAFile)
{
    tessellon_test::CScratchFolder scratch;
    const std::string path = scratch.Path("two.bmp");
    ASSERT_TRUE(TwoColourBitmap().SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_BMP));
    CFileBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromFile(path));
    EXPECT_EQ(bitmap.GetWidth(), 20);
    EXPECT_EQ(bitmap.GetHeight(), 10);
    CCanvas canvas(30, 20, kBlue);
    bitmap.DrawPart(canvas.DC(), 2, 3, 8, 0, 4, 2);
    EXPECT_EQ(canvas.At(3, 3), kRed);
    EXPECT_EQ(canvas.At(4, 4), kGreen);
    EXPECT_EQ(canvas.At(6, 3), kBlue);
    EXPECT_EQ(canvas.At(3, 5), kBlue);
    // The second draw reuses the DC made by the first.
    bitmap.Draw(canvas.DC(), 10, 10);
    EXPECT_EQ(canvas.At(10, 10), kRed);
    EXPECT_EQ(canvas.At(29, 19), kGreen);

    const std::string text = scratch.Path("not_a_picture.bmp");
    std::ofstream(text) << "plain text";
    CFileBitmap broken;
    EXPECT_FALSE(broken.LoadFromFile(text));
}

// The program's buttons and panels are PNG files: they load whether or not
// whoever started the application registered a PNG decoder (the program's
// own start once did not, and every button came up as a plain push button).
TEST(FileBitmapTest, PngPicturesLoadWithoutADecoderRegisteredBeforehand)
{
    tessellon_test::CScratchFolder scratch;
    const std::string path = scratch.Path("two.png");
    ASSERT_TRUE(TwoColourBitmap().SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
    auto dropPngDecoder = [] {
        if (wxImageHandler* png = wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::RemoveHandler(png->GetName());
        return wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr;
    };

    ASSERT_TRUE(dropPngDecoder());
    const wxBitmapBundle okButton = LoadResourceBitmap(224);
    ASSERT_TRUE(dropPngDecoder());
    CFileBitmap fromFile;
    const bool loaded = fromFile.LoadFromFile(path);
    wxInitAllImageHandlers(); // as the other tests expect them

    EXPECT_TRUE(okButton.IsOk());
    EXPECT_TRUE(loaded);
    EXPECT_EQ(fromFile.GetWidth(), 20);
}

// The installed program has no source tree: its button bitmaps are found in
// the data folder like every other shipped file, and nowhere else.
TEST(FileBitmapTest, ButtonBitmapsComeFromTheDataFolder)
{
    const std::string built = GetResourceBitmapFolder();
    tessellon_test::CScratchFolder scratch;
    scratch.Env().Unset("TESSELLON_BITMAP_DIR");
    EXPECT_EQ(GetResourceBitmapFolder(), scratch.Path("data") + "/bitmaps");
    EXPECT_FALSE(LoadResourceBitmap(224).IsOk()) << "found outside the data folder";

    std::filesystem::create_directories(scratch.Path("data/bitmaps"));
    std::filesystem::copy_file(built + "/224.png", scratch.Path("data/bitmaps/224.png"));
    const wxBitmapBundle okButton = LoadResourceBitmap(224);
    ASSERT_TRUE(okButton.IsOk());
    EXPECT_EQ(okButton.GetDefaultSize(), wxBitmap(wxString::FromUTF8(built + "/224.png"), wxBITMAP_TYPE_PNG).GetSize());
}

// A button's picture at double scale serves a display that scales; on any
// other it is never wanted, so it is read when first asked for. A size with
// no file of its own is scaled up from a picture whose scale divides it.
TEST(FileBitmapTest, ResourceBitmapsGiveEachScaleItsOwnPicture)
{
    tessellon_test::CScratchFolder scratch;
    const std::string folder = scratch.Path("bitmaps");
    std::filesystem::create_directories(folder);
    scratch.Env().Set("TESSELLON_BITMAP_DIR", folder);
    const auto write = [&](const std::string& name, int width, int height, unsigned char red, unsigned char blue) {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), red, 0, blue);
        ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(folder + "/" + name), wxBITMAP_TYPE_PNG));
    };
    const auto colourAt = [](const wxBitmap& bitmap, int x, int y) {
        const wxImage image = bitmap.ConvertToImage();
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    write("901.png", 6, 4, 200, 0);
    write("901@2x.png", 12, 8, 0, 100);
    write("902.png", 6, 4, 200, 0);

    const wxBitmapBundle both = LoadResourceBitmap(901);
    // Changed after loading: what the bundle gives at double scale comes
    // from the file as it is when asked.
    write("901@2x.png", 12, 8, 0, 250);
    ASSERT_TRUE(both.IsOk());
    EXPECT_EQ(both.GetDefaultSize(), wxSize(6, 4));
    EXPECT_EQ(both.GetPreferredBitmapSizeAtScale(1.0), wxSize(6, 4));
    EXPECT_EQ(both.GetPreferredBitmapSizeAtScale(2.0), wxSize(12, 8));
    EXPECT_EQ(colourAt(both.GetBitmap(wxSize(6, 4)), 5, 3), wxColour(200, 0, 0));
    const wxBitmap doubled = both.GetBitmap(wxSize(12, 8));
    ASSERT_EQ(doubled.GetSize(), wxSize(12, 8));
    EXPECT_EQ(colourAt(doubled, 11, 7), wxColour(0, 0, 250));
    const wxBitmap quadrupled = both.GetBitmap(wxSize(24, 16));
    ASSERT_EQ(quadrupled.GetSize(), wxSize(24, 16));
    EXPECT_EQ(colourAt(quadrupled, 23, 15), wxColour(0, 0, 250)) << "scaled from the doubled picture";

    const wxBitmapBundle single = LoadResourceBitmap(902);
    ASSERT_TRUE(single.IsOk());
    const wxBitmap scaled = single.GetBitmap(single.GetPreferredBitmapSizeAtScale(2.0));
    EXPECT_EQ(scaled.GetSize(), wxSize(12, 8));
    EXPECT_EQ(colourAt(scaled, 11, 7), wxColour(200, 0, 0));
    EXPECT_FALSE(LoadResourceBitmap(903).IsOk());
}

TEST(DrawBasicTest, StyleZeroFillsPlainlyWhateverTheDepth)
{
    CCanvas canvas(50, 50, kBlue);
    {
        CDrawBasic draw(canvas.DC(), 0);
        EXPECT_EQ(draw.GetColorDepth(), 0);
        draw.DrawShadedRect(0, 0, 20, 30, kRed);
    }
    EXPECT_EQ(canvas.At(0, 0), kRed);
    EXPECT_EQ(canvas.At(10, 15), kRed);
    EXPECT_EQ(canvas.At(19, 29), kRed);
    EXPECT_EQ(canvas.At(20, 15), kBlue);
}

TEST(DrawBasicTest, ShadedRectangleStepsRowByRow)
{
    CCanvas canvas(50, 70, kBlue);
    {
        CDrawBasic draw(canvas.DC(), 1);
        ASSERT_GE(draw.GetColorDepth(), 16);
        draw.DrawShadedRect(5, 5, 30, 60, kYellow);
    }
    const std::vector<COLORREF> pens = MakeShadePens(kYellow, 1);
    EXPECT_EQ(canvas.At(5, 5), pens[0]);
    EXPECT_EQ(canvas.At(34, 6), pens[0]);
    EXPECT_EQ(canvas.At(20, 64), pens[29]);
    EXPECT_EQ(canvas.At(20, 65), kBlue);
    EXPECT_EQ(canvas.At(35, 20), kBlue);
}

TEST(DrawBasicTest, ShadedRoundBoxLeavesTheBackgroundAtItsCorners)
{
    CCanvas canvas(60, 60, kBlue);
    {
        CDrawBasic draw(canvas.DC(), 4);
        draw.DrawShadedRoundRect(5, 5, 48, 48, kGreen, kRed);
    }
    EXPECT_EQ(canvas.At(5, 5), RGB(255, 255, 255)); // the drawer's background
    EXPECT_EQ(canvas.At(29, 5), kRed); // the border on the top edge
    EXPECT_EQ(canvas.At(29, 29), MakeShadePens(kGreen, 4)[ShadePenIndex(24, 48, 20)]);
    EXPECT_EQ(canvas.At(54, 54), kBlue); // outside the box

    {
        CDrawBasic plain(canvas.DC(), 0);
        plain.DrawShadedRoundRect(5, 5, 48, 48, kYellow, kRed);
    }
    EXPECT_EQ(canvas.At(5, 5), RGB(255, 255, 255)); // a plain box leaves its corners alone
    EXPECT_EQ(canvas.At(29, 29), kYellow);
    EXPECT_EQ(canvas.At(5, 29), kRed);
}

TEST(DrawBasicTest, FramesLinesAndText)
{
    CCanvas canvas(80, 40, RGB(255, 255, 255));
    {
        CDrawBasic draw(canvas.DC(), 0);
        draw.DrawFrameRect(2, 2, 20, 10, kRed);
        draw.DrawLine(30, 20, 40, 20, kGreen);
        draw.DrawTextAt(45, 5, kBlue, "Ab");
    }
    EXPECT_EQ(canvas.At(2, 2), kRed);
    EXPECT_EQ(canvas.At(21, 11), kRed);
    EXPECT_EQ(canvas.At(10, 6), RGB(255, 255, 255));
    EXPECT_EQ(canvas.At(30, 20), kGreen);
    EXPECT_EQ(canvas.At(39, 20), kGreen);
    EXPECT_EQ(canvas.At(35, 21), RGB(255, 255, 255));
    bool inked = false;
    for (int y = 5; y < 25; ++y)
        for (int x = 45; x < 79; ++x)
            inked |= canvas.At(x, y) != RGB(255, 255, 255);
    EXPECT_TRUE(inked);
}

TEST(GroupBoxTest, BothLooksOnADialog)
{
    wxDialog dialog(nullptr, wxID_ANY, "Group boxes", wxDefaultPosition, wxSize(440, 200));
    dialog.SetBackgroundColour(*wxWHITE);
    auto* rounded = new CXPGroupBox(&dialog, wxID_ANY, "Page Options", wxPoint(10, 10), wxSize(200, 120));
    rounded->SetGroupBoxStyle(kGroupBoxRounded).SetCaptionTextColor(0xFF3200).SetBackgroundColor(0xFFFFFF);
    new wxCheckBox(&dialog, wxID_ANY, "Use a style sheet", wxPoint(24, 40));
    auto* window = new CXPGroupBox(&dialog, wxID_ANY, "Preview", wxPoint(224, 10), wxSize(200, 120));
    window->SetGroupBoxStyle(1)
        .SetBackgroundColors(RGB(90, 140, 210), RGB(255, 255, 255))
        .SetCaptionTextColor(RGB(255, 255, 255))
        .SetFontBold(true)
        .SetAlignment(kGroupAlignCentre);
    new wxStaticText(&dialog, wxID_ANY, "Shown in the Page View", wxPoint(240, 50));
    dialog.Show();
    FlushEvents();

    EXPECT_EQ(rounded->GetShownCaption(), " Page Options ");
    EXPECT_EQ(window->GetCaptionFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(window->GetAlignment(), kGroupAlignCentre);
    EXPECT_EQ(window->SetAlignment(3).GetAlignment(), kGroupAlignLeft);
    window->SetAlignment(kGroupAlignCentre);
    rounded->SetCaptionText("Options");
    EXPECT_EQ(rounded->GetShownCaption(), " Options ");
    EXPECT_FALSE(rounded->AcceptsFocus());
    FlushEvents();

    const wxImage picture = CaptureWindow(&dialog);
    ASSERT_TRUE(picture.IsOk());
    // The caption bar of the window look is a gradient lighter to the right.
    const wxPoint bar = window->GetPosition() + wxPoint(6, 4);
    const wxPoint barRight = window->GetPosition() + wxPoint(190, 4);
    EXPECT_LT(picture.GetRed(bar.x, bar.y), picture.GetRed(barRight.x, barRight.y));
    EXPECT_EQ(picture.GetBlue(barRight.x, barRight.y), 255);
    SaveWindowScreenshot(&dialog, "group_boxes");
}

TEST(GroupBoxTest, WithoutCaptionTakesTheLabelAtItsFirstPaint)
{
    wxDialog dialog(nullptr, wxID_ANY, "Group box");
    auto* box = new CXPGroupBox(&dialog, wxID_ANY, wxString(), wxPoint(5, 5), wxSize(100, 60));
    EXPECT_EQ(box->GetShownCaption(), "");
    box->SetLabel("Later");
    EXPECT_EQ(box->GetShownCaption(), " Later ");
}

TEST(GroupBoxTest, SizerLaysItsItemsBelowTheCaption)
{
    wxDialog dialog(nullptr, wxID_ANY, "Group box sizer");
    dialog.SetBackgroundColour(*wxWHITE);
    CXPGroupBoxSizer* group
        = MakeDialogGroupBox(&dialog, 1019, "Name && Path", wxVERTICAL, kGroupCaptionBlue);
    auto* check = new wxCheckBox(&dialog, wxID_ANY, "Use a style sheet");
    group->Add(check, 0, wxALL, 4);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 1, wxEXPAND | wxALL, 10);
    dialog.SetSizerAndFit(top);
    dialog.Show();
    FlushEvents();

    CXPGroupBox* box = group->GetGroupBox();
    EXPECT_EQ(box->GetId(), 1019);
    EXPECT_EQ(box->GetShownCaption(), " Name & Path ") << "a doubled ampersand shows once";
    EXPECT_EQ(box->GetCaptionTextColor(), kGroupCaptionBlue);
    EXPECT_EQ(box->GetClientBackColor(), 0xFFFFFFu);
    EXPECT_EQ(box->GetPosition(), wxPoint(10, 10));
    EXPECT_TRUE(box->GetRect().Contains(check->GetRect()));
    // The item starts below the caption tab and inside the frame's sides.
    EXPECT_GE(check->GetPosition().y, box->GetPosition().y + group->TopBorder());
    EXPECT_GE(check->GetPosition().x, box->GetPosition().x + group->OtherBorder());
    // Wide enough for the caption even when the items are narrow.
    EXPECT_GE(box->GetSize().x, box->GetTextExtent(box->GetShownCaption()).x + 20);
    SaveWindowScreenshot(&dialog, "group_box_sizer");

    top->Hide(group);
    EXPECT_FALSE(box->IsShown());
    EXPECT_FALSE(check->IsShown());
}

} // namespace
