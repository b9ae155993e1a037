// The renderer every window draws with: the toolkit's own, except that a
// list header's buttons keep their worked-out styles from one drawing to
// the next instead of working them out anew for each button drawn.
#pragma once

#include <wx/defs.h>
#include <wx/renderer.h>

#include <map>
#include <tuple>

typedef struct _GtkStyleContext GtkStyleContext;

class CKeptStyleHeaderRenderer : public wxDelegateRendererNative
{
public:
    CKeptStyleHeaderRenderer();
    ~CKeptStyleHeaderRenderer() override;

    // Draws what the toolkit's renderer draws for the same call. A call
    // with label parameters goes to it as it is.
    int DrawHeaderButton(wxWindow* win, wxDC& dc, const wxRect& rect, int flags = 0,
        wxHeaderSortIconType sortArrow = wxHDR_SORT_ICON_NONE, wxHeaderButtonParams* params = nullptr) override;

private:
    // Position among the header's buttons (first, middle, last), state
    // flags, scale.
    using Key = std::tuple<int, int, int>;
    GtkStyleContext* StyleFor(const Key& key);

    std::map<Key, GtkStyleContext*> m_styles;
};

// Makes it the renderer of every window; once, at start.
void DrawHeaderButtonsWithKeptStyles();
