/*
 * Reads and writes one box with all its descendants as a flat run of bytes, and lifts boxes from
 * older files to the current set of fields. Both directions go depth first: a box's own fields,
 * its child count, the children in full, and last the box's custom texts, so the order of the
 * calls is the format itself. Reading branches on the containing file's version, while writing has
 * one form, the newest. The size functions add up the same fields for the smallest possible
 * record, so a field added to the reader belongs in the writer and in those sums too.
 */
#include "model/formats/layout_tree_record.h"

#include "model/box/element_type.h"
#include "model/box/layout_box.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/big_text_box_slots.h"
#include "model/box/slots/search_bar_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "model/formats/background_record.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"
#include "model/formats/element_record_positions.h"
#include "model/text/control_values.h"

#include <cstdint>
#include <string>

namespace {

// The versions at which the record gained fields.
constexpr int kNewBackgroundVersion = 2000;
constexpr int kMoreElementSlotsVersion = 3000;
constexpr int kFloatFontVersion = 4000;
constexpr int kBottomSpaceVersion = 5000;
constexpr int kShadeVersion = 6000;
// Marks no new field: a box from an older file gets its texts converted once its element data has
// been read.
constexpr int kHtmlTextVersion = 8100;
constexpr int kCornerImagesVersion = 8500;

// The fewest bytes each kind of value takes in a file, for the size sums below. A string counts 4,
// its length alone, since its text may be empty.
constexpr std::size_t kInt = 4;
constexpr std::size_t kBool = 1;
constexpr std::size_t kColour = 3;
constexpr std::size_t kRect = 16;
constexpr std::size_t kString = 4;

// An int32 slot moved into a float slot.
void MoveToFloat(int32_t& from, float& to)
{
    // A stored 12 becomes 12.0f and its old slot 0. A second run on the same slots would overwrite
    // the size with 0, so a box may be upgraded once only.
    to = float(from);
    from = 0;
}

// Replaces rows with a counted list of strings; what the vector held before is dropped, also when
// the stored count is 0.
void ReadRow(CBinaryReader& reader, std::vector<std::string>& rows)
{
    // The count is checked against the fewest bytes a string can take, which keeps the reserve
    // below in proportion to the file.
    const int32_t count = reader.ReadCount(kString);
    rows.clear();
    rows.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        reader.ReadString(rows.emplace_back());
    }
}

// The counterpart of ReadRow: the number of rows, then each text.
void WriteRows(CBinaryWriter& writer, const std::vector<std::string>& rows)
{
    writer.WriteInt32(int32_t(rows.size()));
    for (const std::string& row : rows) {
        writer.WriteString(row);
    }
}

