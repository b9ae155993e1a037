// The input method's text still being composed (preedit), which wx does not
// pass on: a small adapter over the GTK input context that wx makes for the
// editor's window, feeding the preedit to the editor and telling the input
// method where the caret is. Committed text reaches the editor as
// characters through wx.
#pragma once

class CHTMLEditor;

// Turns preedit on for the window's input context and follows it; false
// while the window has no context yet (it is made when the window is
// realized).
bool AttachHtmlEditorInputMethod(CHTMLEditor* editor);
void DetachHtmlEditorInputMethod(CHTMLEditor* editor);
// The caret's client rectangle, for the input method's candidate window.
void SetHtmlEditorInputCursor(CHTMLEditor* editor, int x, int y, int height);
