// Colours picked on the Element Tool's pages with the real colour combos,
// by the keyboard and the mouse: each pick is in its box (or the page, or
// every box of the All Layout scope), is shown again when the box comes
// back, and is in the generated site. "more" opens the program's colour
// dialog and stores what it returns; "not-set" stays "not-set".
#include "controls/combo_color_picker.h"
#include "controls/tab_strip.h"
#include "element_pages/core/advert_page.h"
#include "element_pages/core/big_box_pages.h"
#include "element_pages/core/big_style_pages.h"
#include "element_pages/core/box_page.h"
#include "element_pages/core/colorful_text_page.h"
#include "element_pages/core/comment_line_page.h"
#include "element_pages/core/custom_list_page.h"
#include "element_pages/core/free_style_page.h"
#include "element_pages/core/image_link_page.h"
#include "element_pages/core/link_list_pages.h"
#include "element_pages/core/link_pair_pages.h"
#include "element_pages/core/logo_page.h"
#include "element_pages/core/menu_page.h"
#include "element_pages/core/rich_hover_page.h"
#include "element_pages/core/search_bar_page.h"
#include "element_pages/element_pages.h"
#include "element_tool/core/background_page.h"
#include "element_tool/core/border2_page.h"
#include "element_tool/core/border_page.h"
#include "element_tool/core/common_page.h"
#include "element_tool/core/page_pages.h"
#include "generator/site_generator.h"
#include "model/box/element_type.h"
#include "model/box/slots/advert_slots.h"
#include "model/box/slots/big_list_box_slots.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/big_text_box_slots.h"
#include "model/box/slots/big_two_panel_slots.h"
#include "model/box/slots/colorful_text_slots.h"
#include "model/box/slots/combo_options_slots.h"
#include "model/box/slots/comment_line_slots.h"
#include "model/box/slots/custom_list_slots.h"
#include "model/box/slots/image_link_slots.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/menu_slots.h"
#include "model/box/slots/quick_link_slots.h"
#include "model/box/slots/rich_hover_slots.h"
#include "model/box/slots/search_bar_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "model/box/slots/tag_slots.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/model/box_test_trees.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_color_dialog.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace {

using tessellon_test::CScratchFolder;
using tessellon_test::ReadFile;

// Where a row's colour is kept.
using StoredColour = COLORREF (*)(CProject& project, CLayoutBox& box);

// The slot is a template argument, so each instance is an ordinary function of the StoredColour
// type and its address can stand in a table row. The project is taken only to fit that type.
template <const CColorSlot& S> COLORREF Slot(CProject&, CLayoutBox& box)
{
    return box.m_element[S];
}
// Serves the FreeStyle row as well as Common, since both pages' picks are checked in the box's
// font.
COLORREF FontColour(CProject&, CLayoutBox& box)
{
    return box.m_font.m_clrColor;
}
COLORREF BackgroundColour(CProject&, CLayoutBox& box)
{
    return box.m_background.m_clrColor;
}
// Element 0 is the left side, matching the left picker in the tables; the other sides are not
// read.
COLORREF LeftBorderColour(CProject&, CLayoutBox& box)
{
    return box.m_border.m_aclrColor[0];
}
COLORREF LeftOuterColour(CProject&, CLayoutBox& box)
{
    return box.m_border.m_aclrOuter[0];
}
// The colour belongs to the current page, so the box is ignored and the same value comes back
// whichever box is passed.
COLORREF PageColour(CProject& project, CLayoutBox&)
{
    return project.m_pCurrentPage->m_background.m_clrGradient1;
}

// A shape with a title.
void MixedTitle(CProject&, CLayoutBox& box)
{
    box.m_element[BigMixedBoxSlots::Shape] = 2;
}

// One picker of a page: the kind of box that shows the page, the picker,
// where its colour is kept, and what makes the box write the colour into
// the site.
struct CPickRow
{
    // Names the row in failure traces and, in lower case, in its screenshot's file name.
    const char* m_pszName;
    // The type given to the row's own box in MakeRowBoxes.
    ElementType m_kind;
    PageKind m_page;
    // The control's id on the page's surface; Picker() looks it up and expects a colour combo
    // there.
    int m_nPicker;
    // Reads the colour straight from the model, so a check does not depend on what the picker
    // shows.
    StoredColour m_fnStored;
    // Null when the box needs no preparation. Otherwise it runs before the page is shown, so the
    // page opens on a box that is already prepared.
    void (*m_fnSetUp)(CProject& project, CLayoutBox& box) = nullptr;
};

