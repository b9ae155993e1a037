// The Free Style page's window: its defaults in a group above the hosted
// HTML fragment editor, over the page's core.
#pragma once

struct CElementPageServices;
class IElementPageHost;

void AddFreeStylePage(IElementPageHost& host, const CElementPageServices& services);
