// What an edit that shows the theme download job's log must change to show
// it again. The job keeps its last 100 KB, appends at its end and drops
// whole lines from its front; an edit given only what changed costs a poll
// that much, where setting the whole log again had the window's thread lay
// out a hundred kilobytes of text ten times a second.
#pragma once

#include <cstdint>
#include <string>

class CThemeLogFeed
{
public:
    struct CChange
    {
        // The whole log replaces what the edit shows (the first time, and
        // after the log was emptied); otherwise the edit drops `dropped`
        // from its front and appends `appended`.
        bool bReplace = false;
        std::string text;
        std::string dropped;
        std::string appended;
    };

    // The change from what was shown last to the log, whose end lies at
    // logEnd in all the job logged (CThemeDownloadUpdate::nLogEnd).
    CChange Take(const std::string& log, uint64_t logEnd);

private:
    bool m_bShown = false;
    std::string m_strShown;
    uint64_t m_nShownEnd = 0;
};
