// The windows of the element pages: each builds its controls, registers
// them with the page's control surface by id, and lays them out in the
// groups and rows of its page.
#pragma once

class CWxControlSurface;
class wxPanel;
class wxWindow;

wxPanel* CreateLogoPanel(wxWindow* parent, CWxControlSurface& surface);
