// Sending a file or folder to the desktop's trash, where the user can
// still restore it.
#pragma once

#include <string>

// Moves the one entry at the native path to the trash (a link is moved
// itself, never what it points to). No question, no progress and no
// message; false when it could not be moved.
bool MoveToRecycleBin(const std::string& path);
