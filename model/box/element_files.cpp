/*
 * Decides from a box's kind and stored settings whether it shows a file of the user. Each rule
 * reads its own kind's slots, and a table indexed by kind number pairs the rule with the text slot
 * that holds the file's name. FindElementFileInUse checks the kind, takes its row and hands it out
 * only when the rule accepts the record. Only the Image rule looks at the name itself, so a row of
 * another kind can come back while its name is empty.
 */
#include "model/box/element_files.h"

#include "model/box/slots/advert_slots.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/custom_list_slots.h"
#include "model/box/slots/image_link_slots.h"
#include "model/box/slots/image_slots.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/position_slots.h"
#include "model/box/slots/search_bar_slots.h"

bool LogoShowsUserPicture(const CElementData& data)
{
    return !data[LogoSlots::TextImage];
}

bool AdvertShowsUserPicture(const CElementData& data)
{
    return !data[AdvertSlots::TextImage];
}

bool SearchBarShowsUserPicture(const CElementData& data)
{
    const int32_t kind = data[SearchBarSlots::ButtonKind];
    // Tested by exclusion, so an unknown button kind also counts as the user's picture.
    return kind != SearchBarSlots::kTextButton && kind != SearchBarSlots::kStockButton;
}

bool MixedBoxShowsUserPicture(const CElementData& data)
{
    return data[BigMixedBoxSlots::ImageSource] != BigMixedBoxSlots::kStockSource;
}

bool ImageLinkShowsUserPicture(const CElementData& data)
{
    return data[ImageLinkSlots::Source] != ImageLinkSlots::kStockSource;
}

bool CustomListShowsUserPicture(const CElementData& data)
{
    return data[CustomListSlots::SymbolSource] != CustomListSlots::kShapeSource;
}

bool ImageShowsUserPicture(const CElementData& data)
{
    return !data[ImageSlots::Path].empty();
}

bool FlashFrameShowsUserMovie(const CElementData& data)
{
    // The source must match exactly, so an unknown source shows no movie, while an unknown place
    // counts as a local file.
    return data[FlashFrameSlots::Source] == FlashFrameSlots::kMovieSource
        && data[FlashFrameSlots::Place] != FlashFrameSlots::kWebAddress;
}

namespace {

using Kind = ElementType;

constexpr CopiedFileKind kPicture = CopiedFileKind::Picture;
// The slot of a row without a file; never read.
constexpr CTextSlot kNoSlot = LogoSlots::Image;

// The null rule marks a kind without a file; the lookup tests it before calling.
constexpr CElementFileRow None(Kind kind)
{
    return { kind, kNoSlot, nullptr, kPicture };
}

constexpr std::array<CElementFileRow, kElementTypeCount> kElementFiles = { {
    None(Kind::Group),
    { Kind::Logo, LogoSlots::Image, LogoShowsUserPicture, kPicture },
    None(Kind::Menu),
    { Kind::Advert, AdvertSlots::Image, AdvertShowsUserPicture, kPicture },
    None(Kind::QuickLink),
    { Kind::SearchBar, SearchBarSlots::ButtonImage, SearchBarShowsUserPicture, kPicture },
    None(Kind::Tag),
    None(Kind::CommentLine),
    None(Kind::EmptyBar),
    None(Kind::SmallBold),
    None(Kind::SmallShade),
    None(Kind::SmallImage),
    None(Kind::SmallComment),
    None(Kind::SmallImageLink),
    None(Kind::SmallImageComment),
    None(Kind::BigTextBox),
    { Kind::BigMixedBox, BigMixedBoxSlots::ImageFile, MixedBoxShowsUserPicture, kPicture },
    None(Kind::BigTextBox2),
    None(Kind::ComboOptions),
    { Kind::SimpleImageLink, ImageLinkSlots::Picture, ImageLinkShowsUserPicture, kPicture },
    None(Kind::BigListBox),
    None(Kind::BigTwoPanel),
    { Kind::CustomList, CustomListSlots::PicturePath, CustomListShowsUserPicture, kPicture },
    { Kind::FlashFrame, FlashFrameSlots::File, FlashFrameShowsUserMovie, CopiedFileKind::FlashMovie },
    None(Kind::RichHover),
    None(Kind::JavaScript),
    None(Kind::ColorfulText),
    None(Kind::FreeStyle),
    None(Kind::IconList),
    { Kind::Image, ImageSlots::Path, ImageShowsUserPicture, kPicture },
} };
// The lookup indexes by kind number, so a misplaced row would hand out another kind's slot.
static_assert(HasOneRowPerKindInOrder(kElementFiles), "one row per kind, in the order of ElementType");

} // namespace

const CElementFileRow* FindElementFileInUse(int32_t kind, const CElementData& data)
{
    // Must come before the indexing: a stored kind may be -1 or 30, and the table ends at 29.
    if (!FindElementKind(kind)) {
        return nullptr;
    }
    const CElementFileRow& row = kElementFiles[size_t(kind)];
    // The pointer leads into the constant table, so it stays valid and the caller doesn't own it.
    return row.m_fnInUse && row.m_fnInUse(data) ? &row : nullptr;
}