// A row's index ties it to its box: row 0 uses "pick0", row 1 "pick1", and so on. Rows can be
// added or moved freely, because both the boxes and the test loop are built from this table. The
// Page row gets a box too, but its pick is made in the site scope.
const CPickRow kPickRows[] = {
    { "Common", ElementType::EmptyBar, PageKind::Common, kCommonFontColor, &FontColour },
    { "Background", ElementType::EmptyBar, PageKind::Background, kBackColor, &BackgroundColour,
        [](CProject&, CLayoutBox& box) { box.m_background.m_nKind = 1; } },
    { "Border", ElementType::EmptyBar, PageKind::Border, kBorderColorLeft, &LeftBorderColour,
        [](CProject&, CLayoutBox& box) { box.m_border.m_rcWidth.left = 2; } },
    { "Border2", ElementType::EmptyBar, PageKind::Border2, kOuterColorLeft, &LeftOuterColour,
        [](CProject&, CLayoutBox& box) { box.m_border.m_rcOuterWidth.left = 3; } },
    { "Page", ElementType::EmptyBar, PageKind::Page, kPageColor1, &PageColour,
        [](CProject& project, CLayoutBox&) { project.m_pCurrentPage->m_background.m_nKind = 1; } },
    // The all-corners pickers: one colour fills the drawn text (a GIF) and
    // the advert's ground (a JPEG).
    { "Logo", ElementType::Logo, PageKind::Logo, kLogoColor, &Slot<LogoSlots::ColorLeft>,
        [](CProject&, CLayoutBox& box) {
            // The pick can then be found among the colours of a GIF, which CSiteContents matches
            // exactly.
            box.m_element[LogoSlots::TextImage] = true; // text drawn as a picture
            box.m_element[LogoSlots::Text] = "Acme";
        } },
    { "Advert", ElementType::Advert, PageKind::Advert, kAdvertBackground, &Slot<AdvertSlots::BackColor1>,
        [](CProject&, CLayoutBox& box) {
            // This colour ends up in a JPEG, so it is found by counting near pixels rather than by
            // an exact match.
            box.m_element[AdvertSlots::TextImage] = true;
            box.m_element[AdvertSlots::Text] = "Sale";
        } },
    { "Menu", ElementType::Menu, PageKind::Menu, kMenuTextColor, &Slot<MenuSlots::TextColor> },
    { "QuickLink", ElementType::QuickLink, PageKind::QuickLink, kQuickFontColor,
        &Slot<QuickLinkSlots::TextColor> },
    { "SearchBar", ElementType::SearchBar, PageKind::SearchBar, kSearchBoxColor,
        &Slot<SearchBarSlots::BoxTextColor> },
    { "Tag", ElementType::Tag, PageKind::Tag, kTagText, &Slot<TagSlots::LinkColor>,
        [](CProject&, CLayoutBox& box) { box.m_element[TagSlots::LinkColorSet] = true; } },
    { "CommentLine", ElementType::CommentLine, PageKind::CommentLine, kCommentLinkColor,
        &Slot<CommentLineSlots::LinkColor>,
        [](CProject&, CLayoutBox& box) {
            box.m_element[CommentLineSlots::Text] = "Read more";
            // The row checks the link colour, which a plain line of text would not use.
            box.m_element[CommentLineSlots::Type] = 1; // a link
        } },
    { "Box", ElementType::SmallBold, PageKind::Box, kBoxTextColor, &Slot<SmallBoxSlots::TextColor> },
    { "BigBox", ElementType::BigTextBox, PageKind::BigBox, kBigTitleColor,
        &Slot<BigTextBoxSlots::BigTitleColor> },
    { "BigMixedBox", ElementType::BigMixedBox, PageKind::BigMixedBox, kMixedTitleColor,
        &Slot<BigMixedBoxSlots::TitleColor>, &MixedTitle },
    { "BigMixedBoxContents", ElementType::BigMixedBox, PageKind::BigMixedBoxContents, kMixedHoverColor,
        &Slot<BigMixedBoxSlots::HoverColor>,
        [](CProject& project, CLayoutBox& box) {
            // The hover colour is the title's here, so the box first needs a shape that has a
            // title.
            MixedTitle(project, box);
            box.m_element[BigMixedBoxSlots::LinkedParts] = 1; // the title is a link
            box.m_element[BigMixedBoxSlots::HoverEffect] = 3; // its colour changes under the mouse
        } },
    { "BigShadeBox", ElementType::BigTextBox2, PageKind::BigShadeBox, kShadeTitleColor,
        &Slot<BigTextBox2Slots::TitleColor> },
    { "ComboOptions", ElementType::ComboOptions, PageKind::ComboOptions, kComboTextColor,
        &Slot<ComboOptionsSlots::TextColor> },
    { "ImageLink", ElementType::SimpleImageLink, PageKind::ImageLink, kLinkTextColor,
        &Slot<ImageLinkSlots::CaptionColor>,
        [](CProject&, CLayoutBox& box) {
            box.m_element[ImageLinkSlots::HasCaption] = true; // with a caption
            box.m_element[ImageLinkSlots::Caption] = "Caption";
        } },
    { "BigListBox", ElementType::BigListBox, PageKind::BigListBox, kBigListTitleColor,
        &Slot<BigListBoxSlots::TitleColor> },
    { "BigTwoPanel", ElementType::BigTwoPanel, PageKind::BigTwoPanel, kPanelTitleColor,
        &Slot<BigTwoPanelSlots::TitleColor> },
    { "CustomList", ElementType::CustomList, PageKind::CustomList, kListLinkColor,
        &Slot<CustomListSlots::LinkColor> },
    { "RichHover", ElementType::RichHover, PageKind::RichHover, kRichColor, &Slot<RichHoverSlots::Color> },
    { "ColorfulText", ElementType::ColorfulText, PageKind::ColorfulText, kColorfulColor,
        &Slot<ColorfulTextSlots::TextColor> },
    { "FreeStyle", ElementType::FreeStyle, PageKind::FreeStyle, kFreeStyleColor, &FontColour },
};

