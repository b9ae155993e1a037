// Message boxes and yes/no questions that model and core code ask without
// knowing about windows. The window layer passes a prompter that shows a
// message dialog captioned "Tessellon"; tests pass a scripted one.
#pragma once

#include <string>

enum class PromptIcon
{
    Information,
    Warning,
    Error,
    Question,
};

enum class PromptButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
};

enum class PromptAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
};

class IQuestionPrompter
{
public:
    virtual ~IQuestionPrompter() = default;
    // Shows the text with the icon and buttons and returns the button the
    // user chose; closing the box counts as Cancel, or No where there is
    // no Cancel button.
    virtual PromptAnswer Ask(const std::string& text, PromptIcon icon, PromptButtons buttons) = 0;

    void Tell(const std::string& text, PromptIcon icon = PromptIcon::Information)
    {
        Ask(text, icon, PromptButtons::Ok);
    }
};
