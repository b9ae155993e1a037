// The named entities the fragment editor knows: the parser decodes them into
// the characters it shows, and typing and pasting encode characters back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// An entity and the text shown for it; both empty when nothing matched.
struct CEntityPair
{
    std::string entity; // the lower-case name with '&' and ';', e.g. "&lt;"
    std::string character; // UTF-8 text shown for it

    bool IsEmpty() const { return entity.empty(); }
    friend bool operator==(const CEntityPair&, const CEntityPair&) = default;
};

// The entity of a Unicode code point, or the empty pair. A blank, "(C)" and
// "(R)" are never encoded: typed text keeps them as they are.
CEntityPair EncodeEntity(uint32_t codePoint);

// The entity at the start of the text (which starts at an '&'): only the
// first 8 bytes are read, and a name is recognised in any case when its ';'
// follows within them. Numeric references are not in the table.
CEntityPair DecodeEntity(std::string_view text);

// The UTF-8 bytes of a code point (U+FFFD for one that has none).
std::string EncodeUtf8(uint32_t codePoint);

// The length of the well-formed UTF-8 sequence at the start of the text and
// its code point; 0 when the first byte starts no well-formed sequence.
size_t DecodeUtf8(std::string_view text, uint32_t& codePoint);
