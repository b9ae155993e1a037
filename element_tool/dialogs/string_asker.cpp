/*
 * Asks modally for a text; nullopt means the dialog ended without OK, so an empty text still
 * counts as an answer.
 */
#include "element_tool/dialogs/string_asker.h"

#include "controls/input_dialogs.h"

std::optional<std::string> CDialogStringAsker::AskString(const std::string& caption, const std::string& text)
{
    CDialogGetString dialog(m_parent, caption, text);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetText();
}
