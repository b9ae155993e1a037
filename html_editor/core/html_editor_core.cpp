/*
 * Keeps the edited document as a row of HTML tokens and handles loading, the two views, layout,
 * scrolling and the toolbar. In the design view the tokens are the document; in the source view
 * m_strSource is, and the tokens wait until ShowDesignView parses the text again. Edits go through
 * InsertAt, ReplaceAt and EraseAt, which pass the changed index to InvalidateFrom. RunLayout then
 * lays out from the first changed token and renews the scroll ranges. Scrolling calls EnsureLayout
 * first, because its limits come from the layout.
 */
#include "html_editor/core/html_editor_core.h"

#include "html_editor/core/html_parser.h"

#include <algorithm>

CHtmlEditorCore::CHtmlEditorCore(ITextMeasurer& measurer, IHtmlEditorServices& services)
    : m_measurer(measurer)
    , m_services(services)
{
}

// --- Host ---

void CHtmlEditorCore::SetHtml(const std::string& html)
{
    // In the source view only this text changes; the tokens are not parsed until the design view
    // comes back.
    m_strSource = html;
    // A selection of the old text would delete whatever the new text holds
    // at its indices.
    DropSelection();
    if (!m_bSourceMode) {
        // The open composition goes with the old tokens; the caret stays
        // within the new ones, so that the next composition replaces its
        // own token instead of adding one past the end each time.
        CHtmlParser(m_tokens, m_strSource).Parse();
        m_nCaret = std::min(m_nCaret, Count());
        Invalidate();
    }
}

std::string CHtmlEditorCore::GetHtml() const
{
    return m_bSourceMode ? m_strSource : CHtmlParser::WriteHtml(m_tokens);
}

void CHtmlEditorCore::ClearContent()
{
    m_nCaret = 0;
    m_nHScrollMax = m_nVScrollMax = 0;
    // A new fragment starts at the top left; offsets kept from the last one
    // would leave it scrolled away behind a disabled bar.
    m_nScrollX = m_nScrollY = 0;
    // RunLayout only ever raises this width, so without the reset the horizontal range would stay
    // as wide as the old fragment's widest line.
    m_nMaxLineWidth = 0;
    m_ptCaret = {};
    m_nSelStart = m_nSelEnd = -1;
    m_bBold = m_bItalic = m_bUnderline = m_bColorOn = m_bBgColorOn = false;
    m_tokens.clear();
    m_layout = {};
    Invalidate();
}

void CHtmlEditorCore::SetContentWidth(int32_t width)
{
    m_nContentWidth = width;
    m_nCaret = 0;
    m_nScrollX = 0;
    // Holds until the next layout, when UpdateScrollRanges works it out anew. A width of 800 in a
    // client of 500 gives 300 here and at least 320 there.
    m_nHScrollMax = width > m_nClientWidth ? width - m_nClientWidth : 0;
    Invalidate();
}

void CHtmlEditorCore::SetClientSize(int32_t width, int32_t height)
{
    m_nClientWidth = std::max(width, 0);
    m_nClientHeight = std::max(height, 0);
    Invalidate();
}

void CHtmlEditorCore::SetDefaultFontSize(int32_t pixels)
{
    m_nDefaultFontSize = pixels;
    Invalidate();
}

void CHtmlEditorCore::SetDefaultAlign(int32_t align)
{
    m_nDefaultAlign = align;
    Invalidate();
}

void CHtmlEditorCore::SetTextColour(COLORREF colour)
{
    m_crText = colour;
    Invalidate();
}

// Count() itself is a valid caret: the place behind the last token.
void CHtmlEditorCore::SetCaret(int32_t caret)
{
    m_nCaret = std::clamp(caret, 0, Count());
}

// A negative bound on either side means no selection. The start may lie behind the end; the order
// is kept, and the commands sort the two themselves.
void CHtmlEditorCore::SetSelection(int32_t start, int32_t end)
{
    if (start < 0 || end < 0) {
        DropSelection();
        return;
    }
    m_nSelStart = std::min(start, Count());
    m_nSelEnd = std::min(end, Count());
}

// --- Views ---

std::string CHtmlEditorCore::ShowSourceView()
{
    m_bSourceMode = true;
    // From here on GetHtml returns this text instead of writing the tokens out.
    m_strSource = CHtmlParser::WriteHtml(m_tokens);
    return m_strSource;
}

