// The HTML editor dialog's placement of its editor and buttons, and what
// the image and link dialog returns.
#include "element_tool/dialogs/core/html_editor_dialog_layout.h"
#include "element_tool/dialogs/core/image_and_link.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase
{
    int width;
    int height;
    CPixelRect editor;
    CPixelRect ok;
    CPixelRect cancel;
};

class HtmlEditorDialogPlacement : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(HtmlEditorDialogPlacement, ButtonsCentredNinePixelsBelowTheEditor)
{
    const PlacementCase& c = GetParam();
    const CHtmlEditorDialogLayout layout = LayOutHtmlEditorDialog(c.width, c.height);
    EXPECT_EQ(layout.m_editor, c.editor);
    EXPECT_EQ(layout.m_ok, c.ok);
    EXPECT_EQ(layout.m_cancel, c.cancel);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HtmlEditorDialogPlacement,
    testing::Values(PlacementCase { 700, 500, { 0, 0, 700, 460 }, { 360, 469, 75, 23 }, { 275, 469, 75, 23 } },
        // An odd width: (w + 10) / 2 rounds down.
        PlacementCase { 501, 300, { 0, 0, 501, 260 }, { 260, 269, 75, 23 }, { 175, 269, 75, 23 } },
        // Lower than the button strip: the editor has no height left.
        PlacementCase { 200, 30, { 0, 0, 200, 0 }, { 110, 9, 75, 23 }, { 25, 9, 75, 23 } }));

TEST(ImageAndLink, BuiltInTakesThePickersIconAndCustomThePath)
{
    const CImageAndLink start { 0, "star.gif", "old.html" };
    EXPECT_EQ(ChooseImageAndLink(start, true, "mail.png", "/p/me.png", "new.html"),
        (CImageAndLink { 0, "mail.png", "new.html" }));
    EXPECT_EQ(ChooseImageAndLink(start, false, "mail.png", "/p/me.png", ""), (CImageAndLink { 1, "/p/me.png", "" }));
    EXPECT_EQ(ChooseImageAndLink(start, false, "mail.png", "", ""), (CImageAndLink { 1, "", "" }))
        << "an empty custom path is returned empty";
}

// Regression: with no icon that loads, "Built-in" keeps the starting name.
TEST(ImageAndLink, BuiltInWithoutIconsKeepsTheStartingName)
{
    const CImageAndLink start { 0, "star.gif", "old.html" };
    EXPECT_EQ(ChooseImageAndLink(start, true, "", "", "old.html"), (CImageAndLink { 0, "star.gif", "old.html" }));
}

} // namespace
