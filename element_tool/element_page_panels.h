// The windows of the property pages: each builds its controls, registers
// them with the page's control surface by id, and lays them out in groups.
#pragma once

#include "element_tool/panel_in_parts.h"

class CWxControlSurface;
class wxPanel;
class wxWindow;

wxPanel* CreateCommonPanel(wxWindow* parent, CWxControlSurface& surface);
CPanelInParts CreateBorderPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateBorder2Panel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateCustomPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreatePagePanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreatePageCustomPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateWebsitePanel(wxWindow* parent, CWxControlSurface& surface);
