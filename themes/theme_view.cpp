/*
 * Paints the theme grid and its header, and turns mouse input into calls on the browser core and
 * the controller. The browser core holds the cell positions, the marked entry and the hovered one;
 * the view holds only fonts, pictures and a thumbnail cache. Cell positions are in content
 * coordinates, so painting subtracts ScrollY() and hit tests add it. UpdateLayout() has to follow
 * each change of width, category or list, because the layout's height sets the scroll range. The
 * header is painted last, at fixed client coordinates over the grid, so a scroll needs the whole
 * window repainted.
 */
#include "themes/theme_view.h"

#include "controls/colour_conversion.h"

#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

// Resource ids. The pictures with these numbers are drawn by tools/draw_button_bitmaps.cpp, and
// OnPaint's offsets depend on their geometry.
enum EThemeBitmap : int
{
    kBitmapLogo = 260,
    kBitmapFrameSelected = 376,
    kBitmapFrameHover = 377,
    kBitmapFrame = 378,
};

} // namespace

CViewTheme::CViewTheme(wxWindow* parent, CThemeWindowController& controller, std::function<void(int)> onCommand,
    std::function<void()> onRefresh)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL)
    , m_controller(controller)
    , m_fnCommand(std::move(onCommand))
    , m_fnRefresh(std::move(onRefresh))
{
    // wxAutoBufferedPaintDC requires this style; it also keeps the system from erasing the
    // background before each paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A horizontal rate of 0 turns sideways scrolling off. Vertically one scroll unit is 10
    // pixels, which ScrollY() multiplies back.
    SetScrollRate(0, 10);
    m_nameFont = wxFont(wxFontInfo(10).FaceName("Arial").Bold());
    m_uploaderFont = wxFont(wxFontInfo(8).FaceName("Arial"));
    m_headerFont = wxFont(wxFontInfo(12).FaceName("Tahoma").Bold());
    m_logo.LoadFromResource(kBitmapLogo, this);
    m_frameNormal.LoadFromResource(kBitmapFrame, this);
    m_frameHover.LoadFromResource(kBitmapFrameHover, this);
    m_frameSelected.LoadFromResource(kBitmapFrameSelected, this);
    Bind(wxEVT_PAINT, &CViewTheme::OnPaint, this);
    Bind(wxEVT_SIZE, &CViewTheme::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CViewTheme::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CViewTheme::OnRightDown, this);
    Bind(wxEVT_MOTION, &CViewTheme::OnMotion, this);
    Bind(wxEVT_MOUSEWHEEL, &CViewTheme::OnWheel, this);
    for (const auto& type : { wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
             wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
             wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE }) {
        Bind(type, &CViewTheme::OnScroll, this);
    }
    UpdateLayout();
}

void CViewTheme::MakeMenu(int menu, CCommandMenu& popup) const
{
    for (const CThemeMenuItem& item : GetThemeMenuItems(menu)) {
        // A command of 0 marks a separator, so 0 cannot serve as a real command id.
        if (item.nCommand == 0) {
            popup.Root().AppendSeparator();
        } else {
            popup.Append(item.nCommand, wxString::FromUTF8(item.pszCaption));
        }
    }
}

void CViewTheme::RefreshThemeList()
{
    // The cache is keyed by file name only, so it is emptied here; otherwise a thumbnail rewritten
    // under the same name would keep its old picture.
    m_thumbnails.clear();
    m_controller.Browser().RefreshThemeList();
    UpdateLayout();
}

void CViewTheme::UpdateLayout()
{
    const int width = GetClientSize().GetWidth();
    const int height = m_controller.Browser().Layout(width);
    SetVirtualSize(width, height);
    Refresh(false);
}

wxSize CViewTheme::GetSmallestSize() const
{
    wxClientDC dc(const_cast<CViewTheme*>(this));
    dc.SetFont(m_headerFont);
    // Four tabs together are at least about as wide as the Refresh button. The 8 added to a
    // caption's width leaves 4 pixels on each side once it is centred.
    int tab = kThemeRefreshWidth / 4;
    for (const char* caption : { "All", "Default", "User", "Internet" })
        tab = std::max(tab, dc.GetTextExtent(caption).GetWidth() + 8);
    return wxSize(LogoWidth() + 4 * tab + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
        kThemeRefreshBottom + kThemeInternetRowHeight);
}