// Reads one box and calls itself for each child. The version is that of the whole file and goes
// down unchanged; depth is the level of this box, 1 for the root. A throw leaves box partly
// filled, so callers that need the old contents have to read into a spare one.
void ReadTree(CBinaryReader& reader, CLayoutBox& box, int version, int depth)
{
    // Tested before anything is read, so a file with endless nesting cannot use up the call stack.
    if (depth > kMaxLayoutTreeDepth) {
        throw CBinaryIoError(kTreeTooDeepError);
    }
    box.m_nType = reader.ReadInt32();
    box.m_nWidth = reader.ReadInt32();
    box.m_nHeight = reader.ReadInt32();
    box.m_bWidthPercent = reader.ReadBool();
    box.m_bHeightPercent = reader.ReadBool();
    box.m_bVertical = reader.ReadBool();
    box.m_bFlexibleHeight = reader.ReadBool();
    // Files before 5000 hold no bottom space; such boxes get 20, not the value box had.
    box.m_nBottomSpace = version >= kBottomSpaceVersion ? reader.ReadInt32() : 20;
    reader.ReadRect(box.m_rcSpace);
    reader.ReadString(box.m_strName);
    reader.ReadString(box.m_strTitle);

    // Before 2000 the background has a form of its own, read into a temporary record and then
    // converted. Those files hold neither a lock flag nor the number list, so both are reset here
    // and do not linger from a reused box.
    if (version < kNewBackgroundVersion) {
        COldBackgroundRecord old;
        ReadOldBackgroundStyle(reader, old);
        ConvertOldBackgroundStyle(box.m_background, old);
        box.m_bLocked = false;
        box.m_element.m_vecNumbers.clear();
    } else {
        ReadBackgroundStyle(reader, box.m_background, version);
        box.m_bLocked = reader.ReadBool();
        // Reserved: a bool and three int32 that no version used.
        reader.ReadBool();
        reader.ReadInt32();
        reader.ReadInt32();
        reader.ReadInt32();
        const int32_t count = reader.ReadCount(kInt);
        std::vector<int32_t>& numbers = box.m_element.m_vecNumbers;
        numbers.clear();
        numbers.reserve(size_t(count));
        for (int32_t i = 0; i < count; ++i) {
            numbers.push_back(reader.ReadInt32());
        }
    }

    CBoxFont& font = box.m_font;
    reader.ReadString(font.m_strFamily);
    font.m_nWeight = reader.ReadInt32();
    // From 4000 on the size is a float, and line height and letter spacing follow. Older files
    // hold a whole number for the size, so 12 is read as 12.0f, and the three missing values
    // become 0.
    if (version >= kFloatFontVersion) {
        font.m_fSize = reader.ReadFloat();
        font.m_nSizeUnit = reader.ReadInt32();
        font.m_nAlign = reader.ReadInt32();
        font.m_fLineHeight = reader.ReadFloat();
        font.m_nLineHeightUnit = reader.ReadInt32();
        font.m_nLetterSpacing = reader.ReadInt32();
    } else {
        font.m_fSize = float(reader.ReadInt32());
        font.m_nSizeUnit = reader.ReadInt32();
        font.m_nAlign = reader.ReadInt32();
        font.m_fLineHeight = 0.0f;
        font.m_nLineHeightUnit = 0;
        font.m_nLetterSpacing = 0;
    }
    font.m_bColorSet = reader.ReadBool();
    font.m_clrColor = reader.ReadColor();

    CBorderStyle& border = box.m_border;
    reader.ReadRect(border.m_rcWidth);
    // The shade came with 6000. Older files get a width of 30 on all four sides here and colour 0
    // in the loop further down, which then assigns without reading.
    if (version >= kShadeVersion) {
        reader.ReadRect(border.m_rcShade);
    } else {
        border.m_rcShade = RECT { 30, 30, 30, 30 };
    }
    reader.ReadRect(border.m_rcStyle);
    for (COLORREF& colour : border.m_aclrColor) {
        colour = reader.ReadColor();
    }
    for (COLORREF& colour : border.m_aclrShade) {
        colour = version >= kShadeVersion ? reader.ReadColor() : 0;
    }
    border.m_nPriority = reader.ReadInt32();
    reader.ReadRect(border.m_rcCornerType);
    reader.ReadRect(border.m_rcCornerSize);
    // There is no default for older files: the box keeps the corner image names it already had.
    if (version >= kCornerImagesVersion) {
        CBorderCornerImages& corners = border.m_cornerImages;
        reader.ReadString(corners.m_strTopLeft);
        reader.ReadString(corners.m_strTopRight);
        reader.ReadString(corners.m_strBottomLeft);
        reader.ReadString(corners.m_strBottomRight);
    }
    reader.ReadRect(border.m_rcInnerStyle);
    reader.ReadRect(border.m_rcInnerWidth);
    for (COLORREF& colour : border.m_aclrInner) {
        colour = reader.ReadColor();
    }
    reader.ReadRect(border.m_rcOuterStyle);
    reader.ReadRect(border.m_rcOuterWidth);
    for (COLORREF& colour : border.m_aclrOuter) {
        colour = reader.ReadColor();
    }

    // Version 3000 added slots at the end of each array; older files hold
    // only the first ones and leave the rest as they were.
    CElementData& element = box.m_element;
    const bool moreSlots = version >= kMoreElementSlotsVersion;
    // For newer files these counts must equal the array lengths, because WriteTree writes each
    // array whole; one slot more or less would shift everything read after it.
    const size_t flags = moreSlots ? 8 : 6;
    for (size_t i = 0; i < flags; ++i) {
        CElementRecordPositions::Flags(element)[i] = reader.ReadBool();
    }
    const size_t values = moreSlots ? 17 : 9;
    for (size_t i = 0; i < values; ++i) {
        CElementRecordPositions::Values(element)[i] = reader.ReadInt32();
    }
    // Files before 4000 have no float slots. UpgradeOldBoxFields fills some of them later from
    // integer slots, depending on the kind of box.
    if (version >= kFloatFontVersion) {
        for (float& value : CElementRecordPositions::Floats(element)) {
            value = reader.ReadFloat();
        }
    }
    // Colours are the exception to adding at the end: slot 3 is also new in 3000 and sits between
    // old ones. An older file holds seven colours, for slots 0 to 2 and 4 to 7; a newer one holds
    // all twelve in plain order, which is how WriteTree writes them.
    for (size_t i = 0; i < 3; ++i) {
        CElementRecordPositions::Colors(element)[i] = reader.ReadColor();
    }
    if (moreSlots) {
        CElementRecordPositions::Colors(element)[3] = reader.ReadColor();
    }
    for (size_t i = 4; i < 8; ++i) {
        CElementRecordPositions::Colors(element)[i] = reader.ReadColor();
    }
    if (moreSlots) {
        for (size_t i = 8; i < 12; ++i) {
            CElementRecordPositions::Colors(element)[i] = reader.ReadColor();
        }
    }
    const size_t rects = moreSlots ? 6 : 4;
    for (size_t i = 0; i < rects; ++i) {
        reader.ReadRect(CElementRecordPositions::Rects(element)[i]);
    }
    const size_t texts = moreSlots ? 6 : 4;
    for (size_t i = 0; i < texts; ++i) {
        reader.ReadString(CElementRecordPositions::Texts(element)[i]);
    }
    ReadRow(reader, element.m_vecRows);
    if (moreSlots) {
        ReadRow(reader, element.m_vecRows2);
    }

    // Has to come after all element slots are read, and before the text conversion, since it
    // parses numbers out of texts and rows that must still be as stored.
    UpgradeOldBoxFields(version, box);
    if (version < kHtmlTextVersion) {
        box.ConvertOldTextToHtml();
    }

    // Children are added as they are read, so memory follows the bytes
    // actually present and not the count alone.
    const int32_t childCount = reader.ReadCount(MinLayoutTreeRecordSize(version));
    // Boxes already there are reused: with five children and a stored count of 3 the last two go,
    // and with one child and a count of 3 the loop below adds two.
    if (box.m_vecChildren.size() > size_t(childCount)) {
        box.m_vecChildren.resize(size_t(childCount));
    }
    for (int32_t i = 0; i < childCount; ++i) {
        // Growing the vector can move the earlier children in memory, which is why parent links
        // are not set during the read.
        if (size_t(i) == box.m_vecChildren.size()) {
            box.m_vecChildren.emplace_back();
        }
        ReadTree(reader, box.m_vecChildren[size_t(i)], version, depth + 1);
    }

    // These texts lie behind the whole subtree, so they can be reached only after every child has
    // been read to its exact end.
    reader.ReadString(box.m_strCustomTagAfterDivStart);
    reader.ReadString(box.m_strCustomDivStyle);
    reader.ReadString(box.m_strCustomTagBeforeDivEnd);
    if (version >= kBottomSpaceVersion) {
        reader.ReadString(box.m_strCustomCss);
    }
}

} // namespace

