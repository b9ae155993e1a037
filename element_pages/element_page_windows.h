// The windows of the element pages: each builds its controls, registers
// them with the page's control surface by id, and lays them out in the
// groups and rows of its page.
#pragma once

#include "element_tool/panel_in_parts.h"

#include <cstdint>
#include <functional>

class CPanelBuilder;
class CWxControlSurface;
class IQuestionPrompter;
class wxBoxSizer;
class wxPanel;
class wxWindow;

wxPanel* CreateLogoPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateAdvertPanel(wxWindow* parent, CWxControlSurface& surface);
// What moves the Advert page's four background pickers for an arrangement.
std::function<void(int32_t arrangement)> MakeAdvertArranger(wxPanel* panel, CWxControlSurface& surface);
wxPanel* CreateCommentLinePanel(wxWindow* parent, CWxControlSurface& surface);
// The stock picture picker says through the prompter when it cannot be made.
wxPanel* CreateSearchBarPanel(wxWindow* parent, CWxControlSurface& surface, IQuestionPrompter* prompter);
wxPanel* CreateImagePanel(wxWindow* parent, CWxControlSurface& surface);
CPanelInParts CreateImageLinkPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateFlashFramePanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateJavaScriptPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateBigBoxPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateBigMixedBoxPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateBigMixedBoxContentsPanel(wxWindow* parent, CWxControlSurface& surface);
wxPanel* CreateCustomListPanel(wxWindow* parent, CWxControlSurface& surface);
CPanelInParts CreateBoxPanel(wxWindow* parent, CWxControlSurface& surface);

// A font list with its colour, then a size with its unit, its weight and
// the window given (an alignment list, a colour picker).
wxBoxSizer* FontRows(CPanelBuilder& b, int font, int colour, int size, int unit, int weight, wxWindow* last);
