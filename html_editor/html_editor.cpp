/*
 * Joins the window system to the editing core: keys, characters, mouse and scroll events go to
 * m_core, and painting draws the layout that the core returns. A handler that changes what shows
 * calls Repaint, and the paint then brings the scroll bars and the input method's cursor into line
 * with the core. In source mode the text control holds the markup instead; ShowSourceView and
 * ShowDesignView carry it across. CDcTextMeasurer gives the core its text sizes, CServices its
 * dialogs, clipboard and clock. Painting, the blink timer and the input handlers share m_bBlinkOn.
 */
#include "html_editor/html_editor.h"

#include "controls/colour_conversion.h"
#include "controls/memory_dc.h"
#include "controls/message_box_prompter.h"
#include "controls/state_out_of_view.h"
#include "html_editor/html_editor_dialogs.h"
#include "html_editor/html_editor_input_method.h"
#include "html_editor/html_editor_popups.h"

#include <wx/caret.h>
#include <wx/clipbrd.h>
#include <wx/colordlg.h>
#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/scrolbar.h>
#include <wx/textctrl.h>

#include <chrono>

wxDEFINE_EVENT(EVT_HTMLEDITOR_CONTENT_CHANGED, wxCommandEvent);

namespace {

// One measuring context for every editor: a memory DC over a small bitmap.
wxMemoryDC& MeasuringDc()
{
    // A memory DC needs a bitmap selected to measure with. The bitmap is declared first so that it
    // is destroyed after the DC that uses it.
    static wxBitmap bitmap(8, 8);
    static wxMemoryDC dc(bitmap);
    return dc;
}

// The number pad's keys count as their ordinary twins. A key that maps to Other is not consumed by
// HandleKeyDown, so it can still arrive as a character in OnChar.
HtmlEditorKey KeyFromWx(int keyCode)
{
    switch (keyCode) {
    case WXK_TAB:
    case WXK_NUMPAD_TAB:
        return HtmlEditorKey::Tab;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return HtmlEditorKey::Enter;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return HtmlEditorKey::Left;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return HtmlEditorKey::Right;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return HtmlEditorKey::Up;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return HtmlEditorKey::Down;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        return HtmlEditorKey::Home;
    case WXK_END:
    case WXK_NUMPAD_END:
        return HtmlEditorKey::End;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return HtmlEditorKey::Delete;
    default:
        return HtmlEditorKey::Other;
    }
}

ScrollCode ScrollCodeFromWx(wxEventType type)
{
    // wxWidgets numbers its event types at run time, so they cannot be case labels of a switch.
    if (type == wxEVT_SCROLL_LINEUP) {
        return ScrollCode::LineUp;
    }
    if (type == wxEVT_SCROLL_LINEDOWN) {
        return ScrollCode::LineDown;
    }
    if (type == wxEVT_SCROLL_PAGEUP) {
        return ScrollCode::PageUp;
    }
    if (type == wxEVT_SCROLL_PAGEDOWN) {
        return ScrollCode::PageDown;
    }
    if (type == wxEVT_SCROLL_THUMBTRACK) {
        return ScrollCode::ThumbTrack;
    }
    // Both events carry a final position, so both set the offset outright.
    if (type == wxEVT_SCROLL_THUMBRELEASE || type == wxEVT_SCROLL_CHANGED) {
        return ScrollCode::ThumbPosition;
    }
    if (type == wxEVT_SCROLL_TOP) {
        return ScrollCode::Top;
    }
    if (type == wxEVT_SCROLL_BOTTOM) {
        return ScrollCode::Bottom;
    }
    return ScrollCode::EndScroll;
}

void FillRect(wxDC& dc, int x, int y, int width, int height, COLORREF colour)
{
    // Without a pen the rectangle gets no outline in a foreign colour. The DC keeps this pen and
    // brush afterwards, so a caller that draws lines has to set its own pen after the call.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(colour)));
    dc.DrawRectangle(x, y, width, height);
}

} // namespace

// --- Measuring ---

