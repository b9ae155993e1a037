// What the Element Tool offers the element pages built outside it: the
// parent of their windows, the context the pages share, the tool's
// services and the slot each page takes. A page set (a function given to
// the tool) adds the pages the tool wants through it; the tool asks for a
// page when it first needs it, or while the program is idle, so a set is
// called more than once. A set that makes pages it was not asked for is
// taken to make all its pages at once and is not called again.
#pragma once

#include "element_tool/core/element_tool_tabs.h"
#include "element_tool/panel_in_parts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CPageContext;
class CPropertyPage;
class CWxControlSurface;
class wxPanel;
class wxWindow;

class IElementPageHost
{
public:
    virtual ~IElementPageHost() = default;

    // Whether the set is to make the page now.
    virtual bool Wants(PageKind kind) const = 0;

    // The parent of every page's panel.
    virtual wxWindow* GetPageParent() = 0;
    virtual CPageContext& GetPageContext() = 0;
    // The installed fonts' names, sorted.
    virtual std::vector<std::string> GetFontNames() = 0;
    // The program's font-name list, "not-set" first.
    virtual std::vector<std::string> GetOptionFontNames() = 0;
    // The program's font-name list in its editor; true when it changed.
    virtual bool EditOptionFontNames() = 0;
    // The Page View writes its preview again and shows it.
    virtual void RefreshPageView() = 0;
    // The page takes its tab's slot; the tool owns all three.
    virtual void AddPage(PageKind kind, std::unique_ptr<CPropertyPage> page, wxPanel* panel,
        std::unique_ptr<CWxControlSurface> surface)
        = 0;
    // The same for a page whose panel is made a part at a time: while the
    // program is idle, a part a step; at once when the page is needed.
    virtual void AddPage(PageKind kind, std::unique_ptr<CPropertyPage> page, CPanelInParts panel,
        std::unique_ptr<CWxControlSurface> surface)
        = 0;
};

using ElementPageSet = std::function<void(IElementPageHost& host)>;
