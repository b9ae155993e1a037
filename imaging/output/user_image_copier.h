// Copies the user's own pictures into a site's image folder under a name that
// is safe in a URL and takes nothing over that is already there.
#pragma once

#include "imaging/output/image_output_context.h"
#include "model/files/file_signature.h"

#include <string>

// The cleaned name a picture gets in the image folder: letters, digits and
// "_-+~" kept, every other ASCII byte "_"; a name holding a non-ASCII
// character becomes "img". The extension keeps its case; a name without "."
// has none.
std::string MakeCleanImageFileName(const std::string& fileName);

// Copies the file at sourcePath (a native path, placeholders already
// expanded) into the context's image folder and returns its reference text.
// A file in the folder with the same bytes is referred to instead of making
// a copy (also when the folder cannot be written), in the site and in the
// preview alike. An existing file is never overwritten: the name is numbered 1
// to 9999 instead. Returns the empty text when there is nothing to copy (no
// path, no image folder, a missing source or one whose content is of
// another kind); throws CImageOutputError, naming the picture and the
// reason, when the source cannot be read or the copy cannot be made.
std::string CopyImageToOutput(const std::string& sourcePath, const CImageOutputContext& context,
    CopiedFileKind kind = CopiedFileKind::Picture);
