// Escaping of the few characters that the element markup writers turn into
// HTML entities in titles, comments and link texts, and of texts written
// into attribute values.
#pragma once

#include <string>
#include <string_view>

// In this order, over the whole text: "& " becomes "&amp; " (an ampersand
// before anything else stays, so entities already there survive); a double
// quote becomes "&quot;"; the dagger, double dagger, per-mille and euro signs
// become "&dagger;", "&Dagger;", "&permil;" and "&euro;". Less-than and
// greater-than signs stay. The text is UTF-8, so a sign is matched only as a
// whole character.
void EscapeHtmlSpecialChars(std::string& text);

// A text for a double-quoted attribute value: '"', "<" and ">" become
// "&quot;", "&lt;" and "&gt;", and "&" becomes "&amp;" unless it opens a
// character reference ("&copy;", "&#169;", "&#xA9;"), which stays as the
// user wrote it. Nothing in the result can end the value or the tag.
std::string EscapeHtmlAttribute(std::string_view text);

// A text for an attribute value or element content taken as it is: "&",
// "<", ">", '"' and "'" all become references, so an id holding "&amp;"
// keeps those five characters when a browser reads it back.
std::string EscapeHtmlText(std::string_view text);

// A text for a single-quoted script string inside a double-quoted attribute
// value, such as an event handler's argument: backslash, single quote and
// line breaks are escaped for the script, then the result for the
// attribute as EscapeHtmlText does, so the script gets the text unchanged.
std::string EscapeScriptStringInAttribute(std::string_view text);