int32_t CViewTheme::TextWidth(const std::string& text) const
{
    // Measures in the name font, the one OnPaint draws the names with, so the line breaks
    // SplitThemeEntryName chooses fit the text as painted.
    wxClientDC dc(const_cast<CViewTheme*>(this));
    dc.SetFont(m_nameFont);
    return dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth();
}

int CViewTheme::ScrollY() const
{
    int x = 0, y = 0, unitX = 0, unitY = 0;
    GetViewStart(&x, &y);
    GetScrollPixelsPerUnit(&unitX, &unitY);
    // GetViewStart counts in scroll units: a start of 3 at 10 pixels a unit is 30 pixels.
    return y * unitY;
}

CFileBitmap* CViewTheme::Thumbnail(const std::string& file)
{
    auto it = m_thumbnails.find(file);
    // A failed load is stored as a null pointer, so a bad file is not tried again at each paint.
    // Callers must accept null, and the pointer is good only until RefreshThemeList() clears the
    // map.
    if (it == m_thumbnails.end()) {
        auto bitmap = std::make_unique<CFileBitmap>();
        if (!bitmap->LoadFromFile(file)) {
            bitmap.reset();
        }
        it = m_thumbnails.emplace(file, std::move(bitmap)).first;
    }
    return it->second.get();
}

void CViewTheme::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    CThemeBrowser& browser = m_controller.Browser();
    browser.Layout(client.GetWidth());
    const int scroll = ScrollY();
    const int32_t marked = browser.GetMarkedEntry();
    const std::vector<CThemeEntry>& list = browser.GetShownList();
    const bool internet = browser.GetCategory() == kThemeInternet;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (size_t i = 0; i < list.size(); ++i) {
        const CThemeEntry& entry = list[i];
        const int x = entry.m_nX;
        const int y = entry.m_nY - scroll;
        // Cells outside the client area are skipped before Thumbnail() is called, so a picture is
        // loaded only once its cell comes near the view.
        if (y > client.GetHeight() || y + kThemeRowHeight + 16 < 0) {
            continue;
        }
        CFileBitmap& frame = int32_t(i) == marked ? m_frameSelected
            : int32_t(i) == browser.GetHover()    ? m_frameHover
                                                  : m_frameNormal;
        // The frame picture's white well starts at (13, 10). Drawn at (x - 5, y - 2), it puts the
        // well at (x + 8, y + 8), exactly where the thumbnail goes next.
        frame.Draw(dc, x - 5, y - 2);
        if (CFileBitmap* thumbnail = Thumbnail(entry.m_strThumbnailFile)) {
            thumbnail->DrawPart(dc, x + 8, y + 8, 0, 0, 64, 64);
        }
        dc.SetFont(m_nameFont);
        const std::vector<std::string> lines = SplitThemeEntryName(entry.m_strName, *this);
        const int lineHeight = dc.GetTextExtent(wxString::FromUTF8(entry.m_strName)).GetHeight();
        const wxColour colour = int32_t(i) == marked ? wxColour(0, 150, 250) : *wxBLACK;
        for (size_t n = 0; n < lines.size(); ++n) {
            const wxString text = wxString::FromUTF8(lines[n]);
            // Centres the line in an 80-pixel column: a 50-pixel line starts 15 pixels right of x.
            const int left = x + (80 - dc.GetTextExtent(text).GetWidth()) / 2;
            const int top = y + 84 + int(n) * lineHeight;
            dc.SetTextForeground(wxColour(200, 200, 200));
            dc.DrawText(text, left + 1, top + 1);
            dc.SetTextForeground(colour);
            dc.DrawText(text, left, top);
        }
        if (internet && !entry.m_strUploader.empty()) {
            dc.SetFont(m_uploaderFont);
            // The view's own TextWidth() measures in the name font; this one uses the paint DC,
            // which has the smaller uploader font selected.
            struct CUploaderMeasure : IThemeTextMeasure
            {
                wxDC& dc;
                explicit CUploaderMeasure(wxDC& d) : dc(d) {}
                int32_t TextWidth(const std::string& text) const override
                {
                    return dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth();
                }
            } measure(dc);
            const wxString text = wxString::FromUTF8(ShortenThemeText(entry.m_strUploader, kThemeNameWidth, measure));
            dc.SetTextForeground(wxColour(100, 100, 255));
            dc.DrawText(text, x + (80 - dc.GetTextExtent(text).GetWidth()) / 2, y + 118);
        }
    }
    // The header stays at the top of the client area.
    m_logo.Draw(dc, 0, 0);
    dc.SetFont(m_headerFont);
    for (const CThemeHeaderBar& bar : GetThemeHeaderBars(client.GetWidth(), LogoWidth(), browser.GetCategory())) {
        for (int row = 0; row < bar.height; ++row) {
            dc.SetPen(wxPen(ToWxColour(ThemeHeaderRowColour(bar, row))));
            dc.DrawLine(bar.x, bar.y + row, bar.x + bar.width, bar.y + row);
        }
        const wxString caption = bar.pszCaption;
        const wxSize extent = dc.GetTextExtent(caption);
        dc.SetTextForeground(ToWxColour(bar.clrCaption));
        dc.DrawText(caption, bar.x + (bar.width - extent.GetWidth()) / 2, bar.y + (bar.height - extent.GetHeight()) / 2);
    }
}

