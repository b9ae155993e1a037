// Turns fragment text into the editor's flat token sequence and writes the
// tokens back. The parser never rejects input: what it does not understand
// becomes tokens that write back verbatim.
#pragma once

#include "html_editor/core/html_token.h"

#include <deque>
#include <string>
#include <vector>

class CHtmlParser
{
public:
    CHtmlParser(std::vector<CHtmlToken>& tokens, const std::string& text)
        : m_pTokens(&tokens)
        , m_pText(&text)
    {
    }

    // Empties the token sequence and fills it from the text, left to right.
    void Parse();

    // The markup of all tokens joined, nothing added or removed.
    std::string WriteHtml() const;
    static std::string WriteHtml(const std::vector<CHtmlToken>& tokens);

private:
    // Each returns the number of bytes consumed at `at`, 0 when it does not
    // apply.
    size_t ParseEntity(size_t at);
    size_t ParseTag(size_t at);
    size_t ParseDivision(size_t at, std::string_view window);
    size_t ParseSpan(size_t at, std::string_view window);
    size_t ParseFixedTag(size_t at, std::string_view window, bool& stopHere);
    size_t ParseOtherTag(size_t at);
    // The index just past the '>' that ends the tag at `tagStart`, searching
    // from `from`; 0 when a '<' or the end of the text comes first.
    size_t FindTagEnd(size_t tagStart, size_t from) const;
    void Append(
        std::string markup, int32_t kind, std::string display = {}, COLORREF colour = 0, int32_t value = 0);
    static int32_t PopOr(std::deque<int32_t>& stack, int32_t fallback);

    std::vector<CHtmlToken>* m_pTokens;
    const std::string* m_pText;
    // For every division and span opened and not yet closed, the kind its
    // closing tag gets.
    std::deque<int32_t> m_divisionEnds;
    std::deque<int32_t> m_spanEnds;
    // The same for "<b>" and "<i>": a closing "</b>" of a bold tag written
    // verbatim keeps its own name, since the opening one was not changed
    // into "<strong>".
    std::deque<int32_t> m_boldEnds;
    std::deque<int32_t> m_italicEnds;
};
