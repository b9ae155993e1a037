// The big text box (a column of big titles, middle titles and paragraphs)
// and the big text box II (a titled bullet list and a table whose cells may
// span rows or columns, each cell carrying its look in a 20-character
// prefix).
#include "generator/elements/element_code_generator.h"

#include "model/box/box_font.h"
#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/big_text_box_slots.h"
#include "model/text/colour_text.h"
#include "model/text/css_text.h"
#include "model/text/list_style_names.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Writes the CSS rules and the HTML of two text elements, into m_strStyle and m_strMarkup. Style
// and markup come from separate methods that read the same slots through Data(), so the class
// names and the column widths they use have to agree. For the second element the arrangement slot
// decides which of the list and the table are written and in what order, and each falls back to
// sample text while the box has no contents. Table cells are stored as flat strings, row after
// row, and are decoded only while the rows are written.
std::string Px(int64_t value)
{
    return FormatCssPixels(SaturateSize(value));
}

std::string BoxValues(const RECT& rect)
{
    return FormatCssBoxValues(rect.left, rect.top, rect.right, rect.bottom);
}

// The leading decimal number of a text as a C program reads one: blanks, a
// sign, digits; 0 when there is none, held to the int32 range.
int32_t LeadingDecimal(std::string_view text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // The cap keeps a long run of digits from overflowing, yet lies beyond the int32 range, so
        // the result still lands on the limit: 99999999999 stops at 4294967296 and is then held to
        // the largest int32.
        value = std::min<int64_t>(value * 10 + (text[at] - '0'), int64_t(1) << 32);
    }
    return SaturateSize(negative ? -value : value);
}

// The width of every column, five characters each, when the widths are set
// and their text fits the column count; else empty.
std::vector<int32_t> ColumnWidths(const CElementData& data)
{
    const size_t columns = TableColumnCount(data);
    const std::string& text = data[BigTextBox2Slots::ColumnWidths];
    std::vector<int32_t> widths;
    // The length must match exactly, so widths left over from another column count are ignored as
    // a whole. With three columns, 15 characters holding 50, 100 and 150, each padded to five,
    // give those three widths. Callers take an empty result as "no widths of their own".
    if (!data[BigTextBox2Slots::CustomWidths] || columns == 0 || text.size() != 5 * columns) {
        return widths;
    }
    for (size_t column = 0; column < columns; ++column) {
        widths.push_back(LeadingDecimal(std::string_view(text).substr(5 * column, 5)));
    }
    return widths;
}

// The fields of a table cell's prefix.
constexpr size_t kCellPrefix = 20;

// The decoded look of one table cell. An alignment or font size of 0 and an unset colour flag mean
// that the cell adds nothing of its own and the td rule applies.
struct CCellLook
{
    bool m_bBold = false;
    int32_t m_nAlign = 0;
    int32_t m_nFontSize = 0;
    bool m_bTextColour = false;
    COLORREF m_clrText = 0;
    bool m_bBackground = false;
    COLORREF m_clrBackground = 0;
    std::string m_strText;
};

// A cell shorter than its prefix has no look and no text.
CCellLook ReadCell(const std::string& cell)
{
    // Position 0 holds the bold mark, 3 the alignment digit, 4 and 5 the font size, 6 and 13 the
    // flags of the two colours that follow them, and the text starts at 20. Position 1 is the
    // merge mark, which the row writer reads itself. For example, "4001" "14" "1" "0000FF" "0"
    // "000000" "Hi", joined, is bold, alignment 1, 14 pixels, red text, no background and the text
    // "Hi".
    CCellLook look;
    if (cell.size() < kCellPrefix) {
        return look;
    }
    const std::string_view view(cell);
    look.m_bBold = cell[0] == '4';
    look.m_nAlign = cell[3] >= '0' && cell[3] <= '9' ? cell[3] - '0' : 0;
    look.m_nFontSize = LeadingDecimal(view.substr(4, 2));
    // The colours are the six hexadecimal digits of the stored COLORREF.
    look.m_bTextColour = cell[6] == '1';
    // Parsed even when the flag is off; the flag alone decides whether the colour is used.
    look.m_clrText = COLORREF(ParseHexNumber(cell.substr(7, 6)));
    look.m_bBackground = cell[13] == '1';
    look.m_clrBackground = COLORREF(ParseHexNumber(cell.substr(14, 6)));
    look.m_strText = cell.substr(kCellPrefix);
    return look;
}

