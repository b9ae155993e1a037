// Everything of the fragment editor but its window: the token sequence with
// caret and selection, the layout, the editing commands, the keys, the
// mouse rules and the scroll arithmetic. The window forwards its events here
// and draws what the layout lists; tests drive it without a display.
#pragma once

#include <algorithm>

#include "html_editor/core/html_editor_services.h"
#include "html_editor/core/html_layout.h"
#include "html_editor/core/html_token.h"
#include "html_editor/core/html_toolbar.h"
#include "html_editor/core/text_measurer.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

enum class HtmlEditorKey
{
    Tab,
    Enter,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Delete,
    Other,
};

enum class ScrollCode
{
    LineUp, // line left for the horizontal bar
    LineDown,
    PageUp,
    PageDown,
    ThumbPosition,
    ThumbTrack,
    Top,
    Bottom,
    EndScroll,
};

// The toolbar's buttons; the window opens the two pop-ups, the editor runs
// the rest.
enum class HtmlToolbarButton
{
    None,
    SourceView,
    FontSize,
    Bold,
    Italic,
    Underline,
    TextColour,
    TextColourChoice,
    BackgroundColour,
    BackgroundColourChoice,
    AlignLeft,
    AlignCenter,
    AlignRight,
    More,
    DesignView,
    Update,
};

// A client-area point.
struct CHtmlPoint
{
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const CHtmlPoint&, const CHtmlPoint&) = default;
};

// A copied selection: plain text, and the selected markup with the formats
// open at its start opened before it and those open at its end closed.
struct CHtmlClipboardData
{
    std::string text;
    std::string html;
};

// One text token per character of a UTF-8 text, entities encoded as typing
// encodes them; a byte that starts no valid sequence is a token of its own.
std::vector<CHtmlToken> TextTokens(std::string_view text);

class CHtmlEditorCore
{
public:
    static constexpr int32_t kToolbarHeight = 27;
    static constexpr int32_t kMinLineHeight = 15;
    static constexpr int32_t kScrollBarSize = 18;
    static constexpr int32_t kCaretHeight = 16;

    // The measurer and the services must outlive the editor.
    CHtmlEditorCore(ITextMeasurer& measurer, IHtmlEditorServices& services);

    // --- What the host sets and asks ---
    // Loads a fragment and drops the selection. The caret is kept within the
    // new tokens; in the source view the text is parsed, and the caret kept
    // within it, when the design view comes back.
    void SetHtml(const std::string& html);
    // In the source view the source text, else the tokens written back.
    std::string GetHtml() const;
    // Empties the content and resets caret, selection, formats and scroll
    // positions.
    void ClearContent();
    void SetContentWidth(int32_t width);
    void SetClientSize(int32_t width, int32_t height);
    void SetDefaultFontSize(int32_t pixels);
    void SetDefaultAlign(int32_t align);
    void SetTextColour(COLORREF colour);
    void SetBackgroundColour(COLORREF colour) { m_crBackground = colour; }
    void SetWideToolbar(bool wide) { m_bWideToolbar = wide; }

    // --- Views ---
    // Returns the text for the source view.
    std::string ShowSourceView();
    // Parses the source view's text back into tokens.
    void ShowDesignView(const std::string& sourceText);
    bool IsSourceMode() const { return m_bSourceMode; }

    // --- Painting ---
    // Lays the tokens out, places the caret and serves one pending request
    // to scroll the caret into view. Empty in the source view.
    const CHtmlLayoutResult& Paint();
    // Lays the tokens out when they or the view changed since the last
    // layout, so that the scroll ranges are up to date without a paint.
    void EnsureLayout();
    void OnSetFocus();
    void OnKillFocus();

    // --- Toolbar ---
    HtmlToolbarButton ToolbarButtonAt(int32_t x) const;
    // Runs the button at x (a press or double-click on the band) and returns
    // it, so that the window can open the pop-ups and tell its parent.
    HtmlToolbarButton ClickToolbar(int32_t x);
    // What the band shows now.
    CToolbarState ToolbarState() const;

