// The size the toolkit gives one kind of control for a text, measured once
// for the life of the program: the pages make many controls with the same
// few texts, and each measure costs the toolkit a style lookup and a text
// layout.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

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

class wxWindow;

// The width of a single line of text in a window's font, laid out once per
// text without making a control for it.
int MeasureLineWidth(wxWindow& window, const wxString& text);

// The size the toolkit gives a control of one class (a group box, say) for
// a one-line text: its frame around the text, read from the first
// control measured whole, then the text's own width in that frame.
class CTextControlSizes
{
public:
    // The size for the text; measure() gives the toolkit's own measure of a
    // control made with it (called when nothing is known yet, or for a
    // text of more than one line).
    template <typename Measure> wxSize For(wxWindow& window, const wxString& text, Measure measure)
    {
        const std::string key = text.utf8_string();
        if (const wxSize* known = m_sizes.Find(key)) {
            return *known;
        }
        wxSize size;
        if (text.Find('\n') != wxNOT_FOUND) {
            size = measure();
        } else if (m_frame.x < 0) {
            size = measure();
            m_frame = wxSize(size.x - MeasureLineWidth(window, text), size.y);
        } else {
            size = wxSize(MeasureLineWidth(window, text) + m_frame.x, m_frame.y);
        }
        m_sizes.Keep(key, size);
        return size;
    }

private:
    CMeasuredSizes m_sizes;
    wxSize m_frame { -1, -1 };
};