// Carries neither indent nor line end, because the markup writer adds different endings to its two
// copies.
const char* const kSampleContents
    = "<div class=\"cnts\">The type and name of layout is not important. You can create a menu by using the "
      "image link layout or the link line layout. And you can create a box by using body text box layout "
      "or custom list layout. The name and type exists only for distinguish each layout. Use the layouts "
      "freely to create your amazing website.</div>";

} // namespace

// Writes one rule for the box and one for each of the three text classes. Only the contents class
// takes line height and letter spacing.
void CElementCodeGenerator::WriteBigTextBoxStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    const RECT& padding = data[BigTextBoxSlots::Frame];
    m_strStyle += name + " .box{ position:relative; margin:0;"
        + MakeCssPadding(padding.left, padding.top, padding.right, 0) + "}\r\n";

    // The classes of the big title, the middle title and the contents.
    static constexpr std::array<const char*, 3> kClasses = { "btt", "mtt", "cnts" };
    const int32_t lineHeight = data[BigTextBoxSlots::ContentsLineHeight];
    const int32_t letterSpacing = data[BigTextBoxSlots::ContentsLetterSpacing];
    for (size_t i = 0; i < kClasses.size(); ++i) {
        const BigTextBoxSlots::CEntrySlots& entry = BigTextBoxSlots::Entries[i];
        const bool contents = i == 2;
        const RECT& offset = data[entry.m_place];
        // The rectangle's bottom holds the alignment, not a distance, which is why the test below
        // looks at the other three sides only.
        const int32_t align = offset.bottom;
        std::string rule = name + " ." + kClasses[i] + "{";
        if (offset.left != 0 || offset.top != 0 || offset.right != 0) {
            rule += contents ? " position:relative;" : " position:relative; ";
            if (offset.top != 0) {
                rule += " top:" + Px(offset.top) + ";";
            }
            // Right-aligned text keeps its offset from the right edge.
            const bool right = align == kAlignRight;
            // The side the text is aligned to is moved with an offset and the opposite side is
            // padded. With left 10 and right 20, left-aligned text gets left:10px and
            // padding-right:20px, right-aligned text padding-left:10px and right:20px.
            if (offset.left != 0) {
                rule += (right ? " padding-left:" : " left:") + Px(offset.left) + ";";
            }
            if (offset.right != 0) {
                rule += (right ? " right:" : " padding-right:") + Px(offset.right) + ";";
            }
        }
        rule += MakeCssFontFamily(data[entry.m_font])
            + MakeCssFontSize(data[entry.m_size], data[entry.m_unit])
            + MakeCssFontWeight(data[entry.m_weight]) + MakeCssTextAlign(align);
        if (contents) {
            if (lineHeight != 0) {
                rule += MakeCssLineHeight(float(lineHeight), 1);
            }
            if (letterSpacing != 0) {
                rule += MakeCssLetterSpacing(letterSpacing);
            }
        }
        m_strStyle += rule + " color:" + FormatCssColor(data[entry.m_colour]) + "; margin:0;}\r\n";
    }
    // Line breaks inherit the letter spacing of the contents, so it is reset for them.
    if (letterSpacing != 0) {
        m_strStyle += name + " br {letter-spacing:0;}\r\n";
    }
}

