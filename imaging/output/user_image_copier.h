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
// An existing file is never overwritten: the name is numbered 1 to 9999
// instead. Returns the empty text when nothing was copied (missing or
// unreadable source, content of another kind, no image folder, no free name).
std::string CopyImageToOutput(const std::string& sourcePath, const CImageOutputContext& context,
    CopiedFileKind kind = CopiedFileKind::Picture);
