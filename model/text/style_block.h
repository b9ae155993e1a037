// Reformatting of a written page's inline style block for the source view.
#pragma once

#include <string>

// With expand, the first style block of the page is laid out one
// declaration a line: each selector ends its line, its braces stand on lines
// of their own and each declaration is indented by four blanks. The rest of
// the page, and the whole page without expand, stays as it is.
std::string FormatStyleBlock(const std::string& html, bool expand);

// Reads the page at sourcePath, reformats its style block and writes the
// result to destinationPath. False, leaving no stale copy behind, when the
// page cannot be read or the copy cannot be written.
bool CopyFileFormattingStyleBlock(const std::string& sourcePath, const std::string& destinationPath, bool expand);
