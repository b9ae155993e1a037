// The owner-drawn window in which a free-style HTML fragment is edited as
// formatted text: a toolbar band, the formatted view with its own scroll
// bars, and a source view. A thin adapter: the fragment, the commands and
// the layout live in CHtmlEditorCore; the window measures with its fonts,
// paints what the core lays out and forwards its events.
#pragma once

#include "controls/file_bitmap.h"
#include "html_editor/core/html_editor_core.h"
#include "html_editor/core/wheel_accumulator.h"
#include "html_editor/glyph_runs.h"
#include "html_editor/html_editor_ids.h"

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

class wxDC;
class wxScrollBar;
class wxTextCtrl;
class CFontSelect;
class CHTMLToolMore;

// Sent synchronously to the parent when the HTML may have changed: when the
// editor loses the focus and when the source view's update button is
// pressed. The event's id is the editor's.
wxDECLARE_EVENT(EVT_HTMLEDITOR_CONTENT_CHANGED, wxCommandEvent);

// Measures the editor's "Arial" fonts with a device context. A layout
// measures every character of the fragment, nearly all of them seen before
// in the same font: each font keeps the extents of the texts measured in it.
class CDcTextMeasurer : public ITextMeasurer
{
public:
    CTextExtent Measure(const CHtmlFont& font, std::string_view text) override;
    int32_t Descent(const CHtmlFont& font) override;
    const wxFont& FontFor(const CHtmlFont& font);

private:
    struct CMeasuredFont
    {
        wxFont m_font;
        std::unordered_map<std::string, CTextExtent> m_extents;
        std::optional<int32_t> m_nDescent;
    };
    CMeasuredFont& Measured(const CHtmlFont& font);

    std::map<std::tuple<int32_t, bool, bool, bool>, CMeasuredFont> m_fonts;
    // The font asked for last, as a layout asks for one font many times in
    // a row (map entries stay where they are).
    std::optional<CHtmlFont> m_lastFont;
    CMeasuredFont* m_pLastMeasured = nullptr;
};

class CHTMLEditor : public wxWindow
{
public:
    CHTMLEditor(wxWindow* parent, int id = kIdHtmlEditor, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize);
    ~CHTMLEditor() override;

    // --- What the host sets and asks; each setter repaints ---
    void SetHtml(const std::string& html);
    std::string GetHtml() const;
    void ClearContent();
    void SetContentWidth(int width);
    void SetWideToolbar(bool wide);
    void SetDefaultAlign(int align); // 0 left, 1 centred, 2 right
    void SetDefaultFontSize(int pixels);
    // The text area's background and the text colour outside colour spans
    // (COLORREF; named apart from wx's own colour setters).
    void SetCrBackground(COLORREF colour);
    void SetCrText(COLORREF colour);
    // A key press addressed to the editor (wx key code and modifiers);
    // true when the editor took it.
    bool HandleKeyDown(int keyCode, int modifiers);

    // --- The pop-ups' commands ---
    void OnSetFontSize(int pixels);
    void OnAddImage();
    void OnAddLink();
    void OnClearFormat();

    // Paints the whole window into any device context of its client size.
    void PaintTo(wxDC& dc, bool withCaret);

    CHtmlEditorCore& Core() { return m_core; }
    wxTextCtrl* SourceEdit() const { return m_pSource; }
    wxScrollBar* VScrollBar() const { return m_pVScroll; }
    wxScrollBar* HScrollBar() const { return m_pHScroll; }
    CFontSelect* FontSelect() const { return m_pFontSelect; }
    CHTMLToolMore* ToolMore() const { return m_pToolMore; }
    // The input method context of the window, once realized.
    void* InputContext() const;

    // Called by the input-method adapter.
    void OnPreedit(const std::string& text);

private:
    class CServices;

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnBlink(wxTimerEvent& event);
    void OnCreated(wxWindowCreateEvent& event);

    void ClickToolbar(int x);
    void ShowSourceView();
    void ShowDesignView();
    void OpenFontSelect();
    void OpenToolMore();
    void SendContentChanged();
    void SyncScrollBars();
    void Repaint();
    void AttachInputMethod();

    CDcTextMeasurer m_measurer;
    CGlyphCache m_glyphs;
    std::unique_ptr<CServices> m_services;
    CHtmlEditorCore m_core;
    CWheelAccumulator m_wheel;
    CFileBitmap m_bmpToolbar;
    CFileBitmap m_bmpToolbarWide;
    wxFont m_fontToolbar;
    wxTextCtrl* m_pSource = nullptr;
    wxScrollBar* m_pHScroll = nullptr;
    wxScrollBar* m_pVScroll = nullptr;
    CFontSelect* m_pFontSelect = nullptr;
    CHTMLToolMore* m_pToolMore = nullptr;
    wxTimer m_blink;
    bool m_bBlinkOn = true;
    bool m_bInputMethodAttached = false;
};
