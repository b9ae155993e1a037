/*
 * Hashes a file in pieces of 64 KiB, so the memory used does not grow with the file, and returns a
 * digest only when read has reported the end of the file.
 */
#include "platform/file_digest.h"

#include <glib.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

std::optional<std::string> FileSha256(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(
        g_checksum_new(G_CHECKSUM_SHA256), &g_checksum_free);
    unsigned char buffer[65536];
    bool read = true;
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of the file, a negative count an error; an empty file thus still gets a
        // digest, that of no bytes.
        if (count <= 0) {
            read = count == 0;
            break;
        }
        g_checksum_update(checksum.get(), buffer, gsize(count));
    }
    close(fd);
    if (!read) {
        return std::nullopt;
    }
    // The checksum owns this text and frees it on return, hence the copy.
    return std::string(g_checksum_get_string(checksum.get()));
}