// The All Layout scope's pickers: every box below the root takes the pick.
struct CAllLayoutRow
{
    // Used in the failure trace and, after "all_layout_", in the screenshot's name.
    const char* m_pszName;
    PageKind m_page;
    int m_nPicker;
    // Called for each child of the root after the pick, and for the root itself, which must not
    // have taken the colour.
    StoredColour m_fnStored;
    // What makes every box show the picker.
    void (*m_fnSetUp)(CLayoutBox& box) = nullptr;
};

// The border rows set no widths, unlike their counterparts in kPickRows: these picks are checked
// in the boxes only and are not looked for in the generated site.
const CAllLayoutRow kAllLayoutRows[] = {
    { "Common", PageKind::Common, kCommonFontColor, &FontColour },
    { "Background", PageKind::Background, kBackColor, &BackgroundColour,
        [](CLayoutBox& box) { box.m_background.m_nKind = 1; } },
    { "Border", PageKind::Border, kBorderColorLeft, &LeftBorderColour },
    { "Border2", PageKind::Border2, kOuterColorLeft, &LeftOuterColour },
};

std::string Lower(std::string text)
{
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which bytes above 127 would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The colour as the site's style text writes it.
std::string CssColour(COLORREF colour)
{
    // Room for "#", six hexadecimal digits and the closing zero. RGB(200, 20, 60) gives "#c8143c".
    // The digits are lower case, which is why ReadSite lowers the site's text before it is
    // searched.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

// What a generated site holds: its pages' and style sheets' text, the
// colours of its GIF pictures, and how many pixels of its JPEG pictures
// have each colour.
struct CSiteContents
{
    // The pages and style sheets joined in lower case; which file a colour came from is not kept.
    std::string m_strText;
    std::set<COLORREF> m_setPictureColours;
    // Counted over all the JPEG pictures together, so several small areas can add up to a match.
    std::map<COLORREF, int> m_mapJpegColours;

    // Tries the exact matches first, in the text and the GIF pictures, and falls back to the
    // approximate JPEG match only when both fail.
    bool Holds(COLORREF colour) const
    {
        if (m_strText.find(CssColour(colour)) != std::string::npos || m_setPictureColours.count(colour) > 0) {
            return true;
        }
        // A JPEG keeps a flat area's colour within a few steps.
        int near = 0;
        for (const auto& [pixel, count] : m_mapJpegColours) {
            // Each channel may be off by up to 4 either way, the limits included. For RGB(200, 20,
            // 60) a pixel of (196, 24, 60) counts and one of (195, 20, 60) does not.
            if (std::abs(GetRValue(pixel) - GetRValue(colour)) <= 4 && std::abs(GetGValue(pixel) - GetGValue(colour)) <= 4
                && std::abs(GetBValue(pixel) - GetBValue(colour)) <= 4) {
                near += count;
            }
        }
        // Asks for a real area of the colour: a few pixels of a blended edge can come near it by
        // chance.
        return near >= 100;
    }
};

// Collects from every folder below the given one. Extensions are compared exactly, so a file
// ending in .HTML or .jpeg would be passed over.
CSiteContents ReadSite(const std::string& folder)
{
    CSiteContents site;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".html" || extension == ".css") {
            site.m_strText += Lower(ReadFile(entry.path()));
        } else if (extension == ".gif" || extension == ".jpg") {
            // GIF stores palette colours without loss, so a set of exact colours is enough. JPEG
            // shifts them, so its pixels are counted instead.
            const bool gif = extension == ".gif";
            wxImage image;
            // A picture that cannot be loaded adds nothing and raises no failure here; it shows up
            // later as a colour that the site does not hold.
            if (image.LoadFile(wxString::FromUTF8(entry.path().string()), gif ? wxBITMAP_TYPE_GIF : wxBITMAP_TYPE_JPEG)) {
                for (int y = 0; y < image.GetHeight(); ++y) {
                    for (int x = 0; x < image.GetWidth(); ++x) {
                        const COLORREF pixel = RGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
                        if (gif) {
                            site.m_setPictureColours.insert(pixel);
                        } else {
                            // A colour seen for the first time starts from 0, as the map creates
                            // its entry on access.
                            ++site.m_mapJpegColours[pixel];
                        }
                    }
                }
            }
        }
    }
    return site;
}

