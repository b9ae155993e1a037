// A settings store in memory for tests, with a switch that makes writing fail
// at a chosen value.
#pragma once

#include "model/options/settings_store.h"

#include <charconv>
#include <map>
#include <string>
#include <vector>

// Keeps settings in a sorted map and reports writes, flushes and failures through public fields,
// so a test can preset values before the code runs and inspect the result afterwards.
class CMemorySettingsStore : public ISettingsStore
{
public:
    bool ReadString(std::string_view section, std::string_view name, std::string& value) const override
    {
        const auto it = m_values.find(Key(section, name));
        if (it == m_values.end()) {
            return false;
        }
        value = it->second;
        return true;
    }
    // Accepts the text only when the whole of it is one decimal number that fits 32 bits: "-12"
    // gives -12, while "12px", " 12" and "+12" fail. On failure the caller's value stays as it
    // was.
    bool ReadInt(std::string_view section, std::string_view name, int32_t& value) const override
    {
        std::string text;
        if (!ReadString(section, name, text) || text.empty()) {
            return false;
        }
        int32_t number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
            return false;
        }
        value = number;
        return true;
    }
    bool WriteString(std::string_view section, std::string_view name, std::string_view value) override
    {
        // Only the name is compared, so the same name fails in whichever section it is written. A
        // refused write reaches neither the map nor the order list.
        if (name == m_failAt) {
            return false;
        }
        m_values[Key(section, name)] = std::string(value);
        // A key written twice appears twice here, though the map holds just its last value.
        m_writeOrder.push_back(Key(section, name));
        return true;
    }
    bool WriteInt(std::string_view section, std::string_view name, int32_t value) override
    {
        return WriteString(section, name, std::to_string(value));
    }
    bool Flush() override
    {
        // Counted before the result is decided, so failed flushes count too.
        ++m_flushes;
        return !m_failFlush;
    }

    // Tests use the same form to look up m_values: section "A" and name "b" give "A/b", and an
    // empty section gives plain "b".
    static std::string Key(std::string_view section, std::string_view name)
    {
        return section.empty() ? std::string(name) : std::string(section) + "/" + std::string(name);
    }

    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_writeOrder;
    std::string m_failAt;
    bool m_failFlush = false;
    int m_flushes = 0;
};