void ReadLayoutTree(CBinaryReader& reader, CLayoutBox& box, int version)
{
    // The root counts as level 1, so a tree of exactly kMaxLayoutTreeDepth levels is still
    // accepted.
    ReadTree(reader, box, version, 1);
}

namespace {

// Writes the fields in the order ReadTree takes them for the newest version, with no version test.
// The containing file must therefore carry a version that includes all of them, or the reader will
// lose its place.
void WriteTree(CBinaryWriter& writer, const CLayoutBox& box, int depth)
{
    // The reader's own limit, so that no tree is saved that could not be loaded again. The throw
    // can come after parents and siblings are already written, and the caller has to discard that
    // output.
    if (depth > kMaxLayoutTreeDepth) {
        throw CBinaryIoError(kTreeTooDeepError);
    }
    writer.WriteInt32(box.m_nType);
    writer.WriteInt32(box.m_nWidth);
    writer.WriteInt32(box.m_nHeight);
    writer.WriteBool(box.m_bWidthPercent);
    writer.WriteBool(box.m_bHeightPercent);
    writer.WriteBool(box.m_bVertical);
    writer.WriteBool(box.m_bFlexibleHeight);
    writer.WriteInt32(box.m_nBottomSpace);
    writer.WriteRect(box.m_rcSpace);
    writer.WriteString(box.m_strName);
    writer.WriteString(box.m_strTitle);
    WriteBackgroundStyle(writer, box.m_background);
    writer.WriteBool(box.m_bLocked);
    // Fills the reserved bool and three int32 that ReadTree reads and drops.
    writer.WriteBool(false);
    writer.WriteInt32(0);
    writer.WriteInt32(0);
    writer.WriteInt32(0);
    const std::vector<int32_t>& numbers = box.m_element.m_vecNumbers;
    writer.WriteInt32(int32_t(numbers.size()));
    for (int32_t number : numbers) {
        writer.WriteInt32(number);
    }

    const CBoxFont& font = box.m_font;
    writer.WriteString(font.m_strFamily);
    writer.WriteInt32(font.m_nWeight);
    writer.WriteFloat(font.m_fSize);
    writer.WriteInt32(font.m_nSizeUnit);
    writer.WriteInt32(font.m_nAlign);
    writer.WriteFloat(font.m_fLineHeight);
    writer.WriteInt32(font.m_nLineHeightUnit);
    writer.WriteInt32(font.m_nLetterSpacing);
    writer.WriteBool(font.m_bColorSet);
    writer.WriteColor(font.m_clrColor);

    const CBorderStyle& border = box.m_border;
    writer.WriteRect(border.m_rcWidth);
    writer.WriteRect(border.m_rcShade);
    writer.WriteRect(border.m_rcStyle);
    for (COLORREF colour : border.m_aclrColor) {
        writer.WriteColor(colour);
    }
    for (COLORREF colour : border.m_aclrShade) {
        writer.WriteColor(colour);
    }
    writer.WriteInt32(border.m_nPriority);
    writer.WriteRect(border.m_rcCornerType);
    writer.WriteRect(border.m_rcCornerSize);
    writer.WriteString(border.m_cornerImages.m_strTopLeft);
    writer.WriteString(border.m_cornerImages.m_strTopRight);
    writer.WriteString(border.m_cornerImages.m_strBottomLeft);
    writer.WriteString(border.m_cornerImages.m_strBottomRight);
    writer.WriteRect(border.m_rcInnerStyle);
    writer.WriteRect(border.m_rcInnerWidth);
    for (COLORREF colour : border.m_aclrInner) {
        writer.WriteColor(colour);
    }
    writer.WriteRect(border.m_rcOuterStyle);
    writer.WriteRect(border.m_rcOuterWidth);
    for (COLORREF colour : border.m_aclrOuter) {
        writer.WriteColor(colour);
    }

    const CElementData& element = box.m_element;
    // The element arrays go out whole, whatever the kind of box, so the number of slots in a
    // record does not depend on m_nType.
    for (bool flag : CElementRecordPositions::Flags(element)) {
        writer.WriteBool(flag);
    }
    for (int32_t value : CElementRecordPositions::Values(element)) {
        writer.WriteInt32(value);
    }
    for (float value : CElementRecordPositions::Floats(element)) {
        writer.WriteFloat(value);
    }
    for (COLORREF colour : CElementRecordPositions::Colors(element)) {
        writer.WriteColor(colour);
    }
    for (const RECT& rect : CElementRecordPositions::Rects(element)) {
        writer.WriteRect(rect);
    }
    for (const std::string& text : CElementRecordPositions::Texts(element)) {
        writer.WriteString(text);
    }
    WriteRows(writer, element.m_vecRows);
    WriteRows(writer, element.m_vecRows2);

    // The count must stand directly before the children, as the reader uses it to decide how many
    // records follow.
    writer.WriteInt32(int32_t(box.m_vecChildren.size()));
    for (const CLayoutBox& child : box.m_vecChildren) {
        WriteTree(writer, child, depth + 1);
    }

    writer.WriteString(box.m_strCustomTagAfterDivStart);
    writer.WriteString(box.m_strCustomDivStyle);
    writer.WriteString(box.m_strCustomTagBeforeDivEnd);
    writer.WriteString(box.m_strCustomCss);
}

} // namespace

