// Escaping of the few characters that the element markup writers turn into
// HTML entities in titles, comments and link texts.
#pragma once

#include <string>

// In this order, over the whole text: "& " becomes "&amp; " (an ampersand
// before anything else stays, so entities already there survive); a double
// quote becomes "&quot;"; the dagger, double dagger, per-mille and euro signs
// become "&dagger;", "&Dagger;", "&permil;" and "&euro;". Less-than and
// greater-than signs stay. The text is UTF-8, so a sign is matched only as a
// whole character.
void EscapeHtmlSpecialChars(std::string& text);
