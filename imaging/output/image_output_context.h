// Where a generated or copied picture goes and how the page or style sheet
// that shows it refers to it: one small record per picture written.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

class CLayoutBox;

// A picture that a page needs could not be written or copied; the text
// names the picture and gives the system's reason.
class CImageOutputError : public std::runtime_error
{
public:
    explicit CImageOutputError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

class CImageOutputContext
{
public:
    // Folders are native absolute paths without a trailing separator. The
    // box is the one being written, or null for the page itself.
    CImageOutputContext(const CLayoutBox* box, std::string referringFolder, std::string imageFolder,
        bool relativeReference, bool reuseIdenticalImages);

    // Puts the encoded picture at path (a free name in the image folder).
    // With the reuse flag, a file of the folder that holds the same bytes
    // takes its place: nothing is written and path is changed to that file.
    // False, with errno telling why, when the picture could not be written.
    bool PlaceImageBytes(std::string& path, std::span<const uint8_t> bytes) const;
    // The text that goes into src="", href="" or url("") for the file at
    // path: its path relative to the referring folder (relative flag) or
    // its bare name, percent-encoded so that no character can end the
    // attribute or the url().
    std::string ReferenceTo(const std::string& path) const;

    const CLayoutBox* m_pBox;
    std::string m_strReferringFolder;
    std::string m_strImageFolder;
    bool m_bRelativeReference;
    bool m_bReuseIdenticalImages;
};

// The full path of the first free name "<folder>/<prefix><n>.gif" (gif set)
// or ".jpg", n from 1; a folder or dangling link of that name counts as
// taken. Empty when all numbers up to 999,999 are taken or the folder cannot
// be looked at: the writer then writes nothing.
std::string MakeUniqueImageName(const std::string& folder, const std::string& prefix, bool gif);

// Whether a file name, letter case aside, has the form of the names the
// writers take from MakeUniqueImageName: a prefix of letters and digits that
// begins and ends with a letter ("umd", "t5l"), a number from 1 without
// leading zeros, and ".gif" or ".jpg".
bool HasGeneratedImageNameForm(std::string_view name);

// Percent-encodes every byte of a relative reference except letters, digits,
// "/" and "-._~!$*+,=@", so the text is safe inside a double-quoted HTML
// attribute and a CSS url("") and cannot start with a scheme.
std::string EscapeUrlReference(const std::string& reference);