void WriteLayoutTree(CBinaryWriter& writer, const CLayoutBox& box)
{
    WriteTree(writer, box, 1);
}

// Comes to 28 + 30 + 4 + 1 = 63 bytes, and 67 from version 5000 on. Page records use it as well as
// boxes.
std::size_t MinBackgroundRecordSize(int version)
{
    std::size_t size = 7 * kInt + 10 * kColour + kString + kBool;
    if (version >= 5000) {
        size += kInt;
    }
    return size;
}

// Adds up the fields ReadTree reads for the version, group by group in the same order. The sum is
// 413 bytes for version 1000 and 653 for 9000, so 6530 remaining bytes can hold at most ten
// children in a 9000 file. A sum above the true minimum would make valid files fail the count
// check, so count a new field only from the version that stores it.
std::size_t MinLayoutTreeRecordSize(int version)
{
    const bool moreSlots = version >= kMoreElementSlotsVersion;
    std::size_t size = 3 * kInt + 4 * kBool + kRect + 2 * kString;
    if (version >= kBottomSpaceVersion) {
        size += kInt;
    }
    // The old background is counted here directly; the newer one brings along the lock flag, the
    // reserved values and the length of the number list.
    if (version < kNewBackgroundVersion) {
        size += 2 * kInt + 2 * kColour + kString;
    } else {
        size += MinBackgroundRecordSize(version) + 2 * kBool + 4 * kInt;
    }
    size += kString + kInt; // font family and weight
    // Six values of 4 bytes, floats included, against the three whole numbers of older files.
    size += version >= kFloatFontVersion ? 6 * kInt : 3 * kInt;
    size += kBool + kColour;
    // Border: width, style, corner type and size, inner and outer lines.
    size += 8 * kRect + 12 * kColour + kInt;
    if (version >= kShadeVersion) {
        size += kRect + 4 * kColour;
    }
    if (version >= kCornerImagesVersion) {
        size += 4 * kString;
    }
    // Element slots, both row lists, the child count and the custom texts.
    size += (moreSlots ? 8 : 6) * kBool + (moreSlots ? 17 : 9) * kInt + (moreSlots ? 12 : 7) * kColour
        + (moreSlots ? 6 : 4) * (kRect + kString);
    if (version >= kFloatFontVersion) {
        size += 4 * kInt;
    }
    size += kInt + (moreSlots ? kInt : 0) + kInt + 3 * kString;
    if (version >= kBottomSpaceVersion) {
        size += kString;
    }
    return size;
}

