// The layout views' fonts.
#include "shell/layout_draw_fonts.h"

namespace {

// Builds the layout views' fonts through one helper, whose swiss family hint lets a system without
// the named face substitute a similar one.
wxFont PointFont(int points, const wxString& face)
{
    return wxFont(wxFontInfo(points).FaceName(face).Family(wxFONTFAMILY_SWISS));
}

} // namespace

CLayoutDrawFonts::CLayoutDrawFonts()
    : m_nameFont(PointFont(8, "Verdana"))
    , m_sizeFont(PointFont(8, "Arial"))
    , m_depthFont(PointFont(8, "Arial"))
    , m_largeFont(PointFont(10, "Arial"))
{
}
