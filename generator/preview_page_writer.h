// The page the Page View shows: the project's current page as "tmp.html" in
// the project's working folder, written by the page writer in its preview
// mode (inline styles, pictures beside the page). The writer keeps its index
// of the working folder from one rewrite to the next (listing it again only
// when someone else changed it), and syncs nothing: the preview is made
// again whenever it is shown.
#pragma once

#include "generator/generation_settings.h"
#include "model/files/folder_index.h"

#include <string>
#include <utility>

class CProject;

class CPreviewPageWriter
{
public:
    // Writes the preview page at once.
    CPreviewPageWriter(CProject* project, CGenerationSettings settings);

    // Rewrites the page, then, with "Use Additional Files", copies the
    // additional files into the working folder. False, with m_strError set to
    // the message for the user, when the page cannot be written; the old
    // page then stays.
    bool WritePreviewPage();
    // The settings the next rewrite uses.
    void SetSettings(CGenerationSettings settings) { m_settings = std::move(settings); }

    // Working folder + "/tmp.html".
    std::string m_strPath;
    std::string m_strError;
    CProject* m_pProject;
    std::string m_strDocStart;
    std::string m_strHead;
    std::string m_strHeadEnd;
    std::string m_strBody;
    std::string m_strDocEnd;

private:
    void BuildPreviewText();

    CGenerationSettings m_settings;
    CFolderIndexRun m_folders;
};
