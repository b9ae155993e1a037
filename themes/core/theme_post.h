// The theme server's two forms, posted as multipart/form-data with the
// fixed boundary HKYEJTY4: a theme upload (the "pdata" text and the theme
// file) and a deletion request (the "pdata" text alone).
#pragma once

#include "platform/http_client.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr char kThemeUploadPath[] = "/theme/upload/myupload.cgi";
inline constexpr char kThemeDeletionPath[] = "/theme/upload/deletion.cgi";

// The header lines of both posts.
const std::vector<std::string>& ThemeFormHeaders();

// Connect 15 s; fails after 120 s in which not one byte moved, and after 10
// minutes in all.
CHttpLimits DefaultThemePostLimits();

// The pdata lines joined by CR LF, with no line end after the last.
std::string JoinFormLines(const std::vector<std::string_view>& lines);

// Line breaks of a multi-line edit as the server expects them: a "\n"
// without its "\r" becomes "\r\n".
std::string ToCrLf(std::string_view text);

// The bodies, byte for byte; false (body empty) when the boundary text
// occurs in the pdata or the file, which would end its part early.
bool BuildThemeUploadBody(std::string_view pdata, std::string_view file, std::string& body);
bool BuildDeletionRequestBody(std::string_view pdata, std::string& body);

// Posts the form to the server ("http[s]://host[:port]") at the path; true
// when the final status lies from 200 to 299. The upload reads the file
// whole first; a missing file, a boundary collision, no connection or a
// failed send give false. The body is wiped before it is freed.
bool PostThemeUpload(const std::string& server, const std::string& path, std::string_view pdata,
    const std::string& filePath, const CHttpLimits& limits = DefaultThemePostLimits());
bool PostDeletionRequest(const std::string& server, const std::string& path, std::string_view pdata,
    const CHttpLimits& limits = DefaultThemePostLimits());

// Overwrites the text's bytes before emptying it, for passwords, their
// digests and the bodies that carry them.
void WipeText(std::string& text);
