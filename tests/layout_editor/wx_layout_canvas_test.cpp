// The layout drawing on a real wx device context: colours in the right byte
// order, outlines, texts placed and clipped. Saves what it drew as a PNG.
#include "layout_editor/core/layout_drawing.h"
#include "layout_editor/wx_layout_canvas.h"
#include "tests/layout_editor/core/layout_tool_fixture.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <filesystem>

namespace {

struct Rgb
{
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

void PrintTo(const Rgb& c, std::ostream* out)
{
    *out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb At(const wxImage& image, int x, int y)
{
    return { image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y) };
}

// Lines may be smoothed into their neighbours.
bool IsDark(const Rgb& c)
{
    return c.r < 60 && c.g < 60 && c.b < 60;
}

// Text is smoothed: a pixel of red text on a light box is at least clearly
// redder than green.
bool IsReddish(const Rgb& c)
{
    return c.r - c.g > 60 && c.r - c.b > 60;
}

Rgb Of(COLORREF colour)
{
    return { GetRValue(colour), GetGValue(colour), GetBValue(colour) };
}

class WxLayoutCanvas : public testing::Test
{
protected:
    wxImage Draw(const CLayoutDrawStyle& style, const char* selected, const char* screenshot)
    {
        m_page = layouttest::MakeStandardPage();
        m_page.FindByName("footer")->m_bLocked = true;
        m_page.LinkParents(nullptr);
        const CLayoutHighlight highlight { selected ? m_page.FindByName(selected) : nullptr, nullptr };
        std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, layouttest::kView, m_page);
        wxBitmap bitmap(layouttest::kView.right, layouttest::kView.bottom, 24);
        {
            wxMemoryDC dc(bitmap);
            CWxLayoutCanvas canvas(dc, m_fonts);
            canvas.FillRect(layouttest::kView, 0x000000);
            DrawGeometrySubtree(*tree, style, m_colours, highlight, canvas, false, 0, true);
        }
        wxImage image = bitmap.ConvertToImage();
        const std::filesystem::path folder = std::filesystem::path(TESSELLON_SCREENSHOT_DIR);
        std::filesystem::create_directories(folder);
        image.SaveFile(wxString((folder / screenshot).string()), wxBITMAP_TYPE_PNG);
        return image;
    }

    CLayoutBox m_page;
    CLayoutFonts m_fonts = CLayoutFonts::Default();
    // Colours that differ in every byte.
    CLayoutViewColours m_colours { RGB(128, 128, 128), RGB(100, 200, 255), RGB(255, 200, 100),
        RGB(255, 230, 235), RGB(200, 240, 160), RGB(250, 250, 210) };
};

TEST_F(WxLayoutCanvas, FillsOutlinesAndColoursInTheirByteOrder)
{
    CLayoutDrawStyle style;
    style.m_bShowName = false;
    style.m_bShowDepth = false;
    const wxImage image = Draw(style, "middle", "layout_view_plain.png");
    EXPECT_EQ(At(image, 0, 0), (Rgb { 0, 0, 0 }));
    EXPECT_TRUE(IsDark(At(image, 1, 1))); // the root's outline
    EXPECT_EQ(At(image, 300, 50), Of(m_colours.m_clrElement));
    EXPECT_EQ(At(image, 100, 300), Of(m_colours.m_clrSelected));
    EXPECT_EQ(At(image, 300, 550), Of(m_colours.m_clrLocked));
    EXPECT_TRUE(IsDark(At(image, 201, 300))); // the edge between left and content
}

TEST_F(WxLayoutCanvas, DrawsNamesSizesDepthsAndTheLockMark)
{
    CLayoutDrawStyle style;
    style.m_bShowName = true;
    style.m_bShowSize = true;
    style.m_bShowDepth = true;
    style.m_clrName = RGB(200, 0, 0);
    const wxImage image = Draw(style, nullptr, "layout_view_texts.png");
    // Some pixel of the header's name, near its top-left corner, shows the
    // name colour.
    bool found = false;
    for (int y = 2; y < 16 && !found; ++y) {
        for (int x = 2; x < 40 && !found; ++x) {
            found = IsReddish(At(image, x, y));
        }
    }
    EXPECT_TRUE(found);
    bool lock = false;
    for (int y = 502; y < 516 && !lock; ++y) {
        for (int x = 740; x < 760 && !lock; ++x) {
            lock = IsReddish(At(image, x, y));
        }
    }
    EXPECT_TRUE(lock);
}

TEST_F(WxLayoutCanvas, TextsStayInsideASmallBox)
{
    m_page = boxtest::Group("sitemain", false, 760, 600,
        { boxtest::Leaf("a_very_long_name_for_a_narrow_box", 20, 600), boxtest::Leaf("b", 740, 600) });
    m_page.LinkParents(nullptr);
    std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, layouttest::kView, m_page);
    wxBitmap bitmap(layouttest::kView.right, layouttest::kView.bottom, 24);
    CLayoutDrawStyle style;
    style.m_clrName = RGB(200, 0, 0);
    {
        wxMemoryDC dc(bitmap);
        CWxLayoutCanvas canvas(dc, m_fonts);
        canvas.FillRect(layouttest::kView, 0x000000);
        DrawGeometrySubtree(*tree, style, m_colours, {}, canvas, false, 0, true);
    }
    const wxImage image = bitmap.ConvertToImage();
    // b starts at x 21: its name area right of x 40 shows no red of a's name.
    for (int y = 2; y < 16; ++y) {
        for (int x = 40; x < 120; ++x) {
            ASSERT_FALSE(IsReddish(At(image, x, y))) << x << "," << y;
        }
    }
}

