// The page strip.
#include "shell/page_manager.h"

#include "controls/colour_conversion.h"
#include "controls/command_menu.h"
#include "controls/main_window_messages.h"
#include "controls/memory_dc.h"
#include "imaging/outline_graphics.h"
#include "model/project/project.h"
#include "shell/project_commands.h"

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/menu.h>

namespace {

// Resource numbers for the constructor's loading table. A tab is put together from a left, a
// middle and a right picture, in one set for the current page and one for the others.
enum EPageStripBitmap : int
{
    kBitmapOtherLeft = 348,
    kBitmapOtherMiddle = 349,
    kBitmapOtherRight = 350,
    kBitmapAdd = 351,
    kBitmapCurrentLeft = 352,
    kBitmapCurrentMiddle = 353,
    kBitmapCurrentRight = 354,
    kBitmapDelete = 356,
    kBitmapEmblem = 375,
};

constexpr COLORREF kWhite = RGB(255, 255, 255);

// The rounded outline of the tab area over white, drawn pixel by pixel
// into a buffer and put on the DC in one piece.
void DrawTabAreaOutline(wxDC& dc, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    CPixelCanvas canvas(width, height, kWhite);
    // The outline takes the last row and column, height first: a strip of 90 by 370 passes 369 and
    // 89.
    CTGraphics().DrawRoundedTabOutline(canvas, height - 1, width - 1);
    // The false skips clearing the image, as the loop below writes each byte. That holds only
    // while the canvas yields exactly width times height pixels, row by row; each becomes three
    // bytes in red, green, blue order.
    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    for (COLORREF pixel : canvas.GetPixels()) {
        *rgb++ = GetRValue(pixel);
        *rgb++ = GetGValue(pixel);
        *rgb++ = GetBValue(pixel);
    }
    dc.DrawBitmap(wxBitmap(image), 0, 0);
}

} // namespace

