// The element pages' windows, grouped as their pages group them.
#include "element_pages/element_page_windows.h"

#include "element_pages/core/logo_page.h"
#include "element_tool/page_panel_builder.h"

namespace {

// Four colour pickers around the picker of all four: top, then left, all
// and right, then bottom.
wxFlexGridSizer* ColourDiamond(CPanelBuilder& b, int all, int left, int top, int right, int bottom)
{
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

} // namespace

wxPanel* CreateLogoPanel(wxWindow* parent, CWxControlSurface& surface)
{
    CPanelBuilder b(parent, surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* position = b.Group("Logo Position");
    position->Add(b.Row({ b.Label("Align"), b.Choice(kLogoAlign, 60) }));
    position->Add(b.Row({ b.Label("Left or Right Space"), b.Edit(kLogoSideSpace), b.Label("Top Space"),
                      b.Edit(kLogoTopSpace) }),
        0, wxTOP, 4);
    page->Add(position, 0, wxEXPAND);

    wxStaticBoxSizer* type = b.Group("Logo Type");
    type->Add(b.Row({ b.Radio(kLogoTextImage, "Text Image"), b.Button(kLogoApply, "Apply text && size") }));
    type->Add(b.Row({ b.Label("Text"), b.Edit(kLogoText, 140) }), 0, wxTOP, 4);
    type->Add(b.Row({ b.Label("Font"), b.Choice(kLogoFont, 100), b.Toggle(kLogoBold, "B"),
                  b.DigitsEdit(kLogoFontSize, 24) }),
        0, wxTOP, 4);
    auto* colour = new wxBoxSizer(wxHORIZONTAL);
    colour->Add(b.Label("Color"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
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
