/*
 * Hands one absolute path to GIO's trash call; other paths are refused first, and the error is
 * freed unread because the caller learns only whether the move worked.
 */
#include "platform/recycle_bin.h"

#include <gio/gio.h>

bool MoveToRecycleBin(const std::string& path)
{
    if (path.empty() || path[0] != '/') {
        return false;
    }
    GFile* file = g_file_new_for_path(path.c_str());
    GError* error = nullptr;
    const gboolean moved = g_file_trash(file, nullptr, &error);
    if (error != nullptr) {
        g_error_free(error);
    }
    g_object_unref(file);
    return moved != FALSE;
}
