// The persisted options as one table: each row names a value of the
// settings store, the field it fills and its default. One routine walks it
// to set the defaults, one to read the store and one to write it.
#pragma once

#include "model/types.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

class CGlobalOption;

using OptionTextField = std::string& (*)(CGlobalOption&);
using OptionIntField = int32_t& (*)(CGlobalOption&);
using OptionCounterField = std::atomic<int32_t>& (*)(CGlobalOption&);
using OptionBoolField = bool& (*)(CGlobalOption&);
using OptionColourField = COLORREF& (*)(CGlobalOption&);
using OptionTextListField = std::vector<std::string>& (*)(CGlobalOption&);

using OptionField = std::variant<OptionTextField, OptionIntField, OptionCounterField, OptionBoolField,
    OptionColourField, OptionTextListField>;
using OptionDefault = std::variant<const char*, int32_t, bool, COLORREF>;

struct COptionValue
{
    // The value's name in the store; for a list, the format of its entries'
    // names, with "%d" standing for the entry's index.
    const char* pszName;
    OptionField field;
    OptionDefault defaultValue;
    // A list whose length is stored under this name (the font names); null
    // for the list of kRecentFolderCount entries.
    const char* pszCountName = nullptr;
};

// In the order in which the values are written.
std::span<const COptionValue> GetOptionTable();

// A list entry's name: the format with "%d" replaced by the index.
std::string FormatOptionListName(const char* pszFormat, int nIndex);

// Font-name lists longer than this are not read: the count is not trusted.
inline constexpr int32_t kMaxStoredFontNames = 4096;
