/*
 * Keeps the character sets in two forms: a constant array of string views, and the global vector
 * of owned strings that the look-ups read. FillCharsetTable has to run first, because the look-ups
 * consult just the vector: before that, GetCharsetEntry throws even for index 0 and
 * FindCharsetIndex returns -1 even for "utf-8". An index is a row's position in the constant
 * array, so reordering the rows changes what each index means.
 */
#include "model/tables/charset_table.h"

#include <stdexcept>
#include <string_view>

namespace {

// The views point at string literals, which last as long as the program.
struct CharsetName
{
    std::string_view displayName;
    std::string_view charsetName;
};

// The order is the lists' order; pages and options store the charset name.
constexpr CharsetName kCharsets[kCharsetCount] = {
    { "Universal Alphabet (UTF-8)", "utf-8" },
    { "Arabic Alphabet (ISO)", "iso-8859-6" },
    { "Arabic Alphabet (Windows)", "windows-1256" },
    { "Baltic Alphabet (ISO)", "iso-8859-4" },
    { "Baltic Alphabet (Windows)", "windows-1257" },
    { "Central European Alphabet (DOS)", "ibm852" },
    { "Central European Alphabet (ISO)", "iso-8859-2" },
    { "Central European Alphabet (Windows)", "windows-1250" },
    { "Chinese Simplified (GB2312)", "gb2312" },
    { "Chinese Simplified (HZ)", "hz-gb-2312" },
    { "Chinese Traditional (Big5)", "big5" },
    { "Cyrillic Alphabet (ISO)", "iso-8859-5" },
    { "Cyrillic Alphabet (Windows)", "windows-1251" },
    { "Cyrillic Alphabet (KOI8-R)", "koi8-r" },
    { "English, Western Alphabet (ISO)", "iso-8859-1" },
    { "English, Western Alphabet (Windows)", "windows-1252" },
    { "Greek Alphabet (ISO)", "iso-8859-7" },
    { "Greek Alphabet (Windows)", "windows-1253" },
    { "Hebrew Alphabet (ISO)", "iso-8859-8" },
    { "Hebrew Alphabet (Windows)", "windows-1255" },
    { "Japanese (EUC)", "x-euc" },
    { "Japanese (Shift-JIS)", "shift-jis" },
    { "Korean (EUC)", "euc-kr" },
    { "Latin 3 Alphabet (ISO)", "iso-8859-3" },
    { "Thai (Windows)", "windows-874" },
    { "Turkish Alphabet (Windows)", "windows-1254" },
    { "Vietnamese Alphabet (Windows)", "windows-1258" },
};

} // namespace

constinit std::vector<CCharsetEntry> g_charsetTable;

void ResizeCharsetTable()
{
    g_charsetTable.resize(kCharsetCount);
}

void FillCharsetTable()
{
    ResizeCharsetTable();
    // Both containers hold kCharsetCount entries, so i from 0 to 26 fits each. If the count were
    // raised without adding rows, the extra entries would get empty names with no compile error.
    for (int i = 0; i < kCharsetCount; ++i) {
        g_charsetTable[i].m_strDisplayName = kCharsets[i].displayName;
        g_charsetTable[i].m_strCharsetName = kCharsets[i].charsetName;
    }
}

CCharsetEntry GetCharsetEntry(int index)
{
    if (index < 0 || std::size_t(index) >= g_charsetTable.size()) {
        throw std::out_of_range("character set index out of range");
    }
    return g_charsetTable[std::size_t(index)];
}

// A linear scan: "iso-8859-1" gives 14. Test for -1 before passing the result to GetCharsetEntry,
// which throws on it.
int FindCharsetIndex(const std::string& charsetName)
{
    for (std::size_t i = 0; i < g_charsetTable.size(); ++i) {
        if (g_charsetTable[i].m_strCharsetName == charsetName) {
            return int(i);
        }
    }
    return -1;
}
