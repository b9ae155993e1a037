// The user's colour list "color.xml" in the user data folder: read into
// g_colorList at start-up, and written from the named-colour table when it
// is missing or cannot be read.
#pragma once

#include "model/tables/colour_entry.h"

#include <string>
#include <vector>

// Reads the user's colour list into g_colorList (see ReadColorListFile).
void LoadColorList();
// Writes the default list to the user's "color.xml".
void WriteDefaultColorList();

// Appends the colours of the file to the list. A missing file, or one that
// cannot be read, is replaced by the default list and the list stays as it
// was; a file that exists but cannot be read is first kept beside it as
// "color.xml.bad" (or "color.xml.bad2" and on, when an older damaged copy is
// there), so that the user's colours are not lost. False then.
bool ReadColorListFile(const std::string& path, std::vector<CColorEntry>& list);

// The first 150 entries of the named-colour table ("more" is left out), as
// Color1 to Color150 with their names and "%06x" colours. False when the
// file could not be written.
bool WriteDefaultColorListFile(const std::string& path);
