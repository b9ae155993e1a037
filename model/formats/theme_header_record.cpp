/*
 * Moves a theme's header fields and custom page code between a CThemeData and a binary stream. The
 * values are stored one after another without names or tags, so a read function must take them in
 * the same order and with the same types as its write partner. A field added, dropped or moved on
 * one side shifts whatever follows it on the other.
 */
#include "model/formats/theme_header_record.h"

#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"
#include "model/project/theme_data.h"

namespace {

constexpr int32_t kInformationVersion = 6100;
constexpr int kUnusedBools = 4;
constexpr int kUnusedIntegers = 6;

} // namespace

void ReadThemeHeaderFields(CBinaryReader& reader, CThemeData& theme, int32_t version)
{
    reader.ReadString(theme.m_strName);
    // Older files go straight from the name to the width, so reading the texts there would take
    // the width's bytes as text. For version 6000 the three texts keep what the theme already
    // held.
    if (version >= kInformationVersion) {
        reader.ReadString(theme.m_strAuthorInfo);
        reader.ReadString(theme.m_strAdditionalInfo);
        reader.ReadString(theme.m_strExtraInfo);
    }
    theme.m_nWidth = reader.ReadInt32();
    theme.m_nHeight = reader.ReadInt32();
    theme.m_nAlign = reader.ReadInt32();
    reader.ReadRect(theme.m_rcSpace);
    theme.m_nLayoutValue = reader.ReadInt32();
    theme.m_bLayoutOption = reader.ReadBool();
}

void WriteThemeHeaderFields(CBinaryWriter& writer, const std::string& name, const CThemeData& theme)
{
    writer.WriteString(name);
    // Written without a version test, so the version the caller stores must be at least 6100 for
    // the texts to be read back.
    writer.WriteString(theme.m_strAuthorInfo);
    writer.WriteString(theme.m_strAdditionalInfo);
    writer.WriteString(theme.m_strExtraInfo);
    writer.WriteInt32(theme.m_nWidth);
    writer.WriteInt32(theme.m_nHeight);
    writer.WriteInt32(theme.m_nAlign);
    writer.WriteRect(theme.m_rcSpace);
    writer.WriteInt32(theme.m_nLayoutValue);
    writer.WriteBool(theme.m_bLayoutOption);
}

void ReadThemeCustomCode(CBinaryReader& reader, CThemeData& theme)
{
    // The values are dropped; the calls only move the reader on to the custom styles.
    for (int i = 0; i < kUnusedBools; ++i) {
        reader.ReadBool();
    }
    for (int i = 0; i < kUnusedIntegers; ++i) {
        reader.ReadInt32();
    }
    reader.ReadString(theme.m_strCustomStyles);
    reader.ReadString(theme.m_strCustomHeaders);
    reader.ReadString(theme.m_strCustomTagsAfterBodyStart);
    reader.ReadString(theme.m_strCustomTagsBeforeBodyEnd);
    reader.ReadString(theme.m_strDocType);
}

void WriteThemeCustomCode(CBinaryWriter& writer, const CThemeData& theme)
{
    for (int i = 0; i < kUnusedBools; ++i) {
        writer.WriteBool(false);
    }
    for (int i = 0; i < kUnusedIntegers; ++i) {
        writer.WriteInt32(0);
    }
    writer.WriteString(theme.m_strCustomStyles);
    writer.WriteString(theme.m_strCustomHeaders);
    writer.WriteString(theme.m_strCustomTagsAfterBodyStart);
    writer.WriteString(theme.m_strCustomTagsBeforeBodyEnd);
    writer.WriteString(theme.m_strDocType);
}
