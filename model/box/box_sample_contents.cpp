// The sample contents a small box starts with, by its text type.
#include "model/box/layout_box.h"

#include <string>
#include <vector>

namespace {

// Two leading rows (body title and picture file), then the entries.
std::vector<std::string> SampleRows(const std::string& bodyTitle, std::initializer_list<std::string> entries)
{
    std::vector<std::string> rows { bodyTitle, std::string() };
    rows.insert(rows.end(), entries);
    return rows;
}

// Four entries of the text, each linked to "#".
std::vector<std::string> FourEntries(const std::string& text)
{
    return SampleRows({}, { text, "#", text, "#", text, "#", text, "#" });
}

// Three lines of four links, each line ended by a "<br>" entry without a
// link.
std::vector<std::string> LinkLines()
{
    std::vector<std::string> rows = SampleRows({}, {});
    int number = 1;
    for (int line = 0; line < 3; ++line) {
        for (int i = 0; i < 4; ++i) {
            rows.push_back("Link" + std::to_string(number++));
            rows.push_back("#");
        }
        rows.push_back("<br>");
        rows.push_back({});
    }
    return rows;
}

} // namespace

void CLayoutBox::ResetBoxSampleContents()
{
    CElementData& data = m_element;
    data.m_abFlag[0] = true;
    switch (data.m_anValue[4]) {
    case 0:
    case 1:
        data.m_vecRows = FourEntries("This is a simple text.");
        data.m_anValue[11] = 1;
        data.m_anValue[12] = 3;
        break;
    case 2:
    case 3:
        data.m_vecRows = FourEntries("This is a list text.");
        data.m_anValue[11] = 1;
        data.m_anValue[12] = 3;
        break;
    case 4:
    case 5:
        data.m_vecRows = LinkLines();
        break;
    case 6:
    case 8:
    case 9:
    case 10: {
        data.m_vecRows = FourEntries("This is a simple text.");
        data.m_anValue[11] = 1;
        const int32_t type = data.m_anValue[4];
        data.m_anValue[12] = type == 6 ? 2 : type == 9 ? 5 : 4;
        break;
    }
    case 7:
    case 11:
        data.m_vecRows = SampleRows("Business Solution",
            { "Today, we have a unique solution for you. Please write with your questions, comments or simply "
              "with the answer.",
                "", "Read more...", "#" });
        data.m_anValue[11] = 1;
        data.m_anValue[12] = 3;
        break;
    default:
        // An unknown type keeps its rows.
        break;
    }
}
