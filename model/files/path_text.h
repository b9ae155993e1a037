// Path texts: file name, folder, extension, relative references and
// numbered names. Pure text work; nothing here touches the disk.
//
// A path may be in its stored form ("\" separators, as written by the
// Windows program) or native ("/"); both count as separators here, so the
// same routine serves either form. An extension always comes from the
// file-name part only: a dot in a folder name is never an extension.
#pragma once

#include <string>
#include <vector>

// True for "/" and "\".
bool IsPathSeparator(char c);

// Appends the parts between separators, empty parts included: a leading,
// doubled or trailing separator gives an empty part and an empty path one
// empty part.
void SplitPathComponents(const std::string& path, std::vector<std::string>& components);

// With `relative` set: the target written relative to the base folder with
// "/" separators ("../" for each base component past the common ones, then
// the rest of the target). Components compare exactly, as the file system
// does; empty ones (from a doubled separator) are passed over. Without it:
// the target's file name.
std::string MakeRelativePath(const std::string& baseFolder, const std::string& target, bool relative);

// The path up to and including its last separator; empty when it has none.
std::string ExtractFolderWithSlash(const std::string& path);

// The text after the last separator; the whole path when it has none.
std::string ExtractFileName(const std::string& path);

// The path without the extension of its file-name part ("." and after);
// unchanged when the file name holds no ".".
std::string RemoveExtension(const std::string& path);

// The text after the last "." of the file-name part; empty when the file
// name holds no ".".
std::string ExtractExtension(const std::string& path);

// A page's file name as the page settings take it: unchanged when it ends
// in ".html" or ".htm" (any case), else with ".html" appended.
std::string WithHtmlExtension(const std::string& fileName);

// The path with the extension of its file-name part replaced by
// `extension` (given without a dot); a file name without "." gets "." and
// the extension appended.
std::string ChangeFileExtension(const std::string& path, std::string extension);

// Raises the decimal number at the end of the text by one (leading zeros
// dropped: "page007" gives "page8"), or appends "2" when it ends in no digit.
void IncrementTrailingNumber(std::string& text);

// The command line's file name without one pair of double quotes around
// it, as a shell or file manager may leave them; every other quote is part
// of the name ("a\"b.kvp" stays as it is).
std::string UnquoteCommandLinePath(const std::string& text);

// A native path from the command line as a full path: a relative one is
// taken from startFolder (the folder the program was started in; leading
// "./" parts are dropped), so that a project opened as "project.kvp" is
// saved where it was found. An empty or full path comes back unchanged.
std::string MakeCommandLinePathAbsolute(const std::string& path, const std::string& startFolder);

// The same on the base of a file name, before its last ".": "index.html"
// gives "index2.html", "page9.htm" gives "page10.htm".
void IncrementNameNumber(std::string& name);