// Turns the stored rows into divs whose classes match the rules of WriteBigTextBoxStyle. The
// sample appears only when there are no rows at all; a caption alone gives an empty box.
void CElementCodeGenerator::WriteBigTextBoxMarkup()
{
    const std::vector<std::string>& rows = Data().m_vecRows;
    m_strMarkup += Indent(1) + "<div class=\"box\">\r\n";
    if (rows.empty()) {
        m_strMarkup += Indent(2) + "<div class=\"btt\">Support</div>\r\n";
        m_strMarkup += Indent(2) + "<div class=\"mtt\">Support</div>\r\n";
        m_strMarkup += Indent(2) + kSampleContents + "<br><br>\r\n";
        m_strMarkup += Indent(2) + kSampleContents + "\r\n";
    }
    // Row 0 is the contents page's caption; then pairs of kind word and text.
    for (size_t i = 1; i + 1 < rows.size(); i += 2) {
        const std::string& word = rows[i];
        // The kind words are stored data and are compared exactly, so they must not be translated
        // or reworded here. A row of another kind writes no div.
        const char* textClass = word == "Big Title" ? "btt"
            : word == "Middle Title"                ? "mtt"
            : word == "Contents"                    ? "cnts"
                                                    : nullptr;
        m_strMarkup += Indent(2);
        if (textClass) {
            m_strMarkup += std::string("<div class=\"") + textClass + "\">"
                + WithCopiedUserImages(rows[i + 1]) + "</div>\r\n";
        }
    }
    m_strMarkup += Indent(1) + "</div>\r\n";
}

void CElementCodeGenerator::WriteBigTextBox2Style()
{
    // Comes before the slots are read, so that the rules below are made from the upgraded cells.
    m_pBox->UpgradeTableCells();
    const CElementData& data = Data();
    const std::string name = Selector() + " .txtfrm";
    const RECT& padding = data[BigTextBox2Slots::Frame];
    // Calculated in 64 bits so that extreme paddings cannot overflow. A width of 100 with 60 on
    // both sides gives -20 and is replaced by 10.
    int64_t width = int64_t(m_pBox->m_nWidth) - padding.right - padding.left;
    if (width < 0) {
        width = 10;
    }
    const int32_t parts = data[BigTextBox2Slots::Arrangement];
    // The zero font size keeps blanks between the inner elements from taking up room, so the
    // title, the list lines and the table each need a size of their own. The bottom padding is
    // written as 0 because that field of the rectangle holds the table's border thickness.
    m_strStyle += name + "{ font-size:0; margin:0;"
        + MakeCssPadding(padding.left, padding.top, padding.right, 0) + "} \r\n";

    // Every arrangement but the table only writes the list's rules, even one
    // whose markup has no list.
    if (parts != BigTextBox2Slots::kTableOnly) {
        const RECT& title = data[BigTextBox2Slots::TitlePadding];
        // CSS adds the padding outside the width, so the title's side paddings are taken off
        // first: 300 with 10 on each side gives 280.
        m_strStyle += name + " .midtlt{ position:relative; background:"
            + FormatCssColor(data[BigTextBox2Slots::TitleBack]) + ";" + " width:"
            + Px(width - title.right - title.left) + ";" + MakeCssFontFamily(data[BigTextBox2Slots::ListFont])
            + MakeCssFontSize(data[BigTextBox2Slots::TitleSize], data[BigTextBox2Slots::TitleSizeUnit])
            + MakeCssFontWeight(data[BigTextBox2Slots::TitleWeight])
            + MakeCssTextAlign(data[BigTextBox2Slots::TitleAlign])
            + MakeCssColor(data[BigTextBox2Slots::TitleColor]) + " margin:0; padding:" + BoxValues(title)
            + ";}\r\n";
        m_strStyle += name + " ul{ margin:0; " + MakeCssPaddingFromRect(data[BigTextBox2Slots::ListPadding])
            + "}\r\n";
        m_strStyle += name
            + " li{ list-style-type:" + GetCssListStyleTypeName(data[BigTextBox2Slots::ListStyle]) + ";"
            + MakeCssFontFamily(data[BigTextBox2Slots::ListFont])
            + MakeCssFontSize(data[BigTextBox2Slots::ListSize], data[BigTextBox2Slots::ListSizeUnit])
            + " margin:0; padding:" + BoxValues(data[BigTextBox2Slots::LinePadding]) + ";}\r\n";
    }
    if (!BigTextBox2Slots::ArrangementShowsTable(parts)) {
        return;
    }
    // One border text serves the table, its heading and its cells, with the frame's bottom value
    // as thickness.
    const std::string border = " border:" + FormatCssPixels(padding.bottom, true)
        + GetCssBorderStyleName(data[BigTextBox2Slots::BorderStyle], true)
        + FormatCssColor(data[BigTextBox2Slots::BorderColor]) + ";";
    const std::vector<int32_t> widths = ColumnWidths(data);
    int64_t tableWidth = width;
    // Pixel widths set the table's width by their sum, so 50, 100 and 150 make it 300 whatever the
    // box's width. Percentages refer to the table, which then keeps the full inner width.
    if (!widths.empty() && data[BigTextBox2Slots::PixelWidths]) {
        tableWidth = 0;
        for (const int32_t column : widths) {
            tableWidth += column;
        }
    }
    m_strStyle += name + " table{ position:relative; width:" + Px(tableWidth) + "; border-collapse:collapse;"
        + border + MakeCssFontFamily(data[BigTextBox2Slots::TableFont])
        + MakeCssFontSize(data[BigTextBox2Slots::TableSize], data[BigTextBox2Slots::TableSizeUnit])
        + MakeCssColor(data[BigTextBox2Slots::TableColor]) + " margin:0; padding:0;}\r\n";
    m_strStyle += name + " tr{ vertical-align:middle;}\r\n";
    if (!data[BigTextBox2Slots::TableTitleHidden]) {
        m_strStyle += name + " th{ background:" + FormatCssColor(data[BigTextBox2Slots::TitleBack]) + ";"
            + border + MakeCssTextAlign(data[BigTextBox2Slots::TableTitleAlign])
            + " margin:0; padding:" + BoxValues(data[BigTextBox2Slots::TableTitlePadding]) + ";"
            + MakeCssColor(data[BigTextBox2Slots::TableColor]) + "}\r\n";
    }
    // The sample has four columns; with widths of their own the cells carry
    // them; a table without columns gets no width.
    std::string cellWidth;
    const size_t columns = TableColumnCount(data);
    if (!data[BigTextBox2Slots::HasContents]) {
        cellWidth = " width:25%;";
    } else if (widths.empty() && columns > 0) {
        cellWidth = " width:" + FormatInt(int32_t(100 / columns)) + "%;";
    }
    m_strStyle += name + " td{" + border + MakeCssTextAlign(data[BigTextBox2Slots::CellAlign]) + cellWidth
        + " margin:0; padding:" + BoxValues(data[BigTextBox2Slots::CellPadding]) + ";"
        + MakeCssColor(data[BigTextBox2Slots::CellColor]) + "}\r\n";
}