CDcTextMeasurer::CMeasuredFont& CDcTextMeasurer::Measured(const CHtmlFont& font)
{
    // A repeated request for the same font skips the lookup. m_lastFont and m_pLastMeasured are
    // set together below and must stay a pair.
    if (m_pLastMeasured && m_lastFont == font) {
        return *m_pLastMeasured;
    }
    const auto key = std::make_tuple(font.pixelSize, font.bold, font.italic, font.underline);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        // The tenths become fractional points: 12 pixels give 90 and so 9.0 points, 14 pixels give
        // 105 and so 10.5.
        wxFontInfo info(HtmlFontPointTenths(font.pixelSize) / 10.0);
        info.FaceName("Arial").Bold(font.bold).Italic(font.italic).Underlined(font.underline);
        it = m_fonts.emplace(key, CMeasuredFont { wxFont(info), {}, std::nullopt }).first;
    }
    m_lastFont = font;
    m_pLastMeasured = &it->second;
    return it->second;
}

const wxFont& CDcTextMeasurer::FontFor(const CHtmlFont& font)
{
    // The same wxFont object comes back for equal fonts. CGlyphCache goes by the address of the
    // font's data, so a font made afresh for each call would miss its shaped texts.
    return Measured(font).m_font;
}

CTextExtent CDcTextMeasurer::Measure(const CHtmlFont& font, std::string_view text)
{
    // A line feed, carriage return or tab shows as one blank; measured as
    // itself it would count as a second line.
    if (text == "\n" || text == "\r" || text == "\t" || text == "\r\n") {
        text = " ";
    }
    // Held to a size no fragment's characters need; texts beyond it are
    // rare, long placeholders.
    constexpr size_t kMostExtents = 16384;
    CMeasuredFont& measured = Measured(font);
    // The key is taken after the replacement above, so line ends and tabs share the entry of the
    // blank.
    std::string key(text);
    const auto found = measured.m_extents.find(key);
    if (found != measured.m_extents.end()) {
        return found->second;
    }
    // Checked after the lookup, so a known text is still answered from a full table; a new one
    // empties this font's table and starts it again.
    if (measured.m_extents.size() >= kMostExtents) {
        measured.m_extents.clear();
    }
    wxCoord width = 0;
    wxCoord height = 0;
    MeasuringDc().GetTextExtent(FromUtf8OrLatin1(text), &width, &height, nullptr, nullptr, &measured.m_font);
    const CTextExtent extent { int32_t(width), int32_t(height) };
    measured.m_extents.emplace(std::move(key), extent);
    return extent;
}

int32_t CDcTextMeasurer::Descent(const CHtmlFont& font)
{
    CMeasuredFont& measured = Measured(font);
    // An empty optional means not measured yet, which keeps a real descent of 0 apart from a
    // missing one.
    if (!measured.m_nDescent) {
        wxCoord width = 0;
        wxCoord height = 0;
        wxCoord descent = 0;
        MeasuringDc().GetTextExtent("Ag", &width, &height, &descent, nullptr, &measured.m_font);
        measured.m_nDescent = int32_t(descent);
    }
    return *measured.m_nDescent;
}

// --- Services over the window's dialogs, the clipboard and the clock ---

class CHTMLEditor::CServices : public IHtmlEditorServices
{
public:
    explicit CServices(CHTMLEditor& editor)
        : m_editor(editor)
        , m_prompter(&editor)
    {
    }

    bool AskImageAddress(std::string& address) override
    {
        // The dialog is modal and blocks until it is closed. On cancel the caller's string is left
        // as it was, and false tells the core that there is no answer.
        CDialogGetImageFile dialog(&m_editor);
        if (dialog.ShowModal() != wxID_OK) {
            return false;
        }
        address = dialog.GetResultText();
        return true;
    }

    bool AskLink(std::string& address, std::string& text) override
    {
        CDialogGetLink dialog(&m_editor);
        if (dialog.ShowModal() != wxID_OK) {
            return false;
        }
        address = dialog.GetResultText();
        text = dialog.GetSecondResultText();
        return true;
    }

    bool EditContents(std::string& markup) override
    {
        // The markup goes both ways: it fills the dialog, and is replaced when the user confirms.
        CDialogEditContents dialog(&m_editor, markup);
        if (dialog.ShowModal() != wxID_OK) {
            return false;
        }
        markup = dialog.GetResultText();
        return true;
    }

