// The rules of the project dialogs.
#include "shell/project_dialog_rules.h"

#include "model/tables/charset_table.h"

#include <climits>

// Digits are read until the first other character, so "12px" gives 12 and "-5" gives 0.
int32_t ParseLeadingNumber(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, before the 64-bit value can overflow, however many digits the
        // text has.
        if (value > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<int32_t>(value);
}

// Stops at the first failing check with `values` untouched; only a form that passes them all fills
// it.
std::optional<std::string> CheckNewProjectForm(const SNewProjectForm& form, SNewProjectValues& values)
{
    if (form.name.empty())
        return std::string("Error: Project name is empty.");
    // The name becomes the project file's name in the folder.
    if (form.name.find('/') != std::string::npos || form.name.find('\0') != std::string::npos)
        return std::string("Error: A project name cannot hold \"/\".");
    if (form.folder.empty())
        return std::string("Error: Project path is empty.");
    if (form.folder.front() != '/')
        return std::string("Error: Project path must be a full path (starting with \"/\").");
    values.name = form.name;
    values.folder = form.folder;
    values.charset = "iso-8859-1";
    // An index outside the table, such as -1 for no selection, keeps the iso-8859-1 set above.
    if (form.charsetIndex >= 0 && form.charsetIndex < static_cast<int>(g_charsetTable.size()))
        values.charset = g_charsetTable[static_cast<size_t>(form.charsetIndex)].m_strCharsetName;
    // Text without leading digits gives 0 here and no message.
    values.width = ParseLeadingNumber(form.widthText);
    values.height = ParseLeadingNumber(form.heightText);
    return std::nullopt;
}
