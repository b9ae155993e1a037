// The user's files a box shows in its site besides its background picture
// and the file slot of its kind (element_files.h): the pictures of custom
// frame corners, a small box's picture, an Icon List's own icons and the
// local pictures of the user's HTML texts. The site generator copies them
// under these rules, and layout and theme files carry the same files, so a
// picture the site shows is not lost on export.
#pragma once

#include "model/box/element_data.h"

#include <cstdint>
#include <functional>
#include <string>

class CLayoutBox;

// A small box's picture, once its contents are in: the text naming it when
// the text type shows a picture and its source is the user's file (for a
// box whose source is still undecided, the picture its first use takes from
// its contents); null otherwise.
const std::string* SmallBoxUserPicture(const CElementData& data);

// An Icon List icon of this source (after the lists are evened) is a user's
// picture file, not a built-in icon.
bool IconListShowsUserIcon(int32_t source);

// Calls visit with each text naming a user's picture file that the box (not
// its children) shows besides its background and its kind's file slot: the
// custom corners, then a small box's picture, then the Icon List's own icons
// in order, once per use.
void ForEachFurtherUserPicture(CLayoutBox& box, const std::function<void(std::string&)>& visit);
void ForEachFurtherUserPicture(const CLayoutBox& box, const std::function<void(const std::string&)>& visit);

// Calls visit with each of the box's texts of the user's own HTML that its
// site shows, whose local pictures the site copies.
void ForEachUserHtmlText(CLayoutBox& box, const std::function<void(std::string&)>& visit);
void ForEachUserHtmlText(const CLayoutBox& box, const std::function<void(const std::string&)>& visit);
