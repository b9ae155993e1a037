// The Menu panel.
#include "shell/tova_ui_menu.h"

#include "controls/memory_dc.h"
#include "model/files/path_text.h"
#include "model/files/question_prompter.h"
#include "platform/recycle_bin.h"
#include "shell/recent_file_list.h"

#include <wx/dcclient.h>

namespace {

using G = SMenuPanelGeometry;

// The bitmaps, by resource id.
enum EMenuBitmap : int
{
    kBitmapCurrentTabHead = 307,
    kBitmapKeyBadge = 308,
    kBitmapShortcutBox = 309,
    kBitmapHotRowBar = 310,
    kBitmapHotCommandBar = 311,
    kBitmapRemoveIcon = 346,
    kBitmapOtherTabHead = 379,
};

const wxColour kLeftFrameOuter(128, 190, 255);
const wxColour kLeftFrameInner(190, 230, 255);
const wxColour kRightFrameOuter(190, 230, 255);
const wxColour kRightFrameInner(220, 235, 255);
const wxColour kOtherTabText(60, 60, 60);

// The tab heads and their labels.
const wxPoint kRecentTabHead(269, 0);
const wxPoint kAutoTabHead(418, 0);
const wxPoint kRecentTabLabel(280, 5);
const wxPoint kAutoTabLabel(430, 5);

// The size is in pixels, 18 high, with the width left to the font. The Swiss family lets another
// sans serif stand in where Arial is not installed.
wxFont MakeMenuFont()
{
    return wxFont(wxFontInfo(wxSize(0, 18)).FaceName("Arial").Family(wxFONTFAMILY_SWISS));
}

// A white area framed twice, the outer colour on its edge and the inner
// one a pixel inside.
void FillFramedArea(wxDC& dc, const wxRect& area, const wxColour& outer, const wxColour& inner)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(area);
    // With a transparent brush the two rectangles are outlines alone. For an area of 100 by 50 at
    // (0, 0) the inner one is 98 by 48 at (1, 1).
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(outer));
    dc.DrawRectangle(area);
    dc.SetPen(wxPen(inner));
    dc.DrawRectangle(wxRect(area).Deflate(1));
}

} // namespace

CTovaUIMenu::CTovaUIMenu(wxWindow* owner, SMenuPanelServices services)
    : wxFrame(owner, wxID_ANY, "Menu...", wxDefaultPosition, wxSize(G::kWidth, G::kHeight),
        wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxBORDER_SIMPLE)
    , m_services(std::move(services))
    , m_commandFont(MakeMenuFont())
    , m_listFont(MakeMenuFont())
{
    // The default is put in here once, so AskToRemoveRecent can call the function without testing
    // it.
    if (!m_services.fnMoveToTrash)
        m_services.fnMoveToTrash = MoveToRecycleBin;
    m_pCanvas = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxBORDER_NONE);
    // Tells wxWidgets that the paint handler covers the whole background. Together with the empty
    // erase handler below, this keeps the canvas from being cleared before each paint, which would
    // flicker.
    m_pCanvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetSize(G::kWidth, G::kHeight);

    // The bitmaps come before the first paint, so that the command rows
    // can be hit as soon as the panel shows.
    m_currentTabHead.LoadFromResource(kBitmapCurrentTabHead, this);
    m_otherTabHead.LoadFromResource(kBitmapOtherTabHead, this);
    m_shortcutBox.LoadFromResource(kBitmapShortcutBox, this);
    m_hotCommandBar.LoadFromResource(kBitmapHotCommandBar, this);
    m_keyBadge.LoadFromResource(kBitmapKeyBadge, this);
    m_hotRowBar.LoadFromResource(kBitmapHotRowBar, this);
    m_removeIcon.LoadFromResource(kBitmapRemoveIcon, this);
    // The height comes from the loaded bitmap, so this has to follow the loading of the hot
    // command bar.
    m_state.SetCommandHitHeight(m_hotCommandBar.GetHeight());

    m_pCanvas->Bind(wxEVT_PAINT, &CTovaUIMenu::OnPaint, this);
    m_pCanvas->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    m_pCanvas->Bind(wxEVT_MOTION, &CTovaUIMenu::OnMouseMove, this);
    m_pCanvas->Bind(wxEVT_LEFT_DOWN, &CTovaUIMenu::OnLeftDown, this);
    m_pCanvas->Bind(wxEVT_KEY_DOWN, &CTovaUIMenu::OnKeyDown, this);
    Bind(wxEVT_SHOW, &CTovaUIMenu::OnShow, this);
    Bind(wxEVT_ACTIVATE, &CTovaUIMenu::OnActivate, this);
}

// The active mark is cleared before the panel shows, so OnActivate will not hide it until this
// showing has had the keyboard. The canvas takes the focus because the key handler is bound to it,
// not to the frame.
void CTovaUIMenu::ShowAt(const wxPoint& screen)
{
    Move(screen);
    m_bActive = false;
    Show();
    Raise();
    m_pCanvas->SetFocus();
}

