// Reading and comparing the dialogs' controls: numbers and texts out of
// edit fields, small combo-box operations, comparisons of two controls, and
// the font names the font combos offer.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

class wxItemContainer;
class wxWindow;
class wxTextEntry;

// The text a control shows: an edit field's or editable combo's value, a
// choice's selected entry, any other window's label.
wxString GetWindowText(const wxWindow* window);

// The control's text as UTF-8.
void GetControlText(const wxWindow* window, std::string& text);
wxString GetControlCString(const wxWindow* window);
// The text read as atoi reads it (empty gives 0). The control is left alone.
void GetControlInt(int32_t& value, const wxWindow* window);
// The text read as atof reads it, whatever the locale (empty gives 0).
void GetControlFloat(const wxWindow* window, float& value);
// The text read as a number of 1 to 10000; a corrected number is written
// back into the field (without a change event).
void GetControlIntClamped(int32_t& value, wxTextEntry* edit);

// The selected index as decimal text; unchanged when nothing is selected.
void GetComboIndexText(std::string& text, const wxItemContainer* combo);
// Selects the first entry that begins with the text (case ignored), looking
// from the second entry on and then at the first. When none does, an empty
// text selects entry 0 and any other text is appended and selected.
void SelectOrAddComboString(const std::string& text, wxItemContainer* combo);
// Unchanged when nothing is selected; empty for entry 0 (the "not-set"
// entry of the combos that have one); the selected entry's text otherwise.
void GetComboTextOrEmpty(const wxItemContainer* combo, std::string& text);

// The two controls show the same text, byte for byte.
bool AreControlTextsEqual(const wxWindow* a, const wxWindow* b);
// The first has a selection and the second has the same one selected.
bool AreComboSelectionsEqual(const wxItemContainer* a, const wxItemContainer* b);
// Both have a selection and the data of the two selected entries are equal.
bool AreComboItemDataEqual(const wxItemContainer* a, const wxItemContainer* b);

// The face names of the installed font families, in the order the system
// gives them; asked once, and again only while none was found.
const std::vector<std::string>& GetInstalledFontNames();