void CHtmlEditorCore::ShowDesignView(const std::string& sourceText)
{
    m_bSourceMode = false;
    m_nScrollX = m_nScrollY = 0;
    m_strSource = sourceText;
    CHtmlParser(m_tokens, m_strSource).Parse();
    // Caret and selection keep their indices; past the end they mean the
    // end.
    m_nCaret = std::min(m_nCaret, Count());
    if (HasSelection()) {
        SetSelection(m_nSelStart, m_nSelEnd);
    }
    Invalidate();
}

// --- Layout and painting ---

void CHtmlEditorCore::RunLayout()
{
    CHtmlLayoutSettings settings;
    settings.defaultFontSize = m_nDefaultFontSize;
    settings.defaultAlign = m_nDefaultAlign;
    settings.contentWidth = m_nContentWidth;
    settings.minLineHeight = kMinLineHeight;
    settings.toolbarHeight = kToolbarHeight;
    settings.textColour = m_crText;
    // Bounds that are no selection are passed as -1, so that leftover indices don't make the
    // settings differ from the last ones.
    settings.selStart = HasSelection() ? m_nSelStart : -1;
    settings.selEnd = HasSelection() ? m_nSelEnd : -1;
    // The settings affect all tokens, so if they differ from the last run the layout starts again
    // at token 0. Otherwise it starts at the first token edited since.
    const int32_t firstChanged = settings == m_layoutSettings ? m_nFirstChangedToken : 0;
    m_layout = RelayoutHtmlTokens(m_tokens, settings, m_measurer, std::move(m_layout), firstChanged);
    m_layoutSettings = settings;
    // Means that nothing has changed: a next run with the same settings would start behind the
    // last token.
    m_nFirstChangedToken = INT32_MAX;
    m_nMaxLineWidth = std::max(m_nMaxLineWidth, m_layout.widestLine);
    m_bLayoutStale = false;
    UpdateScrollRanges();
}

// For callers that need heights or ranges outside painting. In the source view nothing is laid out
// and the last values stay.
void CHtmlEditorCore::EnsureLayout()
{
    if (m_bLayoutStale && !m_bSourceMode) {
        RunLayout();
    }
}

const CHtmlLayoutResult& CHtmlEditorCore::Paint()
{
    if (m_bSourceMode) {
        // The function returns a reference, so the empty result has to outlive the call.
        static const CHtmlLayoutResult kNothing;
        return kNothing;
    }
    RunLayout();
    PlaceCaret(false);
    // One request is served for each paint; further ones wait for the next.
    if (!m_caretRequests.empty()) {
        m_caretRequests.pop_front();
        PlaceCaret(true);
    }
    return m_layout;
}

int32_t CHtmlEditorCore::ContentHeight()
{
    EnsureLayout();
    return m_layout.contentHeight;
}

void CHtmlEditorCore::OnSetFocus()
{
    m_bCaretCreated = true;
    m_bCaretShown = true;
}

void CHtmlEditorCore::OnKillFocus()
{
    m_bCaretCreated = false;
    m_bCaretShown = false;
}

// --- Scrolling ---

void CHtmlEditorCore::UpdateScrollRanges()
{
    m_nVScrollMax = std::max(m_layout.contentHeight - m_nClientHeight + kScrollBarSize, 0);
    // The wider of the content width and the widest line counts, with 20 pixels to spare. Lines of
    // 640 and a content width of 600 in a client of 500 give 160.
    m_nHScrollMax = std::max(std::max(m_nMaxLineWidth, m_nContentWidth) - m_nClientWidth + 20, 0);
    // An offset beyond a range that shrank would show nothing.
    m_nScrollX = std::min(m_nScrollX, m_nHScrollMax);
    m_nScrollY = std::min(m_nScrollY, m_nVScrollMax);
}

// The range must not be negative, since std::clamp needs its bounds in order. The places that set
// the two ranges keep them at 0 or more.
int32_t CHtmlEditorCore::ClampScroll(int32_t value, int32_t range) const
{
    return std::clamp(value, 0, range);
}

// The position is used for the two thumb codes only; the other codes step from the current offset
// or jump to an end. The caret is placed again because the text has moved under it.
void CHtmlEditorCore::OnHScroll(ScrollCode code, int32_t position)
{
    EnsureLayout();
    switch (code) {
    case ScrollCode::LineUp:
        m_nScrollX = ClampScroll(m_nScrollX - 4, m_nHScrollMax);
        break;
    case ScrollCode::LineDown:
        m_nScrollX = ClampScroll(m_nScrollX + 4, m_nHScrollMax);
        break;
    case ScrollCode::PageUp:
        m_nScrollX = ClampScroll(m_nScrollX - 12, m_nHScrollMax);
        break;
    case ScrollCode::PageDown:
        m_nScrollX = ClampScroll(m_nScrollX + 12, m_nHScrollMax);
        break;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
        m_nScrollX = ClampScroll(position, m_nHScrollMax);
        break;
    case ScrollCode::Top:
        m_nScrollX = 0;
        break;
    case ScrollCode::Bottom:
        m_nScrollX = m_nHScrollMax;
        break;
    case ScrollCode::EndScroll:
        break;
    }
    PlaceCaret(false);
}