// Gathered afresh for each click or key, so the panel state judges by the lists as they are now. A
// missing list counts as empty. Of the auto-saved copies just the count is passed, while the
// recent files go with their entries.
SMenuLists CTovaUIMenu::Lists() const
{
    static const std::vector<std::string> kNone;
    return { m_services.pRecentFileList ? m_services.pRecentFileList->Entries() : kNone,
        m_services.pAutoSaveNames ? m_services.pAutoSaveNames->size() : 0 };
}

// A row outside the table does nothing at all; the panel is not hidden either.
void CTovaUIMenu::RunCommand(int row)
{
    if (row < 0 || size_t(row) >= kMenuCommandRows.size())
        return;
    PostCommand(kMenuCommandRows[size_t(row)].commandId);
}

// Clicks and keys both end here: m_state decides what was meant, and this method does what needs
// the window. An action of kind None leaves the panel as it is.
void CTovaUIMenu::Perform(const SMenuAction& action)
{
    switch (action.kind) {
    case SMenuAction::EKind::PostCommand:
        PostCommand(action.commandId);
        break;
    case SMenuAction::EKind::RemoveRecent:
        AskToRemoveRecent(action.recentIndex);
        break;
    case SMenuAction::EKind::None:
        break;
    }
}

// The event is queued rather than handled at once, so the command runs from the event loop after
// the panel is hidden and its mouse or key handler has returned. QueueEvent takes ownership of the
// new event.
void CTovaUIMenu::PostCommand(int commandId)
{
    Hide();
    if (wxWindow* owner = GetParent())
        owner->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, commandId));
}

// The entry leaves the list whatever the answer is: Yes or No decides just whether the file itself
// goes to the trash. An index outside the list, or a missing list, ends the call before anything
// is asked.
void CTovaUIMenu::AskToRemoveRecent(int index)
{
    CRecentFileList* recent = m_services.pRecentFileList;
    if (!recent || index < 0 || index >= recent->GetSize())
        return;
    const std::string path = (*recent)[index];
    const std::string name = ExtractFileName(path);
    // Stays set through both the question and the possible warning, since either can take the
    // activation from the panel and OnActivate would then hide it.
    m_bAsking = true;
    const PromptAnswer answer = m_services.pPrompter->Ask("The recent link is removed.\r\n"
                                                          "But the file is not removed yet.\r\n"
                                                          "Do you want to send the file ("
            + name + ") to trash?",
        PromptIcon::Question, PromptButtons::YesNo);
    // The order of the tests matters: the file is moved only after a Yes, and the warning appears
    // only when that move reports failure.
    if (answer == PromptAnswer::Yes && !m_services.fnMoveToTrash(path))
        m_services.pPrompter->Tell(
            "The file (" + name + ") could not be sent to trash.", PromptIcon::Warning);
    recent->Remove(index);
    m_bAsking = false;
    // The panel stays, with the keyboard back.
    m_pCanvas->Refresh(false);
    // A panel hidden in the meantime is not raised again.
    if (IsShown()) {
        Raise();
        m_pCanvas->SetFocus();
    }
}

void CTovaUIMenu::OnMouseMove(wxMouseEvent& event)
{
    // MouseMove tells whether the picture has changed, so moves within the same row cause no
    // repaint.
    if (m_state.MouseMove(event.GetX(), event.GetY()))
        m_pCanvas->Refresh(false);
    event.Skip();
}

void CTovaUIMenu::OnLeftDown(wxMouseEvent& event)
{
    // The click acts where it happened, whatever the last move said.
    if (m_state.MouseMove(event.GetX(), event.GetY()))
        m_pCanvas->Refresh(false);
    Perform(m_state.Click(Lists()));
}

void CTovaUIMenu::OnKeyDown(wxKeyEvent& event)
{
    // The list is passed along because a key may stand for a list row, which counts only if the
    // row has an entry.
    Perform(m_state.Key(event.GetKeyCode(), Lists()));
    event.Skip();
}

void CTovaUIMenu::OnShow(wxShowEvent& event)
{
    // The state is reset here rather than beside each Hide call, so that hiding after a command
    // and hiding on lost activation both reach it.
    if (!event.IsShown())
        m_state.Hidden();
    event.Skip();
}

void CTovaUIMenu::OnActivate(wxActivateEvent& event)
{
    // Another window took the keyboard from the panel: the panel goes. A
    // late word that a former showing lost it changes nothing.
    if (event.GetActive())
        m_bActive = true;
    else if (m_bActive && m_bHideWhenDeactivated && !m_bAsking && IsShown())
        Hide();
    event.Skip();
}

