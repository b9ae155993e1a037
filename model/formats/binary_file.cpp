#include "model/formats/binary_file.h"

#include "model/files/file_routines.h"
#include "model/files/safe_file_writer.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_writer.h"

#include <new>

bool LoadBinaryFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    return ReadFileToBytes(bytes, path);
}

bool SaveBinaryFile(const std::string& path, const std::function<void(CBinaryWriter&)>& body)
{
    CSafeFileWriter file;
    if (!file.Open(path)) {
        return false;
    }
    try {
        CBinaryWriter writer(file);
        body(writer);
    } catch (const CBinaryIoError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return file.Commit();
}

bool SaveWholeFile(const std::string& path, std::span<const uint8_t> bytes)
{
    return ReplaceFileContent(path, bytes.data(), bytes.size());
}
