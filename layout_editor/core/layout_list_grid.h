// The template list's thumbnail grid without a window: which templates it
// shows and in which colours, where each cell lies, which cell a point hits,
// how far it scrolls, and how a name is broken into two lines.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <string>
#include <vector>

class CLayoutBox;
class CLayoutTemplateLibrary;

// One shown template.
struct CLayoutListEntry
{
    COLORREF m_clrText = 0;
    COLORREF m_clrBox = 0;
    std::string m_strType;
    std::string m_strName;
    // The name broken for the picture view; empty until first needed.
    std::string m_strLine1;
    std::string m_strLine2;
    int32_t m_nTemplate = 0;
};

// The colour a template is shown in: that of the first box down the
// first-child chain that is not a group with children.
COLORREF TemplateMainColour(const CLayoutBox& root);
// White on dark boxes (channel sum below 380), black on light ones.
COLORREF EntryTextColour(COLORREF box);
// Every template but the separators, in library order.
std::vector<CLayoutListEntry> MakeLayoutListEntries(const CLayoutTemplateLibrary& templates);

// The cell sizes of one view: pictures with names, or coloured boxes.
struct CLayoutGridMetrics
{
    int32_t m_nCellWidth = 0;
    int32_t m_nCellHeight = 0;
    int32_t m_nGap = 0;
    int32_t m_nStepX = 0; // cell width + gap
    int32_t m_nStepY = 0; // cell height + gap

    static CLayoutGridMetrics For(bool pictureView);
};

// The scroll bar's width at the grid's left edge.
inline constexpr int32_t kLayoutGridLeftMargin = 18;

int32_t LayoutGridColumns(int32_t clientWidth, const CLayoutGridMetrics& metrics);
int32_t LayoutGridRows(int32_t entries, int32_t columns);
// The top-left corner of the cell of the entry at position.
struct CGridCell
{
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const CGridCell&, const CGridCell&) = default;
};
CGridCell LayoutGridCell(
    int32_t position, int32_t columns, const CLayoutGridMetrics& metrics, int32_t scroll);
// The entry at the client point, or -1 (gaps, left of the grid, right of the
// last column, below the last entry).
int32_t LayoutGridHitTest(int32_t x, int32_t y, int32_t scroll, int32_t clientWidth, int32_t entries,
    const CLayoutGridMetrics& metrics);
// The largest scroll offset: 0 when everything fits.
int32_t LayoutGridScrollMax(int32_t rows, int32_t clientHeight, const CLayoutGridMetrics& metrics);

// Measures text in the font the names are drawn with.
class ITextMeasurer
{
public:
    virtual ~ITextMeasurer() = default;
    virtual int32_t TextWidth(const std::string& text) = 0;
};

struct CSplitName
{
    std::string m_strLine1;
    std::string m_strLine2;
    friend bool operator==(const CSplitName&, const CSplitName&) = default;
};
// Breaks a name into two lines of at most width pixels: after the last word
// that fits, else inside the word; a second line too wide ends in "..".
// UTF-8 sequences are never split.
CSplitName SplitName(const std::string& text, int32_t width, ITextMeasurer& measurer);