CPageManager::CPageManager(wxWindow* parent, wxWindowID id, CProject& project, CProjectCommands& commands,
    wxWindow* mainWindow, PageChooser chooser)
    : wxWindow(parent, id, wxPoint(10, 10), wxSize(90, 370), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
    , m_project(project)
    , m_commands(commands)
    , m_pMainWindow(mainWindow)
    , m_fnChoosePage(std::move(chooser))
{
    // Leaves the background to OnPaint, which avoids flicker; a paint must therefore cover the
    // whole client area, and DrawTabAreaOutline does so with its picture over white.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The menu is run through a function member, so it can be replaced without a real pop-up. This
    // one returns the chosen item's id, or wxID_NONE when the menu is dismissed.
    m_fnRunMenu = [this](wxMenu& menu, const wxPoint& at) { return GetPopupMenuSelectionFromUser(menu, at); };
    const std::pair<CFileBitmap*, int> bitmaps[] = { { &m_bmpEmblem, kBitmapEmblem }, { &m_bmpAdd, kBitmapAdd },
        { &m_bmpDelete, kBitmapDelete }, { &m_bmpCurrentLeft, kBitmapCurrentLeft },
        { &m_bmpCurrentMiddle, kBitmapCurrentMiddle }, { &m_bmpCurrentRight, kBitmapCurrentRight },
        { &m_bmpOtherLeft, kBitmapOtherLeft }, { &m_bmpOtherMiddle, kBitmapOtherMiddle },
        { &m_bmpOtherRight, kBitmapOtherRight } };
    // A bitmap that does not load keeps the size 0: it is not drawn, and
    // its button cannot be hit.
    for (const auto& [bitmap, resource] : bitmaps)
        bitmap->LoadFromResource(resource, this);
    m_nameFont.CreateByHeight("Verdana", 20, false);
    m_titleFont.CreateByHeight("Verdana", 16, false);

    Bind(wxEVT_PAINT, &CPageManager::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CPageManager::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CPageManager::OnLeftUp, this);
    Bind(wxEVT_RIGHT_DOWN, &CPageManager::OnRightDown, this);
    Bind(wxEVT_MOTION, &CPageManager::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, &CPageManager::OnMouseLeave, this);
}

int CPageManager::CurrentPageIndex() const
{
    int index = 0;
    for (const CProjectPage& page : m_project.m_listPages) {
        // Pages are compared by address, so two pages with equal names stay distinct. With no
        // current page, or an empty list, the result is -1.
        if (&page == m_project.m_pCurrentPage)
            return index;
        ++index;
    }
    return -1;
}

void CPageManager::OnPaint(wxPaintEvent&)
{
    wxPaintDC target(this);
    // A paint handler has to create a wxPaintDC, and it is declared first so that it outlives the
    // buffer built on it.
    CMemoryDC buffer(target, kWhite);
    PaintStrip(buffer.GetDC());
}

void CPageManager::PaintStrip(wxDC& dc)
{
    const wxSize client = GetClientSize();
    const int w = client.x;
    const int h = client.y;
    DrawTabAreaOutline(dc, w, h);

    SPageStripPictureSizes sizes;
    sizes.emblemWidth = m_bmpEmblem.GetWidth();
    sizes.emblemHeight = m_bmpEmblem.GetHeight();
    sizes.addWidth = m_bmpAdd.GetWidth();
    sizes.addHeight = m_bmpAdd.GetHeight();
    sizes.deleteWidth = m_bmpDelete.GetWidth();
    sizes.deleteHeight = m_bmpDelete.GetHeight();
    // The layout is worked out anew in each paint and must come before the drawing below, which
    // reads its positions. The mouse handlers use the same model, so a change to the pages needs a
    // repaint before the next click.
    m_model.Arrange(w, h, m_project.GetPageCount(), CurrentPageIndex(), sizes);

    m_bmpEmblem.Draw(dc, m_model.GetEmblemX(), m_model.GetEmblemY());
    m_bmpAdd.Draw(dc, m_model.GetAddButton().left, m_model.GetAddButton().top);
    m_bmpDelete.Draw(dc, m_model.GetDeleteButton().left, m_model.GetDeleteButton().top);
    DrawPageTabs(dc);
}

void CPageManager::DrawPageTabs(wxDC& dc)
{
    const std::vector<SPageTab>& tabs = m_model.GetTabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
        DrawTab(dc, tabs[i]);
        // The position in the tab list doubles as the page index, which fits the project because
        // Arrange was given its page count in this same paint.
        DrawTabText(dc, tabs[i], int(i));
    }
}

void CPageManager::DrawTab(wxDC& dc, const SPageTab& tab)
{
    CFileBitmap& left = tab.current ? m_bmpCurrentLeft : m_bmpOtherLeft;
    CFileBitmap& middle = tab.current ? m_bmpCurrentMiddle : m_bmpOtherMiddle;
    CFileBitmap& right = tab.current ? m_bmpCurrentRight : m_bmpOtherRight;
    left.DrawToSize(dc, tab.x, tab.top, left.GetWidth(), tab.height);
    // Five pixels at each end are kept for the side pictures. A tab at x 5 with width 80 has its
    // middle from 10 to 80 and its right piece at 80; at width 10 or less no middle remains.
    if (tab.width > 10)
        middle.DrawToSize(dc, tab.x + 5, tab.top, tab.width - 10, tab.height);
    right.DrawToSize(dc, tab.x + tab.width - 5, tab.top, right.GetWidth(), tab.height);
}

void CPageManager::DrawTabText(wxDC& dc, const SPageTab& tab, int page)
{
    const CProjectPage& record = *m_project.GetPage(page);
    auto measureWith = [&dc](const wxFont& font) {
        return [&dc, &font](std::string_view text) {
            wxCoord width = 0;
            wxCoord height = 0;
            // The font is passed in, so measuring does not change the one set on the DC.
            dc.GetTextExtent(wxString::FromUTF8(text.data(), text.size()), &width, &height, nullptr, nullptr, &font);
            return int(width);
        };
    };
    wxCoord unused = 0;
    wxCoord nameHeight = 0;
    dc.GetTextExtent("Ag", &unused, &nameHeight, nullptr, nullptr, &m_nameFont.GetFont());
    // The file name goes before the title, but the title font's measure goes before the name
    // font's; swapping the two measures would still compile and plan the text with wrong widths.
    const std::vector<STabTextLine> lines = CPageStripModel::PlanTabText(tab, record.m_strFileName,
        record.m_strTitle, measureWith(m_titleFont.GetFont()), measureWith(m_nameFont.GetFont()), int(nameHeight));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const STabTextLine& line : lines) {
        dc.SetFont(line.titleFont ? m_titleFont.GetFont() : m_nameFont.GetFont());
        dc.SetTextForeground(ToWxColour(line.colour));
        dc.DrawText(wxString::FromUTF8(line.text), line.x, line.y);
    }
}

