// The hover button as a user meets it: the keyboard focus shows on it, and
// a click that opens a dialog leaves no hover behind.
#include "controls/hover_button.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

namespace {

// Two state-bitmap buttons share one frame, so a test can move the keyboard focus or the pointer
// between real windows and see what the first button shows. The constructor waits until the frame
// is active before a test sends input. One test compares pictures of the button, the other asks
// for its hover state from inside a modal dialog.
class HoverButtonOnTheDesktop : public testing::Test
{
protected:
    HoverButtonOnTheDesktop()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Hover buttons", wxPoint(100, 100), wxSize(300, 160));
        auto* panel = new wxPanel(m_frame);
        panel->SetBackgroundColour(*wxWHITE);
        m_first = new CHoverButton(panel, wxID_OK, "OK", wxPoint(20, 20), wxDefaultSize);
        m_first->LoadStateBitmap(224);
        m_second = new CHoverButton(panel, wxID_CANCEL, "Cancel", wxPoint(140, 20), wxDefaultSize);
        m_second->LoadStateBitmap(241);
        m_frame->Show();
        RunEventLoopUntil([this] { return m_frame->IsActive(); });
        FlushEvents();
    }
    ~HoverButtonOnTheDesktop() override
    {
        m_frame->Destroy();
        FlushEvents();
    }

    // Refresh only marks the button as stale; Update paints it at once, so the picture is taken
    // after the latest focus change.
    static wxImage Picture(CHoverButton* button)
    {
        button->Refresh();
        button->Update();
        return CaptureWindow(button);
    }

    wxFrame* m_frame = nullptr;
    CHoverButton* m_first = nullptr;
    CHoverButton* m_second = nullptr;
    wxUIActionSimulator m_input;
};

TEST_F(HoverButtonOnTheDesktop, ShowsTheKeyboardFocus)
{
    m_second->SetFocus();
    ASSERT_TRUE(RunEventLoopUntil([this] { return m_second->HasFocus(); }));
    // The same button is pictured twice, so its label and bitmap cannot account for a difference.
    const wxImage without = Picture(m_first);
    m_first->SetFocus();
    ASSERT_TRUE(RunEventLoopUntil([this] { return m_first->HasFocus(); }));
    const wxImage with = Picture(m_first);
    ASSERT_TRUE(without.IsOk() && with.IsOk());
    ASSERT_EQ(with.GetSize(), without.GetSize());
    // wxImage holds three bytes a pixel, so a 10 by 4 picture compares 120 bytes. The size check
    // above keeps memcmp inside both buffers.
    EXPECT_NE(0, memcmp(with.GetData(), without.GetData(), size_t(with.GetWidth()) * with.GetHeight() * 3))
        << "the focused button looks like the others";
    SaveWindowScreenshot(m_frame, "hover_button_focus");
}

TEST_F(HoverButtonOnTheDesktop, AClickThatOpensADialogLeavesNoHover)
{
    // Starts true so that the last wait can end only after the dialog's callback has stored false.
    bool sawHoverInDialog = true;
    m_first->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        wxDialog dialog(m_frame, wxID_ANY, "Opened", wxPoint(400, 400), wxSize(200, 100));
        // Queued before ShowModal blocks, so it runs in the dialog's own loop, reads the hover and
        // then ends that loop.
        dialog.CallAfter([&] {
            sawHoverInDialog = m_first->IsHovered();
            dialog.EndModal(wxID_OK);
        });
        dialog.ShowModal();
    });
    m_input.MouseMove(m_first->GetScreenRect().GetPosition() + wxPoint(10, 10));
    ASSERT_TRUE(RunEventLoopUntil([this] { return m_first->IsHovered(); }));
    m_input.MouseClick();
    ASSERT_TRUE(RunEventLoopUntil([&] { return !sawHoverInDialog; }))
        << "the button still showed its hover while the dialog was open";
}

} // namespace
