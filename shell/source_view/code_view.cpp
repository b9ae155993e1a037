/*
 * Models a scrolling source view with a caret, without drawing it. SetText numbers the text,
 * splits it into byte ranges and resets caret and scroll; the later steps work on that numbered
 * text, so caret columns count the number prefix too. LayoutLine turns the glyph widths given to
 * SetMetrics into the x positions that measuring, caret placement and hit testing share. Scroll
 * requests and caret moves change the position through SetTop and SetHorizontal, which clamp it to
 * the current text and client size. Colors are computed on the first GetClasses after a text
 * change.
 */
#include "shell/source_view/code_view.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace {

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Horizontal scroll steps in pixels: a line, a page.
constexpr int kHorizontalLine = 16;
constexpr int kHorizontalPage = 48;
// Vertical page of the scroll bar and the wheel, in lines.
constexpr int kVerticalPage = 3;

} // namespace

// Expects a text that ends in a line break and numbers the lines from 1. `digits` returns the full
// digit count while the padding stops at 5: 120 breaks give 3 and "007  ".
std::string AddLineNumbers(const std::string& text, int& digits)
{
    const int lastNumber = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    digits = 1;
    for (int n = lastNumber; n >= 10; n /= 10) {
        ++digits;
    }
    const int width = std::min(digits, 5);
    const auto prefix = [width](int number) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%0*d  ", width, number);
        return std::string(buffer);
    };
    std::string numbered;
    numbered.reserve(text.size() + static_cast<size_t>(lastNumber) * static_cast<size_t>(width + 2));
    numbered += prefix(1);
    int next = 2;
    // The last byte is left out, so no number follows the final break. Writing i + 1 < size also
    // keeps an empty text from wrapping around.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        numbered += text[i];
        if (text[i] == '\n') {
            numbered += prefix(next++);
        }
    }
    return numbered;
}

// Ranges are inclusive and keep their line break; a last line without one ends at the last byte.
// "ab\ncd" gives {0, 2} and {3, 4}, an empty text no line.
std::vector<SCodeLine> SplitCodeLines(const std::string& text)
{
    std::vector<SCodeLine> lines;
    int first = 0;
    const int size = static_cast<int>(text.size());
    for (int i = 0; i < size; ++i) {
        if (text[static_cast<size_t>(i)] == '\n' || i == size - 1) {
            lines.push_back({ first, i });
            first = i + 1;
        }
    }
    return lines;
}

// Walks the bytes once with flags for tag, quote and style braces; bytes no rule claims keep
// kCodeDefault, among them the angle brackets of a tag.
std::vector<uint8_t> ComputeColorClasses(const std::string& text, const std::vector<SCodeLine>& lines, int digits)
{
    std::vector<uint8_t> classes(text.size(), kCodeDefault);
    // The inline style block: from the end of its opening tag to its close.
    size_t styleFirst = std::string::npos;
    size_t styleLast = 0;
    if (const size_t open = text.find("<style"); open != std::string::npos) {
        const size_t openEnd = text.find('>', open);
        const size_t close = text.find("</style>", open);
        if (openEnd != std::string::npos && close != std::string::npos && openEnd < close) {
            styleFirst = openEnd + 1;
            styleLast = close; // one past the region
        }
    }
    bool inTag = false;
    bool inQuote = false;
    bool inBraces = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (styleFirst != std::string::npos && i >= styleFirst && i < styleLast) {
            // Selectors get kCodeStyle, braces kCodeTag, and the text between them stays default:
            // "p{a}" gives style, tag, default, tag.
            if (!inBraces) {
                classes[i] = c == '{' ? kCodeTag : kCodeStyle;
                inBraces = c == '{';
            } else if (c == '}') {
                classes[i] = kCodeTag;
                inBraces = false;
            }
            continue;
        }
        if (c == '<') {
            if (!inTag && text.compare(i, 4, "<!--") == 0) {
                const size_t end = text.find("-->", i + 4);
                const size_t stop = end == std::string::npos ? text.size() : end + 3;
                std::fill(classes.begin() + static_cast<std::ptrdiff_t>(i), classes.begin() + static_cast<std::ptrdiff_t>(stop),
                    kCodeComment);
                // The loop's ++i then lands just past the comment; an unclosed one runs to the end
                // of the text.
                i = stop - 1;
                continue;
            }
            inTag = true;
            inQuote = false;
        } else if (c == '>') {
            inTag = false;
        } else if (inTag) {
            if (inQuote) {
                classes[i] = kCodeString;
                inQuote = !(c == '"' || c == '\'');
            } else if (IsLetter(c) || c == '/') {
                classes[i] = kCodeTag;
            } else if (c == '"' || c == '\'') {
                classes[i] = kCodeString;
                inQuote = true;
            }
        }
    }
    // Runs last so the line numbers take their color even inside comments and style blocks that
    // span lines.
    for (const SCodeLine& line : lines) {
        if (line.first + digits >= static_cast<int>(classes.size())) {
            continue;
        }
        std::fill_n(classes.begin() + line.first, std::min(digits, 5), kCodeLineNumber);
    }
    return classes;
}

