// Controls that show their whole text in the font in use: a choice as wide
// as its widest entry, an edit as wide as the widest value it takes, each
// measured with the control's own frame and padding.
#pragma once

class wxChoice;
class wxString;
class wxTextCtrl;

// Widens the choice to its widest entry and lays its parent out again when
// it grew. It never narrows, so that a page keeps its place whichever
// entries a box gives the list.
void FitChoiceToEntries(wxChoice& choice);

// The width of a single-line edit that shows the text whole.
int EditWidthFor(const wxTextCtrl& edit, const wxString& text);
