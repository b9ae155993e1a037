// What the editing dialogs' rules ask of the windows around them: one line
// of text from the input dialog. The window layer runs the real dialog;
// tests answer from a script.
#pragma once

#include <optional>
#include <string>

class IStringAsker
{
public:
    virtual ~IStringAsker() = default;
    // The "Input Dialog" with the caption (may be empty) and the starting
    // text; the text after OK, nothing after Cancel.
    virtual std::optional<std::string> AskString(const std::string& caption, const std::string& text) = 0;
};