    // --- Commands ---
    void OnBold();
    void OnItalic();
    void OnUnderline();
    void ApplyTextColor(COLORREF colour);
    void ApplyBgColor(COLORREF colour);
    void ChooseTextColor();
    void ChooseBgColor();
    void AlignLeft() { Align(HTK_DIV_LEFT); }
    void AlignCenter() { Align(HTK_DIV_CENTER); }
    void AlignRight() { Align(HTK_DIV_RIGHT); }
    // A size in pixels; 0 stands for the default size.
    void OnSetFontSize(int32_t size);
    void OnAddImage();
    void OnAddLink();
    void OnClearFormat();
    void TypeChar(uint32_t codePoint);
    void TypeSpace();
    void InsertLineBreak();
    void DeleteBack();
    void DeleteForward();
    // Delete: Ctrl deletes to the end of the word with the blank after it,
    // as the Ctrl+Right jump goes, but keeps the end of the line.
    void DeleteForwardKey(bool ctrl);

    // --- Keys, characters, clipboard, composition ---
    // A key press in the design view; false when the editor leaves it to
    // others (every key in the source view).
    bool HandleKeyDown(HtmlEditorKey key, bool shift, bool ctrl);
    // A typed character as a code point; control characters 1, 3, 22 and
    // 24 are Ctrl+A, C, V and X, and 8 is Backspace.
    void OnChar(uint32_t codePoint);
    CHtmlClipboardData CopyData() const;
    void Copy();
    void Paste();
    // The input method's uncommitted text; empty when composition ends.
    void OnPreeditChanged(const std::string& text);

    // --- Mouse (client coordinates; presses on the toolbar band go to
    // ClickToolbar) ---
    void OnLButtonDown(int32_t x, int32_t y, bool shift);
    void OnLButtonDblClk(int32_t x, int32_t y, bool shift);
    // leftButtonOnly: the left button is held and no other button or key.
    void OnMouseMove(int32_t x, int32_t y, bool leftButtonOnly);
    int32_t HitTest(int32_t x, int32_t y, bool exact);

    // --- Scrolling ---
    void OnHScroll(ScrollCode code, int32_t position);
    void OnVScroll(ScrollCode code, int32_t position);
    void OnMouseWheel(int32_t delta);
    bool ScrollBy(int32_t dx, int32_t dy);

    // --- Caret ---
    void PlaceCaret(bool scrollIntoView);
    void UpdateFormatFlags(int32_t position);

    // --- State ---
    const std::vector<CHtmlToken>& Tokens() const { return m_tokens; }
    int32_t Caret() const { return m_nCaret; }
    void SetCaret(int32_t caret);
    int32_t SelStart() const { return m_nSelStart; }
    int32_t SelEnd() const { return m_nSelEnd; }
    bool HasSelection() const { return m_nSelStart != -1 && m_nSelEnd != -1; }
    void SetSelection(int32_t start, int32_t end);
    bool IsBold() const { return m_bBold; }
    bool IsItalic() const { return m_bItalic; }
    bool IsUnderline() const { return m_bUnderline; }
    bool IsColorOn() const { return m_bColorOn; }
    bool IsBgColorOn() const { return m_bBgColorOn; }
    int32_t ShownFontSize() const { return m_nShownFontSize; }
    COLORREF PenColour() const { return m_crPenColor; }
    COLORREF PenBgColour() const { return m_crPenBgColor; }
    COLORREF BackgroundColour() const { return m_crBackground; }
    COLORREF TextColour() const { return m_crText; }
    bool IsWideToolbar() const { return m_bWideToolbar; }
    int32_t ContentWidth() const { return m_nContentWidth; }
    CHtmlPoint CaretPoint() const { return m_ptCaret; }
    bool IsCaretShown() const { return m_bCaretShown; }
    int32_t ScrollX() const { return m_nScrollX; }
    int32_t ScrollY() const { return m_nScrollY; }
    int32_t HScrollMax() const { return m_nHScrollMax; }
    int32_t VScrollMax() const { return m_nVScrollMax; }
    int32_t ContentHeight();
    size_t PendingCaretRequests() const { return m_caretRequests.size(); }

private:
    // Token primitives; every change marks the layout stale.
    void InsertAtCaret(CHtmlToken token);
    void InsertAt(int32_t index, CHtmlToken token);
    void ReplaceAt(int32_t index, CHtmlToken token);
    void EraseAt(int32_t index);
    int32_t Count() const { return int32_t(m_tokens.size()); }
    int32_t KindAt(int32_t index) const;
    // The format state after the caret passed a token of this kind, moving
    // forward (right) or back (left) over it.
    void TrackFormatPassed(int32_t kind, bool forward);
    void DropSelection();
    // The layout is stale: any token may have changed.
    void Invalidate()
    {
        m_bLayoutStale = true;
        m_nFirstChangedToken = 0;
    }
    // The tokens from index on changed; those before it are as they were.
    void InvalidateFrom(int32_t index)
    {
        m_bLayoutStale = true;
        m_nFirstChangedToken = std::min(m_nFirstChangedToken, std::max(index, 0));
    }
    // The caret or the selection moved; the tokens are as they were.
    void InvalidateView() { m_bLayoutStale = true; }
    void RunLayout();
    void UpdateScrollRanges();
    int32_t ClampScroll(int32_t value, int32_t range) const;

