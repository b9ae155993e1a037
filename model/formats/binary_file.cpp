#include "model/formats/binary_file.h"

#include "model/files/file_routines.h"
#include "model/files/safe_file_writer.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_writer.h"

#include <new>

bool LoadBinaryFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes,
    std::string_view signature, std::string* error)
{
    std::string message;
    switch (ReadWholeFileWithin(path, bytes, maxBytes, signature)) {
    case WholeFileRead::kRead:
        return true;
    case WholeFileRead::kEmpty:
        message = "The file " + path + " is empty.";
        break;
    case WholeFileRead::kUnreadable:
        message = "Cannot open " + path + ".";
        break;
    case WholeFileRead::kTooLarge:
        message = FileTooLargeMessage(path);
        break;
    }
    if (error) {
        *error = message;
    }
    return false;
}

bool ParseBinaryFile(const std::string& path, uint64_t maxBytes, std::string_view signature,
    std::string* error, const std::function<void(std::span<const uint8_t>)>& parse)
{
    std::vector<uint8_t> bytes;
    if (!LoadBinaryFile(path, bytes, maxBytes, signature, error)) {
        return false;
    }
    try {
        parse(bytes);
        return true;
    } catch (const CBinaryIoError& failure) {
        SetReadError(error, failure.what());
    } catch (const std::bad_alloc&) {
        SetReadError(error, kOutOfMemoryError);
    }
    return false;
}

std::string FileTooLargeMessage(const std::string& path)
{
    return "The file " + path + " is too large to be one of this program's files.";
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
