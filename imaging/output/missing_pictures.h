// The pictures a run's writers asked for and could not use: a file a box or
// page names that is not there, or that holds something else. A run keeps a
// log while it writes, so that nothing is left out without a word.
#pragma once

#include <string>
#include <vector>

class CLayoutBox;

struct CMissingPicture
{
    // The page's file name, the box's name (empty for the page itself), the
    // file as the writer looked for it (or, for a picture the run would
    // make, what it is), and why it was left out.
    std::string m_strPage;
    std::string m_strBox;
    std::string m_strPath;
    std::string m_strReason;
};

// While it lives, the log of the thread that made it (in place of an outer
// one): the copier and the writers note every picture they leave out.
// Without a log, nothing is noted.
class CMissingPictureLog
{
public:
    CMissingPictureLog();
    ~CMissingPictureLog();
    CMissingPictureLog(const CMissingPictureLog&) = delete;
    CMissingPictureLog& operator=(const CMissingPictureLog&) = delete;

    // The page whose pictures are written from now on.
    void SetPage(std::string page) { m_strPage = std::move(page); }
    const std::vector<CMissingPicture>& Pictures() const { return m_vecPictures; }

    // Notes the file in the thread's log, when there is one; the same file
    // for the same box and page is noted once.
    static void Note(const CLayoutBox* box, const std::string& path, const std::string& reason);

private:
    CMissingPictureLog* m_pOuter;
    std::string m_strPage;
    std::vector<CMissingPicture> m_vecPictures;
};

// The lines of the list, one picture a line: "<page>, box <name>: <path>
// (<reason>)", or "<page>: <path> (<reason>)" for the page's own pictures
// (its background, the site icon).
std::string DescribeMissingPictures(const std::vector<CMissingPicture>& pictures);
