// The failure of a binary read or write: one of the fixed message texts below,
// which the format routines catch at their top and turn into their own report.
#pragma once

#include <stdexcept>
#include <string>

class CBinaryIoError : public std::runtime_error
{
public:
    explicit CBinaryIoError(const char* text)
        : std::runtime_error(text)
    {
    }
};

// The texts are part of the program's messages; keep them exactly.
inline constexpr const char* kWriteIntegerError = "Write Integer Error.";
inline constexpr const char* kWriteFloatError = "Write Float Error.";
inline constexpr const char* kWriteBoolError = "Write Bool Error.";
inline constexpr const char* kWriteUnsignedCharacterError = "Write Unsigned Character Error.";
inline constexpr const char* kWriteCharacterError = "Write Character Error.";
inline constexpr const char* kReadIntegerError = "Read Integer Error.";
inline constexpr const char* kReadFloatError = "Read Float Error.";
inline constexpr const char* kReadBoolError = "Read Bool Error.";
inline constexpr const char* kReadColorError = "Read COLORREF Error.";
inline constexpr const char* kReadCharacterError = "Read Character Error.";
inline constexpr const char* kReadUnsignedCharacterError = "Read Unsigned Character Error.";
