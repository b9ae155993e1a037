// The windows of the Big Text Box II, Big List Box, Big Two Panel and Rich
// Hover pages, in their pages' groups and rows.
#pragma once

#include "element_tool/panel_in_parts.h"

class CWxControlSurface;
class wxPanel;
class wxWindow;

CPanelInParts CreateBigShadeBoxPanel(wxWindow* parent, CWxControlSurface& surface);
CPanelInParts CreateBigListBoxPanel(wxWindow* parent, CWxControlSurface& surface);
CPanelInParts CreateBigTwoPanelPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateRichHoverPanel(wxWindow* parent, CWxControlSurface& surface);
