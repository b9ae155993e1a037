// The open-file dialogs of the browse buttons.
#include "controls/file_dialogs.h"

#include "model/files/file_filters.h"

#include <wx/filedlg.h>

namespace {

// Each browse function ends in BrowseForFileWithFilter, which makes the filter case-blind and
// passes it to the chooser in use: the one this pointer names, or a static file dialog object when
// it is null. The pointer does not own its chooser, which must live until another is set.
IOpenFileChooser* g_pOpenFileChooser = nullptr;

} // namespace

std::string CWxOpenFileChooser::ChooseOpenFile(const std::string& wildcard)
{
    wxFileDialog dialog(nullptr, "Open", wxString(), wxString(), wxString::FromUTF8(wildcard),
        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // An empty path is how callers learn of a cancel.
    if (dialog.ShowModal() != wxID_OK)
        return {};
    return dialog.GetPath().utf8_string();
}

IOpenFileChooser& GetOpenFileChooser()
{
    static CWxOpenFileChooser dialog;
    return g_pOpenFileChooser ? *g_pOpenFileChooser : dialog;
}

void SetOpenFileChooser(IOpenFileChooser* chooser)
{
    g_pOpenFileChooser = chooser;
}

std::string BrowseForFileWithFilter(const std::string& filter)
{
    return GetOpenFileChooser().ChooseOpenFile(MakeCaseBlindWildcard(filter));
}

std::string BrowseForImageFile()
{
    return BrowseForFileWithFilter(kImageFileFilter);
}

std::string BrowseForExecutableFile()
{
    return BrowseForFileWithFilter(kExecutableFileFilter);
}
