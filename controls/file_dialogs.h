// The open-file dialogs of the browse buttons (pictures, programs, or a
// caller's filter). A test puts a scripted chooser in place of the dialog.
#pragma once

#include <string>

class IOpenFileChooser
{
public:
    virtual ~IOpenFileChooser() = default;
    // The chosen existing file's full path, or empty when cancelled. The
    // wildcard is a file dialog's ("caption|patterns|caption|patterns").
    virtual std::string ChooseOpenFile(const std::string& wildcard) = 0;
};

// The file dialog itself.
class CWxOpenFileChooser : public IOpenFileChooser
{
public:
    std::string ChooseOpenFile(const std::string& wildcard) override;
};

// The chooser the browse calls use: the file dialog unless one was set.
IOpenFileChooser& GetOpenFileChooser();
// Null puts the file dialog back.
void SetOpenFileChooser(IOpenFileChooser* chooser);

// Each gives the chosen path, or empty when the dialog was cancelled. The
// filter is in the "caption|patterns|...||" form; each pattern matches
// names in either case.
std::string BrowseForImageFile();
std::string BrowseForExecutableFile();
std::string BrowseForFileWithFilter(const std::string& filter);
