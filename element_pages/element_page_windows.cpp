// The element pages' windows, grouped as their pages group them.
#include "element_pages/element_page_windows.h"

#include "controls/thumbnail_picker.h"
#include "element_pages/core/advert_page.h"
#include "element_pages/core/big_box_pages.h"
#include "element_pages/core/comment_line_page.h"
#include "element_pages/core/custom_list_page.h"
#include "element_pages/core/image_link_page.h"
#include "element_pages/core/image_page.h"
#include "element_pages/core/logo_page.h"
#include "element_pages/core/position_pages.h"
#include "element_pages/core/search_bar_page.h"
#include "element_tool/page_panel_builder.h"
#include "model/files/program_folders.h"
#include "model/files/question_prompter.h"
#include "model/text/help_popup.h"

#include <algorithm>
#include <memory>

namespace {

// Four colour pickers around the picker of all four: top, then left, all
// and right, then bottom.
wxFlexGridSizer* ColourDiamond(CPanelBuilder& b, int all, int left, int top, int right, int bottom)
{
    // The grid fills row by row, so the four spacers hold the corners and the order of the Add
    // calls decides the cells. It also decides the order of creation, and with it the default tab
    // order: top, left, all, right, bottom. The parameters come in another order, and as they are
    // all int the compiler will not catch a mix-up.
    auto* grid = new wxFlexGridSizer(3, 3, 2, 2);
    grid->AddSpacer(0);
    grid->Add(b.Color(top));
    grid->AddSpacer(0);
    grid->Add(b.Color(left));
    grid->Add(b.Color(all));
    grid->Add(b.Color(right));
    grid->AddSpacer(0);
    grid->Add(b.Color(bottom));
    grid->AddSpacer(0);
    return grid;
}

// A "?" button showing a help picture beside it: its pop-up's right edge
// at the button's right edge and its top at the button's bottom, moved by
// the usual 10 pixels unless the page anchors at the edges themselves.
CHoverButton* HelpButton(CPanelBuilder& b, int id, const char* tooltip, const char* picture, bool offsets = true)
{
    auto* button = new CHoverButton(b.Panel(), id, "?", wxDefaultPosition, wxDefaultSize);
    button->LoadStateBitmap(205);
    button->SetToolTipText(wxString::FromUTF8(tooltip), true);
    // The handler runs long after this function has returned, so it keeps its own copy of the name
    // and not the caller's pointer.
    const std::string name = picture;
    button->Bind(wxEVT_BUTTON, [button, name, offsets](wxCommandEvent&) {
        // Read at the click and not when the button is made, so the pop-up follows a panel that
        // has been moved or scrolled.
        const wxRect rect = button->GetScreenRect();
        const int shift = offsets ? 10 : 0;
        // GetRight and GetBottom give the last pixel inside the rectangle, hence the + 1. A 20 by
        // 20 button at 100, 50 has 119 and 69: the pop-up's corner is at 120, 70 without the shift
        // and at 130, 60 with it.
        ShowHelpBitmapRightAligned(name, rect.GetRight() + 1 + shift, rect.GetBottom() + 1 - shift);
    });
    return button;
}

} // namespace

