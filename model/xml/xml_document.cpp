/*
 * Empties XML elements and looks up attributes and children by name; the const and non-const
 * lookups share one linear search that stops at the first match.
 */
#include "model/xml/xml_document.h"

#include <algorithm>

void CXmlElement::Clear()
{
    m_strName.clear();
    m_strValue.clear();
    m_vecAttributes.clear();
    m_vecChildren.clear();
}

namespace {

template <typename Vector> auto FindByName(Vector& items, std::string_view name)
{
    // The result points into the caller's vector, so adding or removing items there can leave it
    // dangling.
    auto it = std::find_if(
        items.begin(), items.end(), [name](const auto& item) { return item.m_strName == name; });
    return it == items.end() ? nullptr : &*it;
}

} // namespace

CXmlAttribute* FindXmlAttribute(std::vector<CXmlAttribute>& attributes, std::string_view name)
{
    return FindByName(attributes, name);
}

const CXmlAttribute* FindXmlAttribute(const std::vector<CXmlAttribute>& attributes, std::string_view name)
{
    return FindByName(attributes, name);
}

CXmlElement* FindXmlChild(std::vector<CXmlElement>& elements, std::string_view name)
{
    return FindByName(elements, name);
}

const CXmlElement* FindXmlChild(const std::vector<CXmlElement>& elements, std::string_view name)
{
    return FindByName(elements, name);
}