void CTovaUIMenu::OnPaint(wxPaintEvent&)
{
    // A paint handler must create a wxPaintDC, even though all the drawing below goes to the
    // buffer. The order is back to front: frames, shortcut boxes, the hot bar over them, then the
    // texts, tabs and list.
    wxPaintDC target(m_pCanvas);
    CMemoryDC buffer(target, 0xFFFFFF);
    wxDC& dc = buffer;
    const wxSize client = m_pCanvas->GetClientSize();

    FillFramedArea(dc, wxRect(0, 0, G::kLeftAreaRight, client.y), kLeftFrameOuter, kLeftFrameInner);
    FillFramedArea(dc,
        wxRect(G::kLeftAreaRight, G::kListAreaTop, client.x - G::kLeftAreaRight, client.y - G::kListAreaTop),
        kRightFrameOuter, kRightFrameInner);

    for (const SMenuCommandRow& row : kMenuCommandRows)
        m_shortcutBox.Draw(dc, 15, row.top);
    // A negative value means that no command is hot. The bar starts 7 pixels above the row's top
    // and is drawn after the boxes, so it lies over the hot row's box.
    if (const int hot = m_state.GetHotCommand(); hot >= 0)
        m_hotCommandBar.Draw(dc, 5, kMenuCommandRows[size_t(hot)].top - 7);

    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(m_commandFont);
    for (size_t row = 0; row < kMenuCommandRows.size(); ++row)
        DrawCommandRow(dc, int(row));
    DrawTabs(dc);
    DrawListRows(dc);
}

// Relies on OnPaint having set the command font and the transparent text background. The row must
// be a valid index, as it is not checked here.
void CTovaUIMenu::DrawCommandRow(wxDC& dc, int row)
{
    const SMenuCommandRow& command = kMenuCommandRows[size_t(row)];
    const wxString letter(command.letter);
    dc.SetTextForeground(*wxWHITE);
    // Centres the letter on x = 27: one 10 pixels wide starts at 22.
    dc.DrawText(letter, 27 - dc.GetTextExtent(letter).x / 2, command.top + 3);
    dc.SetTextForeground(row == m_state.GetHotCommand() ? *wxWHITE : *wxBLACK);
    dc.DrawText(command.caption, 50, command.top + 3);
}

// The two head pictures change places with the current tab, while the labels stay put and swap
// colours. White marks the current tab.
void CTovaUIMenu::DrawTabs(wxDC& dc)
{
    const bool recent = m_state.IsRecentTab();
    m_currentTabHead.Draw(dc, (recent ? kRecentTabHead : kAutoTabHead).x, 0);
    m_otherTabHead.Draw(dc, (recent ? kAutoTabHead : kRecentTabHead).x, 0);
    dc.SetTextForeground(recent ? *wxWHITE : kOtherTabText);
    dc.DrawText("Recent", kRecentTabLabel);
    dc.SetTextForeground(recent ? kOtherTabText : *wxWHITE);
    dc.DrawText("Auto", kAutoTabLabel);
}

void CTovaUIMenu::DrawListRows(wxDC& dc)
{
    dc.SetFont(m_listFont);
    const bool recentTab = m_state.IsRecentTab();
    static const std::vector<std::string> kNone;
    const std::vector<std::string>& entries = recentTab
        ? (m_services.pRecentFileList ? m_services.pRecentFileList->Entries() : kNone)
        : (m_services.pAutoSaveNames ? *m_services.pAutoSaveNames : kNone);
    // Every row gets its key, even when the list is shorter; rows past its end stop after the key.
    // Entries beyond kListRows are not drawn.
    for (int row = 0; row < G::kListRows; ++row) {
        const int top = G::ListRowTop(row);
        const bool hot = row == m_state.GetHotRow();
        // The hot bar takes the place of the key badge, so just one of them is drawn under the
        // key.
        if (hot)
            m_hotRowBar.Draw(dc, 275, top - 2);
        else
            m_keyBadge.Draw(dc, 280, top);
        const wxString key(kMenuListKeys[row]);
        dc.SetTextForeground(*wxWHITE);
        // Centres the key 16 pixels left of the text column: a key 10 wide starts 21 pixels before
        // kListTextLeft.
        dc.DrawText(key, G::kListTextLeft - dc.GetTextExtent(key).x / 2 - 16, top);
        if (size_t(row) >= entries.size())
            continue;
        const std::string& entry = entries[size_t(row)];
        dc.SetTextForeground(hot ? *wxWHITE : *wxBLACK);
        {
            // A long file name is cut at kListTextRight. The clipper ends with this block, so the
            // remove icon drawn afterwards is not clipped.
            wxDCClipper clip(
                dc, wxRect(G::kListTextLeft, top, G::kListTextRight - G::kListTextLeft, G::kListTextHeight));
            dc.DrawText(wxString::FromUTF8(ExtractFileName(entry)), G::kListTextLeft, top);
        }
        if (recentTab && !entry.empty())
            m_removeIcon.Draw(dc, G::kRemoveIconLeft, top);
    }
}
