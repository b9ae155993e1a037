// The fonts with which the layout views draw box names, sizes and depths;
// the colours and switches beside them live in the options' CLayoutDrawStyle.
#pragma once

#include <wx/font.h>

struct CLayoutDrawFonts
{
    CLayoutDrawFonts();

    wxFont m_nameFont; // box names and the lock mark: Verdana 8 points
    wxFont m_sizeFont; // box widths and heights: Arial 8 points
    wxFont m_depthFont; // box depths: Arial 8 points
    wxFont m_largeFont; // Arial 10 points
};
