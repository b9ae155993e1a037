// Whether a file is there to be read: the format readers' and dialogs' first question.
#pragma once

#include <string>

// True when path names a file that can be opened for reading; a folder is not
// one. The path is native (already expanded from its stored form).
bool FileExists(const std::string& path);
