// The renderer that keeps a list header's button styles draws what the
// toolkit's own renderer draws: the same pixels for every position and
// state, before and after a theme change, and in a real list's header.
#include "controls/header_button_renderer.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listctrl.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// A header button drawn by a renderer onto a magenta picture, so that a
// button drawn in the wrong place or not at all shows.
wxImage DrawButton(wxRendererNative& renderer, wxWindow* win, const wxSize& size, int flags)
{
    wxBitmap bitmap(size.x + 8, size.y + 6, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        renderer.DrawHeaderButton(win, dc, wxRect(wxPoint(4, 3), size), flags);
    }
    return bitmap.ConvertToImage();
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize()
        && std::memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * size_t(a.GetHeight()) * 3) == 0;
}

// How many pixels differ from magenta: what the renderer drew.
int DrawnPixels(const wxImage& image)
{
    int drawn = 0;
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3) {
        drawn += !(p[0] == 255 && p[1] == 0 && p[2] == 255);
    }
    return drawn;
}

struct SButtonCase
{
    const char* m_szName;
    int m_nFlags;
    wxSize m_size;
};

const SButtonCase kButtons[] = {
    { "middle", 0, wxSize(90, 24) },
    { "first", wxCONTROL_SPECIAL, wxSize(60, 24) },
    { "last (the space after the columns)", int(wxCONTROL_DIRTY), wxSize(140, 24) },
    { "under the pointer", wxCONTROL_CURRENT, wxSize(90, 24) },
    { "disabled", wxCONTROL_DISABLED, wxSize(90, 30) },
    { "first, under the pointer", wxCONTROL_SPECIAL | wxCONTROL_CURRENT, wxSize(75, 20) },
};

class HeaderButtonRenderer : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Header buttons", wxPoint(30, 30), wxSize(420, 220));
        m_frame->Show();
        FlushEvents();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        FlushEvents();
    }

    // Every case, drawn twice by the kept-style renderer (the second time
    // from the styles it kept), against the toolkit's drawing.
    void ExpectEveryCaseAsTheToolkitDraws(CKeptStyleHeaderRenderer& kept, const std::string& when)
    {
        for (const SButtonCase& button : kButtons) {
            const wxImage toolkit = DrawButton(wxRendererNative::GetDefault(), m_frame, button.m_size, button.m_nFlags);
            EXPECT_GT(DrawnPixels(toolkit), button.m_size.x * button.m_size.y / 2) << button.m_szName << when;
            for (int round = 1; round <= 2; ++round) {
                const wxImage ours = DrawButton(kept, m_frame, button.m_size, button.m_nFlags);
                EXPECT_TRUE(SamePixels(ours, toolkit)) << button.m_szName << ", drawing " << round << when;
            }
        }
    }

    wxFrame* m_frame = nullptr;
};

TEST_F(HeaderButtonRenderer, DrawsEveryPositionAndStateAsTheToolkitDoes)
{
    CKeptStyleHeaderRenderer kept;
    ExpectEveryCaseAsTheToolkitDraws(kept, "");
}

// The kept styles are the theme's: after a change of theme the buttons
// take the new one's look, as the toolkit's do.
TEST_F(HeaderButtonRenderer, TakesTheNewLookWhenTheThemeChanges)
{
    GtkSettings* settings = gtk_settings_get_default();
    ASSERT_NE(settings, nullptr);
    gboolean dark = FALSE;
    g_object_get(settings, "gtk-application-prefer-dark-theme", &dark, nullptr);
    CKeptStyleHeaderRenderer kept;
    const wxImage before = DrawButton(kept, m_frame, wxSize(90, 24), 0);

    g_object_set(settings, "gtk-application-prefer-dark-theme", !dark, nullptr);
    FlushEvents();
    const wxImage toolkitAfter = DrawButton(wxRendererNative::GetDefault(), m_frame, wxSize(90, 24), 0);
    const bool lookChanged = !SamePixels(before, toolkitAfter);
    ExpectEveryCaseAsTheToolkitDraws(kept, ", after the theme changed");

    g_object_set(settings, "gtk-application-prefer-dark-theme", dark, nullptr);
    FlushEvents();
    ExpectEveryCaseAsTheToolkitDraws(kept, ", after the theme changed back");
    // The change must show in the toolkit's drawing, or the test proves nothing.
    EXPECT_TRUE(lookChanged);
}

// A report list's header, drawn in its window with the program's renderer
// in place, has the pixels it has with the toolkit's.
TEST_F(HeaderButtonRenderer, AListsHeaderLooksAsWithTheToolkitsRenderer)
{
    auto* list = new wxListCtrl(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 180), wxLC_REPORT);
    list->InsertColumn(0, "Name", wxLIST_FORMAT_LEFT, 120);
    list->InsertColumn(1, "Link", wxLIST_FORMAT_LEFT, 150);
    list->InsertColumn(2, "Target", wxLIST_FORMAT_LEFT, 70);
    list->InsertItem(0, "Home");
    list->SetItem(0, 1, "index.html");
    ASSERT_TRUE(RunEventLoopUntil([&] { return list->IsShownOnScreen(); }));
    FlushEvents();

    const wxImage toolkit = CaptureWindow(list);
    ASSERT_TRUE(toolkit.IsOk());
    DrawHeaderButtonsWithKeptStyles();
    const wxImage first = CaptureWindow(list);
    const wxImage second = CaptureWindow(list);
    SaveWindowScreenshot(m_frame, "list_header_kept_styles");
    // Still the one drawing after the windows used it (wx replaces a
    // renderer set before its first use).
    const bool kept = dynamic_cast<CKeptStyleHeaderRenderer*>(&wxRendererNative::Get()) != nullptr;
    delete wxRendererNative::Set(nullptr);

    EXPECT_TRUE(kept);

    EXPECT_TRUE(SamePixels(first, toolkit));
    EXPECT_TRUE(SamePixels(second, toolkit));
}

} // namespace
