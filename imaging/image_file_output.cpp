#include "imaging/image_file_output.h"

#include "model/files/safe_file_writer.h"

bool WriteImageFileBytes(const std::string& path, std::span<const uint8_t> bytes)
{
    return ReplaceFileContent(path, bytes.data(), bytes.size());
}
