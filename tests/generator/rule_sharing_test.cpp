/*
 * Checks how ShareRulesAcrossPages splits the rules of several pages into one shared list and a
 * rest for each page. A case gives the pages' rules and the names expected in the shared list; the
 * test fills the page outputs, makes the call and rebuilds each page's full set from both parts.
 * The call changes the pages in place, so their own rules are read after it.
 */
#include "generator/site_generator.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A page's rules by name; the inline version differs from the sheet version
// only in where its pictures are referred from, so one text stands for both.
using CPageRules = std::vector<std::pair<const char*, const char*>>;

struct CSharingCase
{
    const char* m_pName;
    std::vector<CPageRules> m_vecPages;
    std::vector<std::string> m_vecShared;
};

// GoogleTest finds this overload through the argument's type and shows the case by name in its
// messages.
void PrintTo(const CSharingCase& value, std::ostream* out)
{
    *out << value.m_pName;
}

class RuleSharing : public testing::TestWithParam<CSharingCase>
{
};

TEST_P(RuleSharing, SheetPlusOwnRulesAreEachPagesFullSet)
{
    std::vector<CPageOutput> pages(GetParam().m_vecPages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        for (const auto& [name, text] : GetParam().m_vecPages[i]) {
            pages[i].m_listSheetRules.push_back({ name, text });
            pages[i].m_listInlineRules.push_back({ name, text });
        }
    }
    const CRuleList shared = ShareRulesAcrossPages(pages);
    std::vector<std::string> sharedNames;
    std::map<std::string, std::string> sharedText;
    for (const CRulePair& rule : shared) {
        sharedNames.push_back(rule.m_strName);
        // Emplace refuses a name that is already there, so a rule shared twice fails here.
        EXPECT_TRUE(sharedText.emplace(rule.m_strName, rule.m_strText).second) << "twice: " << rule.m_strName;
    }
    // Comparing vectors makes the order count too: menu must come before x.
    EXPECT_EQ(sharedNames, GetParam().m_vecShared);

    for (size_t i = 0; i < pages.size(); ++i) {
        std::map<std::string, std::string> own;
        for (const CRulePair& rule : pages[i].m_listInlineRules) {
            own.emplace(rule.m_strName, rule.m_strText);
            EXPECT_EQ(sharedText.count(rule.m_strName), 0u)
                << "page " << i << " keeps shared " << rule.m_strName;
        }
        for (const auto& [name, text] : GetParam().m_vecPages[i]) {
            const auto inSheet = sharedText.find(name);
            // For a rule in neither place own[name] adds an empty text, so a lost rule shows up as
            // a mismatch.
            const std::string& got = inSheet != sharedText.end() ? inSheet->second : own[name];
            EXPECT_EQ(got, text) << "page " << i << " rule " << name;
        }
    }
}

// In ConflictFoundOnALaterPage the first and third pages agree on a but the fourth differs, so
// just b is shared. In AbsentPagesAreNotAsked the second page has no menu, yet menu is shared.
INSTANTIATE_TEST_SUITE_P(Cases, RuleSharing,
    testing::Values(CSharingCase { "SinglePageSharesEverything", { { { "sitemain", "a" }, { "body", "b" } } },
                        { "sitemain", "body" } },
        CSharingCase { "DifferentRootsStayInline",
            { { { "sitemain", "wide" }, { "body", "b" } }, { { "sitemain", "narrow" }, { "body", "b" } } },
            { "body" } },
        CSharingCase { "AbsentPagesAreNotAsked",
            { { { "menu", "m" }, { "x", "1" } }, { { "x", "1" } }, { { "menu", "m" }, { "x", "1" } } },
            { "menu", "x" } },
        CSharingCase { "ConflictFoundOnALaterPage",
            { { { "a", "1" } }, { { "b", "2" } }, { { "a", "1" } }, { { "a", "other" } } }, { "b" } },
        CSharingCase { "IdenticalCustomStylesShareOneAppend",
            { { { "--append--", "p {}" } }, { { "--append--", "p {}" } } }, { "--append--" } },
        CSharingCase { "DifferentCustomStylesStayInline",
            { { { "--append--", "p {}" } }, { { "--append--", "h1 {}" } } }, {} }),
    [](const testing::TestParamInfo<CSharingCase>& info) { return std::string(info.param.m_pName); });

} // namespace
