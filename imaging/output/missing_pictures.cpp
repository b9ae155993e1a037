// The log of the pictures a run left out.
#include "imaging/output/missing_pictures.h"

#include "model/box/layout_box.h"

#include <algorithm>

namespace {

// The innermost living log of this thread, not owned here. Each thread has its own pointer, so
// noting needs no lock.
thread_local CMissingPictureLog* t_pLog = nullptr;

} // namespace

CMissingPictureLog::CMissingPictureLog()
    : m_pOuter(t_pLog)
{
    t_pLog = this;
}

// Gives the place back to the outer log, so nested logs have to end in the reverse order of their
// creation and on the thread that made them.
CMissingPictureLog::~CMissingPictureLog()
{
    t_pLog = m_pOuter;
}

void CMissingPictureLog::Note(const CLayoutBox* box, const std::string& path, const std::string& reason)
{
    if (t_pLog == nullptr) {
        return;
    }
    CMissingPicture picture { t_pLog->m_strPage, box ? box->m_strName : std::string(), path, reason };
    std::vector<CMissingPicture>& pictures = t_pLog->m_vecPictures;
    // The reason is not compared: a file noted again for another reason keeps its first one.
    const bool known = std::any_of(pictures.begin(), pictures.end(), [&](const CMissingPicture& other) {
        return other.m_strPage == picture.m_strPage && other.m_strBox == picture.m_strBox
            && other.m_strPath == picture.m_strPath;
    });
    if (!known) {
        pictures.push_back(std::move(picture));
    }
}

std::string DescribeMissingPictures(const std::vector<CMissingPicture>& pictures)
{
    std::string text;
    for (const CMissingPicture& picture : pictures) {
        text += picture.m_strPage + (picture.m_strBox.empty() ? std::string() : ", box " + picture.m_strBox)
            + ": " + picture.m_strPath + " (" + picture.m_strReason + ")\n";
    }
    return text;
}