CCodeView::CCodeView()
    : m_glyphWidth([](std::string_view) { return 1; })
{
    SetText(std::string());
}

void CCodeView::SetText(const std::string& text)
{
    // The added break gives AddLineNumbers the final break it expects; only its '\n' is dropped,
    // so the last line ends in '\r'.
    m_strText = AddLineNumbers(text + "\r\n", m_nDigits);
    m_lines = SplitCodeLines(m_strText);
    m_nTopLine = 0;
    m_nHorizontalPos = 0;
    m_nCaretLine = 0;
    m_nCaretColumn = 0;
    m_classes.clear();
    m_bClassesReady = false;
    MeasureMaxLineWidth();
}

void CCodeView::SetMetrics(int lineHeight, int maxCharWidth, GlyphWidthFn glyphWidth)
{
    // At least 1, because VisibleRows and HitTest divide by the line height.
    m_nLineHeight = std::max(1, lineHeight);
    m_nMaxCharWidth = std::max(1, maxCharWidth);
    m_glyphWidth = std::move(glyphWidth);
    MeasureMaxLineWidth();
}

void CCodeView::SetTabSize(int tabSize)
{
    m_nTabSize = std::max(1, tabSize);
    MeasureMaxLineWidth();
}

void CCodeView::SetClientSize(int width, int height)
{
    m_nClientWidth = std::max(0, width);
    m_nClientHeight = std::max(0, height);
    SetTop(m_nTopLine);
    SetHorizontal(m_nHorizontalPos);
}

const std::vector<uint8_t>& CCodeView::GetClasses()
{
    if (!m_bClassesReady) {
        m_classes = ComputeColorClasses(m_strText, m_lines, m_nDigits);
        m_bClassesReady = true;
    }
    return m_classes;
}

// Gives each character's first byte, byte count and x before horizontal scrolling. The line break
// bytes get entries with no width, so the last entry's x is the end of the text. A line out of
// range gives an empty list.
std::vector<CCodeView::SGlyph> CCodeView::LayoutLine(int line) const
{
    std::vector<SGlyph> glyphs;
    if (line < 0 || line >= static_cast<int>(m_lines.size())) {
        return glyphs;
    }
    const SCodeLine& range = m_lines[static_cast<size_t>(line)];
    const int tabWidth = std::max(1, m_nTabSize * m_glyphWidth(" "));
    int x = 0;
    for (int i = range.first; i <= range.last;) {
        int bytes = 1;
        while (i + bytes <= range.last && IsContinuationByte(m_strText[static_cast<size_t>(i + bytes)])) {
            ++bytes;
        }
        glyphs.push_back({ i, bytes, x });
        const char c = m_strText[static_cast<size_t>(i)];
        if (c == '\t') {
            // Moves to the next tab stop, even from a stop itself: with a tab width of 32, x 40
            // goes to 64 and 64 to 96.
            x = (x / tabWidth + 1) * tabWidth;
        } else if (c != '\r' && c != '\n') {
            x += m_glyphWidth(std::string_view(m_strText).substr(static_cast<size_t>(i), static_cast<size_t>(bytes)));
        }
        i += bytes;
    }
    return glyphs;
}

