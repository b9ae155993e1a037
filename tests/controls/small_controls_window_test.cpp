// The picture picker, the side-order list and the tab strip under a real
// display.
#include "controls/side_order_list.h"
#include "controls/tab_strip.h"
#include "controls/thumbnail_picker.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/simplebook.h>
#include <wx/stattext.h>

#include <filesystem>
#include <fstream>

namespace {

class SmallControlsWindow : public testing::Test
{
protected:
    SmallControlsWindow()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Controls", wxPoint(30, 30), wxSize(520, 300));
        m_frame->SetBackgroundColour(*wxWHITE);
    }
    ~SmallControlsWindow() override
    {
        m_frame->Destroy();
        FlushEvents();
    }
    void Show()
    {
        m_frame->Show();
        FlushEvents();
    }

    tessellon_test::CScratchFolder m_scratch;
    wxFrame* m_frame = nullptr;
};

void WritePicture(const std::string& path, int width, int height, bool halfTransparent)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 40, 120, 200);
    image.InitAlpha();
    for (int x = 0; x < width; ++x) {
        image.SetAlpha(x, 0, halfTransparent ? 128 : 255);
    }
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
}

TEST_F(SmallControlsWindow, PickerShowsThePicturesOfAFolderSorted)
{
    const std::string folder = m_scratch.Path("search");
    std::filesystem::create_directories(folder);
    wxInitAllImageHandlers();
    WritePicture(folder + "/b.png", 32, 40, true);
    WritePicture(folder + "/a.png", 16, 10, false);
    WritePicture(folder + "/c.png", 48, 20, false);
    std::ofstream(folder + "/notes.txt") << "not a picture";

    auto* picker = new CMyImageSelect;
    picker->LoadFolderImages({ folder });
    ASSERT_TRUE(picker->Create(m_frame, 51, wxPoint(10, 10), wxSize(100, 90)));
    const auto& pictures = picker->Strip().Pictures();
    ASSERT_EQ(pictures.size(), 3u) << "the text file is no picture";
    EXPECT_EQ(pictures[0].m_strFileName, "a.png");
    EXPECT_TRUE(pictures[1].m_bHalfTransparent);
    EXPECT_FALSE(pictures[2].m_bHalfTransparent);
    EXPECT_EQ(picker->Strip().TotalWidth(), 136);

    int told = 0;
    m_frame->Bind(EVT_IMAGE_SELECTED, [&](wxCommandEvent&) { ++told; });
    picker->SelectImage("b.png");
    Show();
    SaveWindowScreenshot(m_frame, "thumbnail_picker");
    EXPECT_EQ(picker->GetSelectedFileName(), "b.png");
    picker->ClickAt(12 - picker->Strip().ScrollPos());
    EXPECT_EQ(picker->GetSelectedFileName(), "a.png");
    EXPECT_EQ(told, 1);
}

TEST_F(SmallControlsWindow, SideOrderListWritesTheDraggedOrder)
{
    int32_t order = 123;
    auto* list = new CMyDragListBox(m_frame, wxID_ANY, wxPoint(10, 10), wxSize(120, 100));
    list->LoadSideOrder(&order);
    EXPECT_EQ(list->Items(), (std::vector<std::string> { "left", "top", "right", "bottom" }));
    list->Dropped(3, 0);
    EXPECT_EQ(order, 3012);
    Show();
    SaveWindowScreenshot(m_frame, "side_order_list");
    list->LoadSideOrder(nullptr);
    list->Dropped(0, 4);
    EXPECT_EQ(order, 3012) << "unbound: only the list changes";
    EXPECT_EQ(list->Items().back(), "left");
}

TEST_F(SmallControlsWindow, TabStripWrapsAndAClickChangesThePage)
{
    auto* tabs = new CMyTabCtrl(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(260, 200));
    for (const char* caption : { "Common", "Background", "Border", "Border (II)", "Custom", "Links" }) {
        tabs->AddPage(new wxStaticText(tabs->Book(), wxID_ANY, wxString("Page ") + caption), caption);
    }
    // The frame's only child fills it: make it narrow enough to wrap.
    m_frame->SetClientSize(260, 200);
    int changed = -1;
    tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [&](wxBookCtrlEvent& event) { changed = event.GetSelection(); });
    Show();
    EXPECT_GT(tabs->GetTabRect(5).y, 0) << "the tabs wrap into a second row";
    SaveWindowScreenshot(m_frame, "element_tab_strip");

    const wxRect border = tabs->GetTabRect(2);
    EXPECT_EQ(tabs->HitTest(border.GetPosition() + wxPoint(3, 3)), 2);
    tabs->SetSelection(2, true);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(tabs->GetSelection(), 2);
    EXPECT_EQ(tabs->Book()->GetSelection(), 2);
}

} // namespace
