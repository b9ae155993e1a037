// Which file of the user an element shows: per kind, the text slot that
// names it and the rule that says when the box shows it. The site
// generator's writers copy the file into the site under these rules, and
// layout and theme exchange files carry the same file, so a picture the
// site uses is never lost on export.
#pragma once

#include "model/box/element_data.h"
#include "model/box/element_kinds.h"
#include "model/files/file_signature.h"

#include <array>
#include <cstdint>

// Logo and Advert: the user's picture unless the element draws its text
// as a picture.
bool LogoShowsUserPicture(const CElementData& data);
bool AdvertShowsUserPicture(const CElementData& data);
// Search Bar: the button is the user's picture for any button kind but the
// text button and the stock picture.
bool SearchBarShowsUserPicture(const CElementData& data);
// Big Mixed Box: any picture source but the stock one is the user's picture.
bool MixedBoxShowsUserPicture(const CElementData& data);
// Simple Image Link: any source but the stock picture is the user's picture.
bool ImageLinkShowsUserPicture(const CElementData& data);
// Custom List: any symbol source but the built-in shape is the user's
// picture.
bool CustomListShowsUserPicture(const CElementData& data);
// Image: the picture file, whenever the box names one.
bool ImageShowsUserPicture(const CElementData& data);
// Flash Frame: a movie (not the user's code) kept in a local file rather
// than at a web address.
bool FlashFrameShowsUserMovie(const CElementData& data);

// One row per kind, in the order of ElementType: the slot that names the
// user's file and when the box shows it; no rule for a kind without one.
struct CElementFileRow
{
    ElementType m_kind;
    CTextSlot m_slot;
    bool (*m_fnInUse)(const CElementData& data);
    CopiedFileKind m_content;
};

// The row of the box's kind when the kind names a user file and the box
// shows it; null otherwise (also for a number outside the kinds).
const CElementFileRow* FindElementFileInUse(int32_t kind, const CElementData& data);