// Only the boxes that meet the update region are drawn, and inside the
// region the picture is the one a whole repaint makes.
TEST_F(WxLayoutCanvas, ARepaintOfAnUpdateRegionDrawsWhatAWholeOneDrawsThere)
{
    m_page = layouttest::MakeStandardPage();
    m_page.LinkParents(nullptr);
    std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, layouttest::kView, m_page);
    CLayoutDrawStyle style;
    style.m_bShowSize = true;
    const RECT update { 30, 20, 90, 70 };
    const auto paint = [&](bool limited) {
        wxBitmap bitmap(layouttest::kView.right, layouttest::kView.bottom, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (limited) {
            dc.SetClippingRegion(update.left, update.top, update.right - update.left, update.bottom - update.top);
        }
        {
            CWxLayoutCanvas canvas(dc, m_fonts);
            if (limited) {
                canvas.LimitToUpdate(update);
            }
            DrawGeometrySubtree(*tree, style, m_colours, {}, canvas, false, 0, true);
        }
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    };
    const wxImage whole = paint(false);
    const wxImage limited = paint(true);
    for (int y = update.top; y < update.bottom; ++y) {
        for (int x = update.left; x < update.right; ++x) {
            ASSERT_EQ(At(limited, x, y), At(whole, x, y)) << x << "," << y;
        }
    }

    // A recording of the same: the boxes wholly outside are left out.
    class CLimitedRecording : public layouttest::CRecordingCanvas
    {
    public:
        bool Shows(const RECT& rect) const override
        {
            return rect.left < 90 && 30 < rect.right && rect.top < 70 && 20 < rect.bottom;
        }
    };
    CLimitedRecording recording;
    layouttest::CRecordingCanvas everything;
    DrawGeometrySubtree(*tree, style, m_colours, {}, recording, false, 0, true);
    DrawGeometrySubtree(*tree, style, m_colours, {}, everything, false, 0, true);
    EXPECT_LT(recording.m_ops.size(), everything.m_ops.size());
    for (const auto& op : recording.m_ops) {
        if (op.kind == layouttest::CRecordingCanvas::Op::Box) {
            EXPECT_TRUE(recording.Shows(op.rect));
        }
    }
}

// Regression: the stores of text sizes and pictures were emptied whenever
// they held 2,048 texts, so a view of more names than that made every
// picture anew at every repaint.
TEST_F(WxLayoutCanvas, EveryNameOfALargeViewIsKeptForTheNextRepaint)
{
    constexpr int kNames = 3000;
    wxBitmap bitmap(200, 50, 24);
    wxMemoryDC dc(bitmap);
    const RECT clip { 0, 0, 200, 50 };
    const auto repaint = [&] {
        CWxLayoutCanvas canvas(dc, m_fonts);
        for (int i = 0; i < kNames; ++i) {
            canvas.DrawText(LayoutFont::Name, 0x0000C0, "box" + std::to_string(i), 0, 0, clip);
        }
    };
    repaint();
    const auto& pictures = m_fonts.m_pictures[size_t(LayoutFont::Name)];
    EXPECT_EQ(pictures.Size(), size_t(kNames));
    repaint();
    EXPECT_EQ(pictures.Size(), size_t(kNames));
    // Texts not drawn for a repaint give way to new ones once the store is
    // over its least size.
    {
        CWxLayoutCanvas canvas(dc, m_fonts);
        for (int i = 0; i < 10; ++i) {
            canvas.DrawText(LayoutFont::Name, 0x0000C0, "new" + std::to_string(i), 0, 0, clip);
        }
    }
    EXPECT_EQ(pictures.Size(), size_t(kNames));
}

} // namespace