void CPageManager::OnLeftDown(wxMouseEvent& event)
{
    // Handled at once, against the tabs of the last paint.
    const CPageStripModel::SPress press = m_model.LeftDown(event.GetX(), event.GetY());
    switch (press.what) {
    case CPageStripModel::EPress::kAddButton:
        AddPageFromDialog();
        break;
    case CPageStripModel::EPress::kDeleteButton:
        m_commands.DeleteCurrentPage();
        break;
    case CPageStripModel::EPress::kTab:
        m_commands.SelectPage(press.page);
        break;
    case CPageStripModel::EPress::kNothing:
        break;
    }
    // The command may have added, removed or switched pages; the repaint lays the tabs out again.
    Refresh(false);
}

void CPageManager::OnLeftUp(wxMouseEvent&)
{
    m_model.LeftUp();
    Refresh(false);
}

void CPageManager::OnRightDown(wxMouseEvent& event)
{
    if (m_model.RightDown(event.GetX(), event.GetY()))
        ShowContextMenuAt(event.GetPosition());
}

void CPageManager::OnMouseMove(wxMouseEvent& event)
{
    bool stopped = false;
    const std::optional<int> target
        = m_model.MouseMove(event.GetX(), event.GetY(), event.LeftIsDown(), CurrentPageIndex(), &stopped);
    if (target)
        m_commands.MoveCurrentPage(*target);
    // A move needs a repaint because the tab order changed, and stopped asks for one without a
    // move. Other pointer moves cause no redraw.
    if (target || stopped)
        Refresh(false);
}

void CPageManager::OnMouseLeave(wxMouseEvent&)
{
    if (m_model.MouseLeave())
        Refresh(false);
}

void CPageManager::AddPageFromDialog()
{
    std::vector<SPageChoice> pages;
    for (const CProjectPage& page : m_project.m_listPages)
        pages.push_back({ page.m_strFileName, page.m_strTitle });
    const RECT& add = m_model.GetAddButton();
    const wxPoint anchor = ClientToScreen(wxPoint(add.left, add.top));
    // The chooser gets the add button's corner in screen coordinates. Without a chooser the choice
    // is kNoPageChoice, and that value too is handed to AddPageByChoice.
    const int choice = m_fnChoosePage ? m_fnChoosePage(pages, anchor.x, anchor.y) : IToolWindowFactory::kNoPageChoice;
    m_commands.AddPageByChoice(choice);
}

void CPageManager::ShowContextMenuAt(const wxPoint& point)
{
    CCommandMenu menu;
    menu.Append(kCmdClone, "&Clone");
    menu.Append(kCmdRename, "&Rename");
    menu.Append(kCmdDelete, "&Delete");
    // CommandOf turns the id the menu returned back into a command; wxID_NONE means none was
    // chosen, and nothing is run.
    const int command = menu.CommandOf(m_fnRunMenu(menu.Root(), point));
    if (command != wxID_NONE)
        RunContextCommand(command);
}

void CPageManager::RunContextCommand(int id)
{
    switch (id) {
    case kCmdClone:
        // Acts on the model's context page, which need not be the current page.
        m_commands.ClonePage(m_model.GetContextPage());
        break;
    case kCmdRename:
        // The current page's properties, whichever tab was right-clicked.
        SendMainWindowMessage(m_pMainWindow, kUwmEditPageProperties);
        break;
    case kCmdDelete:
        m_commands.DeletePage(m_model.GetContextPage());
        break;
    default:
        break;
    }
}