// Lays out all lines, so it runs only when text, widths or tab size change. The 10 extra pixels
// leave room past the widest line, and the position is clamped to the new limit.
void CCodeView::MeasureMaxLineWidth()
{
    int widest = 0;
    for (int line = 0; line < static_cast<int>(m_lines.size()); ++line) {
        const std::vector<SGlyph> glyphs = LayoutLine(line);
        if (!glyphs.empty()) {
            widest = std::max(widest, glyphs.back().x);
        }
    }
    m_nMaxLineWidth = widest + 10;
    SetHorizontal(m_nHorizontalPos);
}

int CCodeView::VisibleRows() const
{
    return m_nClientHeight / m_nLineHeight;
}

// The top line at which the last caret line fills the last whole row: 100 lines and 15 rows give
// 84, showing 84 to 98.
int CCodeView::TopMax() const
{
    return std::max(0, static_cast<int>(m_lines.size()) - VisibleRows() - 1);
}

int CCodeView::HorizontalMax() const
{
    return std::max(0, m_nMaxLineWidth - m_nClientWidth);
}

int CCodeView::PaintedRows() const
{
    return std::max(0, std::min(VisibleRows() + 1, static_cast<int>(m_lines.size()) - m_nTopLine - 1));
}

// For a text ending in a break, the last entry is the bare number line that SetText's added break
// makes, so the caret stops one before it: 10 entries give 8.
int CCodeView::LastCaretLine() const
{
    return std::max(0, static_cast<int>(m_lines.size()) - 2);
}

int CCodeView::LastIndex(int line) const
{
    const SCodeLine& range = m_lines[static_cast<size_t>(line)];
    return range.last - range.first;
}

int CCodeView::ColumnX(int line, int column) const
{
    const std::vector<SGlyph> glyphs = LayoutLine(line);
    const int byte = m_lines[static_cast<size_t>(line)].first + column;
    int x = 0;
    for (const SGlyph& glyph : glyphs) {
        if (glyph.first > byte) {
            break;
        }
        x = glyph.x;
    }
    return x - m_nHorizontalPos;
}

// Returns -1 from column 0, which the Left key reads as a step to the line above. With a two-byte
// character at 3, column 5 passes 4 and gives 3.
int CCodeView::PreviousGlyph(int line, int column) const
{
    const int first = m_lines[static_cast<size_t>(line)].first;
    --column;
    while (column > 0 && IsContinuationByte(m_strText[static_cast<size_t>(first + column)])) {
        --column;
    }
    return column;
}

// Returns LastIndex + 1 past the last character, the sign for the Right key to go to the next
// line.
int CCodeView::NextGlyph(int line, int column) const
{
    const int first = m_lines[static_cast<size_t>(line)].first;
    const int last = LastIndex(line);
    ++column;
    while (column <= last && IsContinuationByte(m_strText[static_cast<size_t>(first + column)])) {
        ++column;
    }
    return column;
}

void CCodeView::SetTop(int top)
{
    m_nTopLine = std::clamp(top, 0, TopMax());
}

void CCodeView::SetHorizontal(int position)
{
    m_nHorizontalPos = std::clamp(position, 0, HorizontalMax());
}