// Works in two steps: sizes move from integer to float slots for files before 4000, then one kind
// from before 3000 has its text-coded numbers parsed. Which slot held a size depends on the kind
// of box, and kinds not named here are left alone.
void UpgradeOldBoxFields(int version, CLayoutBox& box)
{
    if (version >= kFloatFontVersion) {
        return;
    }
    CElementData& element = box.m_element;
    auto& values = CElementRecordPositions::Values(element);
    auto& floats = CElementRecordPositions::Floats(element);
    const int32_t kind = box.m_nType;
    if (kind == int32_t(ElementType::SearchBar)) {
        MoveToFloat(element[SearchBarSlots::OldBoxFontSize], element[SearchBarSlots::BoxFontSize]);
        MoveToFloat(element[SearchBarSlots::OldLabelFontSize], element[SearchBarSlots::LabelFontSize]);
    } else if (IsSmallBoxKind(kind)) {
        MoveToFloat(values[6], element[SmallBoxSlots::TitleSize]);
        // These two sizes were kept in the left member of a rectangle slot. MoveToFloat sets that
        // member back to 0, so the size does not stay behind as a coordinate.
        MoveToFloat(CElementRecordPositions::Rects(element)[2].left, element[SmallBoxSlots::LinkSize]);
        MoveToFloat(CElementRecordPositions::Rects(element)[3].left, element[SmallBoxSlots::PartSize]);
    } else if (kind == int32_t(ElementType::BigTextBox)) {
        MoveToFloat(values[0], element[BigTextBoxSlots::BigTitleSize]);
        MoveToFloat(values[3], element[BigTextBoxSlots::MiddleTitleSize]);
        MoveToFloat(values[6], element[BigTextBoxSlots::ContentsSize]);
    } else if (kind == int32_t(ElementType::BigMixedBox)) {
        MoveToFloat(values[0], element[BigMixedBoxSlots::TitleSize]);
        MoveToFloat(values[3], element[BigMixedBoxSlots::TextSize]);
        // A third size the kind never reads, moved as the Big Text Box's.
        MoveToFloat(values[6], floats[2]);
    } else if (kind == int32_t(ElementType::BigTextBox2)) {
        MoveToFloat(values[1], element[BigTextBox2Slots::TitleSize]);
        MoveToFloat(values[6], element[BigTextBox2Slots::ListSize]);
        MoveToFloat(values[8], element[BigTextBox2Slots::TableSize]);
    }

    if (version >= kMoreElementSlotsVersion || kind != int32_t(ElementType::BigTextBox2)) {
        return;
    }
    // Parsed before the texts are cleared below; left in place, the numbers would remain as
    // ordinary texts of the box.
    element[BigTextBox2Slots::TableSizeUnit] = ParseControlInt(CElementRecordPositions::Texts(element)[2]);
    element[BigTextBox2Slots::BorderStyle] = ParseControlInt(CElementRecordPositions::Texts(element)[3]);
    CElementRecordPositions::Texts(element)[2].clear();
    CElementRecordPositions::Texts(element)[3].clear();
    std::vector<std::string>& rows = element.m_vecRows;
    // Ten rows are the old packed form: 0 to 3 are the title padding as left, top, right and
    // bottom, 4 the title alignment, 5 to 8 the cell padding and 9 the cell alignment. A list of
    // any other length is kept as it is.
    if (rows.size() == 10) {
        element[BigTextBox2Slots::TableTitlePadding] = RECT { ParseControlInt(rows[0]),
            ParseControlInt(rows[1]), ParseControlInt(rows[2]), ParseControlInt(rows[3]) };
        element[BigTextBox2Slots::TableTitleAlign] = ParseControlInt(rows[4]);
        element[BigTextBox2Slots::CellPadding] = RECT { ParseControlInt(rows[5]), ParseControlInt(rows[6]),
            ParseControlInt(rows[7]), ParseControlInt(rows[8]) };
        element[BigTextBox2Slots::CellAlign] = ParseControlInt(rows[9]);
        rows.clear();
    }
}
