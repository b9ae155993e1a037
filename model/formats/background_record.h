// The background record that project, theme and layout files share, and the
// older form that version-1000 files hold in its place.
#pragma once

#include "model/box/background_style.h"
#include "model/types.h"

#include <cstdint>
#include <string>

class CBinaryReader;
class CBinaryWriter;

// Reads one background record of a file of the given version: the picture
// position is stored only from version 5000 and otherwise stays as it was.
void ReadBackgroundStyle(CBinaryReader& reader, CBackgroundStyle& background, int version);

// Writes the current form (position included).
void WriteBackgroundStyle(CBinaryWriter& writer, const CBackgroundStyle& background);

// The background of a version-1000 file: a type 0 to 11 that later became a
// kind with a gradient type or decoration.
struct COldBackgroundRecord
{
    int32_t m_nType = 0;
    COLORREF m_clrColor1 = 0;
    COLORREF m_clrColor2 = 0;
    std::string m_strImage;
    int32_t m_nRepeat = 0;
};

void ReadOldBackgroundStyle(CBinaryReader& reader, COldBackgroundRecord& record);

// Turns an old box background into the current record; fields the old one
// had no place for keep their values.
void ConvertOldBackgroundStyle(CBackgroundStyle& background, const COldBackgroundRecord& record);

// An old page background is taken over directly: kind, the two gradient
// colours, picture and repeat.
void ApplyOldPageBackground(CBackgroundStyle& background, const COldBackgroundRecord& record);
