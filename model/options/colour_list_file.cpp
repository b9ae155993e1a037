/*
 * Loads the user's named colours from an XML file and creates that file from the built-in table
 * when it cannot be loaded. Reading and writing share one layout: a "ColorList" element whose
 * children have a "Name" and a hexadecimal "Color" attribute. A failed read may write the defaults
 * to disk but does not put them into the caller's list, so they are first seen at the next read.
 */
#include "model/options/colour_list_file.h"

#include "model/files/file_routines.h"
#include "model/files/folder_tree.h"
#include "model/files/program_folders.h"
#include "model/tables/named_colour_table.h"
#include "model/text/colour_text.h"
#include "model/xml/xml_file.h"

#include <filesystem>

namespace {

// The default list stops before the table's last entry, "more", which only the combo boxes show.
constexpr size_t kDefaultColorCount = kNamedColorCount - 1;

// An empty result means there is no user data folder, and LoadColorList then does nothing.
std::string GetColorListPath()
{
    const std::string folder = GetUserDataFolder();
    return folder.empty() ? std::string() : folder + "/color.xml";
}

} // namespace

bool ReadColorListFile(const std::string& path, std::vector<CColorEntry>& list)
{
    CXmlDocument document;
    try {
        LoadXmlFile(path, document);
    } catch (const CXmlError&) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            // An empty result means the damaged file could not be moved and is still in place.
            if (MoveDamagedFileAside(path).empty()) {
                // Rather keep the user's file than write the default over it.
                return false;
            }
        }
        // The folder may not exist yet on a first start, and saving needs it.
        if (CreateFolderPath(std::filesystem::path(path).parent_path().string())) {
            WriteDefaultColorListFile(path);
        }
        return false;
    }
    const CXmlElement* colours = FindXmlChild(document.m_root.m_vecChildren, "ColorList");
    if (!colours) {
        // A well-formed file without a "ColorList" counts as read: nothing is appended and no
        // default is written.
        return true;
    }
    for (const CXmlElement& element : colours->m_vecChildren) {
        const CXmlAttribute* name = FindXmlAttribute(element.m_vecAttributes, "Name");
        const CXmlAttribute* colour = FindXmlAttribute(element.m_vecAttributes, "Color");
        // Entries lacking either attribute are skipped. Element names are not looked at, so
        // "Color1" and the like carry no meaning here.
        if (name && colour) {
            list.emplace_back(name->m_strValue, COLORREF(ParseHexNumber(colour->m_strValue)));
        }
    }
    return true;
}

bool WriteDefaultColorListFile(const std::string& path)
{
    CXmlDocument document;
    document.m_root.m_strName = "BramblecoColorListXML";
    document.m_root.m_vecAttributes.emplace_back("Version", "1.0");
    CXmlElement colours;
    colours.m_strName = "ColorList";
    for (size_t i = 0; i < kDefaultColorCount; ++i) {
        CXmlElement element;
        element.m_strName = "Color" + std::to_string(i + 1);
        element.m_vecAttributes.emplace_back("Name", std::string(g_namedColorTable[i].GetName()));
        // Stored as the plain COLORREF number, which ParseHexNumber turns back: 0xff becomes
        // "0000ff".
        element.m_vecAttributes.emplace_back("Color", FormatHex6(int32_t(g_namedColorTable[i].m_clrColor)));
        colours.m_vecChildren.push_back(std::move(element));
    }
    document.m_root.m_vecChildren.push_back(std::move(colours));
    try {
        SaveXmlFile(path, document);
    } catch (const CXmlError&) {
        return false;
    }
    return true;
}

void LoadColorList()
{
    const std::string path = GetColorListPath();
    if (!path.empty()) {
        ReadColorListFile(path, g_colorList);
    }
}

void WriteDefaultColorList()
{
    const std::string folder = GetUserDataFolder();
    if (!folder.empty() && CreateFolderPath(folder)) {
        WriteDefaultColorListFile(GetColorListPath());
    }
}