// Each part opens its own frame div, so with both parts shown the frame's padding applies twice.
// An unknown arrangement is written as the table only.
void CElementCodeGenerator::WriteBigTextBox2Markup()
{
    switch (Data()[BigTextBox2Slots::Arrangement]) {
    case BigTextBox2Slots::kListThenTable:
        WriteBigTextBox2List();
        WriteBigTextBox2Table();
        break;
    case BigTextBox2Slots::kTableThenList:
        WriteBigTextBox2Table();
        WriteBigTextBox2List();
        break;
    case BigTextBox2Slots::kListOnly:
        WriteBigTextBox2List();
        break;
    default:
        WriteBigTextBox2Table();
        break;
    }
}

void CElementCodeGenerator::WriteBigTextBox2List()
{
    const CElementData& data = Data();
    m_strMarkup += Indent(0) + "<div class=\"txtfrm\">\r\n";
    // The flag decides, not the number of rows: with contents set and no rows, the title and an
    // empty list are written.
    if (data[BigTextBox2Slots::HasContents]) {
        m_strMarkup += Indent(1) + "<div class=\"midtlt\">" + data[BigTextBox2Slots::Title] + "</div>\r\n";
        m_strMarkup += Indent(1) + "<ul>\r\n";
        for (const std::string& row : data.m_vecRows) {
            m_strMarkup += Indent(2) + "<li>" + WithCopiedUserImages(row) + "</li>\r\n";
        }
    } else {
        m_strMarkup += Indent(1) + "<div class=\"midtlt\">Middle Title</div>\r\n";
        m_strMarkup += Indent(1) + "<ul>\r\n";
        m_strMarkup += Indent(2) + "<li>A sentence is a group of words.</li>\r\n";
        m_strMarkup += Indent(2)
            + "<li>The voting session marked the end of tumultuous weeks of debate between the rival "
              "parties.</li> \r\n";
        m_strMarkup += Indent(2)
            + "<li>The fact is that even elementary school students know many of the facts.</li>\r\n";
        m_strMarkup += Indent(2) + "<li>Tessellon is really amazing tool for website developer.</li>\r\n";
    }
    m_strMarkup += Indent(1) + "</ul>\r\n";
    m_strMarkup += Indent(1) + "</div>\r\n";
}

