// The HTML compactor the generator runs when the project asks for smaller
// pages: line ends and runs of blanks go, script elements stay as written.
#pragma once

#include <string>

// Rewrites the text in place: runs of blanks and tabs shrink to their first
// character and line ends vanish, except that a line end between two runs of
// text becomes one blank so that the words it separated stay apart.
// Everything from "<script" up to the "<" of "</script" (in any case) is
// kept unchanged.
void CompactHtml(std::string& html);
