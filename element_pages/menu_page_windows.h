// The windows of the Menu pages: the look page's "Menu" and "Sub-Menu"
// groups, and the contents page's item list and sub-menu list with the text
// and link dialog they open.
#pragma once

#include "element_pages/core/menu_rows.h"

#include <optional>

struct CElementPageServices;
class IElementPageHost;
class wxWindow;

// Adds the Menu page and the Menu contents page, each when the tool wants
// it; the contents page's editing dialogs are those of the services.
void AddMenuPages(IElementPageHost& host, const CElementPageServices& services);

// The text and link dialog of a menu item, with its "Sub-Menu" check box:
// the edited item, or nothing on Cancel.
std::optional<CMenuItem> EditMenuItemInDialog(wxWindow* parent, const CMenuItem& item);
