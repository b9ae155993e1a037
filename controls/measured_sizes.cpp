// Text widths laid out by the toolkit's text layout directly.
#include "controls/measured_sizes.h"

#include <gtk/gtk.h>
#include <wx/window.h>

int MeasureLineWidth(wxWindow& window, const wxString& text)
{
    // One layout for the program's life: a layout of its own per text costs
    // the toolkit a style lookup.
    static PangoLayout* layout = nullptr;
    if (!layout) {
        layout = gtk_widget_create_pango_layout(static_cast<GtkWidget*>(window.GetHandle()), nullptr);
    }
    const wxScopedCharBuffer utf8 = text.utf8_str();
    pango_layout_set_text(layout, utf8.data(), int(utf8.length()));
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    return width;
}
