/*
 * Cuts and rebuilds path strings by index, with no state kept between calls. FileNameStart and
 * ExtensionDot find the two cut points, and the routines that split off or replace a folder, name
 * or extension build on them, so they agree on where a name begins. MakeRelativePath compares
 * lists of components instead, and the command-line routines take only "/" as a separator. The
 * number routines edit their argument in place.
 */
#include "model/files/path_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Index where the file-name part starts (just after the last separator).
size_t FileNameStart(const std::string& path)
{
    const size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? 0 : last + 1;
}

// Index of the "." that opens the file name's extension, or npos.
size_t ExtensionDot(const std::string& path)
{
    const size_t dot = path.rfind('.');
    // A last dot before the file name belongs to a folder: "a.b/c" has its dot at 1 and its name
    // at 4. A leading dot does count, so ".profile" is all extension with an empty base.
    if (dot == std::string::npos || dot < FileNameStart(path)) {
        return std::string::npos;
    }
    return dot;
}

} // namespace

bool IsPathSeparator(char c)
{
    return c == '/' || c == '\\';
}

void SplitPathComponents(const std::string& path, std::vector<std::string>& components)
{
    size_t start = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        if (IsPathSeparator(path[i])) {
            components.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    components.push_back(path.substr(start));
}

std::string MakeRelativePath(const std::string& baseFolder, const std::string& target, bool relative)
{
    if (!relative) {
        return ExtractFileName(target);
    }
    // Empty parts (a leading, doubled or trailing separator) name no folder:
    // counted, "a//b" would climb one level too many.
    const auto folders = [](const std::string& path) {
        std::vector<std::string> parts;
        SplitPathComponents(path, parts);
        std::erase(parts, std::string());
        return parts;
    };
    const std::vector<std::string> base = folders(baseFolder);
    const std::vector<std::string> parts = folders(target);

    size_t common = 0;
    while (common < base.size() && common < parts.size() && base[common] == parts[common]) {
        ++common;
    }
    std::string result;
    // From "/a/b/c" to "/a/d/e.gif" one part is common, so b and c give "../../" and the rest adds
    // "d/e.gif". Equal paths give an empty text.
    for (size_t i = common; i < base.size(); ++i) {
        result += "../";
    }
    for (size_t i = common; i < parts.size(); ++i) {
        if (i > common) {
            result += '/';
        }
        result += parts[i];
    }
    return result;
}

std::string ExtractFolderWithSlash(const std::string& path)
{
    return path.substr(0, FileNameStart(path));
}

std::string ExtractFileName(const std::string& path)
{
    return path.substr(FileNameStart(path));
}

std::string RemoveExtension(const std::string& path)
{
    const size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string ExtractExtension(const std::string& path)
{
    const size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string WithHtmlExtension(const std::string& fileName)
{
    // Endings must be passed in capitals, since only the name's characters are raised before
    // comparing.
    auto endsWith = [&fileName](std::string_view ending) {
        // Without this test the iterator below would start before the name's first character.
        if (fileName.size() < ending.size())
            return false;
        return std::equal(ending.begin(), ending.end(), fileName.end() - std::ptrdiff_t(ending.size()),
            [](char upper, char c) { return std::toupper(static_cast<unsigned char>(c)) == upper; });
    };
    return endsWith(".HTML") || endsWith(".HTM") ? fileName : fileName + ".html";
}

std::string ChangeFileExtension(const std::string& path, std::string extension)
{
    const size_t dot = ExtensionDot(path);
    if (dot != std::string::npos) {
        return path.substr(0, dot + 1) + extension;
    }
    // The old program replaced the last three characters of a name without
    // a dot, so that every three-letter download shared one thumbnail.
    return path + "." + extension;
}

std::string UnquoteCommandLinePath(const std::string& text)
{
    // A lone quote is both front and back, so the length test keeps it from passing for a pair.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

std::string MakeCommandLinePathAbsolute(const std::string& path, const std::string& startFolder)
{
    if (path.empty() || path.front() == '/') {
        return path;
    }
    size_t start = 0;
    // Extra slashes go with each "./", so ".//./a" leaves "a"; a leading "../" does not match and
    // stays in the path.
    while (path.compare(start, 2, "./") == 0) {
        start += 2;
        while (start < path.size() && path[start] == '/') {
            ++start;
        }
    }
    std::string folder = startFolder;
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    // The root already ends in its slash; adding another would give "//a".
    return (folder == "/" ? folder : folder + "/") + path.substr(start);
}

void IncrementTrailingNumber(std::string& text)
{
    size_t digits = text.size();
    while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9') {
        --digits;
    }
    if (digits == text.size()) {
        text += '2';
        return;
    }
    // Decimal text arithmetic: any number of digits, no overflow.
    std::string number = text.substr(digits);
    // All zeros give npos, and the minimum then keeps one digit: "000" becomes "0" and ends as
    // "1".
    number.erase(0, std::min(number.find_first_not_of('0'), number.size() - 1));
    size_t i = number.size();
    // Each trailing 9 turns to 0 and carries: "199" becomes "100", then "200". With "99" no digit
    // is left to raise, so a 1 goes in front of "00".
    while (i > 0 && number[i - 1] == '9') {
        number[--i] = '0';
    }
    if (i == 0) {
        number.insert(number.begin(), '1');
    } else {
        ++number[i - 1];
    }
    text.replace(digits, std::string::npos, number);
}

void IncrementNameNumber(std::string& name)
{
    const size_t dot = ExtensionDot(name);
    if (dot == std::string::npos) {
        IncrementTrailingNumber(name);
        return;
    }
    // Raising the base alone leaves digits in the extension as they are: "clip.mp3" gives
    // "clip2.mp3".
    std::string base = name.substr(0, dot);
    IncrementTrailingNumber(base);
    name = base + name.substr(dot);
}
