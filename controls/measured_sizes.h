// The size the toolkit gives one kind of control for a text, measured once
// for the life of the program: the pages make many controls with the same
// few texts, and each measure costs the toolkit a style lookup and a text
// layout.
#pragma once

#include <wx/gdicmn.h>

#include <string>
#include <unordered_map>

class CMeasuredSizes
{
public:
    // The size kept for the text; null before it was first measured.
    const wxSize* Find(const std::string& text) const
    {
        const auto found = m_sizes.find(text);
        return found == m_sizes.end() ? nullptr : &found->second;
    }
    void Keep(const std::string& text, const wxSize& size) { m_sizes[text] = size; }

    // The size kept for the text, measured by measure() the first time.
    template <typename Measure> wxSize For(const std::string& text, Measure measure)
    {
        if (const wxSize* known = Find(text)) {
            return *known;
        }
        const wxSize size = measure();
        Keep(text, size);
        return size;
    }

private:
    std::unordered_map<std::string, wxSize> m_sizes;
};
