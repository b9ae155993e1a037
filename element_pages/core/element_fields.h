// The slots of a box's element record as binding-engine fields.
#pragma once

#include "element_tool/core/property_page.h"
#include "model/box/layout_box.h"

namespace elementfields {

// Reaches the slots of a box's element record by number and wraps the accessors as fields for the
// binding engine. Each accessor returns a reference, so one function serves reading and writing.
// The index is a template argument, which leaves a plain function whose address the wrappers can
// take.
template <size_t I> int32_t& Value(CLayoutBox& box)
{
    return box.m_element.m_anValue[I];
}
template <size_t I> float& Real(CLayoutBox& box)
{
    return box.m_element.m_afValue[I];
}
template <size_t I> COLORREF& Colour(CLayoutBox& box)
{
    return box.m_element.m_aclrColor[I];
}
template <size_t I> std::string& Text(CLayoutBox& box)
{
    return box.m_element.m_astrText[I];
}
template <size_t I> bool& Flag(CLayoutBox& box)
{
    return box.m_element.m_abFlag[I];
}
template <size_t I, int32_t RECT::*Side> int32_t& Rect(CLayoutBox& box)
{
    return box.m_element.m_arcRect[I].*Side;
}

// Only the member of the matching type is set; the others stay empty, which is how code tells a
// field's type.
inline CBoxField RealField(float& (*field)(CLayoutBox&))
{
    CBoxField result;
    result.m_float = field;
    return result;
}
inline CBoxField ColourField(COLORREF& (*field)(CLayoutBox&))
{
    CBoxField result;
    result.m_color = field;
    return result;
}
inline CBoxField FlagField(bool& (*field)(CLayoutBox&))
{
    CBoxField result;
    result.m_flag = field;
    return result;
}

} // namespace elementfields
