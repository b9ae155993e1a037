// The group frame of the dialogs: a self-painted box, either a rounded
// frame whose caption sits in a small rounded tab with a gradient, or a
// window look with a gradient caption bar over a filled client area. Every
// setter repaints and returns the box, so calls can be chained. Create it
// before the controls it frames, so that they lie above it.
#pragma once

#include "controls/core/group_box_layout.h"
#include "model/types.h"

#include <wx/control.h>
#include <wx/font.h>
#include <wx/sizer.h>

class CXPGroupBox : public wxControl
{
public:
    CXPGroupBox(wxWindow* parent, int id, const wxString& label, const wxPoint& pos, const wxSize& size);

    CXPGroupBox& SetCaptionTextColor(COLORREF colour);
    CXPGroupBox& SetBackgroundColors(COLORREF title, COLORREF client);
    CXPGroupBox& SetBackgroundColor(COLORREF colour);
    CXPGroupBox& SetGroupBoxStyle(int style);
    CXPGroupBox& SetCaptionText(const wxString& text);
    CXPGroupBox& SetFontBold(bool bold);
    CXPGroupBox& SetAlignment(int alignment);

    COLORREF GetTitleBackColor() const { return m_clrTitleBack; }
    COLORREF GetClientBackColor() const { return m_clrClientBack; }
    COLORREF GetCaptionTextColor() const { return m_clrCaptionText; }
    int GetGroupBoxStyle() const { return m_nBoxStyle; }
    int GetAlignment() const { return m_nAlignment; }
    const wxFont& GetCaptionFont() const { return m_font; }
    // The caption as drawn, a blank on each side; the label when none was set.
    wxString GetShownCaption();

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void Repaint();
    void GradientFill(wxDC& dc, const RECT& rect, bool plain);

    wxString m_strCaption;
    COLORREF m_clrBorder;
    COLORREF m_clrTitleBack;
    COLORREF m_clrClientBack;
    COLORREF m_clrCaptionText;
    int m_nBoxStyle = 0;
    int m_nAlignment = 0;
    wxFont m_font;
};

// A box sizer whose items sit inside a group box, as wxStaticBoxSizer does
// for a static box: the box covers the sizer's whole area and the items lie
// below its caption. The box is a sibling of the controls it frames, so it
// must exist before them; it goes with its window, not with the sizer.
class CXPGroupBoxSizer : public wxBoxSizer
{
public:
    CXPGroupBoxSizer(CXPGroupBox* box, int orient);

    CXPGroupBox* GetGroupBox() const { return m_pBox; }

    wxSize CalcMin() override;
    void RepositionChildren(const wxSize& minSize) override;
    void ShowItems(bool show) override;

    // Room between the box's edges and its items: the caption's height and
    // a margin on top, the margin on the other sides.
    int TopBorder() const;
    int OtherBorder() const;

private:
    CXPGroupBox* m_pBox;
};

// The group frame of the program's dialogs: the rounded frame over a white
// client area, its caption in the program's blue. (The box's own caption
// colour, the system's active-caption colour, is a pale grey on GTK.)
inline constexpr COLORREF kGroupCaptionBlue = 0xFF3200;
CXPGroupBoxSizer* MakeDialogGroupBox(wxWindow* parent, int id, const wxString& caption, int orient,
    COLORREF captionColour = kGroupCaptionBlue);
