// Feeding the job's log to an edit by what changed.
#include "themes/core/theme_log_feed.h"

CThemeLogFeed::CChange CThemeLogFeed::Take(const std::string& log, uint64_t logEnd)
{
    CChange change;
    const uint64_t start = logEnd - log.size();
    const uint64_t shownStart = m_nShownEnd - m_strShown.size();
    // What the edit shows must still be in the log from some point on, up
    // to its end: otherwise the log was emptied in between.
    if (!m_bShown || logEnd < m_nShownEnd || start < shownStart || start > m_nShownEnd) {
        change.bReplace = true;
        change.text = log;
    } else {
        change.dropped = m_strShown.substr(0, size_t(start - shownStart));
        change.appended = log.substr(size_t(m_nShownEnd - start));
    }
    m_bShown = true;
    m_strShown = log;
    m_nShownEnd = logEnd;
    return change;
}
