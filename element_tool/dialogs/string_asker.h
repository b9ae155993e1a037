// The input dialog ("Input Dialog") as the editing dialogs' rules ask for
// one line of text.
#pragma once

#include "element_tool/dialogs/core/element_dialog_services.h"

class wxWindow;

class CDialogStringAsker : public IStringAsker
{
public:
    explicit CDialogStringAsker(wxWindow* parent)
        : m_parent(parent)
    {
    }

    std::optional<std::string> AskString(const std::string& caption, const std::string& text) override;

private:
    wxWindow* m_parent;
};
