// The custom colour picker under a real display: typed values, the web
// value and the palette, and its picture.
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "themes/colour_picker_dialog.h"
#include "themes/core/colour_picker_core.h"

#include <gtest/gtest.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace {

class ColourPickerGui : public testing::Test
{
protected:
    explicit ColourPickerGui(COLORREF start = RGB(200, 40, 90)) : m_pDialog(new CDialogMyColorV2(nullptr, start))
    {
        m_pDialog->Show();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
    }
    ~ColourPickerGui() override
    {
        m_pDialog->Destroy();
        FlushEvents();
    }
    void Type(int id, const char* text)
    {
        m_pDialog->Edit(id)->SetValue(text); // raises the change event
        FlushEvents();
    }
    CDialogMyColorV2* m_pDialog;
};

} // namespace

TEST_F(ColourPickerGui, ValuesFollowEachOther)
{
    SaveWindowScreenshot(m_pDialog, "colour_picker");
    EXPECT_EQ(m_pDialog->Edit(CDialogMyColorV2::kIdWebValue)->GetValue(), "C8285A");
    Type(CDialogMyColorV2::kIdWebValue, "f0a");
    EXPECT_EQ(m_pDialog->m_clrColor, RGB(0xFF, 0x00, 0xAA));
    EXPECT_EQ(m_pDialog->Edit(CDialogMyColorV2::kIdRed)->GetValue(), "255");
    EXPECT_EQ(m_pDialog->Edit(CDialogMyColorV2::kIdBlue)->GetValue(), "170");
    Type(CDialogMyColorV2::kIdWebValue, "12345"); // five characters: nothing
    EXPECT_EQ(m_pDialog->m_clrColor, RGB(0xFF, 0x00, 0xAA));

    Type(CDialogMyColorV2::kIdGreen, "100");
    EXPECT_EQ(m_pDialog->m_clrColor, RGB(0xFF, 100, 0xAA));
    EXPECT_EQ(m_pDialog->Edit(CDialogMyColorV2::kIdWebValue)->GetValue(), "FF64AA");

    Type(CDialogMyColorV2::kIdHue, "360");
    EXPECT_EQ(m_pDialog->Slider(3)->GetValue(), 359);
    EXPECT_EQ(m_pDialog->Edit(CDialogMyColorV2::kIdHue)->GetValue(), "360");
    EXPECT_EQ(m_pDialog->m_clrStart, RGB(200, 40, 90));
}

TEST_F(ColourPickerGui, PaletteClickPicksAndMarks)
{
    // The palette comes from its picture in the bitmap folder, pixel for
    // pixel (its magenta swatch stays a colour).
    EXPECT_TRUE(m_pDialog->GetPalette() == MakePalettePixels());
    m_pDialog->PickAt(wxPoint(11, 140)); // the grey column's bottom: black
    EXPECT_EQ(m_pDialog->m_clrColor, RGB(0, 0, 0));
    ASSERT_TRUE(m_pDialog->GetMarker());
    EXPECT_EQ(*m_pDialog->GetMarker(), wxPoint(11, 140));
    m_pDialog->PickAt(wxPoint(110, 170)); // the starting colour's square
    EXPECT_EQ(m_pDialog->m_clrColor, RGB(200, 40, 90));
    m_pDialog->Refresh();
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(100));
    SaveWindowScreenshot(m_pDialog, "colour_picker_marked");
}
