#include "controls/control_widths.h"

#include "controls/measured_sizes.h"

#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

namespace {

// The width of the widest entry's text, laid out as the choice lays out its
// entries.
int WidestEntry(wxChoice& choice)
{
    int widest = 0;
    for (unsigned int i = 0; i < choice.GetCount(); ++i) {
        widest = std::max(widest, MeasureLineWidth(choice, choice.GetString(i)));
    }
    return widest;
}

// The best size of a choice: its widest entry's text extent with the
// control's arrow, frame and padding. The toolkit's own measure lays out
// every entry in a cell of its list; the frame is the same for every
// choice, so the toolkit measures the first choice and the others are its
// frame around their widest text.
wxSize MeasureChoice(wxChoice& choice, GtkCellView* view)
{
    static wxSize frame { -1, -1 };
    if (frame.x < 0 || choice.GetCount() == 0) {
        if (view) {
            gtk_cell_view_set_fit_model(view, TRUE);
        }
        const wxSize size = choice.GetBestSize();
        if (choice.GetCount() > 0) {
            frame = wxSize(size.x - WidestEntry(choice), size.y);
        }
        return size;
    }
    return wxSize(WidestEntry(choice) + frame.x, frame.y);
}

} // namespace

void FitChoiceToEntries(wxChoice& choice)
{
    // The toolkit sizes its combo box to the widest of all its entries,
    // measured again whenever the box shows another entry (at every load of
    // a page). Measured here once, its size is kept as the box's smallest
    // and the box measures only the entry it shows.
    auto* combo = static_cast<GtkWidget*>(choice.GetHandle());
    GtkWidget* shown = gtk_bin_get_child(GTK_BIN(combo));
    GtkCellView* view = GTK_IS_CELL_VIEW(shown) ? GTK_CELL_VIEW(shown) : nullptr;
    // Many choices of the pages list the same entries (units, weights,
    // alignments, fonts): a list is measured once for the program's life.
    static CMeasuredSizes measured;
    std::string entries;
    for (unsigned int i = 0; i < choice.GetCount(); ++i) {
        entries += choice.GetString(i).utf8_string();
        entries += '\n';
    }
    const wxSize best = measured.For(entries, [&] { return MeasureChoice(choice, view); });
    const wxSize minimum = choice.GetMinSize();
    const int needed = std::max(best.x, minimum.x);
    if (view) {
        // Whichever way its size was found, the box measures only the
        // entry it shows from now on (the toolkit's default fits a combo
        // box to its whole list).
        gtk_widget_set_size_request(combo, needed, best.y);
        gtk_cell_view_set_fit_model(view, FALSE);
    }
    if (needed == minimum.x) {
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
    // The frame is the same for every entry of the theme: read once.
    static const int frame = [&] {
        GtkStyleContext* style = gtk_widget_get_style_context(edit.GetHandle());
        const GtkStateFlags state = gtk_style_context_get_state(style);
        GtkBorder padding {};
        GtkBorder border {};
        gtk_style_context_get_padding(style, state, &padding);
        gtk_style_context_get_border(style, state, &border);
        constexpr int kCaret = 2;
        return padding.left + padding.right + border.left + border.right + kCaret;
    }();
    return (text.empty() ? 0 : edit.GetTextExtent(text).x) + frame;
}
