#include "model/text/style_block.h"

#include "model/files/file_routines.h"

#include <algorithm>
#include <filesystem>
#include <array>
#include <string_view>
#include <utility>

namespace {

// The page writer opens its inline styles with exactly this tag.
constexpr std::string_view kStyleOpenTag = "<style type=\"text/css\">";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::string result;
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

} // namespace

std::string FormatStyleBlock(const std::string& html, bool expand)
{
    size_t open = html.find("<style");
    if (open == std::string::npos) {
        return html;
    }
    size_t close = html.find("</style>", open);
    if (close == std::string::npos || !expand) {
        return html;
    }
    // A shorter opening tag than the page writer's leaves nothing to lay out,
    // and the text between stays in the prefix.
    size_t middleStart = std::min(open + kStyleOpenTag.size(), html.size());
    std::string middle = close > middleStart ? html.substr(middleStart, close - middleStart) : std::string();
    size_t suffixStart = std::max(close, middleStart);

    // The order matters: blanks after a semicolon go before every semicolon
    // gets its line break, and the indent before a closing brace goes last.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSteps = { {
        { "{", "\r\n{\r\n    " },
        { ";  ", ";" },
        { "; ", ";" },
        { ";", ";\r\n    " },
        { "    }", "}" },
    } };
    for (const auto& [from, to] : kSteps) {
        ReplaceAll(middle, from, to);
    }
    return html.substr(0, middleStart) + middle + html.substr(suffixStart);
}

bool CopyFileFormattingStyleBlock(const std::string& sourcePath, const std::string& destinationPath, bool expand)
{
    std::string page;
    if (ReadTextFile(sourcePath, page) && WriteTextFile(FormatStyleBlock(page, expand), destinationPath)) {
        return true;
    }
    // A copy from an earlier page must not be shown in this one's place.
    std::error_code error;
    std::filesystem::remove(destinationPath, error);
    return false;
}
