// The list pages under test: a fake list view, dialogs answered from a
// script, and a page fixture over the Element Tool's fake surface.
#pragma once

#include "element_pages/core/icon_list_page.h"
#include "element_pages/core/list_page.h"
#include "tests/element_tool_core/element_test_support.h"

#include <deque>

namespace pagestest {

class CFakeListView : public IRecordListView
{
public:
    void SetLines(const std::vector<std::vector<std::string>>& lines) override
    {
        m_vecLines = lines;
        m_vecSelection.clear();
    }
    std::vector<int> GetSelection() const override { return m_vecSelection; }
    void SelectLine(int line) override
    {
        m_vecSelection = { line };
        ++m_nFocused;
    }

    std::vector<std::vector<std::string>> m_vecLines;
    std::vector<int> m_vecSelection;
    int m_nFocused = 0;
};

// The next scripted answer; none left is Cancel.
template <typename T> std::optional<T> NextAnswer(std::deque<std::optional<T>>& answers)
{
    if (answers.empty()) {
        return std::nullopt;
    }
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
}

// The list pages' editing dialogs, answered from a script, as page services.
class CScriptedDialogs
{
public:
    CElementPageServices Services()
    {
        CElementPageServices services;
        services.m_fnEditTextAndLink = [this](const std::string& text, const std::string& link) {
            m_vecTextAndLink.push_back({ text, link });
            return NextAnswer(m_textAndLink);
        };
        services.m_fnEditHtml = [this](const CHtmlEditRequest& request) {
            m_vecHtml.push_back(request);
            return NextAnswer(m_html);
        };
        services.m_fnEditColorful = [this](const CColorfulItem& item) {
            m_vecColorful.push_back(item);
            return NextAnswer(m_colorful);
        };
        services.m_fnEditImageAndLink = [this](const CImageAndLink& start) {
            m_vecImage.push_back(start);
            return NextAnswer(m_image);
        };
        services.m_fnBrowseImage = [this] { return NextAnswer(m_browse).value_or(std::string()); };
        return services;
    }

    // Answers, in order; an empty answer is Cancel; none left is Cancel.
    std::deque<std::optional<std::pair<std::string, std::string>>> m_textAndLink;
    std::deque<std::optional<std::string>> m_html;
    std::deque<std::optional<CColorfulItem>> m_colorful;
    std::deque<std::optional<CImageAndLink>> m_image;
    std::deque<std::optional<std::string>> m_browse;
    // What the dialogs were opened with.
    std::vector<std::pair<std::string, std::string>> m_vecTextAndLink;
    std::vector<CHtmlEditRequest> m_vecHtml;
    std::vector<CColorfulItem> m_vecColorful;
    std::vector<CImageAndLink> m_vecImage;
};

class CFakeIconPicker : public IIconPicker
{
public:
    std::string GetSelectedIcon() const override { return m_strSelected; }
    void SelectIcon(const std::string& name) override
    {
        if (std::find(m_vecIcons.begin(), m_vecIcons.end(), name) != m_vecIcons.end()) {
            m_strSelected = name;
        }
    }
    std::vector<std::string> m_vecIcons { "email.gif", "home.gif", "rss.gif" };
    std::string m_strSelected = "email.gif";
};

// A page over a box of the kind under the page tree's "news" box.
class CListPageFixture : public elementtest::CPageFixture
{
protected:
    CLayoutBox& KindBox(int32_t kind)
    {
        CLayoutBox& box = Box("news");
        box.m_nType = kind;
        return box;
    }
    std::vector<std::string>& Stored() { return Box("news").m_element.m_vecRows; }
    void Select(std::vector<int> lines) { m_list.m_vecSelection = std::move(lines); }
    std::vector<std::string> Column(size_t column) const
    {
        std::vector<std::string> texts;
        for (const auto& line : m_list.m_vecLines) {
            texts.push_back(line.at(column));
        }
        return texts;
    }
    std::vector<std::string> Questions() const
    {
        std::vector<std::string> texts;
        for (const CAskedQuestion& asked : m_prompter.Asked()) {
            texts.push_back(asked.text);
        }
        return texts;
    }

    CFakeListView m_list;
    CScriptedDialogs m_dialogs;
};

} // namespace pagestest
