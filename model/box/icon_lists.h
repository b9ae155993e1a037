// An Icon List box's icons: one per picture in its element record's
// m_vecRows, with its link in m_vecRows2 and its source in m_vecNumbers (0 a
// built-in icon of the Icons folder, 1 a picture file). A file may hold the
// three lists of different lengths; the page and the site read them evened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The links and sources evened to the pictures: a missing link is empty, a
// missing source 0 for a bare file name and 1 for a path; those beyond the
// pictures go. True when a list changed.
bool EvenIconLists(
    const std::vector<std::string>& pictures, std::vector<std::string>& links, std::vector<int32_t>& sources);
