// Reading and writing the program's XML dialect: a declaration line, one
// element per line without indentation, values in double quotes, CR LF line
// ends. The reader accepts exactly what the writer produces and nothing more.
#pragma once

#include "model/xml/xml_document.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// Every failure of the engine; what() is the message text the callers show or log.
class CXmlError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Elements nested deeper than this are refused; the program's files use three levels.
constexpr int kMaxXmlDepth = 64;

// The bytes of the file the writer makes for the document. Element and
// attribute names must be identifiers (letters, digits, "_"); values may hold
// any byte. A double quote in a value is written as \" and a run of
// backslashes right before a double quote or the closing quote is doubled,
// so that every value reads back as it was; other values are written as the
// bytes they hold. Line feeds become CR LF.
std::string FormatXmlDocument(const CXmlDocument& document);

// Empties the document's root and reads the bytes into it. On failure the
// root is left as far as it was filled and CXmlError is thrown.
void ParseXmlDocument(std::string_view bytes, CXmlDocument& document);

// Writes the document through a temporary file beside the path, so that a
// failed write leaves the old file as it was.
void SaveXmlFile(const std::filesystem::path& path, const CXmlDocument& document);

// Reads the file into the document (ParseXmlDocument).
void LoadXmlFile(const std::filesystem::path& path, CXmlDocument& document);
