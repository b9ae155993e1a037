// The windows of the Big Text Box II, Big List Box, Big Two Panel and Rich
// Hover pages, in their pages' groups and rows.
#pragma once

class CWxControlSurface;
class wxPanel;
class wxWindow;

wxPanel* CreateBigShadeBoxPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateBigListBoxPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateBigTwoPanelPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateRichHoverPanel(wxWindow* parent, CWxControlSurface& surface);
