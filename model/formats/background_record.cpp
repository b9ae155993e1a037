/*
 * Moves background settings between the binary files and CBackgroundStyle. The current record is a
 * fixed run of fields without tags, so the reading and writing functions must keep the same order
 * and change together. The older record is first read into COldBackgroundRecord and then merged
 * into a style that already holds values, through the type table for a box or by direct copying
 * for a page. Failures of the reader or writer pass through to the caller.
 */
#include "model/formats/background_record.h"

#include "model/box/background_style.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"

#include <array>
#include <optional>

namespace {

constexpr int kPositionVersion = 5000;

// What each old background type became: a kind, and a gradient type or
// decoration or under-colour setting where the kind needs one.
struct OldTypeMapping
{
    int32_t kind;
    // An empty optional here or below means that the style's own field is left alone.
    std::optional<int32_t> gradientType;
    std::optional<int32_t> decoration;
    std::optional<bool> underColor;
};

// Indexed by the old type number, so the order of the rows is fixed by the files: type 3 gives
// kBackGradient with kHorizontal, type 10 gives kBackDecoration with kStreakTexture. A row taken
// out would still compile and leave a zero-filled one at the end.
constexpr std::array<OldTypeMapping, 12> kOldTypes = { {
    { kBackNone, {}, {}, {} },
    { kBackColour, {}, {}, {} },
    { kBackGradient, BoxGradient::kVertical, {}, {} },
    { kBackGradient, BoxGradient::kHorizontal, {}, {} },
    { kBackPicture, {}, {}, false },
    { kBackPicture, {}, {}, true },
    { kBackGradient, BoxGradient::kCentreHighlight, {}, {} },
    { kBackGradient, BoxGradient::kUpperHighlight, {}, {} },
    { kBackGradient, BoxGradient::kLowerHighlight, {}, {} },
    { kBackGradient, BoxGradient::kTopFade, {}, {} },
    { kBackDecoration, {}, kStreakTexture, {} },
    { kBackDecoration, {}, kNoiseTexture, {} },
} };

} // namespace

// Fields are assigned as they are read, so a CBinaryIoError midway leaves the style partly
// changed.
void ReadBackgroundStyle(CBinaryReader& reader, CBackgroundStyle& background, int version)
{
    background.m_nKind = reader.ReadInt32();
    background.m_clrColor = reader.ReadColor();
    background.m_nGradientType = reader.ReadInt32();
    background.m_clrGradient1 = reader.ReadColor();
    background.m_clrGradient2 = reader.ReadColor();
    background.m_clrGradient3 = reader.ReadColor();
    background.m_nPattern = reader.ReadInt32();
    background.m_nDecoration = reader.ReadInt32();
    background.m_clrDecorationBack = reader.ReadColor();
    background.m_clrDecoration1 = reader.ReadColor();
    background.m_clrDecoration2 = reader.ReadColor();
    background.m_nDecorationParam1 = reader.ReadInt32();
    background.m_nDecorationParam2 = reader.ReadInt32();
    // In an older file the colours follow at once; reading a position there would swallow four of
    // their bytes and shift every later field.
    if (version >= kPositionVersion) {
        background.m_nPosition = reader.ReadInt32();
    }
    background.m_clrExtra1 = reader.ReadColor();
    background.m_clrExtra2 = reader.ReadColor();
    reader.ReadString(background.m_strImage);
    background.m_nRepeat = reader.ReadInt32();
    background.m_bUnderColor = reader.ReadBool();
    background.m_clrUnderColor = reader.ReadColor();
}

// The version is not written here: the file's own version must be 5000 or more, or the position
// would be read back as colour bytes.
void WriteBackgroundStyle(CBinaryWriter& writer, const CBackgroundStyle& background)
{
    writer.WriteInt32(background.m_nKind);
    writer.WriteColor(background.m_clrColor);
    writer.WriteInt32(background.m_nGradientType);
    writer.WriteColor(background.m_clrGradient1);
    writer.WriteColor(background.m_clrGradient2);
    writer.WriteColor(background.m_clrGradient3);
    writer.WriteInt32(background.m_nPattern);
    writer.WriteInt32(background.m_nDecoration);
    writer.WriteColor(background.m_clrDecorationBack);
    writer.WriteColor(background.m_clrDecoration1);
    writer.WriteColor(background.m_clrDecoration2);
    writer.WriteInt32(background.m_nDecorationParam1);
    writer.WriteInt32(background.m_nDecorationParam2);
    writer.WriteInt32(background.m_nPosition);
    writer.WriteColor(background.m_clrExtra1);
    writer.WriteColor(background.m_clrExtra2);
    writer.WriteString(background.m_strImage);
    writer.WriteInt32(background.m_nRepeat);
    writer.WriteBool(background.m_bUnderColor);
    writer.WriteColor(background.m_clrUnderColor);
}

// Takes at least 18 bytes: two integers, two colours of three bytes and the text's four-byte
// count.
void ReadOldBackgroundStyle(CBinaryReader& reader, COldBackgroundRecord& record)
{
    record.m_nType = reader.ReadInt32();
    record.m_clrColor1 = reader.ReadColor();
    record.m_clrColor2 = reader.ReadColor();
    reader.ReadString(record.m_strImage);
    record.m_nRepeat = reader.ReadInt32();
}

void ConvertOldBackgroundStyle(CBackgroundStyle& background, const COldBackgroundRecord& record)
{
    // The old record had two colours for all its types, so each goes to every field that may need
    // it, whatever kind is chosen below.
    background.m_clrColor = record.m_clrColor1;
    background.m_clrGradient1 = record.m_clrColor1;
    background.m_clrDecorationBack = record.m_clrColor1;
    background.m_clrUnderColor = record.m_clrColor1;
    background.m_clrGradient2 = record.m_clrColor2;
    background.m_clrDecoration1 = record.m_clrColor2;
    background.m_strImage = record.m_strImage;
    // An unknown type keeps the style's present kind, but the colours and the picture above have
    // already been taken over.
    if (record.m_nType < 0 || record.m_nType >= int32_t(kOldTypes.size())) {
        return;
    }
    const OldTypeMapping& mapping = kOldTypes[size_t(record.m_nType)];
    background.m_nKind = mapping.kind;
    if (mapping.gradientType) {
        background.m_nGradientType = *mapping.gradientType;
    }
    if (mapping.decoration) {
        background.m_nDecoration = *mapping.decoration;
    }
    // This asks whether a value is present, not whether it is true: type 4 carries false and must
    // still clear the setting.
    if (mapping.underColor) {
        background.m_bUnderColor = *mapping.underColor;
    }
}

// Does not go through the type table: the old number becomes the kind as it stands, and the
// gradient type, decoration and under-colour settings keep their values.
void ApplyOldPageBackground(CBackgroundStyle& background, const COldBackgroundRecord& record)
{
    background.m_nKind = record.m_nType;
    background.m_clrGradient1 = record.m_clrColor1;
    background.m_clrGradient2 = record.m_clrColor2;
    background.m_strImage = record.m_strImage;
    background.m_nRepeat = record.m_nRepeat;
}
