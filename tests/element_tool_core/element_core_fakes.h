// Test support for the Element Tool's core, shared by the pages' headless
// tests and the random steps (no test framework): the control surface
// without windows, a view of the controller that shows nothing, and a byte
// snapshot of a tree to tell writes apart.
#pragma once

#include "element_tool/core/control_surface.h"
#include "element_tool/core/element_tool_controller.h"
#include "model/box/layout_box.h"
#include "model/formats/binary_writer.h"
#include "model/formats/layout_file.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace elementtest {

// Controls by id; every control a page touches comes into being.
class CFakeControlSurface : public IControlSurface
{
public:
    struct CControl
    {
        std::string m_strText;
        std::vector<std::string> m_vecItems;
        int m_nSelection = -1;
        bool m_bChecked = false;
        CColorChoice m_color;
        bool m_bEnabled = true;
        bool m_bShown = true;
    };

    std::string GetText(int id) const override { return Get(id).m_strText; }
    void SetText(int id, const std::string& text) override { m_controls[id].m_strText = text; }
    void SetItems(int id, const std::vector<std::string>& items) override { m_controls[id].m_vecItems = items; }
    int GetSelection(int id) const override { return Get(id).m_nSelection; }
    void SetSelection(int id, int index) override { m_controls[id].m_nSelection = index; }
    bool IsChecked(int id) const override { return Get(id).m_bChecked; }
    void SetChecked(int id, bool checked) override { m_controls[id].m_bChecked = checked; }
    CColorChoice GetColor(int id) const override { return Get(id).m_color; }
    void SetColor(int id, const CColorChoice& choice) override { m_controls[id].m_color = choice; }
    void Enable(int id, bool enable) override { m_controls[id].m_bEnabled = enable; }
    void Show(int id, bool show) override { m_controls[id].m_bShown = show; }

    // The controls the page has touched, by id.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& [id, control] : m_controls) {
            ids.push_back(id);
        }
        return ids;
    }
    bool IsEnabled(int id) const { return Get(id).m_bEnabled; }
    bool IsShown(int id) const { return Get(id).m_bShown; }
    const std::vector<std::string>& Items(int id) const { return Get(id).m_vecItems; }

private:
    const CControl& Get(int id) const
    {
        static const CControl none;
        const auto found = m_controls.find(id);
        return found == m_controls.end() ? none : found->second;
    }

    std::map<int, CControl> m_controls;
};

// A view of the Element Tool's controller that shows nothing.
class CQuietView : public IElementToolView
{
public:
    void ShowScope(const std::vector<CScopeItem>&, int) override {}
    void RenameScopeItem(int, const std::string&) override {}
    void ShowTabs(const std::vector<CElementTab>&, int) override {}
    void ShowPage(PageKind) override {}
    void HidePagesBut(PageKind) override {}
    void RepaintPreview() override {}
    void PreparePage(PageKind) override {}
};

// Everything the layout file stores of the tree, as bytes.
inline std::string Snapshot(const CLayoutBox& box)
{
    char* data = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&data, &size);
    {
        CBinaryWriter writer(stream);
        WriteLayoutFileBody(writer, box);
    }
    fclose(stream);
    std::string bytes(data, size);
    free(data);
    return bytes;
}

} // namespace elementtest
