// A style rule under its name: a box name for all the rules one box
// contributes, "body" for the body rule, "--append--" for a page's custom
// styles. Pages keep lists of them; the site's style sheet is chosen from them.
#pragma once

#include <list>
#include <string>

struct CRulePair
{
    std::string m_strName;
    std::string m_strText;

    friend bool operator==(const CRulePair&, const CRulePair&) = default;
};

using CRuleList = std::list<CRulePair>;
