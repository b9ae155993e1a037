// The toolbar's two pop-up menus, drawn by hand: CFontSelect lists the
// font sizes, each in a font of about its size, and CHTMLToolMore the
// commands "Add Image", "Add Link" and "Delete All Format". Both highlight
// the entry under the pointer, hide when clicked or when the user clicks
// elsewhere, and tell the editor the choice.
#pragma once

#include "html_editor/core/html_popups.h"

#include <wx/popupwin.h>

#include <vector>

class CHTMLEditor;

// What the two pop-ups share: the entries, the highlight and the hit test.
class CHtmlEditorPopup : public wxPopupTransientWindow
{
public:
    explicit CHtmlEditorPopup(CHTMLEditor* owner);

    // Opens the pop-up with its top left at the screen point, moved as
    // little as needed to lie on that display.
    void ShowAt(const wxPoint& screen);

    int GetHoverIndex() const { return m_nHoverIndex; }
    const std::vector<CPopupBox>& Entries() const { return m_entries; }
    // The screen point in the middle of an entry.
    wxPoint EntryCentreOnScreen(int index) const;

protected:
    // Measures the entries and sizes the window to them.
    void SetEntries(const std::vector<CTextExtent>& texts, int extraHeight, bool fontSelect);
    virtual void Choose(int index) = 0;
    virtual void DrawEntries(wxDC& dc) = 0;
    void DrawHighlight(wxDC& dc, int right, const CPopupBox& entry);

    CHTMLEditor* m_pOwner;
    std::vector<CPopupBox> m_entries;
    int m_nHoverIndex = -1;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
};

class CFontSelect : public CHtmlEditorPopup
{
public:
    explicit CFontSelect(CHTMLEditor* owner);

private:
    void Choose(int index) override;
    void DrawEntries(wxDC& dc) override;
    std::vector<wxFont> m_fonts;
};

class CHTMLToolMore : public CHtmlEditorPopup
{
public:
    explicit CHTMLToolMore(CHTMLEditor* owner);

private:
    void Choose(int index) override;
    void DrawEntries(wxDC& dc) override;
    wxFont m_font;
};