void CHtmlEditorCore::OnVScroll(ScrollCode code, int32_t position)
{
    EnsureLayout();
    switch (code) {
    case ScrollCode::LineUp:
        m_nScrollY = ClampScroll(m_nScrollY - 12, m_nVScrollMax);
        break;
    case ScrollCode::LineDown:
        m_nScrollY = ClampScroll(m_nScrollY + 12, m_nVScrollMax);
        break;
    case ScrollCode::PageUp:
        m_nScrollY = ClampScroll(m_nScrollY - 36, m_nVScrollMax);
        break;
    case ScrollCode::PageDown:
        if (m_nVScrollMax > 0) {
            m_nScrollY = ClampScroll(m_nScrollY + 36, m_nVScrollMax);
        }
        break;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
        m_nScrollY = ClampScroll(position, m_nVScrollMax);
        break;
    case ScrollCode::Top:
        m_nScrollY = 0;
        break;
    case ScrollCode::Bottom:
        m_nScrollY = m_nVScrollMax;
        break;
    case ScrollCode::EndScroll:
        break;
    }
}

// Only the sign counts: each call moves by one page step of 36 pixels, however large the delta. A
// delta of 0 scrolls down.
void CHtmlEditorCore::OnMouseWheel(int32_t delta)
{
    OnVScroll(delta <= 0 ? ScrollCode::PageDown : ScrollCode::PageUp, 0);
}

// Tells whether the content moved, so a caller can notice the edge. If a horizontal move was asked
// for and fails, the vertical one isn't tried.
bool CHtmlEditorCore::ScrollBy(int32_t dx, int32_t dy)
{
    EnsureLayout();
    const auto move = [](int32_t& offset, int32_t delta, int32_t range) {
        const int32_t before = offset;
        int32_t value = offset + delta;
        // Offsets under 4 snap to the edge: from 10, a delta of -7 gives 3 and ends at 0. From 0,
        // a delta of 3 therefore moves nothing.
        if (value < 4) {
            value = 0;
        }
        if (value > range) {
            value = range;
        }
        offset = value;
        return offset != before;
    };
    if (dx != 0 && !move(m_nScrollX, dx, m_nHScrollMax)) {
        return false;
    }
    if (dy == 0) {
        return true;
    }
    return move(m_nScrollY, dy, m_nVScrollMax);
}

// --- Toolbar ---

namespace {

// One button's horizontal extent in the standard and in the wide toolbar. Both ends belong to the
// button.
struct CToolbarRange
{
    HtmlToolbarButton button;
    int32_t standardFrom, standardTo;
    int32_t wideFrom, wideTo;
    bool inSourceView; // answers in the source view instead of the design view
};

// Ranges of the two views may overlap, as only those of the current view are looked at. At 310 in
// the standard toolbar lies AlignRight in the design view and Update in the source view.
constexpr CToolbarRange kToolbar[] = {
    { HtmlToolbarButton::SourceView, 0, 25, 0, 43, false },
    { HtmlToolbarButton::FontSize, 72, 121, 95, 146, false },
    { HtmlToolbarButton::Bold, 126, 146, 153, 181, false },
    { HtmlToolbarButton::Italic, 148, 168, 185, 211, false },
    { HtmlToolbarButton::Underline, 170, 190, 214, 242, false },
    { HtmlToolbarButton::TextColour, 194, 214, 249, 277, false },
    { HtmlToolbarButton::TextColourChoice, 215, 224, 279, 294, false },
    { HtmlToolbarButton::BackgroundColour, 226, 246, 296, 324, false },
    { HtmlToolbarButton::BackgroundColourChoice, 247, 256, 326, 340, false },
    { HtmlToolbarButton::AlignLeft, 259, 279, 347, 368, false },
    { HtmlToolbarButton::AlignCenter, 281, 301, 371, 391, false },
    { HtmlToolbarButton::AlignRight, 303, 323, 394, 415, false },
    { HtmlToolbarButton::More, 329, 344, 419, 440, false },
    { HtmlToolbarButton::DesignView, 42, 81, 44, 86, true },
    { HtmlToolbarButton::Update, 300, 347, 300, 347, true },
};

} // namespace

