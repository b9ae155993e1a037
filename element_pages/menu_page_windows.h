// The windows of the Menu pages: the look page's "Menu" and "Sub-Menu"
// groups, and the contents page's item list and sub-menu list with the text
// and link dialog they open.
#pragma once

struct CElementPageServices;
class IElementPageHost;
class IMenuContentsDialogs;

// Adds the Menu page and the Menu contents page, each when the tool wants
// it. dialogs: the editing dialogs to use in place of the real ones
// (tests), or null.
void AddMenuPages(IElementPageHost& host, const CElementPageServices& services, IMenuContentsDialogs* dialogs = nullptr);
