#include "controls/control_widths.h"

#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

void FitChoiceToEntries(wxChoice& choice)
{
    // The best size of a choice is its widest entry's text extent with the
    // control's arrow, frame and padding.
    const int needed = choice.GetBestSize().x;
    const wxSize minimum = choice.GetMinSize();
    if (needed <= minimum.x) {
        return;
    }
    choice.SetMinSize(wxSize(needed, minimum.y));
    if (choice.GetSize().x < needed) {
        choice.SetSize(needed, -1);
        if (wxWindow* parent = choice.GetParent()) {
            parent->Layout();
        }
    }
}

int EditWidthFor(const wxTextCtrl& edit, const wxString& text)
{
    // The entry draws its text inside its theme's padding and border, with
    // room for the caret after the last character. Read from the theme, the
    // frame is known before the entry is first shown (wx's own measure of
    // it counts only from then on).
    GtkStyleContext* style = gtk_widget_get_style_context(edit.GetHandle());
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder padding {};
    GtkBorder border {};
    gtk_style_context_get_padding(style, state, &padding);
    gtk_style_context_get_border(style, state, &border);
    constexpr int kCaret = 2;
    return edit.GetTextExtent(text).x + padding.left + padding.right + border.left + border.right + kCaret;
}
