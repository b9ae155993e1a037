// Where the HTML editor dialog puts its editor and its OK and Cancel
// buttons in a client area: the editor fills it less a 40-pixel strip at
// the bottom, the buttons sit centred 9 pixels below it.
#pragma once

struct CPixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const CPixelRect&, const CPixelRect&) = default;
};

struct CHtmlEditorDialogLayout
{
    CPixelRect m_editor;
    CPixelRect m_ok;
    CPixelRect m_cancel;
};

CHtmlEditorDialogLayout LayOutHtmlEditorDialog(int clientWidth, int clientHeight);
