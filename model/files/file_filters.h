// The filters of the open-file dialogs: caption and pattern pairs
// separated by "|" and ended by "||" or "|", and their form for a file
// dialog on a file system that tells upper and lower case apart.
#pragma once

#include <string>

// Pictures the program reads.
extern const char kImageFileFilter[];
// Programs (browsers and source viewers). Programs on this system carry no
// extension, so every file is offered.
extern const char kExecutableFileFilter[];

// The filter as a file dialog's wildcard: the closing "|" or "||" is
// dropped, empty patterns are left out, and every pattern is offered as
// given, in lower case and in upper case ("*.GIF" matches "a.gif" and
// "b.GIF").
std::string MakeCaseBlindWildcard(const std::string& filter);