// The position counts only for Thumb. True tells that the view moved; the caret stays on its line
// and may be scrolled out.
bool CCodeView::ScrollVertical(ECodeScroll request, int position)
{
    const int before = m_nTopLine;
    switch (request) {
    case ECodeScroll::LineBack:
        SetTop(m_nTopLine - 1);
        break;
    case ECodeScroll::LineForward:
        SetTop(m_nTopLine + 1);
        break;
    case ECodeScroll::PageBack:
        SetTop(m_nTopLine - kVerticalPage);
        break;
    case ECodeScroll::PageForward:
        SetTop(m_nTopLine + kVerticalPage);
        break;
    case ECodeScroll::Start:
        SetTop(0);
        break;
    case ECodeScroll::End:
        SetTop(TopMax());
        break;
    case ECodeScroll::Thumb:
        SetTop(position);
        break;
    }
    return m_nTopLine != before;
}

bool CCodeView::ScrollHorizontal(ECodeScroll request, int position)
{
    const int before = m_nHorizontalPos;
    switch (request) {
    case ECodeScroll::LineBack:
        SetHorizontal(m_nHorizontalPos - kHorizontalLine);
        break;
    case ECodeScroll::LineForward:
        SetHorizontal(m_nHorizontalPos + kHorizontalLine);
        break;
    case ECodeScroll::PageBack:
        SetHorizontal(m_nHorizontalPos - kHorizontalPage);
        break;
    case ECodeScroll::PageForward:
        SetHorizontal(m_nHorizontalPos + kHorizontalPage);
        break;
    case ECodeScroll::Start:
        SetHorizontal(0);
        break;
    case ECodeScroll::End:
        SetHorizontal(HorizontalMax());
        break;
    case ECodeScroll::Thumb:
        SetHorizontal(position);
        break;
    }
    return m_nHorizontalPos != before;
}

bool CCodeView::Wheel(int delta)
{
    return ScrollVertical(delta <= 0 ? ECodeScroll::PageForward : ECodeScroll::PageBack);
}

void CCodeView::MoveUp()
{
    m_nCaretLine = std::max(0, m_nCaretLine - 1);
    if (m_nCaretLine < m_nTopLine) {
        SetTop(m_nCaretLine);
    } else if (m_nCaretLine > m_nTopLine + VisibleRows() + 1) {
        SetTop(m_nCaretLine - VisibleRows());
    }
}

void CCodeView::MoveDown()
{
    m_nCaretLine = std::min(LastCaretLine(), m_nCaretLine + 1);
    if (m_nCaretLine >= m_nTopLine + VisibleRows()) {
        SetTop(m_nCaretLine - VisibleRows() + 1);
    } else if (m_nCaretLine < m_nTopLine) {
        SetTop(m_nCaretLine);
    }
}

