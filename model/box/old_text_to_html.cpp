// The conversion of box texts from files older than version 8100, which held
// plain text where the big text kinds now hold HTML.
#include "model/box/layout_box.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/text/html_escape.h"

#include <string_view>

namespace {

// Replaces every occurrence, left to right, without overlaps.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::string out;
    size_t start = 0;
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, start)) {
        out.append(text, start, pos - start);
        out += to;
        start = pos + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

void PlainTextToHtml(std::string& text)
{
    ReplaceAll(text, "  ", " &nbsp;");
    ReplaceAll(text, "\r\n", "<br>");
}

} // namespace

void CLayoutBox::ConvertOldTextToHtml()
{
    switch (ElementType(m_nType)) {
    case ElementType::BigTextBox:
    case ElementType::BigListBox:
    case ElementType::BigTwoPanel:
        for (std::string& row : m_element.m_vecRows) {
            PlainTextToHtml(row);
        }
        break;
    case ElementType::BigMixedBox:
        EscapeHtmlSpecialChars(m_element[BigMixedBoxSlots::Text]);
        PlainTextToHtml(m_element[BigMixedBoxSlots::Text]);
        break;
    default:
        break;
    }
}
