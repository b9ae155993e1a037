// The element record's slots by their positions in the stored formats: for
// the project, layout and theme files' reader and writer, and for the tests
// of those formats. Everything else reaches a slot by its name
// (model/box/slots/).
#pragma once

#include "model/box/element_data.h"

#include <array>
#include <cstdint>
#include <string>

class CElementRecordPositions
{
public:
    static auto& Flags(CElementData& data) { return data.m_abFlag; }
    static const auto& Flags(const CElementData& data) { return data.m_abFlag; }
    static auto& Values(CElementData& data) { return data.m_anValue; }
    static const auto& Values(const CElementData& data) { return data.m_anValue; }
    static auto& Floats(CElementData& data) { return data.m_afValue; }
    static const auto& Floats(const CElementData& data) { return data.m_afValue; }
    static auto& Colors(CElementData& data) { return data.m_aclrColor; }
    static const auto& Colors(const CElementData& data) { return data.m_aclrColor; }
    static auto& Rects(CElementData& data) { return data.m_arcRect; }
    static const auto& Rects(const CElementData& data) { return data.m_arcRect; }
    static auto& Texts(CElementData& data) { return data.m_astrText; }
    static const auto& Texts(const CElementData& data) { return data.m_astrText; }
};
