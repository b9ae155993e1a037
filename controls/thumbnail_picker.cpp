/*
 * Loads the pictures of some folders, draws them side by side in a scrolling row and reports
 * clicks to the parent. m_strip holds the positions, the scroll offset and the selection, while
 * the window holds the bitmaps; both lists share one order, so an index means the same picture in
 * each. Clicks and scroll events change m_strip first, and the scroll bar and the painting then
 * follow it. Loading comes before Create because the scroll bar's range is set only there.
 */
#include "controls/thumbnail_picker.h"

#include "controls/resource_bitmaps.h"
#include "model/files/folder_tree.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>

#include <algorithm>

wxDEFINE_EVENT(EVT_IMAGE_SELECTED, wxCommandEvent);

namespace {

// Pixels the strip moves for one line step of the scroll bar.
constexpr int kLineStep = 16;

// Half-transparent pixels are blended over the strip's own colour, so the
// picture shows as it would on a page of that colour; the picture is
// flagged.
bool BlendHalfTransparent(wxImage& image)
{
    if (!image.HasAlpha()) {
        return false;
    }
    bool half = false;
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const size_t pixels = size_t(image.GetWidth()) * size_t(image.GetHeight());
    const unsigned char under[3] = { 200, 200, 180 };
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned a = alpha[i];
        // Fully clear and fully opaque pixels stay as they are, so a picture with nothing but hard
        // edges is not flagged.
        if (a == 0 || a == 255) {
            continue;
        }
        half = true;
        for (int c = 0; c < 3; ++c) {
            // A weighted mean by alpha: a red of 100 at alpha 128 over 200 gives (100 * 128 + 200
            // * 127) / 255 = 149.
            rgb[3 * i + c] = static_cast<unsigned char>((rgb[3 * i + c] * a + under[c] * (255 - a)) / 255);
        }
        // The colour now contains its background, so the pixel must be opaque or drawing the
        // bitmap would blend it a second time.
        alpha[i] = 255;
    }
    return half;
}

} // namespace

void CMyImageSelect::LoadFolderImages(const std::vector<std::string>& folders)
{
    RegisterPictureDecoders();
    // Keeps wx from reporting each file that fails to load, for as long as this function runs.
    wxLogNull quiet;
    std::vector<CPickerPicture> pictures;
    m_vecImages.clear();
    for (const std::string& folder : folders) {
        std::vector<std::string> names;
        ListFilesInFolder(folder, "*.*", names);
        // The file system's order varies from one machine to the next.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            wxImage image;
            if (!image.LoadFile(wxString::FromUTF8(folder + "/" + name)) || !image.IsOk()) {
                continue;
            }
            // This changes the image's pixels, so it has to come before the bitmap is made from
            // them.
            const bool half = BlendHalfTransparent(image);
            // The record and the bitmap are added together, and only for a picture that loaded;
            // OnPaint finds the bitmap by the record's index.
            pictures.push_back({ name, image.GetWidth(), image.GetHeight(), half });
            m_vecImages.emplace_back(image);
        }
    }
    m_strip.SetPictures(std::move(pictures));
}

bool CMyImageSelect::Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
{
    if (!wxPanel::Create(parent, id, pos, size, wxBORDER_SIMPLE | wxCLIP_CHILDREN)) {
        return false;
    }
    // wxAutoBufferedPaintDC requires this style; OnPaint then clears the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_font = wxFont(wxFontInfo(wxSize(0, 13)).FaceName("Verdana").Family(wxFONTFAMILY_SWISS));
    const wxSize client = GetClientSize();
    const int barHeight = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this);
    m_pScrollBar = new wxScrollBar(
        this, kScrollBarId, wxPoint(0, client.y - barHeight), wxSize(client.x, barHeight), wxSB_HORIZONTAL);
    m_strip.SetClientWidth(client.x);
    // A wx scroll bar's position goes no further than range minus thumb size, so the thumb's 24 is
    // added to the range. With a ScrollMax of 300 the range is 324 and the last position is 300.
    // The page step is kept at 1 or more.
    m_pScrollBar->SetScrollbar(0, 24, m_strip.ScrollMax() + 24, std::max(1, m_strip.HalfPage()));
    m_pScrollBar->Enable(m_strip.ScrollMax() > 0);
    // A picture may have been selected before the window existed, when there was no bar to move.
    m_strip.ScrollSelectedIntoView();
    m_pScrollBar->SetThumbPosition(m_strip.ScrollPos());
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        ClickAt(event.GetX());
        // Skipping leaves the click to the default handling as well.
        event.Skip();
    });
    m_pScrollBar->Bind(wxEVT_SCROLL_LINEUP, &CMyImageSelect::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_LINEDOWN, &CMyImageSelect::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_PAGEUP, &CMyImageSelect::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_PAGEDOWN, &CMyImageSelect::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_THUMBTRACK, &CMyImageSelect::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_THUMBRELEASE, &CMyImageSelect::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_TOP, &CMyImageSelect::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_BOTTOM, &CMyImageSelect::OnScroll, this);
    return true;
}