bool CCodeView::HandleKey(ECodeKey key, bool control)
{
    const int visible = VisibleRows();
    const int topMax = TopMax();
    // Three quarters of the visible rows, rounded up: 15 rows give 12.
    const int page = (3 * visible + 3) / 4;
    switch (key) {
    case ECodeKey::PageUp: {
        if (topMax == 0) {
            return false;
        }
        const int before = m_nTopLine;
        SetTop(m_nTopLine - page);
        const int moved = before - m_nTopLine;
        m_nCaretLine = moved == 0 ? 0 : std::max(0, m_nCaretLine - moved);
        return true;
    }
    case ECodeKey::PageDown: {
        if (topMax == 0) {
            return false;
        }
        const int before = m_nTopLine;
        SetTop(m_nTopLine + page);
        const int moved = m_nTopLine - before;
        m_nCaretLine = moved == 0 ? LastCaretLine() : std::min(LastCaretLine(), m_nCaretLine + moved);
        return true;
    }
    case ECodeKey::Home:
        m_nCaretColumn = 0;
        SetHorizontal(0);
        if (control) {
            m_nCaretLine = 0;
            SetTop(0);
        }
        return true;
    case ECodeKey::End:
        if (control) {
            m_nCaretLine = LastCaretLine();
            m_nCaretColumn = 0;
            SetHorizontal(0);
            SetTop(topMax);
            return true;
        }
        m_nCaretColumn = LastIndex(m_nCaretLine);
        // Leaves one widest character of room at the right edge: with width 300, character 10 and
        // x 400, the view scrolls by 110 and the caret lands at 290.
        if (const int x = CaretX(); x > m_nClientWidth - m_nMaxCharWidth) {
            SetHorizontal(m_nHorizontalPos + x - m_nClientWidth + m_nMaxCharWidth);
        }
        return true;
    case ECodeKey::Left: {
        // Up and Down keep the column, which can lie past the end of a shorter line, so it is
        // limited before use.
        int column = PreviousGlyph(m_nCaretLine, std::min(m_nCaretColumn, LastIndex(m_nCaretLine)));
        if (column >= 0) {
            m_nCaretColumn = column;
            if (const int x = CaretX(); x < 0) {
                SetHorizontal(m_nHorizontalPos + x);
            }
            return true;
        }
        if (m_nCaretLine == 0) {
            m_nCaretColumn = 0;
            return true;
        }
        MoveUp();
        m_nCaretColumn = LastIndex(m_nCaretLine);
        if (const int x = CaretX(); x > m_nClientWidth - m_nMaxCharWidth) {
            SetHorizontal(m_nHorizontalPos + x - m_nClientWidth + 4 * m_nMaxCharWidth);
        }
        return true;
    }
    case ECodeKey::Right: {
        const int column = NextGlyph(m_nCaretLine, std::min(m_nCaretColumn, LastIndex(m_nCaretLine)));
        if (column <= LastIndex(m_nCaretLine)) {
            m_nCaretColumn = column;
            if (const int x = CaretX(); x > m_nClientWidth - m_nMaxCharWidth) {
                SetHorizontal(m_nHorizontalPos + 4 * m_nMaxCharWidth);
            }
            return true;
        }
        if (m_nCaretLine >= LastCaretLine()) {
            m_nCaretColumn = LastIndex(m_nCaretLine);
            return true;
        }
        m_nCaretColumn = 0;
        SetHorizontal(0);
        MoveDown();
        return true;
    }
    case ECodeKey::Up:
        if (topMax == 0) {
            return false;
        }
        MoveUp();
        return true;
    case ECodeKey::Down:
        if (topMax == 0) {
            return false;
        }
        MoveDown();
        return true;
    }
    return false;
}

bool CCodeView::HitTest(int x, int y)
{
    // Needed because integer division rounds toward zero: -5 / 16 is 0 and would hit the top line.
    if (y < 0) {
        return false;
    }
    const int line = y / m_nLineHeight + m_nTopLine;
    if (line > LastCaretLine() || line >= static_cast<int>(m_lines.size())) {
        return false;
    }
    m_nCaretLine = line;
    const std::vector<SGlyph> glyphs = LayoutLine(line);
    const int first = m_lines[static_cast<size_t>(line)].first;
    m_nCaretColumn = LastIndex(line);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const int glyphX = glyphs[i].x - m_nHorizontalPos;
        if (glyphX > x) {
            size_t chosen = i;
            // The nearer character start wins and a tie goes right: with starts at 20 and 30, x 24
            // picks 20 and x 25 picks 30.
            if (i > 0 && x - (glyphs[i - 1].x - m_nHorizontalPos) < glyphX - x) {
                chosen = i - 1;
            }
            m_nCaretColumn = glyphs[chosen].first - first;
            break;
        }
    }
    return true;
}

bool CCodeView::IsCaretOnScreen() const
{
    return m_nCaretLine >= m_nTopLine && m_nCaretLine <= m_nTopLine + VisibleRows() + 1;
}

// Limits a copy of the column, so the stored one survives a pass over short lines.
int CCodeView::CaretX() const
{
    return ColumnX(m_nCaretLine, std::min(m_nCaretColumn, LastIndex(m_nCaretLine)));
}

int CCodeView::CaretY() const
{
    return (m_nCaretLine - m_nTopLine) * m_nLineHeight;
}