void CElementCodeGenerator::WriteBigTextBox2Table()
{
    m_strMarkup += Indent(0) + "<div class=\"txtfrm\">\r\n";
    m_strMarkup += Indent(1) + "<table>\r\n";
    if (Data()[BigTextBox2Slots::HasContents]) {
        WriteBigTextBox2TableRows();
    } else {
        WriteBigTextBox2SampleRows();
    }
    m_strMarkup += Indent(1) + "</table>\r\n";
    m_strMarkup += Indent(1) + "</div>\r\n";
}

// The colspan of 4, the four cells in each row of kRows and the 25% cell width in the style belong
// together; change them as one.
void CElementCodeGenerator::WriteBigTextBox2SampleRows()
{
    static constexpr std::array<std::array<const char*, 4>, 4> kRows = { {
        { "<strong>Header1</strong>", "<strong>Header2</strong>", "<strong>Header3</strong>",
            "<strong>Header4</strong>" },
        { "Left1", "Good", "Good", "Good" },
        { "Left2", "Good", "Excellent", "Excellent" },
        { "Left3", "Excellent", "Excellent", "Excellent" },
    } };
    m_strMarkup += Indent(2) + "<tr>\r\n";
    m_strMarkup += Indent(3) + "<th colspan=\"4\">Table Big Title</th>\r\n";
    m_strMarkup += Indent(2) + "</tr>\r\n";
    for (const auto& row : kRows) {
        m_strMarkup += Indent(2) + "<tr>\r\n";
        for (const char* cell : row) {
            m_strMarkup += Indent(3) + "<td>" + cell + "</td>\r\n";
        }
        m_strMarkup += Indent(2) + "</tr>\r\n";
    }
}