// Works before Create too: the strip keeps the selection, and the bar and the repaint wait until
// there is a bar.
void CMyImageSelect::SelectImage(const std::string& fileName)
{
    m_strip.SelectImage(fileName);
    if (m_pScrollBar) {
        m_pScrollBar->SetThumbPosition(m_strip.ScrollPos());
        Refresh(false);
    }
}

std::string CMyImageSelect::GetSelectedFileName() const
{
    const auto& pictures = m_strip.Pictures();
    const int selected = m_strip.Selected();
    // The index is checked at both ends, so no selection, or one beyond the list, gives an empty
    // name.
    return selected >= 0 && size_t(selected) < pictures.size() ? pictures[size_t(selected)].m_strFileName
                                                               : std::string();
}

// A click the strip does not take causes neither a repaint nor an event. Otherwise the parent's
// handler runs before this returns, and GetSelectedFileName already gives the new picture.
void CMyImageSelect::ClickAt(int x)
{
    if (!m_strip.ClickAt(x)) {
        return;
    }
    Refresh(false);
    wxCommandEvent selected(EVT_IMAGE_SELECTED, GetId());
    selected.SetEventObject(this);
    if (GetParent()) {
        GetParent()->GetEventHandler()->ProcessEvent(selected);
    }
}

void CMyImageSelect::OnScroll(wxScrollEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLL_LINEUP) {
        m_strip.ScrollBy(-kLineStep);
    } else if (type == wxEVT_SCROLL_LINEDOWN) {
        m_strip.ScrollBy(kLineStep);
    } else if (type == wxEVT_SCROLL_PAGEUP) {
        m_strip.ScrollBy(-m_strip.HalfPage());
    } else if (type == wxEVT_SCROLL_PAGEDOWN) {
        m_strip.ScrollBy(m_strip.HalfPage());
    } else if (type == wxEVT_SCROLL_TOP) {
        m_strip.SetScrollPos(0);
    } else if (type == wxEVT_SCROLL_BOTTOM) {
        m_strip.SetScrollPos(m_strip.ScrollMax());
    } else {
        // Dragging and releasing the thumb both arrive here and carry the position wanted.
        m_strip.SetScrollPos(event.GetPosition());
    }
    // The thumb is set from the strip rather than from the event, so the bar shows the offset the
    // strip really has.
    m_pScrollBar->SetThumbPosition(m_strip.ScrollPos());
    Refresh(false);
}

void CMyImageSelect::OnPaint()
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(180, 200, 200)));
    dc.Clear();
    dc.SetFont(m_font);
    dc.SetTextForeground(*wxWHITE);
    const int width = GetClientSize().x;
    const int scroll = m_strip.ScrollPos();
    const int maxHeight = m_strip.MaxHeight();
    const auto& pictures = m_strip.Pictures();
    for (size_t i = 0; i < pictures.size(); ++i) {
        const CPickerPicture& picture = pictures[i];
        const int left = m_strip.LeftOf(i);
        // Skips pictures wholly outside the window. With a scroll of 100, one at 20 that is 80
        // wide ends exactly at the left edge and is not drawn.
        if (scroll >= left + picture.m_nWidth || left >= width + scroll) {
            continue;
        }
        const int x = left - scroll;
        // Centres each picture on the tallest one, 8 pixels down: with a maxHeight of 100, a
        // picture 60 high starts at 28.
        const int y = (maxHeight - picture.m_nHeight) / 2 + 8;
        dc.DrawBitmap(m_vecImages[i], x, y, true);
        if (int(i) == m_strip.Selected()) {
            dc.SetPen(wxPen(wxColour(0, 0x80, 0xFF)));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            // Two outlines, one pixel apart, make a thicker frame. The outer one starts 5 pixels
            // above the picture, which fits in the 8 pixels over the tallest.
            dc.DrawRectangle(x - 4, y - 4, picture.m_nWidth + 8, picture.m_nHeight + 8);
            dc.DrawRectangle(x - 5, y - 5, picture.m_nWidth + 10, picture.m_nHeight + 10);
        }
        // Measured from maxHeight, not from the picture's own height, so all the widths stand on
        // one line.
        dc.DrawLabel(wxString::Format("%d", picture.m_nWidth),
            wxRect(x, maxHeight + 16, picture.m_nWidth, 12), wxALIGN_CENTRE);
        if (picture.m_bHalfTransparent) {
            // The box is 10 pixels wider on each side to give the text room under a narrow
            // picture.
            dc.DrawLabel("S-Trn.", wxRect(x - 10, maxHeight + 30, picture.m_nWidth + 20, 12), wxALIGN_CENTRE);
        }
    }
}