    bool ChooseColour(COLORREF& colour) override
    {
        wxColourData data;
        data.SetChooseFull(true);
        data.SetColour(*wxBLACK);
        // Owned by the top-level window: with no owner the dialog could open
        // behind a modal host.
        wxColourDialog dialog(wxGetTopLevelParent(&m_editor), &data);
        if (dialog.ShowModal() != wxID_OK) {
            return false;
        }
        const wxColour chosen = dialog.GetColourData().GetColour();
        // A COLORREF has red in its low byte, then green, then blue: red 255, green 128 and blue 0
        // make 0x0080FF.
        colour = COLORREF(chosen.Red()) | COLORREF(chosen.Green()) << 8 | COLORREF(chosen.Blue()) << 16;
        return true;
    }

    IQuestionPrompter& Prompter() override { return m_prompter; }

    void PutOnClipboard(const std::string& text, const std::string& html) override
    {
        // The locker opens the clipboard and closes it on leaving the scope, early returns
        // included. If it cannot be opened, nothing is copied.
        wxClipboardLocker lock;
        if (!lock) {
            return;
        }
        // Both forms go out in one object, so that the program pasting can pick the one it
        // understands; the plain text is marked as preferred. The composite owns its parts and the
        // clipboard takes over the composite, so nothing is deleted here.
        auto* both = new wxDataObjectComposite;
        both->Add(new wxTextDataObject(wxString::FromUTF8(text)), true);
        // The HTML as UTF-8 bytes in the HTML format: wxGTK's own HTML
        // object writes one byte past the buffer it is given.
        auto* markup = new wxCustomDataObject(wxDataFormat(wxDF_HTML));
        markup->SetData(html.size(), html.data());
        both->Add(markup);
        wxTheClipboard->SetData(both);
    }

    std::optional<std::string> ClipboardText() override
    {
        wxClipboardLocker lock;
        // No value means that no text could be had, which differs from a text that is empty.
        if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
            return std::nullopt;
        }
        wxTextDataObject data;
        if (!wxTheClipboard->GetData(data)) {
            return std::nullopt;
        }
        return data.GetText().utf8_string();
    }

    int64_t NowMilliseconds() override
    {
        // The steady clock does not jump when the system time is set. Its values are good for
        // differences, not as a time of day.
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

private:
    CHTMLEditor& m_editor;
    CMessageBoxPrompter m_prompter;
};

// --- The window ---

