// Shortening a text with ".." until it fits a width, as the windows do
// for names and titles that are too long for their place.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The width of a text as drawn with the font in use.
using TextWidthMeasure = std::function<int(std::string_view)>;

// The text when it fits maxWidth; otherwise its longest start followed by
// ".." that fits, cut between UTF-8 characters, never inside one; ".." alone
// when nothing else fits.
std::string FitTextWithDots(const std::string& text, int maxWidth, const TextWidthMeasure& measure);