// Adds to the element tool's window what the picks need: a tree with a box for each table row, a
// way to find a picker, keyboard picks of colours not used before, and reading back the generated
// site.
class ColourPicksWindow : public CElementToolWindowFixture
{
protected:
    ColourPicksWindow()
        : CElementToolWindowFixture(AddElementPages)
    {
        // The scratch folder is a member and so already exists when this body runs. The site is
        // generated inside it.
        m_project.m_strOutputFolder = m_scratch.Path("site");
    }
    // A test may register a dialog that lives on its own stack. Clearing the pointer here also
    // covers a test that an ASSERT ended early.
    ~ColourPicksWindow() override { SetSharedColorDialog(nullptr); }

    // A page tree with one box per row, each of its row's kind.
    void MakeRowBoxes()
    {
        using boxtest::Leaf;
        // The tree is built aside and then moved into the page as a whole, replacing the fixture's
        // boxes. References to boxes taken before this call must not be used after it.
        CLayoutBox root;
        root.m_nType = int32_t(ElementType::Group);
        root.m_strName = "sitemain";
        root.m_nWidth = 760;
        for (size_t i = 0; i < std::size(kPickRows); ++i) {
            root.m_vecChildren.push_back(Leaf(RowBoxName(i), 760, 80, {}, int32_t(kPickRows[i].m_kind)));
        }
        // The boxes are stacked, each 80 high, so the 25 rows make a root 2000 high.
        root.m_nHeight = int32_t(80 * root.m_vecChildren.size());
        root.LinkParents(nullptr);
        m_project.m_pCurrentPage->m_root = std::move(root);
        // No box of the replaced tree may stay the window's current one.
        m_window->SetCurrentBox(nullptr);
    }
    // The only link between a table row and its box: MakeRowBoxes names the boxes with it and the
    // test finds them again by it.
    static std::string RowBoxName(size_t row) { return "pick" + std::to_string(row); }

    // The box shown (null: the scope) with the tab of the page selected.
    void ShowPage(CLayoutBox* box, int scope, PageKind page)
    {
        // A box wins over the scope, whose value is then ignored; callers pass 0 or -1 along with
        // a box.
        if (box) {
            m_window->SetCurrentBox(box);
        } else {
            m_window->Core().SelectScope(scope);
        }
        // Comes last, since the tab is chosen for the box or scope that has just become current.
        SelectTabOf(page);
    }

