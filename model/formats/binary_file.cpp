/*
 * Loads and saves whole files around callbacks that know the format. Loading first looks at the
 * magic and version, reads the rest only when that head is not refused, and hands the bytes to the
 * parser. Saving runs the callback on a writer and makes the result count only after the last
 * step, a commit or a close, has succeeded. The reader's and writer's exceptions end here as
 * false, with a message where the function takes one.
 */
#include "model/formats/binary_file.h"

#include "model/files/file_routines.h"
#include "model/files/safe_file_writer.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

bool ReadRefusedVersionHead(const std::string& path, const CFormatHead& head, std::vector<uint8_t>& bytes)
{
    const size_t length = head.magic.size() + sizeof(int32_t);
    std::vector<uint8_t> start;
    // A file too short for a head is not judged here; the full load deals with it and picks the
    // message.
    if (head.versions.empty() || !ReadRegularFile(path, start, length) || start.size() != length) {
        return false;
    }
    CBinaryReader reader(start);
    // ReadChars cuts at a zero byte, so a magic containing one would never match and the version
    // check would be passed over.
    if (reader.ReadChars(int32_t(head.magic.size())) != head.magic) {
        return false;
    }
    const int32_t version = reader.ReadInt32();
    if (std::find(head.versions.begin(), head.versions.end(), version) != head.versions.end()) {
        return false;
    }
    // Swapped in only after every test, which keeps the caller's bytes untouched on each false
    // return.
    bytes.swap(start);
    return true;
}

bool LoadBinaryFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes,
    const CFormatHead& head, std::string* error)
{
    // True here means that bytes holds the head alone, so a parser must check the version before
    // it reads further.
    if (ReadRefusedVersionHead(path, head, bytes)) {
        return true;
    }
    std::string message;
    switch (ReadWholeFileWithin(path, bytes, maxBytes, head.magic)) {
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

bool ParseBinaryFile(const std::string& path, uint64_t maxBytes, const CFormatHead& head, std::string* error,
    const std::function<void(std::span<const uint8_t>)>& parse)
{
    std::vector<uint8_t> bytes;
    if (!LoadBinaryFile(path, bytes, maxBytes, head, error)) {
        return false;
    }
    // Only these two failures become a message; any other exception from parse goes on to the
    // caller.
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

bool SaveBinaryFile(
    const std::string& path, const std::function<void(CBinaryWriter&)>& body, CSafeFileWriter::Sync sync)
{
    // Each early return below skips Commit, so path keeps its old content.
    CSafeFileWriter file(CSafeFileWriter::TempFile::kUnnamedWherePossible, sync);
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

bool WriteToBytes(std::vector<uint8_t>& bytes, const std::function<void(CBinaryWriter&)>& body, std::string* error)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    if (memory == nullptr) {
        SetReadError(error, kOutOfMemoryError);
        return false;
    }
    bool written = true;
    try {
        CBinaryWriter writer(memory);
        body(writer);
    } catch (const CBinaryIoError& failure) {
        SetReadError(error, failure.what());
        written = false;
    }
    // The buffer and size are valid only once the stream is closed, so this comes before the copy.
    // Testing written second closes the stream even after a failed body and keeps that body's
    // message.
    if (std::fclose(memory) != 0 && written) {
        SetReadError(error, kOutOfMemoryError);
        written = false;
    }
    if (written) {
        bytes.assign(buffer, buffer + size);
    }
    // The memory stream's buffer belongs to the caller and must be freed after a failure too.
    std::free(buffer);
    return written;
}

bool SaveWholeFile(const std::string& path, std::span<const uint8_t> bytes, CSafeFileWriter::Sync sync)
{
    return ReplaceFileContent(path, bytes.data(), bytes.size(), nullptr, sync);
}
