// The source window's text and view without a window: the numbered text and
// its lines, the colour class of every byte, where each glyph is drawn, and
// the scroll position and caret that the scroll bars, the mouse and the
// keys move. CCodeWnd paints what this says.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The colour classes; class n (1 to 5) is painted in colour n + 1 of the
// window's seven, class 0 in the default text colour.
enum ECodeClass : uint8_t
{
    kCodeDefault = 0,
    kCodeTag = 1, // tag names, slashes, the braces of a style block
    kCodeString = 2, // quoted attribute values with their quotes
    kCodeStyle = 3, // selectors of the style block
    kCodeComment = 4, // markup comments
    kCodeLineNumber = 5,
};

// The window's seven colours, in this order.
enum ECodeColour
{
    kColourBackground,
    kColourDefault,
    kColourTag,
    kColourString,
    kColourStyle,
    kColourComment,
    kColourLineNumber,
    kCodeColourCount,
};

// One line of the numbered text: its first and last byte, both included;
// last is the line's line feed, or the text's last byte.
struct SCodeLine
{
    int first;
    int last;
};

// The text with a number in front of each line ("%0*d  ", as many digits as
// the last line's number has, at most 5, zero-padded); digits receives that
// count. The text must end with a line break.
std::string AddLineNumbers(const std::string& text, int& digits);
std::vector<SCodeLine> SplitCodeLines(const std::string& text);
// The colour class of every byte of the numbered text.
std::vector<uint8_t> ComputeColorClasses(const std::string& text, const std::vector<SCodeLine>& lines, int digits);

enum class ECodeScroll
{
    LineBack, // up, or left
    LineForward,
    PageBack,
    PageForward,
    Start, // top, or left end
    End, // bottom, or right end
    Thumb, // to the given position
};

enum class ECodeKey
{
    PageUp,
    PageDown,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
};

class CCodeView
{
public:
    // The width in pixels of one glyph (one character, a UTF-8 sequence).
    using GlyphWidthFn = std::function<int(std::string_view glyph)>;

    struct SGlyph
    {
        int first; // its first byte in the text
        int bytes;
        int x; // from the start of the line, not scrolled
    };

    CCodeView();

    // Shows the text: a line break is added, the lines numbered; scroll
    // position, caret and colour classes start again.
    void SetText(const std::string& text);
    // The font's measures: line height, widest character, one glyph's width.
    void SetMetrics(int lineHeight, int maxCharWidth, GlyphWidthFn glyphWidth);
    // Tab stops every this many blanks; below 1 counts as 1.
    void SetTabSize(int tabSize);
    void SetClientSize(int width, int height);

    const std::string& GetText() const { return m_strText; }
    const std::vector<SCodeLine>& GetLines() const { return m_lines; }
    int GetLineNumberDigits() const { return m_nDigits; }
    // Computed once per text, when first asked for.
    const std::vector<uint8_t>& GetClasses();
    int GetTabSize() const { return m_nTabSize; }
    int GetLineHeight() const { return m_nLineHeight; }
    int GetMaxCharWidth() const { return m_nMaxCharWidth; }
    int GetClientWidth() const { return m_nClientWidth; }

    // The glyphs of a line, positioned as painted (tabs to the next stop).
    std::vector<SGlyph> LayoutLine(int line) const;
    // The widest line's width plus 10.
    int GetMaxLineWidth() const { return m_nMaxLineWidth; }

    // Rows that fit wholly; one more, partly shown, is painted.
    int VisibleRows() const;
    // The largest top line: the last line shown sits at the bottom.
    int TopMax() const;
    // The largest horizontal position (pixels).
    int HorizontalMax() const;
    // The rows painted from the top line: the last entry of the line list
    // is the empty line after the text's last line break and never shows.
    int PaintedRows() const;
    // The last line the caret can be on.
    int LastCaretLine() const;

    int GetTopLine() const { return m_nTopLine; }
    int GetHorizontalPos() const { return m_nHorizontalPos; }
    int GetCaretLine() const { return m_nCaretLine; }
    int GetCaretColumn() const { return m_nCaretColumn; }

    // Scroll bar requests; true when the view changed.
    bool ScrollVertical(ECodeScroll request, int position = 0);
    bool ScrollHorizontal(ECodeScroll request, int position = 0);
    // A wheel notch towards the user (delta 0 or less) pages down 3 lines.
    bool Wheel(int delta);
    // A key; false when the view does not handle it (then nothing moved).
    bool HandleKey(ECodeKey key, bool control);
    // A click: the caret goes to the glyph nearest to it; false, with the
    // caret unchanged, below the last line.
    bool HitTest(int x, int y);

    // Whether the caret's line is on screen, and where the caret stands
    // then (client pixels, the top of its row).
    bool IsCaretOnScreen() const;
    int CaretX() const;
    int CaretY() const;

private:
    int LastIndex(int line) const;
    // The painted x (scrolled) of the glyph holding the byte at column.
    int ColumnX(int line, int column) const;
    int PreviousGlyph(int line, int column) const;
    int NextGlyph(int line, int column) const;
    void MeasureMaxLineWidth();
    void SetTop(int top);
    void SetHorizontal(int position);
    void MoveUp();
    void MoveDown();

    std::string m_strText;
    std::vector<SCodeLine> m_lines;
    std::vector<uint8_t> m_classes;
    bool m_bClassesReady = false;
    int m_nDigits = 1;

    GlyphWidthFn m_glyphWidth;
    int m_nLineHeight = 1;
    int m_nMaxCharWidth = 1;
    int m_nTabSize = 4;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    int m_nMaxLineWidth = 0;

    int m_nTopLine = 0;
    int m_nHorizontalPos = 0;
    int m_nCaretLine = 0;
    int m_nCaretColumn = 0;
};