    // Null when the page has no surface, when the surface has no such control, or when the control
    // is not a colour combo. Callers check for it before use.
    CComboColorPicker* Picker(PageKind page, int id)
    {
        CWxControlSurface* surface = m_window->Surface(page);
        return surface ? dynamic_cast<CComboColorPicker*>(surface->Find(id)) : nullptr;
    }

    // The user moves the picker's selection down to the entry with the
    // keyboard, from the entry above it.
    void PickByKey(CComboColorPicker* picker, int entry)
    {
        // The selection is set by colour, not by index, so the entry above must be the first with
        // its colour. NextFreshEntry sees to that. The entry must be at least 1.
        picker->SelectColor(picker->GetModel().GetEntries()[size_t(entry - 1)].m_clrColor);
        // A failed ASSERT leaves only this helper and not the test that called it; the caller's
        // own checks then run on the unchanged state.
        ASSERT_EQ(picker->GetModel().GetSelection(), entry - 1);
        picker->SetFocus();
        // Focus has to be in place before the key is sent, or the key would go to another control.
        FlushEvents();
        m_input.Char(WXK_DOWN);
        // The simulated key arrives through the event queue, so the selection changes some time
        // later. The wait's result is not used: the ASSERT after it reports a timeout together
        // with the index reached.
        RunEventLoopUntil([&] { return picker->GetModel().GetSelection() == entry; }, std::chrono::milliseconds(2000));
        ASSERT_EQ(picker->GetModel().GetSelection(), entry);
        // Lets events that are still queued after the selection change run, so that the caller
        // reads the stored colour afterwards.
        FlushEvents();
    }

    // An entry whose colour no entry before it has and that differs from
    // what the picker shows; each call gives another colour.
    int NextFreshEntry(const CComboColorPicker* picker)
    {
        const std::vector<CColorEntry>& entries = picker->GetModel().GetEntries();
        const COLORREF shown = picker->GetSelectedColor();
        for (;;) {
            // The counter moves on for rejected entries too and is shared by all the pickers of a
            // test, so no index is tried twice.
            const int entry = m_nNextEntry++;
            // Keeps the last two entries from being handed out: with 20 entries, 17 is the last
            // one that can be given. When they run out, the test is marked as failed and index 1
            // is returned, which is still valid for PickByKey as it has an entry above it.
            if (entry + 2 >= int(entries.size())) {
                ADD_FAILURE() << "no colour left";
                return 1;
            }
            const COLORREF colour = entries[size_t(entry)].m_clrColor;
            const COLORREF before = entries[size_t(entry - 1)].m_clrColor;
            // Index of the first entry with the colour. For a repeated colour this is less than
            // the entry's own index, and selecting by colour could then land on the earlier one.
            auto first = [&](COLORREF c) {
                return std::find_if(entries.begin(), entries.end(), [c](const CColorEntry& e) { return e.m_clrColor == c; })
                    - entries.begin();
            };
            // The colour must differ from the one shown and from the entry above, or the key press
            // would change nothing. Both entries must be the first of their colour, because
            // PickByKey starts by selecting a colour. Black and white are refused, since a site
            // can easily contain them without any pick.
            if (colour != shown && colour != before && first(colour) == entry && first(before) == entry - 1
                && m_setUsed.insert(colour).second && colour != 0 && colour != 0xFFFFFF) {
                return entry;
            }
        }
    }

    // The site written from the project.
    CSiteContents GenerateSite()
    {
        CSiteGenerator generator(&m_project, CGenerationSettings {}, nullptr);
        // An EXPECT, so the folder is still read after a failure and the colour checks report what
        // is there.
        EXPECT_TRUE(generator.Generate(false));
        return ReadSite(m_project.m_strOutputFolder);
    }

    void Shoot(const std::string& name)
    {
        m_window->Refresh();
        // The condition is never true, so this simply runs the event loop for 100 ms, time for the
        // window to repaint before it is captured.
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(100));
        SaveWindowScreenshot(m_window, "colour_pick_" + name);
    }

    // Holds the generated site, in a folder of its own for each test, as GoogleTest builds a new
    // fixture for every test.
    CScratchFolder m_scratch;
    wxUIActionSimulator m_input;
    // The next entry that NextFreshEntry tries; the first eleven after entry 0 are never given
    // out.
    int m_nNextEntry = 12;
    // The colours already given out in this test. Keeping them distinct lets a colour found in the
    // site be traced to one pick.
    std::set<COLORREF> m_setUsed;
};