// The gaps between buttons give None. In the standard toolbar 146 is still Bold, 147 is nothing
// and 148 is Italic.
HtmlToolbarButton CHtmlEditorCore::ToolbarButtonAt(int32_t x) const
{
    for (const CToolbarRange& range : kToolbar) {
        const int32_t from = m_bWideToolbar ? range.wideFrom : range.standardFrom;
        const int32_t to = m_bWideToolbar ? range.wideTo : range.standardTo;
        if (range.inSourceView == m_bSourceMode && x >= from && x <= to) {
            return range.button;
        }
    }
    return HtmlToolbarButton::None;
}

CToolbarState CHtmlEditorCore::ToolbarState() const
{
    // The values are matched by position, so their order has to follow the fields of
    // CToolbarState.
    return { m_bWideToolbar, m_bSourceMode, m_nShownFontSize, m_bBold, m_bItalic, m_bUnderline, m_crPenColor,
        m_crPenBgColor };
}

// Runs the button's command and returns the button, so that the caller can act on those that do
// nothing here. DesignView is one of them, as ShowDesignView needs the source text from outside.
HtmlToolbarButton CHtmlEditorCore::ClickToolbar(int32_t x)
{
    const HtmlToolbarButton button = ToolbarButtonAt(x);
    switch (button) {
    case HtmlToolbarButton::SourceView:
        ShowSourceView();
        break;
    case HtmlToolbarButton::Bold:
        OnBold();
        break;
    case HtmlToolbarButton::Italic:
        OnItalic();
        break;
    case HtmlToolbarButton::Underline:
        OnUnderline();
        break;
    case HtmlToolbarButton::TextColour:
        ApplyTextColor(m_crPenColor);
        break;
    case HtmlToolbarButton::TextColourChoice:
        ChooseTextColor();
        break;
    case HtmlToolbarButton::BackgroundColour:
        ApplyBgColor(m_crPenBgColor);
        break;
    case HtmlToolbarButton::BackgroundColourChoice:
        ChooseBgColor();
        break;
    case HtmlToolbarButton::AlignLeft:
        AlignLeft();
        break;
    case HtmlToolbarButton::AlignCenter:
        AlignCenter();
        break;
    case HtmlToolbarButton::AlignRight:
        AlignRight();
        break;
    case HtmlToolbarButton::More:
        PlaceCaret(false);
        break;
    case HtmlToolbarButton::None:
    case HtmlToolbarButton::FontSize:
    case HtmlToolbarButton::DesignView:
    case HtmlToolbarButton::Update:
        break;
    }
    return button;
}

// --- Token primitives ---

int32_t CHtmlEditorCore::KindAt(int32_t index) const
{
    // The -1 for an index outside the tokens lets callers look at the caret's neighbours without
    // checking for the ends.
    return index >= 0 && index < Count() ? m_tokens[size_t(index)].m_nKind : -1;
}

// The caret ends up behind the new token, so repeated calls insert in reading order.
void CHtmlEditorCore::InsertAtCaret(CHtmlToken token)
{
    InsertAt(m_nCaret, std::move(token));
    ++m_nCaret;
}

// A negative index counts as 0 and one beyond the end appends. Caret and selection are not
// adjusted; that is up to the caller.
void CHtmlEditorCore::InsertAt(int32_t index, CHtmlToken token)
{
    if (index < 0) {
        index = 0;
    }
    if (index >= Count()) {
        m_tokens.push_back(std::move(token));
    } else {
        m_tokens.insert(m_tokens.begin() + index, std::move(token));
    }
    InvalidateFrom(index);
}

void CHtmlEditorCore::ReplaceAt(int32_t index, CHtmlToken token)
{
    if (index >= 0 && index < Count()) {
        m_tokens[size_t(index)] = std::move(token);
        InvalidateFrom(index);
    }
}

// Later tokens move down by one, which is why loops that erase several run from the back. An index
// outside the tokens is ignored.
void CHtmlEditorCore::EraseAt(int32_t index)
{
    if (index >= 0 && index < Count()) {
        m_tokens.erase(m_tokens.begin() + index);
        InvalidateFrom(index);
    }
}

void CHtmlEditorCore::DropSelection()
{
    m_nSelStart = m_nSelEnd = -1;
}