    // Format commands.
    void ToggleFormatAtCaret(bool& state, const CHtmlToken& opening, const CHtmlToken& closing);
    void ApplySpanAtCaret(bool& state, const CHtmlToken& opening, const CHtmlToken& closing);
    void ToggleFormatOnSelection(bool& state, const CHtmlToken& opening, const CHtmlToken& closing);
    void ApplySpanToSelection(const CHtmlToken& opening, const CHtmlToken& closing, bool mayRemove);
    int32_t FindFormatState(int32_t from, int32_t to, int32_t open, int32_t close) const;
    int32_t RemoveFormatTags(int32_t from, int32_t above, int32_t open, int32_t close);
    int32_t CloseSpanAt(int32_t from, int32_t at, int32_t stopKind, const CHtmlToken& underline);
    void RemoveEmptyPairs(int32_t caret);
    // The opening token that the closing token at the index ends, skipping
    // the tokens of the run from runFirst that are paired already; -1 when
    // there is none.
    int32_t OpeningOf(int32_t closing, int32_t runFirst, const std::vector<bool>& paired) const;
    void Align(int32_t kind);
    void Format(bool& state, const CHtmlToken& opening, const CHtmlToken& closing, bool span, bool mayRemove);

    // Movement.
    bool MoveLeft(bool ctrl, bool dropSelection);
    bool MoveRight(bool ctrl, bool dropSelection);
    void MoveUp();
    void MoveDown();
    int32_t LineStartOf(int32_t caret);
    int32_t LineEndOf(int32_t caret);
    void MoveVertically(bool up);
    void ExtendSelection(HtmlEditorKey key, bool ctrl);
    void ExtendSelectionTo(int32_t index);
    // Where Ctrl+Delete from the index stops deleting.
    int32_t WordEndAfter(int32_t from) const;

    ITextMeasurer& m_measurer;
    IHtmlEditorServices& m_services;

    std::vector<CHtmlToken> m_tokens;
    std::string m_strSource; // the source view's text
    int32_t m_nCaret = 0;
    int32_t m_nSelStart = -1;
    int32_t m_nSelEnd = -1;
    int32_t m_nSelectAnchor = 0; // 1 the end stays put, 2 the start
    int32_t m_nContentWidth = 0;
    int32_t m_nClientWidth = 0;
    int32_t m_nClientHeight = 0;
    int32_t m_nHScrollMax = 0;
    int32_t m_nVScrollMax = 0;
    int32_t m_nMaxLineWidth = 0; // widest line since the editor was made
    int32_t m_nScrollX = 0;
    int32_t m_nScrollY = 0;
    CHtmlPoint m_ptCaret;
    bool m_bCaretShown = false;
    bool m_bCaretCreated = false;
    int32_t m_nDefaultAlign = 0;
    int32_t m_nDefaultFontSize = 12;
    int32_t m_nShownFontSize = -1;
    bool m_bSourceMode = false;
    bool m_bWideToolbar = false;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    bool m_bColorOn = false;
    bool m_bBgColorOn = false;
    COLORREF m_crBackground = 0xFFFFFF;
    COLORREF m_crText = 0x000000;
    COLORREF m_crPenColor = 0x0000FF;
    COLORREF m_crPenBgColor = 0xFF8000;
    int64_t m_nLastMoveTime = 0;
    std::deque<bool> m_caretRequests;
    bool m_bLayoutStale = true;
    CHtmlLayoutResult m_layout;
    // What m_layout was made with, and the first token changed since: the
    // next layout keeps the lines before that token's line.
    CHtmlLayoutSettings m_layoutSettings;
    int32_t m_nFirstChangedToken = 0;
};