// Runs in three stages that build on each other: picks for all boxes at once, one pick for each
// row's own box, then a single generated site in which every pick of the second stage must be
// found.
TEST_F(ColourPicksWindow, AKeyboardPickOnEveryPageIsStoredShownAgainAndInTheSite)
{
    MakeRowBoxes();
    CLayoutBox& root = m_project.m_pCurrentPage->m_root;
    struct CPicked
    {
        // The row's name, kept only to say in a failure message which pick the site lacks.
        std::string m_strName;
        COLORREF m_clrColour;
    };
    std::vector<CPicked> picked;

    // All Layout first: the boxes' own picks below then change one field of
    // one box each.
    for (const CAllLayoutRow& row : kAllLayoutRows) {
        SCOPED_TRACE(std::string("All Layout ") + row.m_pszName);
        if (row.m_fnSetUp) {
            // Every box is prepared, not just one, because the scope shows the picker for all of
            // them together.
            for (CLayoutBox& box : root.m_vecChildren) {
                row.m_fnSetUp(box);
            }
        }
        ShowPage(nullptr, kScopeAllLayout, row.m_page);
        // The pointer is used again after the scope has changed and come back, to check what the
        // same control then shows.
        CComboColorPicker* picker = Picker(row.m_page, row.m_nPicker);
        ASSERT_NE(picker, nullptr);
        const int entry = NextFreshEntry(picker);
        const COLORREF colour = picker->GetModel().GetEntries()[size_t(entry)].m_clrColor;
        PickByKey(picker, entry);
        for (CLayoutBox& box : root.m_vecChildren) {
            EXPECT_EQ(row.m_fnStored(m_project, box), colour) << box.m_strName;
        }
        // The colour is a fresh one, so finding it in the root would mean that the scope had
        // reached too far.
        EXPECT_NE(row.m_fnStored(m_project, root), colour);
        // Shown again when the scope comes back.
        m_window->Core().SelectScope(kScopeSite);
        ShowPage(nullptr, kScopeAllLayout, row.m_page);
        EXPECT_EQ(picker->GetModel().GetSelection(), entry);
        Shoot(std::string("all_layout_") + Lower(row.m_pszName));
    }

    for (size_t i = 0; i < std::size(kPickRows); ++i) {
        const CPickRow& row = kPickRows[i];
        SCOPED_TRACE(row.m_pszName);
        // MakeRowBoxes has created a box for this name, so the result can be used without a null
        // check.
        CLayoutBox& box = *root.FindByName(RowBoxName(i));
        if (row.m_fnSetUp) {
            row.m_fnSetUp(m_project, box);
        }
        // The page's own colour is edited in the site scope, with no box current, so this row
        // takes a different way to its tab both times.
        const bool sitePage = row.m_page == PageKind::Page;
        if (sitePage) {
            ShowPage(nullptr, kScopeSite, row.m_page);
        } else {
            ShowPage(&box, 0, row.m_page);
        }
        CComboColorPicker* picker = Picker(row.m_page, row.m_nPicker);
        // Reported as a failure followed by continue instead of an ASSERT, so that one page
        // without a usable picker does not hide the results of the rows after it.
        if (!picker || !picker->IsShownOnScreen() || !picker->IsEnabled()) {
            ADD_FAILURE() << "no picker to pick with";
            continue;
        }
        const int entry = NextFreshEntry(picker);
        const COLORREF colour = picker->GetModel().GetEntries()[size_t(entry)].m_clrColor;
        PickByKey(picker, entry);
        // Read from the model before the box is left, so a pick stored only on leaving the page
        // would fail here.
        EXPECT_EQ(row.m_fnStored(m_project, box), colour);
        Shoot(Lower(row.m_pszName));

        // Another box, then this one again: the picker shows the pick.
        m_window->SetCurrentBox(&root);
        if (sitePage) {
            ShowPage(nullptr, kScopeSite, row.m_page);
        } else {
            ShowPage(&box, 0, row.m_page);
        }
        EXPECT_EQ(picker->GetModel().GetSelection(), entry);
        EXPECT_EQ(row.m_fnStored(m_project, box), colour);
        // Reached only by rows whose picker could be used, so the site is not searched for a
        // colour that was never picked.
        picked.push_back({ row.m_pszName, colour });
    }
    EXPECT_GT(m_nModified, 0);

    // One site serves all the rows. The colours come from NextFreshEntry and are all different, so
    // one row's colour cannot stand in for another's.
    const CSiteContents site = GenerateSite();
    for (const CPicked& pick : picked) {
        EXPECT_TRUE(site.Holds(pick.m_clrColour)) << pick.m_strName << " " << CssColour(pick.m_clrColour);
    }
}

