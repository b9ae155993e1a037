// The attribute that makes a link open in a new window, and the user's
// blanks and line breaks kept in HTML.
#include "generator/elements/element_services.h"

#include "generator/generation_settings.h"

std::string MakeNewWindowAttribute(int32_t newWindowType, const std::string& newWindowCode)
{
    switch (newWindowType) {
    case kNewWindowScript:
        return " onclick=\"window.open(this.href); return false;\" "
               "onkeypress=\"window.open(this.href); return false;\"";
    case kNewWindowTarget:
        return " target=\"_blank\"";
    default:
        return " " + newWindowCode;
    }
}

std::string KeepBlanksAndLineBreaks(std::string text)
{
    const auto replaceAll = [&text](const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    };
    replaceAll("  ", " &nbsp;");
    replaceAll("\r\n", "<br>");
    return text;
}
