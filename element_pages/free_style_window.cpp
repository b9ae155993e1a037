/*
 * Builds the Free Style page from a control surface, a panel that hosts the HTML editor, and a
 * page core. The core drives the editor through the panel, which passes each call on, and the
 * editor's changes come back to the core as events bound on the panel. The order matters: controls
 * and editor first, then the core, then the hand-over to the host, and only then the editor's
 * attachment and the event bindings. If the editor cannot be made, the page still opens with its
 * defaults and the core is given a null editor. The panel tells the core to let go of the editor
 * when it is destroyed.
 */
#include "element_pages/free_style_window.h"

#include "element_pages/core/free_style_page.h"
#include "element_tool/element_page_host.h"
#include "element_tool/page_panel_builder.h"
#include "html_editor/html_editor.h"

#include <exception>

namespace {

// The editor's size at least (DIP).
const wxSize kEditorSize(480, 300);

// The page's panel, which hosts the editor and drives it for the page.
class CFreeStylePanel : public wxPanel, public IFragmentEditor
{
public:
    explicit CFreeStylePanel(wxWindow* parent)
        : wxPanel(parent, wxID_ANY)
    {
        SetBackgroundColour(*wxWHITE);
    }
    ~CFreeStylePanel() override
    {
        // The editor goes with the panel; the page outlives both.
        if (m_pPage) {
            // This body runs before the base destructor deletes the child windows, so the editor
            // still exists during the call.
            m_pPage->ReleaseEditor();
        }
    }

    // The editor below the defaults, or null when it could not be made.
    CHTMLEditor* MakeEditor()
    {
        try {
            m_pEditor = new CHTMLEditor(this, kFreeStyleEditor, wxPoint(10, 10), wxSize(90, 370));
        } catch (const std::exception&) {
            m_pEditor = nullptr;
        }
        // An editor object without a native window is no use either. It goes through Destroy, as
        // wx windows do, and the caller sees the same null as after an exception.
        if (m_pEditor && !m_pEditor->GetHandle()) {
            m_pEditor->Destroy();
            m_pEditor = nullptr;
        }
        return m_pEditor;
    }
    void SetPage(CFreeStylePage& page) { m_pPage = &page; }

    // None of these forwarders checks for null: the panel may be used as an IFragmentEditor only
    // when MakeEditor gave an editor.
    void ClearContent() override { m_pEditor->ClearContent(); }
    void SetHtml(const std::string& html) override { m_pEditor->SetHtml(html); }
    std::string GetHtml() const override { return m_pEditor->GetHtml(); }
    void SetContentWidth(int32_t width) override { m_pEditor->SetContentWidth(width); }
    void SetAlign(int align) override { m_pEditor->SetDefaultAlign(align); }
    void SetDefaultFontSize(int32_t pixels) override { m_pEditor->SetDefaultFontSize(pixels); }
    void SetBackground(COLORREF colour) override { m_pEditor->SetCrBackground(colour); }
    void SetTextColour(COLORREF colour) override { m_pEditor->SetCrText(colour); }

private:
    CHTMLEditor* m_pEditor = nullptr;
    // Not owned. Null until SetPage, which the destructor allows for.
    CFreeStylePage* m_pPage = nullptr;
};

} // namespace

void AddFreeStylePage(IElementPageHost& host, const CElementPageServices& services)
{
    if (!host.Wants(PageKind::FreeStyle)) {
        return;
    }
    auto surface = std::make_unique<CWxControlSurface>();
    auto* panel = new CFreeStylePanel(host.GetPageParent());
    CPanelBuilder b(panel, *surface);
    auto* page = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* defaults = b.Group("Overview && Default");
    defaults->Add(b.Row({ b.Label("Space"), b.Label("L"), b.Edit(kFreeStyleSpaceLeft, 22), b.Label("T"),
        b.Edit(kFreeStyleSpaceTop, 22), b.Label("R"), b.Edit(kFreeStyleSpaceRight, 22), b.Label("B"),
        b.Edit(kFreeStyleSpaceBottom, 22) }));
    defaults->Add(b.Row({ b.Label("Font"), b.Choice(kFreeStyleFamily), b.Color(kFreeStyleColor, true),
                      b.Choice(kFreeStyleSize) }),
        0, wxTOP, 4);
    defaults->Add(b.Row({ b.Choice(kFreeStyleWeight), b.Choice(kFreeStyleAlign) }), 0, wxTOP, 4);
    defaults->Add(b.Row({ b.Label("Link"), b.Color(kFreeStyleLinkColor, true), b.Check(kFreeStyleUnderline, "Underline"),
        b.Check(kFreeStyleBold, "Bold") }), 0, wxTOP, 4);
    defaults->Add(
        b.Row({ b.Label("Hover"), b.Choice(kFreeStyleHover), b.Color(kFreeStyleHoverColor) }), 0, wxTOP, 4);
    page->Add(defaults, 0, wxEXPAND);

    // Made after the controls above, so it follows them in the tab order, which wx takes from the
    // order of creation.
    CHTMLEditor* editor = panel->MakeEditor();
    if (editor) {
        editor->SetMinSize(panel->FromDIP(kEditorSize));
        // 10 pixels below the group, as wide as the page.
        page->Add(editor, 1, wxEXPAND | wxTOP, 10);
    }
    b.Finish(page);

    auto freeStyle = std::make_unique<CFreeStylePage>(*surface, host.GetPageContext(), services);
    // Taken before the move below empties freeStyle; the core itself stays where it is, so the
    // pointer remains good for the bindings.
    CFreeStylePage* core = freeStyle.get();
    panel->SetPage(*core);
    host.AddPage(PageKind::FreeStyle, std::move(freeStyle), panel, std::move(surface));
    // The core gets the panel, not the CHTMLEditor, and null when there is no editor to forward
    // to.
    core->AttachEditor(editor ? panel : nullptr);

    // Bound after the attachment, so a change event handled while the editor is being attached
    // does not reach the core. The id limits it to this editor.
    panel->Bind(
        EVT_HTMLEDITOR_CONTENT_CHANGED, [core](wxCommandEvent&) { core->OnContentChanged(); }, kFreeStyleEditor);
    panel->Bind(wxEVT_SHOW, [core, panel](wxShowEvent& event) {
        // Skip lets wx and other handlers see the event too; the core hears only of the panel's
        // own showing and hiding.
        event.Skip();
        if (event.GetEventObject() == panel) {
            core->OnShown(event.IsShown());
        }
    });
}
