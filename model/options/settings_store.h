// Where the program keeps its settings between runs: named text and number
// values, grouped in sections. The options use the main section (an empty
// name); other users, such as the window placements, name their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ISettingsStore
{
public:
    virtual ~ISettingsStore() = default;

    // False, with the output untouched, when the value is missing (or, for a
    // number, does not hold a whole number in the int32 range).
    virtual bool ReadString(std::string_view section, std::string_view name, std::string& value) const = 0;
    virtual bool ReadInt(std::string_view section, std::string_view name, int32_t& value) const = 0;

    // False when the value cannot be set.
    virtual bool WriteString(std::string_view section, std::string_view name, std::string_view value) = 0;
    virtual bool WriteInt(std::string_view section, std::string_view name, int32_t value) = 0;

    // Makes the written values last; false when they could not be saved.
    virtual bool Flush() = 0;
};