// Not-set is a flag beside the colour and not a colour value. The test starts with the flag on and
// a recognisable colour, then checks that the flag is off and that the old colour stays out of the
// site.
TEST_F(ColourPicksWindow, NotSetPickedWithTheKeyboardStaysNotSet)
{
    CLayoutBox& box = Box("news");
    box.m_font.m_bColorSet = true;
    box.m_font.m_clrColor = RGB(200, 20, 60);
    ShowPage(&box, 0, PageKind::Common);
    CComboColorPicker* picker = Picker(PageKind::Common, kCommonFontColor);
    ASSERT_NE(picker, nullptr);
    // Entry 0 is "not-set" only on pickers that offer it, and the steps below rely on that index.
    ASSERT_TRUE(picker->HasNotSetEntry());
    // Starts from entry 1, so that a single Up reaches "not-set".
    picker->SelectColor(picker->GetModel().GetEntries()[1].m_clrColor);
    picker->SetFocus();
    FlushEvents();
    m_input.Char(WXK_UP);
    RunEventLoopUntil([&] { return picker->GetModel().GetSelection() == 0; }, std::chrono::milliseconds(2000));
    FlushEvents();
    EXPECT_FALSE(box.m_font.m_bColorSet);

    // Leaving for another box makes the page load "news" again, which would show whether the
    // reload turns "not-set" back into a colour.
    m_window->SetCurrentBox(&Box("header"));
    ShowPage(&box, 0, PageKind::Common);
    EXPECT_EQ(picker->GetModel().GetSelection(), 0);
    EXPECT_FALSE(box.m_font.m_bColorSet);
    const CSiteContents site = GenerateSite();
    // Looks for "#c8143c" in the text only, where a font colour is written.
    EXPECT_EQ(site.m_strText.find(CssColour(RGB(200, 20, 60))), std::string::npos);
}

TEST_F(ColourPicksWindow, AMousePickIsStored)
{
    CLayoutBox& box = Box("news");
    ShowPage(&box, 0, PageKind::Common);
    CComboColorPicker* picker = Picker(PageKind::Common, kCommonFontColor);
    ASSERT_NE(picker, nullptr);
    // "not-set" shown; the list opens at the top.
    picker->SelectColor(kNotSetColor);
    ASSERT_EQ(picker->GetModel().GetSelection(), 0);
    const wxRect combo = picker->GetScreenRect();
    // Six pixels in from the right edge and halfway down, where the combo has its drop-down
    // button.
    m_input.MouseMove(combo.GetRight() - 6, combo.y + combo.height / 2);
    m_input.MouseClick();
    ASSERT_TRUE(RunEventLoopUntil([picker] { return picker->IsPopupShown(); }, std::chrono::milliseconds(2000)));
    // The popup's list is needed as a wxVListBox to ask where an entry is drawn.
    auto* list = dynamic_cast<wxVListBox*>(picker->GetPopupControl()->GetControl());
    ASSERT_NE(list, nullptr);
    // Gives the popup time to be laid out and drawn before its entries are measured and the
    // screenshot is taken.
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(200));
    Shoot("mouse_list_open");
    // Near the top of the list, so it is visible without scrolling.
    const int entry = 3;
    const wxRect item = list->GetItemRect(size_t(entry));
    // Item rectangles are relative to the list, while the simulator moves the mouse in screen
    // coordinates.
    const wxPoint at = list->ClientToScreen(wxPoint(item.x + item.width / 2, item.y + item.height / 2));
    m_input.MouseMove(at);
    // The list has to see the mouse over the entry before the click arrives.
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(100));
    m_input.MouseClick();
    RunEventLoopUntil([picker] { return !picker->IsPopupShown(); }, std::chrono::milliseconds(2000));
    FlushEvents();
    const COLORREF colour = picker->GetModel().GetEntries()[size_t(entry)].m_clrColor;
    EXPECT_EQ(picker->GetModel().GetSelection(), entry);
    // Picking a real colour must also turn the flag on; the colour alone would still count as
    // "not-set".
    EXPECT_TRUE(box.m_font.m_bColorSet);
    EXPECT_EQ(box.m_font.m_clrColor, colour);
}

