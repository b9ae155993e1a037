// Text fragments of the generated style sheets: numbers, colours, lengths
// and whole declarations. Every writer builds its rules from these, so the
// spacing, units and punctuation of a generated site are decided here.
//
// A declaration starts with one blank and ends with ";" (no blank after the
// colon); a value that means "not set" gives the empty text, so the
// declaration drops out of its rule. Numbers never depend on the locale.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <string>
#include <string_view>

// "%d", with one blank after it when asked.
std::string FormatInt(int32_t value, bool trailingBlank = false);

// One decimal when the value has a fraction ("12.5", "-1.5"), else the whole
// number ("12").
std::string FormatFloat(float value);

// "#RRGGBB" in upper-case hexadecimal; the COLORREF's top byte is ignored.
std::string FormatCssColor(COLORREF colour, bool trailingBlank = false);

// "12px"; 0 is written bare as "0".
std::string FormatCssPixels(int32_t value, bool trailingBlank = false);

// "50%".
std::string FormatCssPercent(int32_t value);

// The CSS shorthand of four lengths taken in RECT order (left, top, right,
// bottom) and written in CSS order (top, right, bottom, left), shortened to
// one, two or three values where the sides allow it.
std::string FormatCssBoxValues(int32_t left, int32_t top, int32_t right, int32_t bottom);

// The border-style keyword of a Border tab index (0 "none" ... 9 "ridge");
// any other index gives "none" without the blank.
std::string GetCssBorderStyleName(int32_t style, bool trailingBlank = false);

std::string MakeCssFontFamily(const std::string& family, bool withSemicolon = true);
std::string MakeCssTextAlign(int32_t align, bool leadingBlank = true);
std::string MakeCssFontWeight(int32_t weight);
std::string MakeCssLetterSpacing(int32_t pixels);
// Units: 1 "px", 2 "%", 3 "pt", 4 "em"; 0 or less leaves the size out.
std::string MakeCssFontSize(float size, int32_t unit);
// As MakeCssFontSize, and unit 5 writes a bare number.
std::string MakeCssLineHeight(float value, int32_t unit);
std::string MakeCssMargin(int32_t left, int32_t top, int32_t right, int32_t bottom);
std::string MakeCssMarginFromRect(const RECT& rect);
std::string MakeCssPadding(
    int32_t left, int32_t top, int32_t right, int32_t bottom, bool withSemicolon = true);
std::string MakeCssPaddingFromRect(const RECT& rect);
std::string MakeCssBackgroundColor(COLORREF colour);
std::string MakeCssColor(COLORREF colour);

// " background:" + colour + url("reference") + the repeat text, leaving out
// what is missing: without a picture reference the colour alone (or nothing).
std::string MakeCssBackground(
    const std::string& colour, const std::string& reference, const std::string& repeat);
// The repeat keyword of a background picture with its ";": 0 "no-repeat;",
// 1 "repeat-x;", 2 "repeat-y;", 3 "repeat;"; any other value ";" alone.
const char* GetCssRepeatWord(int32_t repeat);

// Appends two blanks per level of nesting; nothing for 0 or less.
void AppendIndent(std::string& text, int32_t depth);

// The text as a CSS identifier, so that "#" plus it selects the element
// whose id is the text: a leading digit (or a digit after a leading "-")
// and control characters become hex escapes ("1st" is "\31 st"), a lone
// "-" and every other ASCII character but letters, digits, "-" and "_" are
// escaped with a backslash ("a\.b", "q\"uote"), and a NUL becomes U+FFFD.
// Blanks, ";", "{" and "}" take hex escapes too ("a\20 b"), since the
// layout of style rules (FormatCssText) moves blanks and lines around them.
// Non-ASCII characters stay as they are.
std::string EscapeCssIdentifier(std::string_view text);
