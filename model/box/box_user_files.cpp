/*
 * Picks out the texts in a box that name the user's picture files or hold the user's HTML, and
 * hands them to a visitor one at a time. The const and the changing entry points run the same
 * template, so collecting the files and renaming them meet the same texts in the same order. The
 * visitor gets references into the box itself, so an assignment through one changes the box. The
 * box kind is tested before a kind's slots are read. While a walk runs, the visitor must not add
 * or remove rows of the box.
 */
#include "model/box/box_user_files.h"

#include "model/box/element_type.h"
#include "model/box/icon_lists.h"
#include "model/box/layout_box.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/free_style_slots.h"
#include "model/box/slots/icon_list_slots.h"
#include "model/box/slots/small_box_slots.h"

#include <utility>
#include <vector>

namespace {

bool SmallBoxShowsPicture(int32_t textType)
{
    switch (textType) {
    case SmallBoxSlots::kLeftImageTypeI:
    case SmallBoxSlots::kLeftImageTypeII:
    case SmallBoxSlots::kLeftImageTypeIII:
    case SmallBoxSlots::kTopImage:
    case SmallBoxSlots::kRightImageTypeI:
    case SmallBoxSlots::kRightImageTypeII:
        return true;
    default:
        return false;
    }
}

// The Big Text Box II shows its list part unless it shows the table alone
// (any value it does not know included).
bool BigTextBox2ShowsList(int32_t arrangement)
{
    return arrangement == BigTextBox2Slots::kListThenTable || arrangement == BigTextBox2Slots::kTableThenList
        || arrangement == BigTextBox2Slots::kListOnly;
}

// The HTML of the rows of kind-word and text pairs from first on whose
// word passes the test.
template <typename Text, typename Rows, typename Test>
void ForEachPairText(Rows& rows, size_t first, Test test, const std::function<void(Text&)>& visit)
{
    // A last word without a text behind it is skipped. With first 1 and six rows the pairs are 1-2
    // and 3-4, and row 5 is left out. Adding to i, rather than subtracting from the size, keeps an
    // empty list from wrapping round.
    for (size_t i = first; i + 1 < rows.size(); i += 2) {
        if (test(rows[i])) {
            visit(rows[i + 1]);
        }
    }
}

// Text is std::string for a changeable box and const std::string for a const one, deduced from the
// visitor's type.
template <typename Box, typename Text>
void VisitFurtherPictures(Box& box, const std::function<void(Text&)>& visit)
{
    auto& corners = box.m_border.m_cornerImages;
    const RECT& types = box.m_border.m_rcCornerType;
    // The corner kinds are kept in a RECT whose sides stand for corners: left is top left, top is
    // top right, right is bottom left and bottom is bottom right.
    const std::pair<int32_t, Text*> cornerPictures[]
        = { { types.left, &corners.m_strTopLeft }, { types.top, &corners.m_strTopRight },
              { types.right, &corners.m_strBottomLeft }, { types.bottom, &corners.m_strBottomRight } };
    for (const auto& [type, picture] : cornerPictures) {
        if (type == CornerKind::kCustom && !picture->empty()) {
            visit(*picture);
        }
    }
    auto& data = box.m_element;
    if (IsSmallBoxKind(box.m_nType)) {
        if (const std::string* picture = SmallBoxUserPicture(data)) {
            // The helper returns a pointer to const. The cast only gives back the access Box
            // already has, because Text stays const when the box is const.
            visit(const_cast<Text&>(*picture));
        }
    } else if (box.m_nType == int32_t(ElementType::IconList)) {
        // The site reads the lists evened; so does this.
        std::vector<std::string> links = data.m_vecRows2;
        std::vector<int32_t> sources = data.m_vecNumbers;
        // Links and numbers are evened in copies, so the box keeps its stored lists. The loop
        // below indexes sources by row and so needs one number for each row.
        EvenIconLists(data.m_vecRows, links, sources);
        for (size_t i = 0; i < data.m_vecRows.size(); ++i) {
            if (IconListShowsUserIcon(sources[i]) && !data.m_vecRows[i].empty()) {
                visit(data.m_vecRows[i]);
            }
        }
    }
}

// Unlike the pictures, these texts are handed over even when empty, so the visitor has to accept
// an empty string.
template <typename Box, typename Text> void VisitHtmlTexts(Box& box, const std::function<void(Text&)>& visit)
{
    auto& data = box.m_element;
    auto& rows = data.m_vecRows;
    const auto any = [](const std::string&) { return true; };
    switch (box.m_nType) {
    case int32_t(ElementType::BigTextBox):
        // Row 0 is the contents page's caption.
        ForEachPairText<Text>(
            rows, 1,
            [](const std::string& word) {
                return word == "Big Title" || word == "Middle Title" || word == "Contents";
            },
            visit);
        break;
    case int32_t(ElementType::BigMixedBox):
        visit(data[BigMixedBoxSlots::Text]);
        break;
    case int32_t(ElementType::BigTextBox2):
        // In this kind each row is a text of its own, not half of a pair. The table cells in
        // m_vecRows2 are not visited.
        if (data[BigTextBox2Slots::HasContents]
            && BigTextBox2ShowsList(data[BigTextBox2Slots::Arrangement])) {
            for (Text& row : rows) {
                visit(row);
            }
        }
        break;
    case int32_t(ElementType::BigListBox):
        ForEachPairText<Text>(rows, 0, any, visit);
        break;
    case int32_t(ElementType::BigTwoPanel):
        // A separator's text is written as stored, not as the user's HTML.
        ForEachPairText<Text>(
            rows, 0, [](const std::string& word) { return word != "Separator"; }, visit);
        break;
    case int32_t(ElementType::FreeStyle):
        visit(data[FreeStyleSlots::Html]);
        break;
    default:
        break;
    }
}

} // namespace