// "more", reached with the keyboard from "custom", opens the colour dialog
// from the colour shown; its answer is stored, in a box and in the All
// Layout scope.
TEST_F(ColourPicksWindow, MoreOpensTheColourDialogAndStoresItsAnswer)
{
    CScriptedColorDialog dialog;
    // The pickers reach the dialog through this shared pointer. The object is local to the test,
    // and the fixture's destructor clears the pointer.
    SetSharedColorDialog(&dialog);
    struct CMoreCase
    {
        // Negative for the box "news"; otherwise the scope to select.
        int m_nScope;
        PageKind m_page;
        int m_nPicker;
        StoredColour m_fnStored;
        // What the scripted dialog returns. None of the three equals the starting colour, so a
        // dialog that was ignored would be noticed.
        COLORREF m_clrAnswer;
    };
    const CMoreCase cases[] = {
        { -1, PageKind::Common, kCommonFontColor, &FontColour, RGB(12, 34, 56) },
        { -1, PageKind::Background, kBackColor, &BackgroundColour, RGB(98, 76, 54) },
        { kScopeAllLayout, PageKind::Border2, kOuterColorLeft, &LeftOuterColour, RGB(21, 43, 65) },
    };
    CLayoutBox& box = Box("news");
    // The Background picker needs this kind, as in the table rows above.
    box.m_background.m_nKind = 1;
    for (const CMoreCase& more : cases) {
        SCOPED_TRACE(int(more.m_page));
        ShowPage(more.m_nScope < 0 ? &box : nullptr, more.m_nScope, more.m_page);
        CComboColorPicker* picker = Picker(more.m_page, more.m_nPicker);
        ASSERT_NE(picker, nullptr);
        // A colour of no entry is shown in "custom", the entry above "more".
        const COLORREF start = RGB(3, 141, 59);
        picker->SelectColor(start);
        ASSERT_EQ(picker->GetModel().GetSelection(), picker->GetModel().GetCustomIndex());
        // Queued before the key press, because the dialog is asked while that key is being
        // handled.
        dialog.m_answers.push_back(more.m_clrAnswer);
        // The dialog is shared by all three cases and keeps its earlier requests, so each case
        // counts from here.
        const size_t asked = dialog.m_starts.size();
        picker->SetFocus();
        FlushEvents();
        // One step down from "custom" lands on "more", which opens the dialog instead of standing
        // for a colour itself.
        m_input.Char(WXK_DOWN);
        RunEventLoopUntil([&] { return dialog.m_starts.size() > asked; }, std::chrono::milliseconds(2000));
        FlushEvents();
        // Exactly one request: a dialog opened twice for one key press would fail here.
        ASSERT_EQ(dialog.m_starts.size(), asked + 1);
        EXPECT_EQ(dialog.m_starts.back(), start);
        // The picker shows the answer, and the checks below make sure that the model holds it as
        // well.
        EXPECT_EQ(picker->GetSelectedColor(), more.m_clrAnswer);
        if (more.m_nScope < 0) {
            EXPECT_EQ(more.m_fnStored(m_project, box), more.m_clrAnswer);
        } else {
            for (CLayoutBox& child : m_project.m_pCurrentPage->m_root.m_vecChildren) {
                EXPECT_EQ(more.m_fnStored(m_project, child), more.m_clrAnswer) << child.m_strName;
            }
        }
    }
    // Only the two answers given for the box are looked for. The Border2 answer is checked in the
    // boxes alone, as this test sets no outer border width.
    const CSiteContents site = GenerateSite();
    EXPECT_TRUE(site.Holds(RGB(12, 34, 56)));
    EXPECT_TRUE(site.Holds(RGB(98, 76, 54)));
}

} // namespace
