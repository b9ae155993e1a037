// Services that the element writers of several kinds share: the attribute
// that makes a link open in a new window, and the user's blanks and line
// breaks kept in HTML.
#pragma once

#include <cstdint>
#include <string>

// The attribute text, with its leading blank, that a link asking for a new
// window carries after its href: by "New Window Type" 0 window.open
// handlers, 1 target="_blank", any other value the user's "New Window Code".
std::string MakeNewWindowAttribute(int32_t newWindowType, const std::string& newWindowCode);

// The text with every two blanks written as " &nbsp;" and every "\r\n" as
// "<br>", so that a browser keeps the user's blanks and line breaks.
std::string KeepBlanksAndLineBreaks(std::string text);
