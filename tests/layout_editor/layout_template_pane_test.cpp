// The template list pane in the Layout Tool under a real display: its three
// views, the view buttons, and a template dragged from the grid into the
// layout view.
#include "layout_editor/wx_thumbnail_loader.h"
#include "model/box/element_type.h"
#include "tests/layout_editor/layout_tool_on_screen.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"

#include <wx/image.h>

#include <fstream>

using namespace layouttest;

namespace {

// Drives the template list with simulated pointer input and checks what reaches the pane, the
// options and the page. The fixture passes five rows to CLayoutToolOnScreen, which builds the
// library and the window from them; one test switches the pane's views, the other drags a picture
// cell into the layout view. Clicks, the press and the drop are followed by a wait on the state
// they should produce, since input is handled only when the event loop runs. The loader test needs
// no window and works on files it writes itself.
class LayoutTemplatePane : public CLayoutToolOnScreen
{
protected:
    // The order of the rows fixes the indices used below: row 1 is the separator and row 3 is
    // "Quick links".
    LayoutTemplatePane()
        : CLayoutToolOnScreen(
            {
                { "logo", "Logo with a long name", RGB(200, 40, 40), int(ElementType::Logo) },
                { "spc", "-----", 0, int(ElementType::Logo) },
                { "menu", "Menu", RGB(250, 230, 120), int(ElementType::Menu) },
                { "links", "Quick links", RGB(40, 90, 200), int(ElementType::QuickLink) },
                { "search", "Search bar", RGB(230, 230, 230), int(ElementType::SearchBar) },
            },
            2, kLayoutListBoxes, 300)
    {
    }
};

TEST_F(LayoutTemplatePane, ShowsEachViewAndTheButtonsSwitchThem)
{
    ASSERT_NE(m_window->TemplateList(), nullptr);
    EXPECT_EQ(Pane().GetViewMode(), kLayoutListBoxes);
    EXPECT_EQ(Pane().ImageList()->Entries().size(), 4u) << "the separator is left out";
    SaveWindowScreenshot(m_window, "layout_tool_list_boxes");

    const wxRect pictures = CMultiLayoutList::ModeButton(kLayoutListPictures);
    // The button's rectangle is in the pane's coordinates while the simulator takes screen ones;
    // 12 pixels in from the corner lands inside the button.
    MoveTo(Pane().ClientToScreen(pictures.GetPosition() + wxPoint(12, 12)));
    m_input.MouseClick();
    ASSERT_TRUE(RunEventLoopUntil([&] { return Pane().GetViewMode() == kLayoutListPictures; }));
    EXPECT_EQ(m_options->m_nLayoutListMode, kLayoutListPictures);
    EXPECT_TRUE(Pane().ImageList()->IsPictureView());
    Pane().ImageList()->SetSelected(0);
    m_window->Refresh();
    SaveWindowScreenshot(m_window, "layout_tool_list_pictures");

    const wxRect names = CMultiLayoutList::ModeButton(kLayoutListNames);
    MoveTo(Pane().ClientToScreen(names.GetPosition() + wxPoint(12, 12)));
    m_input.MouseClick();
    ASSERT_TRUE(RunEventLoopUntil([&] { return Pane().GetViewMode() == kLayoutListNames; }));
    EXPECT_TRUE(Pane().NameList()->IsShown());
    EXPECT_FALSE(Pane().ImageList()->IsShown());
    // This index counts library rows, separator included, so 1 is the "-----" row.
    Pane().SelectTemplate(1);
    EXPECT_TRUE(Pane().IsSeparatorSelected());
    SaveWindowScreenshot(m_window, "layout_tool_list_names");
}

TEST_F(LayoutTemplatePane, AThumbnailDraggedIntoTheViewLandsThere)
{
    CBoxGeometry* tree = m_window->Core().GetGeometry();
    // The geometry can still be null here; Update() carries out a pending paint at once, and the
    // tree is then fetched again.
    if (!tree) {
        m_window->Client()->Update();
        tree = m_window->Core().GetGeometry();
    }
    ASSERT_NE(tree, nullptr);
    CBoxGeometry* footer = FindBoxGeometryOfBox(*tree, Box("footer"));
    ASSERT_NE(footer, nullptr);
    const wxPoint target = m_window->Client()->ClientToScreen(
        wxPoint(int(footer->m_fX + footer->m_fWidth * 0.5), int(footer->m_fY + footer->m_fHeight * 0.9)));

    CImageLayoutList* grid = Pane().ImageList();
    // The picture view gives the separator no cell, so cells and templates count differently:
    // cells 0, 1 and 2 are templates 0, 2 and 3. Pressing on cell 2 must therefore select template
    // 3.
    const wxPoint cell = grid->ClientToScreen(grid->CellOrigin(2) + wxPoint(24, 24));
    MoveTo(cell);
    m_input.MouseDown();
    ASSERT_TRUE(RunEventLoopUntil([&] { return Pane().GetSelectedTemplate() == 3; }));
    // The window reads the fixture's fake clock, so the press has to be handled first for these
    // 400 to count as time since it.
    m_clock.Advance(400);
    // Two moves give the view a motion 10 pixels short of the target before the one that ends on
    // it.
    MoveTo(target - wxPoint(0, 10));
    MoveTo(target);
    m_input.MouseUp();
    EXPECT_TRUE(RunEventLoopUntil([&] { return Box("links") != nullptr; })) << boxtest::Describe(Root());
    EXPECT_EQ(boxtest::CheckTree(Root(), true), "");
    SaveWindowScreenshot(m_window, "layout_tool_after_list_drop");
}

// The thumbnails are decoded when first drawn; what cannot be a picture at
// all is none from the start, and a picture damaged past its signature
// draws as the template's coloured box.
TEST(WxThumbnailLoader, GivesEveryReadablePictureAndDecodesItWhenDrawn)
{
    tessellon_test::CScratchFolder scratch;
    const std::string good = scratch.Path("good.png");
    wxImage image(94, 61);
    image.SetRGB(wxRect(0, 0, 94, 61), 10, 120, 200);
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(good), wxBITMAP_TYPE_PNG));
    const std::string damaged = scratch.Path("damaged.png");
    // A full eight-byte PNG signature with 40 bytes of filler after it. Binary mode keeps the line
    // ends as written, and the temporary stream closes at the end of the statement, before the
    // loader opens the file.
    std::ofstream(damaged, std::ios::binary) << "\x89PNG\r\n\x1a\n" << std::string(40, 'x');
    const std::string text = scratch.Path("text.png");
    std::ofstream(text) << "not a picture";

    CWxThumbnailLoader loader;
    const auto picture = loader.LoadPicture(good);
    ASSERT_NE(picture, nullptr);
    // A cast to a reference throws when the picture is of another class, which fails the test.
    const wxBitmap& bitmap = dynamic_cast<const CWxThumbnailPicture&>(*picture).Bitmap();
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(94, 61));
    // In a 94 × 61 picture, (93, 60) is the last pixel, so its colour shows that decoding got to
    // the end.
    EXPECT_EQ(bitmap.ConvertToImage().GetBlue(93, 60), 200);

    const auto broken = loader.LoadPicture(damaged);
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(dynamic_cast<const CWxThumbnailPicture&>(*broken).Bitmap().IsOk());
    EXPECT_EQ(loader.LoadPicture(text), nullptr);
    EXPECT_EQ(loader.LoadPicture(scratch.Path("missing.png")), nullptr);
}

} // namespace