CHTMLEditor::CHTMLEditor(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : m_services(std::make_unique<CServices>(*this))
    , m_core(m_measurer, *m_services)
    , m_blink(this)
{
    // With this style the system does not erase the background before a paint. PaintTo fills the
    // whole client area itself, which avoids flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // wxWANTS_CHARS lets Tab and Enter reach the editor; otherwise a dialog would take them to
    // move the focus or press its default button.
    Create(parent, id, pos, size, wxWANTS_CHARS | wxBORDER_SIMPLE | wxCLIP_CHILDREN);
    m_bmpToolbar.LoadFromResource(kBitmapToolbar);
    m_bmpToolbarWide.LoadFromResource(kBitmapToolbarWide);
    m_fontToolbar = wxFont(wxFontInfo(9).FaceName("Arial"));

    // The place and size given here are provisional; OnSize sets the real ones.
    m_pSource = new wxTextCtrl(this, kIdSourceEdit, wxEmptyString, wxPoint(178, 0), wxSize(300, 20),
        wxTE_MULTILINE | wxTE_PROCESS_ENTER);
    m_pSource->Hide();
    m_pHScroll = new wxScrollBar(this, kIdHScrollBar, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    m_pVScroll = new wxScrollBar(this, kIdVScrollBar, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    SyncScrollBars();

    Bind(wxEVT_PAINT, &CHTMLEditor::OnPaint, this);
    Bind(wxEVT_SIZE, &CHTMLEditor::OnSize, this);
    Bind(wxEVT_SET_FOCUS, &CHTMLEditor::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CHTMLEditor::OnKillFocus, this);
    Bind(wxEVT_KEY_DOWN, &CHTMLEditor::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CHTMLEditor::OnChar, this);
    Bind(wxEVT_LEFT_DOWN, &CHTMLEditor::OnLeftDown, this);
    // Double-clicks share the handler, which tells them apart by the event type.
    Bind(wxEVT_LEFT_DCLICK, &CHTMLEditor::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CHTMLEditor::OnMotion, this);
    Bind(wxEVT_MOUSEWHEEL, &CHTMLEditor::OnWheel, this);
    Bind(wxEVT_TIMER, &CHTMLEditor::OnBlink, this, m_blink.GetId());
    Bind(wxEVT_CREATE, &CHTMLEditor::OnCreated, this);
    for (wxScrollBar* bar : { m_pHScroll, m_pVScroll }) {
        for (const wxEventTypeTag<wxScrollEvent>& type : { wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM,
                 wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                 wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED }) {
            // One handler serves both bars and looks at the event's object to see which of them
            // moved.
            bar->Bind(type, &CHTMLEditor::OnScroll, this);
        }
    }
    AttachInputMethod();
    // Size events sent while the window was being created came before the Bind calls, so the first
    // arrangement is made by hand. OnSize reads the client size itself and ignores the size in the
    // event.
    wxSizeEvent initial(GetSize());
    OnSize(initial);
}

CHTMLEditor::~CHTMLEditor()
{
    // The timer and the input method both refer to this window, so they are cut off before its
    // members go.
    m_blink.Stop();
    DetachHtmlEditorInputMethod(this);
}

// --- Host ---

void CHTMLEditor::SetHtml(const std::string& html)
{
    m_core.SetHtml(html);
    // In source mode GetHtml reads the text control, so the new markup has to go there as well.
    // ChangeValue, unlike SetValue, sends no text event.
    if (m_core.IsSourceMode()) {
        m_pSource->ChangeValue(wxString::FromUTF8(html));
    }
    Repaint();
}

std::string CHTMLEditor::GetHtml() const
{
    // What the user types in source mode is in the control alone until ShowDesignView hands it to
    // the core.
    if (m_core.IsSourceMode()) {
        return m_pSource->GetValue().utf8_string();
    }
    return m_core.GetHtml();
}

void CHTMLEditor::ClearContent()
{
    m_core.ClearContent();
    Repaint();
}

void CHTMLEditor::SetContentWidth(int width)
{
    m_core.SetContentWidth(width);
    Repaint();
}

void CHTMLEditor::SetWideToolbar(bool wide)
{
    m_core.SetWideToolbar(wide);
    Refresh();
}

void CHTMLEditor::SetDefaultAlign(int align)
{
    m_core.SetDefaultAlign(align);
    Repaint();
}

void CHTMLEditor::SetDefaultFontSize(int pixels)
{
    m_core.SetDefaultFontSize(pixels);
    Repaint();
}

void CHTMLEditor::SetCrBackground(COLORREF colour)
{
    m_core.SetBackgroundColour(colour);
    Refresh();
}

void CHTMLEditor::SetCrText(COLORREF colour)
{
    m_core.SetTextColour(colour);
    Repaint();
}

bool CHTMLEditor::HandleKeyDown(int keyCode, int modifiers)
{
    // False means that the key was not used; OnKeyDown then lets the event go on to its normal
    // handling, in source mode as well as for keys that the core does not know.
    if (m_core.IsSourceMode()) {
        return false;
    }
    const HtmlEditorKey key = KeyFromWx(keyCode);
    if (key == HtmlEditorKey::Other) {
        return false;
    }
    const bool handled
        = m_core.HandleKeyDown(key, (modifiers & wxMOD_SHIFT) != 0, (modifiers & wxMOD_CONTROL) != 0);
    Repaint();
    return handled;
}

// --- The pop-ups' commands ---

void CHTMLEditor::OnSetFontSize(int pixels)
{
    m_core.OnSetFontSize(pixels);
    Repaint();
}

void CHTMLEditor::OnAddImage()
{
    m_core.OnAddImage();
    Repaint();
}

void CHTMLEditor::OnAddLink()
{
    m_core.OnAddLink();
    Repaint();
}

void CHTMLEditor::OnClearFormat()
{
    m_core.OnClearFormat();
    Repaint();
}

// --- Painting ---

void CHTMLEditor::Repaint()
{
    // This merely marks the window for painting. The layout and the scroll bars follow in OnPaint,
    // so several calls in a row cost one paint.
    Refresh(false);
    // Out of view (a page loaded before it shows) the scroll bars take
    // their state now: a bar enabled at the first paint in view would fade
    // in over the frames after the editor appears.
    if (!IsShownOnScreen()) {
        m_core.EnsureLayout();
        SyncScrollBars();
    }
}

void CHTMLEditor::PaintTo(wxDC& dc, bool withCaret)
{
    const wxSize size = GetClientSize();
    const int w = size.x;
    const int h = size.y;
    const int band = CHtmlEditorCore::kToolbarHeight;
    const CHtmlLayoutResult& layout = m_core.Paint();

    // The frame: the text area, the corner between the bars, the band and
    // its line, and the line that marks the wrap width.
    FillRect(dc, 0, 0, w, h, m_core.BackgroundColour());
    FillRect(dc, w - CHtmlEditorCore::kScrollBarSize, h - CHtmlEditorCore::kScrollBarSize,
        CHtmlEditorCore::kScrollBarSize, CHtmlEditorCore::kScrollBarSize, 0xFFFFFF);
    FillRect(dc, 0, 0, w, band, kToolbarBandColour);
    // Set after the fills, since FillRect leaves a transparent pen behind and the lines would not
    // show.
    dc.SetPen(wxPen(ToWxColour(kToolbarLineColour)));
    dc.DrawLine(0, band, w, band);
    dc.DrawLine(m_core.ContentWidth(), band, m_core.ContentWidth(), h);

    // The toolbar.
    CFileBitmap& picture = m_core.IsWideToolbar() ? m_bmpToolbarWide : m_bmpToolbar;
    // With no picture loaded the band stays plain: no buttons, size text or colour bars.
    if (picture.IsLoaded()) {
        const CToolbarPicture plan
            = PlanToolbar(m_core.ToolbarState(), picture.GetWidth(), picture.GetHeight());
        for (const CToolbarPart& part : plan.parts) {
            picture.DrawPart(dc, part.x, part.y, part.srcX, part.srcY, part.width, part.height);
        }
        if (!plan.sizeText.empty()) {
            dc.SetFont(m_fontToolbar);
            dc.SetTextForeground(*wxWHITE);
            dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            const wxSize text = dc.GetTextExtent(plan.sizeText);
            // A text 24 pixels wide centred on x 88 starts at 76.
            dc.DrawText(plan.sizeText, plan.sizeTextCentreX - text.x / 2, plan.sizeTextY);
        }
        for (const CToolbarBar& bar : plan.bars) {
            FillRect(dc, bar.x, bar.y, bar.width, bar.height, bar.colour);
        }
    }
    // The text control covers the area below the band, so there is nothing more to draw.
    if (m_core.IsSourceMode()) {
        return;
    }

    // The formatted text, below the band's line.
    wxDCClipper clip(dc, wxRect(0, band + 1, w, std::max(h - band - 1, 0)));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Taking off the scroll offsets alone gives client coordinates. The band's height is not
    // added, so an item's y already counts from the top of the window and not from below the
    // toolbar.
    const int sx = m_core.ScrollX();
    const int sy = m_core.ScrollY();
    // Declared after the clipper and so destroyed before it: a flush in the destructor would still
    // be clipped to the text area.
    CGlyphRunPainter texts(dc, m_glyphs);
    for (const CHtmlDisplayItem& item : layout.items) {
        // Only what meets the text area is drawn (a slanted letter may
        // reach past its extent: a margin of its height is left for that).
        const int left = item.x - sx;
        const int top = item.y - sy;
        // For an item 8 wide and 16 high, left -20 gives -20 + 8 + 16 = 4 and it is drawn; left
        // -24 gives 0 and it is skipped.
        if (top >= h || top + item.height <= band || left - item.height >= w || left + item.width + item.height <= 0) {
            continue;
        }
        if (item.type == CHtmlDisplayItem::Type::Fill) {
            // Texts are queued while fills are drawn at once. Without the flush, a text that comes
            // before this fill in the list would end up on top of it.
            texts.Flush();
            FillRect(dc, item.x - sx, item.y - sy, item.width, item.height, item.colour);
            continue;
        }
        // Drawn as the blank that CDcTextMeasurer::Measure took it for, so that it fits the width
        // the layout gave it.
        const std::string_view text = item.text == "\n" || item.text == "\r" || item.text == "\t"
            ? std::string_view(" ")
            : std::string_view(item.text);
        texts.Draw(m_measurer.FontFor(item.font), item.colour, text, item.x - sx, item.y - sy);
    }
    // The last run is still queued here; the caret has to come after it to lie on top.
    texts.Flush();
    // The caret is drawn with the text: a caret drawn outside the paint
    // would not show reliably.
    if (withCaret && m_core.IsCaretShown()) {
        const CHtmlPoint caret = m_core.CaretPoint();
        FillRect(dc, caret.x, caret.y, 2, CHtmlEditorCore::kCaretHeight, m_core.TextColour());
    }
}

void CHTMLEditor::OnPaint(wxPaintEvent&)
{
    wxPaintDC target(this);
    {
        CMemoryDC dc(target, 0xFFFFFF);
        // The caret shows in the lit half of the blink, and only while this window has the focus.
        PaintTo(dc, HasFocus() && m_bBlinkOn);
    }
    // Both calls come after PaintTo has had the core lay out and paint, so the bars and the input
    // method's cursor match what was just drawn.
    SyncScrollBars();
    SetHtmlEditorInputCursor(
        this, m_core.CaretPoint().x, m_core.CaretPoint().y, CHtmlEditorCore::kCaretHeight);
}

void CHTMLEditor::SyncScrollBars()
{
    // The thumb and the page are 8 and the range 8 more than the largest
    // offset, so that the positions run from 0 to that offset.
    const auto sync = [](wxScrollBar* bar, int position, int max) {
        // This runs after each paint, so a bar is touched only where it differs; setting it
        // regardless could cause further paints. For a largest offset of 100 the range is 108, and
        // with the thumb of 8 the last position is 100.
        if (bar->GetRange() != max + 8 || bar->GetThumbPosition() != position) {
            bar->SetScrollbar(position, 8, max + 8, 8);
        }
        // IsThisEnabled gives the bar's own state. IsEnabled would also be false under a disabled
        // parent, and the bar would be switched again at each sync.
        if (bar->IsThisEnabled() != (max > 0)) {
            PrepareStateChangeOutOfView(*bar);
            bar->Enable(max > 0);
        }
    };
    sync(m_pHScroll, m_core.ScrollX(), m_core.HScrollMax());
    sync(m_pVScroll, m_core.ScrollY(), m_core.VScrollMax());
}

void CHTMLEditor::OnSize(wxSizeEvent&)
{
    const wxSize size = GetClientSize();
    const int w = size.x;
    const int h = size.y;
    const int band = CHtmlEditorCore::kToolbarHeight;
    const int bar = CHtmlEditorCore::kScrollBarSize;
    // The lower limit of 1 matters in a window smaller than the toolbar and the bars: a negative
    // size is no size, and SetSize reads -1 as a request for the default.
    m_pHScroll->SetSize(0, h - bar, std::max(w - bar, 1), bar);
    m_pVScroll->SetSize(w - bar, band + 1, bar, std::max(h - bar - (band + 1), 1));
    m_pSource->SetSize(0, band + 1, std::max(w, 1), std::max(h - (band + 1), 1));
    // The core gets the full client size, toolbar and scroll bars included.
    m_core.SetClientSize(w, h);
    Repaint();
}

// --- Focus and caret ---

void CHTMLEditor::OnSetFocus(wxFocusEvent& event)
{
    m_core.OnSetFocus();
    // Starting in the lit half makes the caret visible at once. When the system's blink time is 0
    // or less the timer is not started, and the caret stays on.
    m_bBlinkOn = true;
    const int blink = wxCaret::GetBlinkTime();
    if (blink > 0) {
        m_blink.Start(blink);
    }
    Repaint();
    event.Skip();
}

void CHTMLEditor::OnKillFocus(wxFocusEvent& event)
{
    m_core.OnKillFocus();
    m_blink.Stop();
    Repaint();
    // Skipping lets the window system's own focus handling run as well.
    event.Skip();
    // The host hears of the content whenever the focus leaves, after the core has dealt with the
    // loss, and whether or not anything was edited.
    SendContentChanged();
}

void CHTMLEditor::OnBlink(wxTimerEvent&)
{
    m_bBlinkOn = !m_bBlinkOn;
    const CHtmlPoint caret = m_core.CaretPoint();
    // Just the caret's strip is redrawn, 2 pixels wide, so a blink does not repaint the whole
    // text.
    RefreshRect(wxRect(caret.x, caret.y, 2, CHtmlEditorCore::kCaretHeight), false);
}

void CHTMLEditor::SendContentChanged()
{
    if (!GetParent()) {
        return;
    }
    wxCommandEvent changed(EVT_HTMLEDITOR_CONTENT_CHANGED, GetId());
    changed.SetEventObject(this);
    // ProcessEvent runs the host's handler before it returns, so the host may call GetHtml from
    // within it.
    GetParent()->GetEventHandler()->ProcessEvent(changed);
}

// --- Keys and characters ---

void CHTMLEditor::OnKeyDown(wxKeyEvent& event)
{
    if (!HandleKeyDown(event.GetKeyCode(), event.GetModifiers())) {
        // A skipped key goes on to produce the character event that OnChar handles.
        event.Skip();
    }
}

void CHTMLEditor::OnChar(wxKeyEvent& event)
{
    // The code point, not the key code: wxGTK gives characters above
    // U+00FF the key code 0.
    const wxChar32 code = event.GetUnicodeKey();
    if (m_core.IsSourceMode() || code == WXK_NONE) {
        event.Skip();
        return;
    }
    // Escape and the other control characters type nothing; leave them to
    // the host (a dialog closes on Escape).
    if (code < 32 && code != 1 && code != 3 && code != 8 && code != 22 && code != 24) {
        event.Skip();
        return;
    }
    m_core.OnChar(uint32_t(code));
    m_bBlinkOn = true;
    Repaint();
}

void CHTMLEditor::OnPreedit(const std::string& text)
{
    m_core.OnPreeditChanged(text);
    Repaint();
}

// --- Mouse ---

void CHTMLEditor::OnLeftDown(wxMouseEvent& event)
{
    // In source mode the focus stays in the text control, even when the toolbar is clicked.
    if (!HasFocus() && !m_core.IsSourceMode()) {
        SetFocus();
    }
    const wxPoint point = event.GetPosition();
    // Tested before the source mode check below, because the toolbar also has to work in source
    // mode: its design view button is the way back.
    if (point.y < CHtmlEditorCore::kToolbarHeight) {
        // A double-click repeats the button's action.
        ClickToolbar(point.x);
        return;
    }
    if (m_core.IsSourceMode()) {
        return;
    }
    if (event.GetEventType() == wxEVT_LEFT_DCLICK) {
        m_core.OnLButtonDblClk(point.x, point.y, event.ShiftDown());
    } else {
        m_core.OnLButtonDown(point.x, point.y, event.ShiftDown());
    }
    // The caret is shown at its new place at once, whatever half of the blink was running.
    m_bBlinkOn = true;
    Repaint();
}

void CHTMLEditor::OnMotion(wxMouseEvent& event)
{
    if (m_core.IsSourceMode()) {
        return;
    }
    const bool leftOnly = event.LeftIsDown() && !event.MiddleIsDown() && !event.RightIsDown()
        && !event.ShiftDown() && !event.ControlDown();
    const int32_t selStart = m_core.SelStart();
    const int32_t selEnd = m_core.SelEnd();
    m_core.OnMouseMove(event.GetX(), event.GetY(), leftOnly);
    // Mouse moves come in great numbers, so the window is repainted only when the selection has
    // really changed.
    if (m_core.SelStart() != selStart || m_core.SelEnd() != selEnd) {
        Repaint();
    }
}

void CHTMLEditor::OnWheel(wxMouseEvent& event)
{
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || m_core.IsSourceMode()) {
        event.Skip();
        return;
    }
    const int32_t pages = m_wheel.Add(event.GetWheelRotation(), event.GetWheelDelta());
    // The core scrolls one page a call: -2 pages become two calls with -1.
    for (int32_t i = 0; i < std::abs(pages); ++i) {
        m_core.OnMouseWheel(pages > 0 ? 1 : -1);
    }
    // At 0 the rotation has only been added to the sum, and nothing has moved yet.
    if (pages != 0) {
        SyncScrollBars();
        Repaint();
    }
}

void CHTMLEditor::OnScroll(wxScrollEvent& event)
{
    const ScrollCode code = ScrollCodeFromWx(event.GetEventType());
    if (event.GetEventObject() == m_pHScroll) {
        m_core.OnHScroll(code, event.GetPosition());
    } else {
        m_core.OnVScroll(code, event.GetPosition());
    }
    // The core's offsets are the ones that count; the bars are set back to them in case it did not
    // take the position as given.
    SyncScrollBars();
    Repaint();
}

// --- Toolbar, views and pop-ups ---

void CHTMLEditor::ClickToolbar(int x)
{
    // The buttons that need child windows, the host or a pop-up are dealt with here, the rest by
    // the core. The More button needs both: the core sees the click before the pop-up opens.
    switch (m_core.ToolbarButtonAt(x)) {
    case HtmlToolbarButton::SourceView:
        ShowSourceView();
        return;
    case HtmlToolbarButton::DesignView:
        ShowDesignView();
        return;
    case HtmlToolbarButton::Update:
        SendContentChanged();
        return;
    case HtmlToolbarButton::FontSize:
        OpenFontSelect();
        return;
    case HtmlToolbarButton::More:
        m_core.ClickToolbar(x);
        OpenToolMore();
        break;
    default:
        m_core.ClickToolbar(x);
        break;
    }
    Repaint();
}

void CHTMLEditor::ShowSourceView()
{
    // The core changes its mode and returns the markup to be edited.
    const std::string source = m_core.ShowSourceView();
    m_pHScroll->Hide();
    m_pVScroll->Hide();
    // Filled before it takes the focus: losing the focus runs OnKillFocus, whose event may make
    // the host call GetHtml, which in source mode reads this control.
    m_pSource->ChangeValue(wxString::FromUTF8(source));
    m_pSource->Show();
    m_pSource->SetFocus();
    Repaint();
}

void CHTMLEditor::ShowDesignView()
{
    m_pSource->Hide();
    // The edited text goes back to the core first, so that the scroll bars below are set from the
    // new content.
    m_core.ShowDesignView(m_pSource->GetValue().utf8_string());
    m_pHScroll->Show();
    m_pVScroll->Show();
    SetFocus();
    SyncScrollBars();
    Repaint();
}

void CHTMLEditor::OpenFontSelect()
{
    // Made at the first click and kept for later ones.
    if (!m_pFontSelect) {
        m_pFontSelect = new CFontSelect(this);
    }
    const CPopupBox offset = FontSelectOffset(m_core.IsWideToolbar(), CHtmlEditorCore::kToolbarHeight);
    // The offset counts from the editor's client area, while the pop-up is placed on the screen.
    m_pFontSelect->ShowAt(ClientToScreen(wxPoint(offset.x, offset.y)));
}

void CHTMLEditor::OpenToolMore()
{
    if (!m_pToolMore) {
        m_pToolMore = new CHTMLToolMore(this);
    }
    const CPopupBox offset = MoreOffset(m_core.IsWideToolbar(), CHtmlEditorCore::kToolbarHeight);
    m_pToolMore->ShowAt(ClientToScreen(wxPoint(offset.x, offset.y)));
}

// --- Input method ---

void CHTMLEditor::OnCreated(wxWindowCreateEvent& event)
{
    // Creation events also travel up from child windows, so those of the text control and the
    // scroll bars are passed over.
    if (event.GetWindow() == this) {
        AttachInputMethod();
    }
    event.Skip();
}

void CHTMLEditor::AttachInputMethod()
{
    if (!m_bInputMethodAttached) {
        // The flag takes the result, so a try that failed in the constructor is repeated from
        // OnCreated, and one that succeeded is not made twice.
        m_bInputMethodAttached = AttachHtmlEditorInputMethod(this);
    }
}

void* CHTMLEditor::InputContext() const
{
    return m_imContext;
}