// The pointer leads into data, either to a row or to the file slot, so it holds only until those
// are changed or data is gone.
const std::string* SmallBoxUserPicture(const CElementData& data)
{
    if (!data[SmallBoxSlots::HasContents] || !SmallBoxShowsPicture(data[SmallBoxSlots::TextType])) {
        return nullptr;
    }
    const int32_t source = data[SmallBoxSlots::ImageSource];
    // The stock choice wins even when the file slot still holds a name.
    if (source == SmallBoxSlots::kStockImage) {
        return nullptr;
    }
    if (source == SmallBoxSlots::kSourceUndecided) {
        // The first use takes the picture of the contents' second row, or
        // the stock picture when that row is empty.
        const std::vector<std::string>& rows = data.m_vecRows;
        // This is the same second-row rule by which InitBoxContentsDefaults fills the file slot,
        // so the answer agrees before and after that step.
        return rows.size() >= 2 && !rows[1].empty() ? &rows[1] : nullptr;
    }
    const std::string& picture = data[SmallBoxSlots::ImageFile];
    return picture.empty() ? nullptr : &picture;
}

bool IconListShowsUserIcon(int32_t source)
{
    // Any number other than the built-in one, unknown values included, counts as the user's file.
    return source != IconListSlots::kBuiltInIcon;
}

void ForEachFurtherUserPicture(CLayoutBox& box, const std::function<void(std::string&)>& visit)
{
    VisitFurtherPictures(box, visit);
}

void ForEachFurtherUserPicture(const CLayoutBox& box, const std::function<void(const std::string&)>& visit)
{
    VisitFurtherPictures(box, visit);
}

void ForEachUserHtmlText(CLayoutBox& box, const std::function<void(std::string&)>& visit)
{
    VisitHtmlTexts(box, visit);
}

void ForEachUserHtmlText(const CLayoutBox& box, const std::function<void(const std::string&)>& visit)
{
    VisitHtmlTexts(box, visit);
}
