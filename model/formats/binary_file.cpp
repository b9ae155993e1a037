#include "model/formats/binary_file.h"

#include "model/files/file_routines.h"
#include "model/files/safe_file_writer.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_writer.h"

#include <cstdio>
#include <cstdlib>
#include <new>

bool LoadBinaryFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    return ReadFileToBytes(bytes, path);
}

bool SaveBinaryFile(const std::string& path, const std::function<void(CBinaryWriter&)>& body)
{
    // The file is built in memory and handed to the safe writer whole, so a
    // format error half-way never touches the disk.
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    if (memory == nullptr) {
        return false;
    }
    bool written = true;
    try {
        CBinaryWriter writer(memory);
        body(writer);
    } catch (const CBinaryIoError&) {
        written = false;
    } catch (const std::bad_alloc&) {
        written = false;
    }
    written = std::fclose(memory) == 0 && written;
    written = written && ReplaceFileContent(path, buffer, size);
    std::free(buffer);
    return written;
}

bool SaveWholeFile(const std::string& path, std::span<const uint8_t> bytes)
{
    return ReplaceFileContent(path, bytes.data(), bytes.size());
}
