// The layout files the program ships in its data folder: the built-in
// templates with their thumbnails in "Layouts", and an empty custom layout
// library "custom.lay" that seeds the user's own on the first run.
#pragma once

#include <string>

// Writes both into dataFolder (made when missing). Template files and
// thumbnails of earlier runs that are no longer in the table are removed.
// False, with the reason in error, on the first file that cannot be written.
bool WriteShippedLayoutData(const std::string& dataFolder, std::string& error);
