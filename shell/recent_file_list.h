// The recent-file list: the 15 projects opened or saved last, newest first,
// kept between runs in the settings section "Recent File List" as "File1" to
// "File15".
#pragma once

#include <string>
#include <vector>

class ISettingsStore;

class CRecentFileList
{
public:
    static constexpr int kSize = 15;
    // Names are cut to this many characters where the list is shown.
    static constexpr int kDisplayLength = 30;

    // The list as stored; a missing store gives an empty list that is not kept.
    explicit CRecentFileList(ISettingsStore* store);

    // Puts the path first; an entry for the same path moves up instead of
    // being listed twice, and the oldest falls off a full list.
    void Add(const std::string& path);
    // Removes the entry; nothing for a position out of range.
    void Remove(int index);

    int GetSize() const { return static_cast<int>(m_entries.size()); }
    const std::string& operator[](int index) const { return m_entries[static_cast<size_t>(index)]; }
    const std::vector<std::string>& Entries() const { return m_entries; }

    // Writes every slot (empty past the end) to the store.
    void Save() const;

private:
    ISettingsStore* m_pStore;
    std::vector<std::string> m_entries;
};
