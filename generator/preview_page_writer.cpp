// The preview page.
#include "generator/preview_page_writer.h"

#include "generator/generate_error.h"
#include "generator/page_encoding.h"
#include "generator/page_writer.h"
#include "generator/site_generator.h"
#include "generator/site_paths.h"
#include "model/files/program_folders.h"
#include "model/project/project.h"

#include <filesystem>
#include <utility>

// Builds the current page in memory and puts it into the working folder as one file, at
// construction and again at each WritePreviewPage call. A constructor returns no result, so after
// it m_strError tells whether the page was written. The text parts pass from the page writer
// through the members to the file, and the folder index lives on between rewrites.
CPreviewPageWriter::CPreviewPageWriter(CProject* project, CGenerationSettings settings)
    : m_pProject(project)
    , m_settings(std::move(settings))
{
    WritePreviewPage();
}

bool CPreviewPageWriter::WritePreviewPage()
{
    const std::string workFolder = MakeNativePath(m_pProject->m_strWorkFolder);
    m_strPath = JoinSitePath(workFolder, "tmp.html");
    m_strError.clear();
    // Only an absolute path will do: "work" fails like an empty one. The emptiness test comes
    // first because front() needs a character.
    if (workFolder.empty() || workFolder.front() != '/') {
        m_strError = "Fail to create Preview Data.";
        return false;
    }
    m_folders.DropStaleIndexes();
    const CFolderIndexRun::CScope scope(m_folders);
    try {
        // The text is complete before the file is touched, so a failure while building leaves the
        // old page in place.
        BuildPreviewText();
        const std::string text = m_strDocStart + m_strHead + m_strHeadEnd + m_strBody + m_strDocEnd;
        WriteFileReplacing(m_strPath, text, CSafeFileWriter::Sync::kByCaller);
        // Known to the index, which thus sees the folder unchanged next time.
        m_folders.IndexFor(m_strPath.substr(0, m_strPath.rfind('/'))).Add("tmp.html", text.data(), text.size());
    } catch (const std::exception& failure) {
        m_strError = std::string("Fail to create Preview Data. ") + failure.what();
        return false;
    }
    if (m_settings.m_bUseAdditionalFiles) {
        CopyAdditionalFileList(workFolder, m_pProject->m_vecAdditionalFiles, workFolder,
            std::filesystem::path(workFolder).parent_path().string());
    }
    return true;
}

void CPreviewPageWriter::BuildPreviewText()
{
    CProjectPage* page = m_pProject->m_pCurrentPage;
    CPageWriter writer(m_pProject, page, true, false, m_settings, nullptr);
    writer.PrepareRenderTree();
    m_strDocStart = writer.m_strDocStart;
    // The order counts: WriteHeadEnd runs the style and script passes, whose frame markup and
    // combo flag WriteBody uses.
    m_strHead = writer.WriteHead();
    m_strHeadEnd = writer.WriteHeadEnd();
    m_strBody = writer.WriteBody();
    m_strDocEnd = writer.m_strDocEnd;
    const std::string charset = PageOutputCharset(page->m_strCharset);
    if (!IsUtf8Charset(charset)) {
        // Converting part by part works because the style block lies whole within m_strHeadEnd,
        // where EncodePageText can see both its tags.
        for (std::string* text : { &m_strDocStart, &m_strHead, &m_strHeadEnd, &m_strBody, &m_strDocEnd }) {
            *text = EncodePageText(*text, charset);
        }
    }
}
