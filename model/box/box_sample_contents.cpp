// The sample contents a small box starts with, by its text type.
#include "model/box/layout_box.h"
#include "model/box/slots/small_box_slots.h"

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

// The template picture size that goes with each text type's sample (the
// list types keep theirs).
constexpr int32_t kSampleTemplateSizes[12] = { 3, 3, 3, 3, 0, 0, 2, 3, 4, 5, 4, 3 };

} // namespace

void CLayoutBox::ResetBoxSampleContents()
{
    CElementData& data = m_element;
    data[SmallBoxSlots::HasContents] = true;
    const int32_t type = data[SmallBoxSlots::TextType];
    if (type < SmallBoxSlots::kSimpleLine || type > SmallBoxSlots::kRightImageTypeII) {
        // An unknown type keeps its rows.
        return;
    }
    if (type == SmallBoxSlots::kList || type == SmallBoxSlots::kFocusedList) {
        data.m_vecRows = LinkLines();
        return;
    }
    if (type == SmallBoxSlots::kLeftImageTypeII || type == SmallBoxSlots::kRightImageTypeII) {
        data.m_vecRows = SampleRows("Business Solution",
            { "Today, we have a unique solution for you. Please write with your questions, comments or simply "
              "with the answer.",
                "", "Read more...", "#" });
    } else {
        data.m_vecRows = FourEntries(
            type == SmallBoxSlots::kSimpleULCustomType || type == SmallBoxSlots::kSimpleULRoundType
                ? "This is a list text."
                : "This is a simple text.");
    }
    data[SmallBoxSlots::ImageSource] = SmallBoxSlots::kStockImage;
    data[SmallBoxSlots::StockPicture] = kSampleTemplateSizes[type];
}

bool CLayoutBox::PutBoxFirstContents()
{
    CElementData& data = m_element;
    bool changed = false;
    if (!data[SmallBoxSlots::HasContents]) {
        data[SmallBoxSlots::Title] = "Title";
        data[SmallBoxSlots::LinkText] = "more";
        data[SmallBoxSlots::LinkTarget] = "#";
        ResetBoxSampleContents();
        changed = true;
    }
    if (data[SmallBoxSlots::ImageSource] == SmallBoxSlots::kSourceUndecided) {
        InitBoxContentsDefaults();
        changed = true;
    }
    return changed;
}
