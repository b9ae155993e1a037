// The recent-file list.
#include "shell/recent_file_list.h"

#include "model/options/settings_store.h"

#include <algorithm>

namespace {

constexpr char kSection[] = "Recent File List";

// Positions count from 0 and stored names from 1: index 0 is "File1", index 14 is "File15".
std::string EntryName(int index)
{
    return "File" + std::to_string(index + 1);
}

} // namespace

CRecentFileList::CRecentFileList(ISettingsStore* store)
    : m_pStore(store)
{
    if (!m_pStore)
        return;
    // Empty slots and repeated paths are skipped, so gaps close: "a", "", "b", "a" loads as "a",
    // "b".
    for (int i = 0; i < kSize; ++i) {
        std::string path;
        if (m_pStore->ReadString(kSection, EntryName(i), path) && !path.empty()
            && std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end())
            m_entries.push_back(path);
    }
}

void CRecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    // The old entry goes first so the insert cannot list the path twice.
    m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), path), m_entries.end());
    m_entries.insert(m_entries.begin(), path);
    if (m_entries.size() > static_cast<size_t>(kSize))
        m_entries.resize(kSize);
    Save();
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    m_entries.erase(m_entries.begin() + index);
    Save();
}

void CRecentFileList::Save() const
{
    if (!m_pStore)
        return;
    // All slots are written, since a shorter list would otherwise leave old paths in the store to
    // come back on the next load.
    for (int i = 0; i < kSize; ++i)
        m_pStore->WriteString(kSection, EntryName(i), i < GetSize() ? m_entries[static_cast<size_t>(i)] : "");
}
