// A cache of what a view makes for the texts it draws (their sizes, their
// pictures), by text: the least recently used entry goes first when it is
// full. It holds at least `minimum` entries, and never drops an entry used
// since the current repaint began, so it grows to hold every text of the
// largest repaint: a view showing more texts than the minimum finds each of
// them again at the next repaint instead of making all of them anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

template <typename Value> class CRepaintCache
{
public:
    explicit CRepaintCache(size_t minimum)
        : m_nMinimum(minimum)
    {
    }
    CRepaintCache(const CRepaintCache&) = delete;
    CRepaintCache& operator=(const CRepaintCache&) = delete;
    CRepaintCache(CRepaintCache&&) = default;
    CRepaintCache& operator=(CRepaintCache&&) = default;

    // A new repaint begins: the entries used before it may go.
    void BeginRepaint() { ++m_nRepaint; }

    // The entry of the text, now the most recently used; null when absent.
    Value* Find(std::string_view key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end()) {
            return nullptr;
        }
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        found->second->m_nRepaint = m_nRepaint;
        return &found->second->m_value;
    }

    // Adds the entry of a text not in the cache, dropping the least recently
    // used one when the cache is full and that one was not used in this
    // repaint.
    Value& Insert(std::string key, Value value)
    {
        if (m_entries.size() >= m_nMinimum && !m_entries.empty() && m_entries.back().m_nRepaint != m_nRepaint) {
            m_index.erase(m_entries.back().m_strKey);
            m_entries.pop_back();
        }
        m_entries.push_front({ std::move(key), std::move(value), m_nRepaint });
        m_index.emplace(m_entries.front().m_strKey, m_entries.begin());
        return m_entries.front().m_value;
    }

    size_t Size() const { return m_entries.size(); }

private:
    struct CEntry
    {
        std::string m_strKey;
        Value m_value;
        uint64_t m_nRepaint;
    };

    size_t m_nMinimum;
    uint64_t m_nRepaint = 0;
    // The most recently used first; the index's keys are views of the
    // entries' own keys, which a list never moves.
    std::list<CEntry> m_entries;
    std::unordered_map<std::string_view, typename std::list<CEntry>::iterator> m_index;
};