// Like the other panels here, this one is built by one CPanelBuilder tied to the surface: groups
// are filled from top to bottom, added to one vertical sizer, and Finish receives that sizer once
// it is complete. The control ids are the page's own, which is how the page reaches its controls
// through the surface.
wxPanel* CreateLogoPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* position = b.Group("Logo Position");
    // The controls of a row are created inside a braced list, which C++ evaluates from left to
    // right. Creation order therefore matches the order on screen, and by default so does the tab
    // order; ordinary function arguments would give no such promise.
    position->Add(b.Row({ b.Label("Align"), b.Choice(kLogoAlign) }));
    position->Add(b.Row({ b.Label("Left or Right Space"), b.Edit(kLogoSideSpace), b.Label("Top Space"),
                      b.Edit(kLogoTopSpace) }),
        0, wxTOP, 4);
    page->Add(position, 0, wxEXPAND);

    wxStaticBoxSizer* type = b.Group("Logo Type");
    // The true argument starts a new set of radio buttons. User Image, made further down without
    // it, joins this set, so another radio button made in between would change the grouping. The
    // doubled ampersand shows as a single one, since a lone one would mark a shortcut key.
    type->Add(b.Row({ b.Radio(kLogoTextImage, "Text Image", true), b.Button(kLogoApply, "Apply text && size") }));
    type->Add(b.Row({ b.Label("Text"), b.Edit(kLogoText, 140) }), 0, wxTOP, 4);
    type->Add(b.Row({ b.Label("Font"), b.Choice(kLogoFont), b.Toggle(kLogoBold, "B"),
                  b.DigitsEdit(kLogoFontSize, 24) }),
        0, wxTOP, 4);
    auto* colour = new wxBoxSizer(wxHORIZONTAL);
    colour->Add(b.Label("Color"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    // The picker of all four goes first, then left, top, right and bottom, which is not the order
    // in which the diamond creates them.
    colour->Add(ColourDiamond(b, kLogoColor, kLogoColorLeft, kLogoColorTop, kLogoColorRight, kLogoColorBottom));
    type->Add(colour, 0, wxTOP, 4);
    type->Add(b.Radio(kLogoUserImage, "User Image"), 0, wxTOP, 6);
    type->Add(b.Row({ b.Label("Image"), b.Edit(kLogoImage, 140), b.Button(kLogoBrowse, "...") }), 0, wxTOP, 4);
    page->Add(type, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* link = b.Group("Link");
    link->Add(b.Row({ b.Check(kLogoLink, "Link"), b.Edit(kLogoLinkTarget, 120) }));
    link->Add(b.Check(kLogoNewWindow, "New Window"), 0, wxTOP, 4);
    page->Add(link, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

namespace {

// Used both for the width of the four pickers and for the room kept for them, so the two change
// together.
constexpr int kColourPickerDip = 80;

// The Advert page's rows of background pickers are at least a picker's
// height apart.
int AdvertRowStep(wxWindow* picker)
{
    return std::max(picker->FromDIP(28), picker->GetSize().y + 2);
}

} // namespace

// Builds the page with four of its background pickers outside the sizers. They get a size and
// reserved room here but no final position; that comes from the function MakeAdvertArranger
// returns.
wxPanel* CreateAdvertPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* link = b.Group("Advert Link");
    link->Add(b.Row({ b.Label("Link"), b.Edit(kAdvertLink, 130), b.Check(kAdvertNewWindow, "New Window") }));
    page->Add(link, 0, wxEXPAND);

    wxStaticBoxSizer* type = b.Group("Advert Type");
    type->Add(b.Radio(kAdvertTextImage, "Text Image", true));
    type->Add(b.MultiLine(kAdvertText, 30), 0, wxEXPAND | wxTOP, 2);
    type->Add(b.Row({ b.Label("Align"), b.Choice(kAdvertPosition), b.Label("Space"), b.Label("L-R"),
                  b.Edit(kAdvertSideSpace, 22), b.Label("Top"), b.Edit(kAdvertTopSpace, 22) }),
        0, wxTOP, 4);
    type->Add(b.Row({ b.Label("Color"), b.Color(kAdvertTextColor), b.Label("Font"), b.Choice(kAdvertFont),
                  b.Toggle(kAdvertBold, "B"), b.DigitsEdit(kAdvertFontSize, 20), b.Label("px") }),
        0, wxTOP, 4);
    type->Add(b.Row({ b.Choice(kAdvertDrawing), b.Choice(kAdvertEffect), b.Color(kAdvertEffectColor) }), 0,
        wxTOP, 4);

    // The four background pickers are placed by the arrangement, beside the
    // picker of all four.
    CComboColorPicker* all = b.Color(kAdvertBackground);
    for (int id : { kAdvertColor1, kAdvertColor2, kAdvertColor3, kAdvertColor4 }) {
        CComboColorPicker* picker = b.Color(id);
        // No sizer will size these pickers, so the width is set by hand; -1 leaves the height as
        // it is.
        picker->SetSize(picker->FromDIP(kColourPickerDip), -1);
    }
    const int step = AdvertRowStep(all);
    auto* background = new wxBoxSizer(wxHORIZONTAL);
    background->Add(b.Label("Background"), 0, wxALIGN_TOP | wxRIGHT, 4);
    background->Add(all, 0, wxALIGN_TOP);
    // An empty area that keeps the following rows from being laid over the loose pickers, which
    // the sizer does not know about. It is 96 + 80 + 4 = 180 DIP wide and three rows high: with a
    // step of 28 and pickers 24 high, 2 * 28 + 24 = 80 pixels.
    background->Add(all->FromDIP(96 + kColourPickerDip + 4), 2 * step + all->GetSize().y);
    type->Add(background, 0, wxTOP, 4);
    type->Add(
        b.Row({ b.Choice(kAdvertArrangement), b.Label("Quality"), b.Choice(kAdvertQuality) }), 0, wxTOP, 4);
    type->Add(b.Row({ b.Label("Text Height Space"), b.EditCombo(kAdvertLineSpace, 40) }), 0, wxTOP, 4);
    type->Add(b.Radio(kAdvertUserImage, "User Image"), 0, wxTOP, 6);
    type->Add(b.Row({ b.Edit(kAdvertImage, 150), b.HoverButton(kAdvertBrowse, "...", 292, "Browse") }), 0, wxTOP, 2);
    type->Add(b.Check(kAdvertStretch, "Stretch or shrink to layout size"), 0, wxTOP, 4);
    page->Add(type, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

// Returns the function that places the four loose pickers for an arrangement, and also hooks the
// panel's size event to repeat the last placement. Both keep a reference to the surface, so it
// must live as long as the panel and the returned function.
std::function<void(int32_t)> MakeAdvertArranger(wxPanel* panel, CWxControlSurface& surface)
{
    // The arrangement last applied, kept so that a new layout of the panel
    // puts the pickers back beside the picker of all four.
    auto shown = std::make_shared<int32_t>(-1);
    auto place = [shown, &surface] {
        wxWindow* all = surface.Find(kAdvertBackground);
        // No spots come out when the main picker is not found or the arrangement yields none; the
        // pickers then stay where they are.
        const auto spots = all ? ArrangeAdvertColours(*shown, AdvertRowStep(all)) : std::nullopt;
        if (!spots) {
            return;
        }
        // GetRect is relative to the parent, the same coordinates that Move takes for the sibling
        // pickers.
        const wxRect rect = all->GetRect();
        for (const CColourSpot& spot : *spots) {
            if (wxWindow* picker = surface.Find(spot.m_nId)) {
                // GetRight() + 1 is the first pixel beside the main picker: at x 70 and 80 wide, a
                // spot with m_nX 4 lands at 150 + 4 = 154 at 100% scaling. The x offset is scaled
                // from DIP, while the y offset is added as it stands, since the row step it was
                // computed with is already in pixels.
                picker->Move(rect.GetRight() + 1 + all->FromDIP(spot.m_nX), rect.y + spot.m_nY);
            }
        }
    };
    panel->Bind(wxEVT_SIZE, [panel, place](wxSizeEvent& event) {
        // Without Skip the panel's normal size handling, which lays out its sizer, would not run.
        event.Skip();
        // Deferred until the current event is done, so that the main picker already has its new
        // place when its rectangle is read; placing at once would use the old one.
        panel->CallAfter(place);
    });
    return [shown, place](int32_t arrangement) {
        *shown = arrangement;
        place();
    };
}

wxPanel* CreateCommentLinePanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* type = b.Group("Comment Type");
    // The false makes this pop-up meet the button at its very edges, without the 10 pixel shift
    // the other help buttons use.
    type->Add(b.Row({ b.Label("Type"), b.Choice(kCommentType),
        HelpButton(b, kCommentTypeHelp, "Help about the types.", "helpcommentline.bmp", false) }));
    page->Add(type, 0, wxEXPAND);

    wxStaticBoxSizer* properties = b.Group("Comment Properities");
    properties->Add(b.Row({ b.Label("Comment"), b.Edit(kCommentText, 150) }));
    properties->Add(b.Row({ b.Choice(kCommentLinkKind), b.Edit(kCommentLink, 120) }), 0, wxTOP, 4);
    properties->Add(b.Check(kCommentNewWindow, "Opening a new window"), 0, wxTOP, 4);
    // A read-only edit serves as the caption of the side space: its text can be changed by id like
    // that of other controls, but the user cannot type in it. It is made ahead of its row and put
    // between the alignment and the space below.
    wxTextCtrl* side = b.EditFor(kCommentSideLabel, "Right", wxTE_READONLY | wxTE_PROCESS_ENTER);
    properties->Add(b.Row({ b.Label("Align"), b.Choice(kCommentAlign), side, b.Edit(kCommentSideSpace, 24),
                        b.Label("Top Space"), b.Edit(kCommentTopSpace, 24) }),
        0, wxTOP, 4);
    properties->Add(b.Row({ b.Label("Link Color"), b.Color(kCommentLinkColor), b.Toggle(kCommentUnderline, "Underline") }),
        0, wxTOP, 4);
    properties->Add(
        b.Row({ b.Label("Hover"), b.Choice(kCommentHover), b.Color(kCommentHoverColor) }), 0, wxTOP, 4);
    properties->Add(b.Label("Set more font properties on the common page."), 0, wxTOP, 6);
    page->Add(properties, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

// Builds the label, box and button groups and the stock picture picker, the one control here that
// can fail to be created. A null prompter is allowed; the failure is then not reported and the
// panel is returned all the same.
wxPanel* CreateSearchBarPanel(wxWindow* parent, CWxControlSurface& surface, IQuestionPrompter* prompter)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* whole = b.Group("Search Bar Whole Position");
    whole->Add(b.Row({ b.Label("Align && Order"), b.Choice(kSearchAlign) }));
    whole->Add(b.Row({ b.Label("Left or Right ( By Align ) Space"), b.Edit(kSearchSideSpace, 24),
                   b.Label("Top Space"), b.Edit(kSearchTopSpace, 24) }),
        0, wxTOP, 4);
    page->Add(whole, 0, wxEXPAND);

    wxStaticBoxSizer* label = b.Group("Label");
    // The check box has no caption because the edit beside it holds the label's text.
    label->Add(b.Row({ b.Check(kSearchHasLabel, ""), b.Edit(kSearchLabel, 80), b.Edit(kSearchLabelSize, 24),
        b.Choice(kSearchLabelUnit) }));
    label->Add(b.Row({ b.Label("L-R"), b.Edit(kSearchLabelSide, 24), b.Label("Top"), b.Edit(kSearchLabelTop, 24) }),
        0, wxTOP, 4);
    page->Add(label, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* box = b.Group("Box");
    box->Add(b.Row(
        { b.Label("Font"), b.Edit(kSearchBoxSize, 24), b.Choice(kSearchBoxUnit), b.Color(kSearchBoxColor) }));
    box->Add(b.Row({ b.Label("L-R"), b.Edit(kSearchBoxSide, 24), b.Label("Top"), b.Edit(kSearchBoxTop, 24),
                 b.Label("Width"), b.Edit(kSearchBoxWidth, 24), b.Label("Height"), b.Edit(kSearchBoxHeight, 24) }),
        0, wxTOP, 4);
    box->Add(b.Row({ b.Label("Border"), b.Color(kSearchBoxBorder), b.Label("Background"),
                 b.Color(kSearchBoxBackground) }),
        0, wxTOP, 4);
    page->Add(box, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* button = b.Group("Button");
    button->Add(b.Row({ b.Label("Box-Button Space"), b.Edit(kSearchButtonSide, 24), b.Label("Top"),
        b.Edit(kSearchButtonTop, 24) }));
    // The three button kinds form one radio set although they sit in separate rows: this one
    // starts it, and the stock and custom buttons made below join it. Their captions are empty
    // since the control beside each one says what it is for.
    button->Add(b.Row({ b.Radio(kSearchTextButton, "", true), b.Edit(kSearchCaption, 100) }), 0, wxTOP, 4);
    auto* stock = new wxBoxSizer(wxHORIZONTAL);
    stock->Add(b.Radio(kSearchStockButton, ""), 0, wxALIGN_TOP | wxRIGHT, 4);
    // Made in two steps: the object first, then its pictures, and the window itself with Create.
    // Until Create succeeds no parent window owns the object, so this function has to delete it on
    // failure.
    auto* picker = new CMyImageSelect();
    picker->LoadFolderImages({ GetIconsFolder() + "/search" });
    if (picker->Create(b.Panel(), kSearchStockPicker, wxDefaultPosition,
            wxSize(b.Panel()->ConvertDialogToPixels(wxSize(180, 0)).x, 112))) {
        picker->SetWindowStyleFlag(picker->GetWindowStyleFlag() | wxBORDER_SIMPLE);
        // The picker was not made by the builder, so it is registered by hand; the page's table
        // binds kSearchStockPicker through the surface and needs to find it by id.
        surface.Add(kSearchStockPicker, picker);
        stock->Add(picker);
    } else {
        // The picker is deleted before it reaches the surface or a sizer, so nothing is left
        // pointing to it. The stock radio button stays, alone in its row.
        delete picker;
        if (prompter) {
            prompter->Tell(kSearchPickerError);
        }
    }
    button->Add(stock, 0, wxTOP, 4);
    button->Add(b.Row({ b.Radio(kSearchCustomButton, ""), b.Edit(kSearchImage, 130),
                    b.HoverButton(kSearchBrowse, "...", 292, "Browse a custom image file") }),
        0, wxTOP, 4);
    page->Add(button, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

wxPanel* CreateImagePanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* image = b.Group("Image");
    image->Add(b.Row({ b.Label("Image"), b.Edit(kImagePath, 150), b.HoverButton(kImageBrowse, "...", 292, "Browse") }));
    page->Add(image, 0, wxEXPAND);

    wxStaticBoxSizer* position = b.Group("Position && Space");
    position->Add(b.Row({ b.Label("Align"), b.Choice(kImageAlign) }));
    position->Add(b.Row({ b.Label("Left"), b.DigitsEdit(kImageLeftSpace, 24), b.Label("Top"),
                      b.DigitsEdit(kImageTopSpace, 24), b.Label("Right"), b.DigitsEdit(kImageRightSpace, 24) }),
        0, wxTOP, 4);
    page->Add(position, 0, wxEXPAND | wxTOP, 4);

    // Describes one size group, so that width and height can be built by the same loop and stay
    // alike.
    struct CSizeGroup
    {
        const char* m_pszCaption;
        const char* m_pszStretch;
        int m_nOriginal, m_nStretch, m_nCustom, m_nOwn, m_nValue, m_nUnit;
    };
    // The six ids are matched by position: original, stretch, custom, own size, value, unit. They
    // are all int, so a swapped pair would compile and bind the wrong control.
    static constexpr CSizeGroup kSizes[] = {
        { "Size - Width", "Stretch or shrink to Layout's width", kImageWidthOriginal, kImageWidthStretch,
            kImageWidthCustom, kImageOwnWidth, kImageWidth, kImageWidthUnit },
        { "Size - Height", "Stretch or shrink to Layout's height", kImageHeightOriginal, kImageHeightStretch,
            kImageHeightCustom, kImageOwnHeight, kImageHeight, kImageHeightUnit },
    };
    for (const CSizeGroup& size : kSizes) {
        wxStaticBoxSizer* group = b.Group(size.m_pszCaption);
        // The true starts a new radio set on each pass, which keeps the two choices apart; without
        // it, picking Original for the height would clear the choice made for the width. The
        // picture's own size is read-only.
        group->Add(b.Row({ b.Radio(size.m_nOriginal, "Original", true), b.Edit(size.m_nOwn, 30, wxTE_READONLY | wxTE_PROCESS_ENTER) }));
        group->Add(b.Radio(size.m_nStretch, size.m_pszStretch), 0, wxTOP, 4);
        group->Add(b.Row({ b.Radio(size.m_nCustom, "Custom"), b.DigitsEdit(size.m_nValue, 30),
                       b.Choice(size.m_nUnit) }),
            0, wxTOP, 4);
        page->Add(group, 0, wxEXPAND | wxTOP, 4);
    }

    b.Finish(page);
    return b.Panel();
}

// A coroutine that builds its panel in two parts. The builder and the page sizer live in the
// coroutine's frame between the parts, but parent and surface are held just as a pointer and a
// reference, so both must stay alive until the last part has been built.
CPanelInParts CreateImageLinkPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* image = b.Group("Image");
    image->Add(b.Row({ b.Radio(kLinkTemplate, "Template", true), b.Choice(kLinkTemplateSize) }));
    image->Add(b.Row({ b.Radio(kLinkCustom, "Custom"), b.Edit(kLinkPath, 130),
                   b.HoverButton(kLinkBrowse, "...", 292, "Browse") }),
        0, wxTOP, 4);
    page->Add(image, 0, wxEXPAND);

    wxStaticBoxSizer* shape = b.Group("Image Shape && Action");
    // A second radio set, so the choice of size is independent of the choice between template and
    // custom picture above.
    shape->Add(b.Row({ b.Radio(kLinkOriginalSize, "Original Image Size", true) }));
    shape->Add(b.Row({ b.Radio(kLinkCustomSize, "Custom Image Size"), b.DigitsEdit(kLinkWidth, 24), b.Label("X"),
                   b.DigitsEdit(kLinkHeight, 24) }),
        0, wxTOP, 4);
    shape->Add(b.Row({ b.Check(kLinkIsLink, "Link"), b.Edit(kLinkAddress, 110), b.Check(kLinkNewWindow, "New Window") }),
        0, wxTOP, 4);
    shape->Add(b.Row({ b.Label("Hover Text"), b.Edit(kLinkHoverText, 130) }), 0, wxTOP, 4);
    shape->Add(b.Row({ b.Label("Align"), b.Choice(kLinkAlign),
                   HelpButton(b, kLinkAlignHelp, "Help about the align.", "helpforalignonimagelink.bmp"),
                   b.Label("H-Space"), b.Edit(kLinkSpace, 22), b.Label("Top"), b.Edit(kLinkTop, 22) }),
        0, wxTOP, 4);
    shape->Add(b.Row({ b.Label("Border"), b.Edit(kLinkBorder, 22), b.Choice(kLinkBorderStyle),
                   b.Color(kLinkBorderColor) }),
        0, wxTOP, 4);
    page->Add(shape, 0, wxEXPAND | wxTOP, 4);
    // The build can pause here with the first two groups made. The controls of the Text group do
    // not exist until it goes on, and Finish has not run either, so code that looks for those ids
    // has to wait for the end.
    co_await b.NextPart();

    wxStaticBoxSizer* text = b.Group("Text");
    text->Add(b.Row({ b.Check(kLinkHasText, "Text"), b.Edit(kLinkText, 140) }));
    text->Add(b.Row({ b.Label("Position"), b.Choice(kLinkTextPosition), b.Label("Vertical Align"),
                  b.Choice(kLinkVerticalAlign) }),
        0, wxTOP, 4);
    text->Add(b.Row({ b.Label("Font"), b.Edit(kLinkFontSize, 22), b.Choice(kLinkFontWeight),
                  b.Color(kLinkTextColor) }),
        0, wxTOP, 4);
    text->Add(b.Row({ b.Label("Hover"), b.Choice(kLinkHover), b.Color(kLinkHoverColor) }), 0, wxTOP, 4);
    text->Add(b.Row({ b.Label("Space"), b.Label("L"), b.Edit(kLinkTextLeft, 20), b.Label("T"), b.Edit(kLinkTextTop, 20),
                  b.Label("R"), b.Edit(kLinkTextRight, 20), b.Label("B"), b.Edit(kLinkTextBottom, 20) }),
        0, wxTOP, 4);
    page->Add(text, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    co_return b.Panel();
}

namespace {

// The position group shared by the Flash and JavaScript panels, with the same ids in both, so a
// change here reaches both. The group is returned without being added to a page; the caller has to
// do that.
wxStaticBoxSizer* PositionGroup(CPanelBuilder& b)
{
    wxStaticBoxSizer* position = b.Group("Position");
    position->Add(
        b.Row({ b.Label("Align"), b.Choice(kPositionAlign), b.Label("Left"), b.Edit(kPositionLeft, 22),
            b.Label("Top"), b.Edit(kPositionTop, 22), b.Label("Right"), b.Edit(kPositionRight, 22) }));
    return position;
}

} // namespace

// Has two radio sets that interleave on screen: the source of the movie, and link or file within
// the first source. Creation order and screen order differ for that reason.
wxPanel* CreateFlashFramePanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(PositionGroup(b), 0, wxEXPAND);

    wxStaticBoxSizer* flash = b.Group("Flash");
    // The two source buttons are made together so that they form a group
    // apart from the link and file buttons.
    flash->Add(b.Radio(kFlashMovie, "Flash Link or File", true));
    // Created now but added to the sizer further down, below the file row. Radio sets follow
    // creation order, so the sets are movie with custom, then link with file; made where it is
    // shown, Custom would join link and file.
    wxRadioButton* custom = b.Radio(kFlashCustom, "Custom ( include Youtube )");
    flash->Add(b.Row({ b.Label("Width"), b.Edit(kFlashWidth, 24), b.Label("px"), b.Label("Height"),
                   b.Edit(kFlashHeight, 24), b.Label("px") }),
        0, wxTOP, 4);
    // The true ends the source set and starts that of link and file.
    flash->Add(b.Row({ b.Radio(kFlashLink, "Link", true), b.Edit(kFlashAddress, 150) }), 0, wxTOP, 4);
    flash->Add(b.Row({ b.Radio(kFlashFile, "File"), b.Edit(kFlashPath, 130), b.Button(kFlashBrowse, "...") }), 0,
        wxTOP, 4);
    flash->Add(b.Row({ custom, HelpButton(b, kFlashCustomHelp, "Help about this contents.", "helpflashcustom.bmp") }),
        0, wxTOP, 6);
    flash->Add(b.MultiLine(kFlashCode, 60), 0, wxEXPAND | wxTOP, 2);
    flash->Add(b.Label(kFlashNote), 0, wxTOP, 4);
    page->Add(flash, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

wxPanel* CreateJavaScriptPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(PositionGroup(b), 0, wxEXPAND);
    wxStaticBoxSizer* script = b.Group("Java Script");
    // The proportion of 1 gives the edit whatever height its group gets beyond the minimum.
    script->Add(b.MultiLine(kJavaScriptCode, 180), 1, wxEXPAND);
    page->Add(script, 0, wxEXPAND | wxTOP, 4);
    b.Finish(page);
    return b.Panel();
}

// Lays out the font controls in two rows and puts a window supplied by the caller at the end of
// the second. That window must already be a child of the same panel, since the tab order can be
// changed just between siblings. The overload below differs only in its last parameter, which
// takes a control id and makes an alignment choice.
wxBoxSizer* FontRows(CPanelBuilder& b, int font, int colour, int size, int unit, int weight, wxWindow* last)
{
    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(b.Row({ b.Label("Font"), b.Choice(font), b.Color(colour) }));
    wxChoice* weights = nullptr;
    // The weight choice is remembered while the list is being built, as the tab order below needs
    // a pointer to it.
    rows->Add(b.Row({ b.Edit(size, 24), b.Choice(unit), weights = b.Choice(weight), last }), 0, wxTOP, 2);
    // The window was made first: the keyboard reaches it after the weight.
    last->MoveAfterInTabOrder(weights);
    return rows;
}

namespace {

// A font list, a colour, a size with its unit and a weight and an
// alignment.
wxBoxSizer* FontRows(CPanelBuilder& b, int font, int colour, int size, int unit, int weight, int align)
{
    // The alignment choice is an argument, so it is created before the other controls of the rows.
    // Left alone, it would come first in the tab order; the called overload moves it behind the
    // weight.
    return FontRows(b, font, colour, size, unit, weight, b.Choice(align));
}

// "Space" and its side edits.
wxBoxSizer* SpaceRow(CPanelBuilder& b, std::initializer_list<std::pair<const char*, int>> sides)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(b.Label("Space\n(px)"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    for (const auto& [label, id] : sides) {
        row->Add(b.Label(label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
        row->Add(b.Edit(id, 22), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    }
    return row;
}

} // namespace

// The three text groups repeat one pattern, a FontRows block above a SpaceRow, and differ in their
// ids. A control added to FontRows therefore appears in each of them and in the mixed box panel
// too.
wxPanel* CreateBigBoxPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* overview = b.Group("Overview");
    overview->Add(b.Row({ b.Label("Theme"), b.Choice(kBigTheme) }));
    overview->Add(SpaceRow(b, { { "Left", kBigSpaceLeft }, { "Top", kBigSpaceTop }, { "Right", kBigSpaceRight } }),
        0, wxTOP, 4);
    page->Add(overview, 0, wxEXPAND);

    wxStaticBoxSizer* title = b.Group("Big Title");
    // The last argument is a control id, so this picks the overload that creates the alignment
    // choice itself.
    title->Add(FontRows(b, kBigTitleFont, kBigTitleColor, kBigTitleSize, kBigTitleUnit, kBigTitleWeight, kBigTitleAlign));
    title->Add(SpaceRow(b, { { "Left", kBigTitleLeft }, { "Top", kBigTitleTop }, { "Right", kBigTitleRight } }), 0,
        wxTOP, 2);
    page->Add(title, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* middle = b.Group("Middle Title");
    middle->Add(FontRows(b, kBigMiddleFont, kBigMiddleColor, kBigMiddleSize, kBigMiddleUnit, kBigMiddleWeight,
        kBigMiddleAlign));
    middle->Add(SpaceRow(b, { { "Left", kBigMiddleLeft }, { "Top", kBigMiddleTop }, { "Right", kBigMiddleRight } }),
        0, wxTOP, 2);
    page->Add(middle, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* contents = b.Group("Contents");
    contents->Add(FontRows(b, kBigContentsFont, kBigContentsColor, kBigContentsSize, kBigContentsUnit,
        kBigContentsWeight, kBigContentsAlign));
    contents->Add(SpaceRow(b, { { "L", kBigContentsLeft }, { "T", kBigContentsTop }, { "R", kBigContentsRight } }), 0,
        wxTOP, 2);
    // The line breaks in the captions keep this row narrow; both values belong to the contents
    // text and have no counterpart in the title groups.
    contents->Add(b.Row({ b.Label("Line\nHeight(px)"), b.Edit(kBigLineHeight, 22), b.Label("Lettter\nSpacing"),
                      b.Edit(kBigLetterSpacing, 22) }),
        0, wxTOP, 2);
    page->Add(contents, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

// Holds the shape, fonts and spacing of the mixed box, while its title, picture, text and link are
// edited on the panel built by CreateBigMixedBoxContentsPanel. The two use different ids for their
// controls.
wxPanel* CreateBigMixedBoxPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* overview = b.Group("Overview");
    overview->Add(b.Row({ b.Label("Shape"), b.Choice(kMixedShape) }));
    overview->Add(SpaceRow(b, { { "L", kMixedSpaceLeft }, { "T", kMixedSpaceTop }, { "R", kMixedSpaceRight } }), 0,
        wxTOP, 4);
    page->Add(overview, 0, wxEXPAND);

    wxStaticBoxSizer* title = b.Group("Title");
    title->Add(FontRows(b, kMixedTitleFont, kMixedTitleColor, kMixedTitleSize, kMixedTitleUnit, kMixedTitleWeight,
        kMixedTitleAlign));
    // Title, picture and text have a bottom space here, unlike the overview's row, which stops at
    // the right side.
    title->Add(SpaceRow(b, { { "L", kMixedTitleLeft }, { "T", kMixedTitleTop }, { "R", kMixedTitleRight },
                           { "B", kMixedTitleBottom } }),
        0, wxTOP, 2);
    page->Add(title, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* image = b.Group("Image");
    image->Add(SpaceRow(b, { { "L", kMixedImageLeft }, { "T", kMixedImageTop }, { "R", kMixedImageRight },
                           { "B", kMixedImageBottom } }));
    page->Add(image, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* text = b.Group("Text");
    text->Add(FontRows(b, kMixedTextFont, kMixedTextColor, kMixedTextSize, kMixedTextUnit, kMixedTextWeight,
        kMixedTextAlign));
    text->Add(SpaceRow(b, { { "L", kMixedTextLeft }, { "T", kMixedTextTop }, { "R", kMixedTextRight },
                          { "B", kMixedTextBottom } }),
        0, wxTOP, 2);
    page->Add(text, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

wxPanel* CreateBigMixedBoxContentsPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* title = b.Group("Title");
    title->Add(b.Row({ b.Label("Title"), b.Edit(kMixedTitle, 150) }));
    page->Add(title, 0, wxEXPAND);

    wxStaticBoxSizer* image = b.Group("Image");
    // Template starts the radio set and Custom in the next row joins it. The width and height
    // stand in the template's row but are separate digit edits, with ids of their own.
    image->Add(b.Row({ b.Radio(kMixedTemplate, "Template", true), b.Choice(kMixedTemplateSize),
        b.DigitsEdit(kMixedWidth, 24), b.Label("x"), b.DigitsEdit(kMixedHeight, 24) }));
    image->Add(b.Row({ b.Radio(kMixedCustom, "Custom"), b.Edit(kMixedPath, 130), b.Button(kMixedBrowse, "...") }), 0,
        wxTOP, 4);
    page->Add(image, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* text = b.Group("Text");
    text->Add(b.MultiLine(kMixedText, 60), 0, wxEXPAND);
    text->Add(b.Button(kMixedAdvancedEdit, "Advanced Edit"), 0, wxTOP, 4);
    page->Add(text, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* link = b.Group("Link");
    link->Add(b.Row({ b.Label("Link"), b.Choice(kMixedLinkKind) }));
    // Added straight to the group, without a row, because it stands alone under the choice of link
    // kind.
    link->Add(b.Edit(kMixedLink, 180), 0, wxTOP, 4);
    link->Add(b.Row({ b.Label("Hover"), b.Choice(kMixedHover), b.Color(kMixedHoverColor) }), 0, wxTOP, 4);
    page->Add(link, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}

// Lays out the list's overall spacing, its symbol, the symbol's position and the look of its
// links. The entries of the list have no controls here.
wxPanel* CreateCustomListPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* overview = b.Group("Overview");
    overview->Add(SpaceRow(b, { { "L", kListSpaceLeft }, { "T", kListSpaceTop }, { "R", kListSpaceRight },
        { "B", kListSpaceBottom } }));
    overview->Add(b.Row({ b.Label("Order"), b.Choice(kListOrder), b.Label("Align"), b.Choice(kListAlign) }),
        0, wxTOP, 4);
    page->Add(overview, 0, wxEXPAND);

    wxStaticBoxSizer* symbol = b.Group("Symbol Image");
    // Starts the radio set of built-in shape or own picture. The second button is two rows down,
    // after the frame controls, so a radio button added between them would have to be made
    // elsewhere to keep the pair together.
    symbol->Add(
        b.Row({ b.Radio(kListBuiltIn, "", true), b.Choice(kListShape), b.DigitsEdit(kListSymbolSize, 20),
            b.Label("px"), b.Color(kListColor1, false, 45), b.Color(kListColor2, false, 45) }));
    symbol->Add(
        b.Row({ b.Choice(kListFrame), b.Color(kListFrameColor, false, 45), b.Label("Width + "),
            b.DigitsEdit(kListFrameWidth, 20), b.Label("Height + "), b.DigitsEdit(kListFrameHeight, 20) }),
        0, wxTOP, 4);
    symbol->Add(b.Row({ b.Radio(kListPicture, ""), b.Edit(kListPicturePath, 130),
                    b.HoverButton(kListBrowse, "...", 292, "Browse the custom symbol image.") }),
        0, wxTOP, 4);
    page->Add(symbol, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* position = b.Group("Symbol Position");
    position->Add(b.Row({ b.Label("Vertical Align"), b.Choice(kListVerticalAlign) }));
    // These four edits place the symbol and have ids of their own, apart from the list's outer
    // spaces at the top of the panel, though both rows look the same.
    position->Add(SpaceRow(b, { { "L", kListSymbolLeft }, { "T", kListSymbolTop }, { "R", kListSymbolRight },
                              { "B", kListSymbolBottom } }),
        0, wxTOP, 4);
    page->Add(position, 0, wxEXPAND | wxTOP, 4);

    wxStaticBoxSizer* link = b.Group("Link Shape");
    link->Add(b.Row({ b.Label("Font"), b.Choice(kListFont), b.Color(kListLinkColor, true) }));
    link->Add(b.Row({ b.Edit(kListFontSize, 24), b.Choice(kListFontUnit), b.Choice(kListFontWeight),
                  b.Check(kListUnderline, "Underline") }),
        0, wxTOP, 4);
    // Two hover colours stand beside the hover choice, each with its own id, so the page can set
    // or disable them separately.
    link->Add(b.Row({ b.Label("Hover"), b.Choice(kListHover), b.Color(kListHoverColor1, false, 45),
                  b.Color(kListHoverColor2, false, 45) }),
        0, wxTOP, 4);
    page->Add(link, 0, wxEXPAND | wxTOP, 4);

    b.Finish(page);
    return b.Panel();
}
