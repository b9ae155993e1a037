// Reading and comparing the dialogs' controls.
#include "controls/dialog_controls.h"

#include "model/text/control_values.h"
#include "model/text/css_text.h"

#include <wx/choice.h>
#include <wx/ctrlsub.h>
#include <wx/fontenum.h>
#include <wx/textentry.h>
#include <wx/window.h>

wxString GetWindowText(const wxWindow* window)
{
    if (!window)
        return wxString();
    // This test has to come before the one for item containers: an editable combo is both, and its
    // typed text may match no entry of its list.
    if (auto* entry = dynamic_cast<const wxTextEntry*>(window))
        return entry->GetValue();
    if (auto* items = dynamic_cast<const wxItemContainer*>(window)) {
        const int selection = items->GetSelection();
        return selection == wxNOT_FOUND ? wxString() : items->GetString(selection);
    }
    return window->GetLabel();
}

void GetControlText(const wxWindow* window, std::string& text)
{
    text = GetWindowText(window).utf8_string();
}

wxString GetControlCString(const wxWindow* window)
{
    return GetWindowText(window);
}

void GetControlInt(int32_t& value, const wxWindow* window)
{
    value = ParseControlInt(GetWindowText(window).utf8_string());
}

void GetControlFloat(const wxWindow* window, float& value)
{
    value = ParseControlFloat(GetWindowText(window).utf8_string());
}

void GetControlIntClamped(int32_t& value, wxTextEntry* edit)
{
    // Without an edit field the value keeps what it had.
    if (!edit)
        return;
    const int32_t read = ParseControlInt(edit->GetValue().utf8_string());
    value = ClampControlInt(read);
    // The field is rewritten only when the number was out of range, so text that reads as a valid
    // number stays as typed. Typing 20000 stores 10000 and shows it; ChangeValue sends no text
    // event, so handlers of the field are not called again.
    if (value != read)
        edit->ChangeValue(wxString(FormatInt(value)));
}

void GetComboIndexText(std::string& text, const wxItemContainer* combo)
{
    if (!combo || combo->GetSelection() == wxNOT_FOUND)
        return;
    text = FormatInt(combo->GetSelection());
}

void SelectOrAddComboString(const std::string& text, wxItemContainer* combo)
{
    if (!combo)
        return;
    // The entries are copied as UTF-8 because the search works on plain strings; the index it
    // returns is also the index in the combo.
    std::vector<std::string> items;
    items.reserve(combo->GetCount());
    for (unsigned i = 0; i < combo->GetCount(); ++i)
        items.push_back(combo->GetString(i).utf8_string());
    const int found = FindItemStartingWith(items, text);
    if (found != -1) {
        combo->SetSelection(found);
    } else if (text.empty()) {
        // An empty combo is left without a selection, since there is no entry 0 to select.
        if (combo->GetCount() > 0)
            combo->SetSelection(0);
    } else {
        // Append returns the index the new entry received, which need not be the last one in a
        // sorted combo.
        combo->SetSelection(combo->Append(wxString::FromUTF8(text)));
    }
}

void GetComboTextOrEmpty(const wxItemContainer* combo, std::string& text)
{
    if (!combo)
        return;
    const int selection = combo->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    text = selection == 0 ? std::string() : combo->GetString(selection).utf8_string();
}

bool AreControlTextsEqual(const wxWindow* a, const wxWindow* b)
{
    // A null window reads as empty text, so it equals another null window or an empty field. The
    // two combo comparisons below return false for null instead.
    return GetWindowText(a).utf8_string() == GetWindowText(b).utf8_string();
}

bool AreComboSelectionsEqual(const wxItemContainer* a, const wxItemContainer* b)
{
    // The selection of b needs no test of its own: being equal to a's valid one, it is valid too.
    return a && b && a->GetSelection() != wxNOT_FOUND && a->GetSelection() == b->GetSelection();
}

namespace {

// An entry without data counts as data 0.
void* SelectedItemData(const wxItemContainer* combo)
{
    // GetClientData may be asked only of a combo that holds untyped data, hence the test first.
    // The caller has to make sure that an entry is selected.
    return combo->HasClientUntypedData() ? combo->GetClientData(combo->GetSelection()) : nullptr;
}

} // namespace

bool AreComboItemDataEqual(const wxItemContainer* a, const wxItemContainer* b)
{
    if (!a || !b || a->GetSelection() == wxNOT_FOUND || b->GetSelection() == wxNOT_FOUND)
        return false;
    // The pointers themselves are compared, not what they point to. Two combos without data are
    // therefore equal whenever both have a selection.
    return SelectedItemData(a) == SelectedItemData(b);
}

const std::vector<std::string>& GetInstalledFontNames()
{
    // One list serves all callers and lives until the program ends, so the returned reference
    // stays valid. Once filled it is not read again, and fonts installed later do not appear in
    // it.
    static std::vector<std::string> names;
    if (names.empty()) {
        for (const wxString& face : wxFontEnumerator::GetFacenames())
            names.push_back(face.utf8_string());
    }
    return names;
}
