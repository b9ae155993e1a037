#include "model/formats/binary_file.h"

#include "model/files/replacing_file.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_writer.h"

bool LoadBinaryFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    return ReadFileToBytes(bytes, path);
}

bool SaveBinaryFile(const std::string& path, const std::function<void(CBinaryWriter&)>& body)
{
    CReplacingFile file(path);
    if (!file.File()) {
        return false;
    }
    try {
        CBinaryWriter writer(file.File());
        body(writer);
    } catch (const CBinaryIoError&) {
        return false;
    }
    return file.Commit();
}

bool SaveWholeFile(const std::string& path, std::span<const uint8_t> bytes)
{
    return SaveBinaryFile(path, [bytes](CBinaryWriter& writer) { writer.WriteBytes(bytes); });
}