void CViewTheme::OnSize(wxSizeEvent& event)
{
    event.Skip();
    UpdateLayout();
}

void CViewTheme::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    const wxPoint point = event.GetPosition();
    CThemeBrowser& browser = m_controller.Browser();
    const int width = GetClientSize().GetWidth();
    // Both heights are passed: the client one for the fixed header, the scrolled one for the grid.
    const CThemeClick click = browser.HitLeftClick(point.x, point.y, point.y + ScrollY(), width, LogoWidth());
    switch (click.eKind) {
    case CThemeClick::kLogoMenu:
        PopUp(kThemeMenuLogo, wxPoint(0, LogoWidth() > 0 ? m_logo.GetHeight() : 0));
        break;
    case CThemeClick::kCategory:
        // False leaves the scroll position and layout as they are; a real change starts the new
        // list at its top.
        if (browser.SetCategory(click.nValue)) {
            Scroll(0, 0);
            UpdateLayout();
        }
        break;
    case CThemeClick::kRefresh:
        if (m_fnRefresh) {
            m_fnRefresh();
        }
        break;
    case CThemeClick::kEntry:
        m_controller.ApplyEntry(click.nValue);
        Refresh(false);
        break;
    case CThemeClick::kNothing:
        break;
    }
}

void CViewTheme::OnRightDown(wxMouseEvent& event)
{
    event.Skip();
    const wxPoint point = event.GetPosition();
    if (point.y <= kThemeRefreshBottom) {
        return;
    }
    const int menu = m_controller.Browser().ContextMenuAt(m_controller.Browser().HitTest(point.x, point.y + ScrollY()));
    if (menu != 0) {
        Refresh(false);
        PopUp(menu, point);
    }
}

void CViewTheme::PopUp(int menu, const wxPoint& at)
{
    // wxID_NONE stands for a menu closed without a choice, and then no command is sent.
    int command = wxID_NONE;
    if (m_fnChooseFromMenu) {
        command = m_fnChooseFromMenu(menu);
    } else {
        CCommandMenu popup;
        MakeMenu(menu, popup);
        command = popup.Run(RunPopupMenu, this, at);
    }
    if (command != wxID_NONE && m_fnCommand) {
        m_fnCommand(command);
    }
}

void CViewTheme::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    const wxPoint point = event.GetPosition();
    // Over the header the hit is -1, so a cell scrolled beneath it does not light up. SetHover's
    // result limits repaints to real changes.
    const int32_t hit = point.y > kThemeRefreshBottom ? m_controller.Browser().HitTest(point.x, point.y + ScrollY()) : -1;
    if (m_controller.Browser().SetHover(hit)) {
        Refresh(false);
    }
}

void CViewTheme::OnScroll(wxScrollWinEvent& event)
{
    // Skip lets the canvas do the scrolling itself; the full repaint then removes header pixels
    // that moved along with the content.
    event.Skip();
    Refresh(false);
}

void CViewTheme::OnWheel(wxMouseEvent& event)
{
    event.Skip();
    Refresh(false);
}
