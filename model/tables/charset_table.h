// The character sets a page can be written in: the name shown in the lists
// and the charset name written into the page and stored in files.
#pragma once

#include <string>
#include <vector>

struct CCharsetEntry
{
    std::string m_strDisplayName;
    std::string m_strCharsetName;
};

inline constexpr int kCharsetCount = 27;

// Constant-initialised empty; FillCharsetTable fills it at start-up.
extern std::vector<CCharsetEntry> g_charsetTable;

// Sets g_charsetTable to the 27 character sets, "utf-8" first.
void FillCharsetTable();
// Grows g_charsetTable with empty entries, or shrinks it, to 27 entries.
void ResizeCharsetTable();
// The entry at index; std::out_of_range outside 0..26.
CCharsetEntry GetCharsetEntry(int index);
// The index of the first entry whose charset name equals charsetName exactly
// (case counts); -1 when none does.
int FindCharsetIndex(const std::string& charsetName);