void CElementCodeGenerator::WriteBigTextBox2TableRows()
{
    const CElementData& data = Data();
    const std::vector<std::string>& cells = data.m_vecRows2;
    const size_t columns = TableColumnCount(data);
    // Leaves the table element empty, and protects the division by the column count below.
    if (columns == 0 || cells.empty()) {
        return;
    }
    if (!data[BigTextBox2Slots::TableTitleHidden]) {
        m_strMarkup += Indent(2) + "<tr>\r\n";
        m_strMarkup += Indent(3) + "<th colspan=\"" + FormatInt(int32_t(columns)) + "\">"
            + data[BigTextBox2Slots::TableTitle] + "</th>\r\n";
        m_strMarkup += Indent(2) + "</tr>\r\n";
    }
    // Cells past the last full row are not written.
    const size_t rows = cells.size() / columns;
    // The same test as in the style decides here, so the width comes either from the td rule or
    // from each cell, not from both.
    const std::vector<int32_t> widths = ColumnWidths(data);

    // The span grid: a cell merged into its left neighbour widens it by one
    // column, one merged into the cell above lengthens that by one row, and
    // spans add up along a chain. Walked from the last cell back, so that a
    // chain has reached a cell before the cell passes it on.
    struct CSpan
    {
        // Below 0: spans 1 - value columns; above 0: value + 1 rows.
        int64_t m_nValue = 0;
        // Set for a cell that was merged away; it gets no td, since its neighbour's span fills the
        // place.
        bool m_bCovered = false;
    };
    std::vector<CSpan> grid(rows * columns);
    // The test comes before the decrement, so the unsigned counters run down to 0 without wrapping
    // round.
    for (size_t row = rows; row-- > 0;) {
        for (size_t column = columns; column-- > 0;) {
            const std::string& cell = cells[row * columns + column];
            if (cell.size() < kCellPrefix) {
                continue;
            }
            CSpan& own = grid[row * columns + column];
            // If the second and third cells of a row are both marked '1', the third passes -1 to
            // the second, which passes -2 to the first, and that one spans 1 - (-2) = 3 columns. A
            // mark in the first column has no neighbour to join and is ignored.
            if (cell[1] == '1' && column >= 1) {
                grid[row * columns + column - 1].m_nValue += own.m_nValue - 1;
                own.m_bCovered = true;
            } else if (cell[1] == '2' && row >= 1) {
                // Likewise upwards: two cells marked '2' below a cell bring it to 2, which is
                // written as a rowspan of 3.
                grid[(row - 1) * columns + column].m_nValue += own.m_nValue + 1;
                own.m_bCovered = true;
            }
        }
    }

    for (size_t row = 0; row < rows; ++row) {
        m_strMarkup += Indent(2) + "<tr>\r\n";
        for (size_t column = 0; column < columns; ++column) {
            const CSpan& span = grid[row * columns + column];
            if (span.m_bCovered) {
                continue;
            }
            const CCellLook look = ReadCell(cells[row * columns + column]);
            std::string cell = Indent(3) + "<td";
            if (span.m_nValue < 0) {
                cell += " colspan=\"" + FormatInt(SaturateSize(1 - span.m_nValue)) + "\"";
            } else if (span.m_nValue > 0) {
                cell += " rowspan=\"" + FormatInt(SaturateSize(span.m_nValue + 1)) + "\"";
            }
            // The attribute is left out when nothing would stand in it.
            if (!widths.empty() || look.m_bTextColour || look.m_bBackground || look.m_nFontSize != 0
                || look.m_nAlign != 0) {
                cell += " style=\"";
                if (!widths.empty()) {
                    // A wide cell takes the widths of the columns it spans.
                    int64_t width = 0;
                    // A value of -2 in column 1 reaches column 3, so the widths of columns 1 to 3
                    // are added. The limit keeps the index within the widths, and a cell that
                    // spans rows keeps its own column's width.
                    const size_t last = span.m_nValue < 0
                        ? size_t(std::min<int64_t>(int64_t(column) - span.m_nValue, int64_t(columns) - 1))
                        : column;
                    for (size_t spanned = column; spanned <= last; ++spanned) {
                        width += widths[spanned];
                    }
                    cell += "width:" + FormatInt(SaturateSize(width))
                        + (data[BigTextBox2Slots::PixelWidths] ? "px;" : "%;");
                }
                if (look.m_bTextColour) {
                    cell += "color:" + FormatCssColor(look.m_clrText) + ";";
                }
                if (look.m_bBackground) {
                    cell += "background:" + FormatCssColor(look.m_clrBackground) + ";";
                }
                if (look.m_nFontSize != 0) {
                    cell += "font-size:" + FormatCssPixels(look.m_nFontSize) + ";";
                }
                cell += MakeCssTextAlign(look.m_nAlign, false) + "\"";
            }
            cell += ">";
            // An empty cell still gets its td, because the columns after it would otherwise shift
            // to the left.
            if (!look.m_strText.empty()) {
                const std::string text = KeepBlanksAndLineBreaks(look.m_strText);
                cell += look.m_bBold ? "<strong>" + text + "</strong>" : text;
            }
            m_strMarkup += cell + "</td>\r\n";
        }
        m_strMarkup += Indent(2) + "</tr>\r\n";
    }
}
