// The in-memory model of the program's small XML files (the colour and
// pattern lists): elements with an optional value, attributes and children.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CXmlAttribute
{
    std::string m_strName;
    std::string m_strValue;

    CXmlAttribute() = default;
    CXmlAttribute(std::string strName, std::string strValue)
        : m_strName(std::move(strName))
        , m_strValue(std::move(strValue))
    {
    }
};

struct CXmlElement
{
    std::string m_strName;
    // Written right after the name as ="value"; empty when the element has none.
    std::string m_strValue;
    // In document order; a name may occur more than once.
    std::vector<CXmlAttribute> m_vecAttributes;
    std::vector<CXmlElement> m_vecChildren;

    void Clear();
};

struct CXmlDocument
{
    CXmlElement m_root;
    // Kept with the document for its users; the reader and writer leave them alone.
    std::string m_strText1;
    std::string m_strText2;
};

// The first attribute of that exact name (case-sensitive); null when there is none.
CXmlAttribute* FindXmlAttribute(std::vector<CXmlAttribute>& attributes, std::string_view name);
const CXmlAttribute* FindXmlAttribute(const std::vector<CXmlAttribute>& attributes, std::string_view name);

// The first element of that exact name; null when there is none.
CXmlElement* FindXmlChild(std::vector<CXmlElement>& elements, std::string_view name);
const CXmlElement* FindXmlChild(const std::vector<CXmlElement>& elements, std::string_view name);
