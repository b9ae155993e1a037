// The theme fields that installed theme files and theme exchange files store
// alike after their magic and version: the name and information texts with
// the page settings, then the unused fields and the custom page code. A
// version-1000 theme file holds its old background in place of the second
// part, so the two parts are read and written apart.
#pragma once

#include <cstdint>
#include <string>

class CBinaryReader;
class CBinaryWriter;
class CThemeData;

// The name, the three information texts (stored from version 6100 on),
// width, height, align, space, layout value and layout option.
void ReadThemeHeaderFields(CBinaryReader& reader, CThemeData& theme, int32_t version);
// The theme is stored under name.
void WriteThemeHeaderFields(CBinaryWriter& writer, const std::string& name, const CThemeData& theme);

// Four unused bools and six unused int32 (written as zero), then the custom
// styles, headers, tags after the body start and before its end, and the
// document type.
void ReadThemeCustomCode(CBinaryReader& reader, CThemeData& theme);
void WriteThemeCustomCode(CBinaryWriter& writer, const CThemeData& theme);
