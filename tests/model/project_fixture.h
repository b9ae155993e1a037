// The values the fixtures in tests/data/project hold, computed the way
// make_fixtures.py computes them (from each field's name and place), and a
// field-by-field comparison of projects. The expected projects are built
// here from the format's rules alone, never by the reader under test.
#pragma once

#include "model/formats/element_record_positions.h"
#include "model/project/project.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace project_fixture {

// Computes the 32-bit FNV-1a hash of the text, which is the source of every number, colour and
// rectangle below. Each byte is XORed in before the multiplication, and the product wraps modulo
// 2^32 because h is unsigned. The order and the wrap are part of the result: changing either gives
// other values than the fixtures hold.
inline uint32_t Fnv1a(const std::string& text)
{
    uint32_t h = 0x811C9DC5u;
    // The loop variable is unsigned so that bytes above 0x7F enter as 128 to 255. Where plain char
    // is signed they would be sign-extended and also flip the upper 24 bits of h.
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x01000193u;
    }
    return h;
}

// Maps a key to a number from 100000 to 999999: a hash of 900001 leaves remainder 1 and gives
// 100001. The result is never zero, negative or small, so a field that was skipped and still holds
// such a default stands out in a comparison.
inline int32_t VInt(const std::string& key)
{
    return int32_t(Fnv1a(key) % 900000 + 100000);
}
// Maps a key to a number of sixteenths, from 3/16 = 0.1875 to 31995/16 = 1999.6875 in steps of
// 0.5. Sixteenths of this size are exact in a float, so tests can compare with EXPECT_EQ and need
// no tolerance. No result is a whole number, so a reader that cuts off the fraction is caught.
inline float VFloat(const std::string& key)
{
    return float((Fnv1a(key) % 4000) * 8 + 3) / 16.0f;
}
// Keeps seven bits of each colour byte, then sets bits so that no byte is zero: a hash of 0 gives
// 0x010203 and a hash of 0xFFFFFFFF gives 0x7F7F7F. The top byte of the COLORREF stays 0.
inline COLORREF VColour(const std::string& key)
{
    return (Fnv1a(key) & 0x7F7F7F) | 0x010203;
}
// Each side has a key of its own, so exchanged sides show up as a mismatch. The sides are
// unrelated numbers: right may be less than left, and the result is not meant as a usable area.
inline RECT VRect(const std::string& key)
{
    return RECT { VInt(key + ".left"), VInt(key + ".top"), VInt(key + ".right"), VInt(key + ".bottom") };
}

// Builds the key of an array slot: "m_vecNumbers" with 2 gives "m_vecNumbers[2]". The key is
// hashed or stored as it stands, so even a change of brackets or spacing changes the expected
// value.
inline std::string Indexed(const std::string& name, int i)
{
    return name + "[" + std::to_string(i) + "]";
}

// A background record as the script writes it under `ctx`.
inline void FillBackground(CBackgroundStyle& bg, const std::string& ctx, int version)
{
    // For the box "p0.r" the keys start with "p0.r.bg.", for the page "p0" with "p0.bg.". A page
    // and its root box thus expect different backgrounds, and a reader that mixes them up fails.
    const std::string k = ctx + ".bg.";
    bg.m_nKind = VInt(k + "m_nKind");
    bg.m_clrColor = VColour(k + "m_clrColor");
    bg.m_nGradientType = VInt(k + "m_nGradientType");
    bg.m_clrGradient1 = VColour(k + "m_clrGradient1");
    bg.m_clrGradient2 = VColour(k + "m_clrGradient2");
    bg.m_clrGradient3 = VColour(k + "m_clrGradient3");
    bg.m_nPattern = VInt(k + "m_nPattern");
    bg.m_nDecoration = VInt(k + "m_nDecoration");
    bg.m_clrDecorationBack = VColour(k + "m_clrDecorationBack");
    bg.m_clrDecoration1 = VColour(k + "m_clrDecoration1");
    bg.m_clrDecoration2 = VColour(k + "m_clrDecoration2");
    bg.m_nDecorationParam1 = VInt(k + "m_nDecorationParam1");
    bg.m_nDecorationParam2 = VInt(k + "m_nDecorationParam2");
    // Below version 5000 the field is left as the caller passed it, so bg should be freshly
    // constructed if its default is the expected value.
    if (version >= 5000) {
        bg.m_nPosition = VInt(k + "m_nPosition");
    }
    bg.m_clrExtra1 = VColour(k + "m_clrExtra1");
    bg.m_clrExtra2 = VColour(k + "m_clrExtra2");
    // Text fields hold their own key instead of a hash, so a failed comparison prints the name of
    // the field whose text turned up.
    bg.m_strImage = k + "m_strImage";
    bg.m_nRepeat = VInt(k + "m_nRepeat");
    bg.m_bUnderColor = true;
    bg.m_clrUnderColor = VColour(k + "m_clrUnderColor");
}

// A box as the script writes it under `ctx` for the version, with the
// values a reader must give the fields that version lacks. Children are
// added by the caller. Version-1000 backgrounds are left to the caller.
inline void FillBox(CLayoutBox& box, const std::string& ctx, int version, int32_t kind)
{
    const std::string k = ctx + ".";
    // The kind comes from the caller because it is chosen for each box of the tree and not derived
    // from the key.
    box.m_nType = kind;
    box.m_nWidth = VInt(k + "m_nWidth");
    box.m_nHeight = VInt(k + "m_nHeight");
    // Flags cannot carry a hash, so they get fixed values that do not depend on ctx.
    box.m_bWidthPercent = true;
    box.m_bHeightPercent = true;
    box.m_bVertical = false;
    box.m_bFlexibleHeight = true;
    // A version below 5000 stores no bottom space, and the reader has to supply 20.
    box.m_nBottomSpace = version >= 5000 ? VInt(k + "m_nBottomSpace") : 20;
    box.m_rcSpace = VRect(k + "m_rcSpace");
    box.m_strName = k + "m_strName";
    box.m_strTitle = k + "m_strTitle";
    // Version 1000 has no lock flag and no number list, so those members keep what the box held.
    // The numbers are appended, not assigned: filling the same box twice would leave six of them,
    // so pass a new box.
    if (version >= 2000) {
        FillBackground(box.m_background, ctx, version);
        box.m_bLocked = true;
        for (int i = 0; i < 3; ++i) {
            box.m_element.m_vecNumbers.push_back(VInt(k + Indexed("m_vecNumbers", i)));
        }
    }
    CBoxFont& font = box.m_font;
    font.m_strFamily = k + "font.m_strFamily";
    font.m_nWeight = VInt(k + "font.m_nWeight");
    // From version 4000 the size is a float and has line height and letter spacing beside it.
    // Earlier versions store one integer under the separate key "font.size". It is at most 999999,
    // which a float holds exactly, and the three line and letter fields stay at their defaults.
    if (version >= 4000) {
        font.m_fSize = VFloat(k + "font.m_fSize");
        font.m_fLineHeight = VFloat(k + "font.m_fLineHeight");
        font.m_nLineHeightUnit = VInt(k + "font.m_nLineHeightUnit");
        font.m_nLetterSpacing = VInt(k + "font.m_nLetterSpacing");
    } else {
        font.m_fSize = float(VInt(k + "font.size"));
    }
    font.m_nSizeUnit = VInt(k + "font.m_nSizeUnit");
    font.m_nAlign = VInt(k + "font.m_nAlign");
    font.m_bColorSet = true;
    font.m_clrColor = VColour(k + "font.m_clrColor");

    CBorderStyle& border = box.m_border;
    border.m_rcWidth = VRect(k + "border.m_rcWidth");
    // Before version 6000 no shade is stored and the reader must give 30 on each side. The shade
    // colours in the loop below have no such replacement value and keep what the box was built
    // with.
    border.m_rcShade = version >= 6000 ? VRect(k + "border.m_rcShade") : RECT { 30, 30, 30, 30 };
    border.m_rcStyle = VRect(k + "border.m_rcStyle");
    for (int i = 0; i < 4; ++i) {
        border.m_aclrColor[i] = VColour(k + Indexed("border.m_aclrColor", i));
        if (version >= 6000) {
            border.m_aclrShade[i] = VColour(k + Indexed("border.m_aclrShade", i));
        }
        border.m_aclrInner[i] = VColour(k + Indexed("border.m_aclrInner", i));
        border.m_aclrOuter[i] = VColour(k + Indexed("border.m_aclrOuter", i));
    }
    border.m_nPriority = VInt(k + "border.m_nPriority");
    border.m_rcCornerType = VRect(k + "border.m_rcCornerType");
    border.m_rcCornerSize = VRect(k + "border.m_rcCornerSize");
    // The corner image names come with version 8500. For older versions the four strings are left
    // untouched.
    if (version >= 8500) {
        border.m_cornerImages.m_strTopLeft = k + "border.m_strTopLeft";
        border.m_cornerImages.m_strTopRight = k + "border.m_strTopRight";
        border.m_cornerImages.m_strBottomLeft = k + "border.m_strBottomLeft";
        border.m_cornerImages.m_strBottomRight = k + "border.m_strBottomRight";
    }
    border.m_rcInnerStyle = VRect(k + "border.m_rcInnerStyle");
    border.m_rcInnerWidth = VRect(k + "border.m_rcInnerWidth");
    border.m_rcOuterStyle = VRect(k + "border.m_rcOuterStyle");
    border.m_rcOuterWidth = VRect(k + "border.m_rcOuterWidth");

    // Version 3000 added the later slots of each array.
    CElementData& el = box.m_element;
    // With `more` false, 6 of 8 flags, 9 of 17 values and 4 of 6 rectangles and texts are filled.
    // The remaining slots keep their constructed values, and ExpectSameTree compares those as
    // well.
    const bool more = version >= 3000;
    for (int i = 0; i < (more ? 8 : 6); ++i) {
        // The accessor gives writable access to el by index, so an assignment here changes the box
        // itself. ExpectSameTree reads both trees through the same accessors.
        CElementRecordPositions::Flags(el)[i] = true;
    }
    for (int i = 0; i < (more ? 17 : 9); ++i) {
        CElementRecordPositions::Values(el)[i] = VInt(k + Indexed("el.m_anValue", i));
    }
    // The floats depend on version 4000, not on `more`: a version-3000 box has the longer arrays
    // but no floats.
    if (version >= 4000) {
        for (int i = 0; i < 4; ++i) {
            CElementRecordPositions::Floats(el)[i] = VFloat(k + Indexed("el.m_afValue", i));
        }
    }
    for (int i = 0; i < 12; ++i) {
        // The older colour slots are not one run: they are 0 to 2 and 4 to 7. For i = 3 in version
        // 2000 all three conditions are false and the slot is skipped, as are 8 to 11. A plain
        // upper limit on i would therefore fill the wrong slots.
        if (more || i < 3 || (i >= 4 && i < 8)) {
            CElementRecordPositions::Colors(el)[i] = VColour(k + Indexed("el.m_aclrColor", i));
        }
    }
    // Rectangles and texts have the same slot counts in both ranges of versions, so one loop
    // serves both.
    for (int i = 0; i < (more ? 6 : 4); ++i) {
        CElementRecordPositions::Rects(el)[i] = VRect(k + Indexed("el.m_arcRect", i));
        CElementRecordPositions::Texts(el)[i] = k + Indexed("el.m_astrText", i);
    }
    // The row lists are assigned, so earlier contents are replaced. The first has two entries and
    // the second three, which makes an exchange of the lists visible by length alone.
    el.m_vecRows = { k + "el.m_vecRows[0]", k + "el.m_vecRows[1]" };
    if (more) {
        el.m_vecRows2 = { k + "el.m_vecRows2[0]", k + "el.m_vecRows2[1]", k + "el.m_vecRows2[2]" };
    }
    box.m_strCustomTagAfterDivStart = k + "m_strCustomTagAfterDivStart";
    box.m_strCustomDivStyle = k + "m_strCustomDivStyle";
    box.m_strCustomTagBeforeDivEnd = k + "m_strCustomTagBeforeDivEnd";
    if (version >= 5000) {
        box.m_strCustomCss = k + "m_strCustomCss";
    }
}

// The project settings as the script writes them; fields the version lacks
// keep what `project` held before.
inline void FillSettings(CProject& project, int version)
{
    // There is one settings record per project, so its keys have a fixed prefix and need no
    // context from the caller.
    const std::string k = "prj.";
    project.m_strName = k + "m_strName";
    project.m_strFolder = k + "m_strFolder";
    project.m_strOutputFolder = k + "m_strOutputFolder";
    // Emptied for every version: older versions must end with no additional files, and filling a
    // project again must not double the list.
    project.m_vecAdditionalFiles.clear();
    // Unlike the block for version 5000 below, this one has replacement values for older versions
    // in its else branch.
    if (version >= 8000) {
        project.m_strCustomImageFolder = k + "m_strCustomImageFolder";
        // The first entry expects the file "prj.add[0].m_strFile" and the folder
        // "prj.add[0].m_strOutputFolder".
        for (int i = 0; i < 2; ++i) {
            project.m_vecAdditionalFiles.push_back(
                { k + Indexed("add", i) + ".m_strFile", k + Indexed("add", i) + ".m_strOutputFolder" });
        }
        project.m_bAutoOverwrite = false;
        project.m_bOverwriteAdditionalFiles = true;
        project.m_nImageFolderMode = VInt(k + "m_nImageFolderMode");
    } else {
        // The custom image folder takes over the output folder, so m_strOutputFolder must already
        // be set when this line runs.
        project.m_strCustomImageFolder = project.m_strOutputFolder;
        project.m_bAutoOverwrite = true;
        project.m_bOverwriteAdditionalFiles = false;
        project.m_nImageFolderMode = 1;
    }
    // Three of these flags, the CSS file, clean-output and third output options, are true in a
    // project built without options. Expecting false here reveals a reader that never stores them.
    if (version >= 5000) {
        project.m_strImageFolder = k + "m_strImageFolder";
        project.m_bHaveCssFile = false;
        project.m_strCssFile = k + "m_strCssFile";
        project.m_bSeparate = true;
        project.m_bCleanOutputFolder = false;
        project.m_bOutputOption3 = false;
    }
}

// The fields of a version-9000 page record.
inline void FillPage(CProjectPage& page, int index)
{
    // The index is the page's place in the project, counted from 0, so the second page has keys
    // such as "p1.m_strTitle".
    const std::string k = "p" + std::to_string(index) + ".";
    page.m_strFileName = k + "m_strFileName";
    page.m_strSubPath = k + "m_strSubPath";
    page.m_strCharset = k + "m_strCharset";
    page.m_strLanguage = k + "m_strLanguage";
    page.m_strTitle = k + "m_strTitle";
    page.m_nWidth = VInt(k + "m_nWidth");
    page.m_nHeight = VInt(k + "m_nHeight");
    page.m_nAlign = VInt(k + "m_nAlign");
    page.m_rcSpace = VRect(k + "m_rcSpace");
    page.m_nLayoutValue = VInt(k + "m_nLayoutValue");
    page.m_bLayoutOption = true;
    page.m_strCustomStyles = k + "m_strCustomStyles";
    page.m_strCustomHeaders = k + "m_strCustomHeaders";
    page.m_strCustomMetaTags = k + "m_strCustomMetaTags";
    page.m_strCustomTagsAfterBodyStart = k + "m_strCustomTagsAfterBodyStart";
    page.m_strCustomTagsBeforeBodyEnd = k + "m_strCustomTagsBeforeBodyEnd";
    // The context is passed without the dot that ends k, because FillBackground adds ".bg."
    // itself. Passing k would give "p0..bg." and so other values.
    FillBackground(page.m_background, "p" + std::to_string(index), 9000);
}

// Builds a version-9000 box around children that are already complete, so a tree is written from
// the inside out. Parent links are not set here: the box is still moved or copied on its way into
// its parent or page, which would leave such pointers aimed at temporaries.
inline CLayoutBox MakeBox(const std::string& ctx, int32_t kind, std::vector<CLayoutBox> children = {})
{
    CLayoutBox box;
    FillBox(box, ctx, 9000, kind);
    box.m_vecChildren = std::move(children);
    return box;
}

// The project of full_9000.kvp: every stored field of every record set.
inline void FillFullProject(CProject& project)
{
    FillSettings(project, 9000);
    // The fields from here to the site keywords are not handled by FillSettings, so an expected
    // project of an older version keeps its own values for them.
    project.m_bOutputOption4 = true;
    project.m_strDocType = "prj.m_strDocType";
    project.m_strSiteIcon = "prj.m_strSiteIcon";
    project.m_strSiteKeywords = "prj.m_strSiteKeywords";
    // A new project already has a page, so pages are added up to three, not three more. Extra
    // pages are not removed: the project must come in with at most three. The names AddPage gives
    // are overwritten by FillPage.
    while (project.GetPageCount() < 3) {
        project.AddPage();
    }
    for (int i = 0; i < 3; ++i) {
        FillPage(*project.GetPage(i), i);
    }
    // Each context spells the path to the box: "p0.r.0.0" is the first child of the first child of
    // page 0's root. This page covers nesting and siblings, the second a root without children and
    // the third a single child.
    project.GetPage(0)->m_root
        = MakeBox("p0.r", 0, { MakeBox("p0.r.0", 2, { MakeBox("p0.r.0.0", 27) }), MakeBox("p0.r.1", 17) });
    project.GetPage(1)->m_root = MakeBox("p1.r", 0);
    project.GetPage(2)->m_root = MakeBox("p2.r", 0, { MakeBox("p2.r.0", 29) });
    // Linking comes last, once the boxes lie at their final addresses. The roots get nullptr
    // because no box stands above them.
    for (CProjectPage& page : project.m_listPages) {
        page.m_root.LinkParents(nullptr);
    }
}

// Compares every stored field (not the children).
inline void ExpectSameBackground(const CBackgroundStyle& a, const CBackgroundStyle& b)
{
    // EXPECT is used instead of ASSERT throughout, so one run reports all differing fields and not
    // just the first.
    EXPECT_EQ(a.m_nKind, b.m_nKind);
    EXPECT_EQ(a.m_clrColor, b.m_clrColor);
    EXPECT_EQ(a.m_nGradientType, b.m_nGradientType);
    EXPECT_EQ(a.m_clrGradient1, b.m_clrGradient1);
    EXPECT_EQ(a.m_clrGradient2, b.m_clrGradient2);
    EXPECT_EQ(a.m_clrGradient3, b.m_clrGradient3);
    EXPECT_EQ(a.m_nPattern, b.m_nPattern);
    EXPECT_EQ(a.m_nDecoration, b.m_nDecoration);
    EXPECT_EQ(a.m_clrDecorationBack, b.m_clrDecorationBack);
    EXPECT_EQ(a.m_clrDecoration1, b.m_clrDecoration1);
    EXPECT_EQ(a.m_clrDecoration2, b.m_clrDecoration2);
    EXPECT_EQ(a.m_nDecorationParam1, b.m_nDecorationParam1);
    EXPECT_EQ(a.m_nDecorationParam2, b.m_nDecorationParam2);
    EXPECT_EQ(a.m_clrExtra1, b.m_clrExtra1);
    EXPECT_EQ(a.m_clrExtra2, b.m_clrExtra2);
    EXPECT_EQ(a.m_strImage, b.m_strImage);
    EXPECT_EQ(a.m_nRepeat, b.m_nRepeat);
    EXPECT_EQ(a.m_bUnderColor, b.m_bUnderColor);
    EXPECT_EQ(a.m_clrUnderColor, b.m_clrUnderColor);
    EXPECT_EQ(a.m_nPosition, b.m_nPosition);
}

// Compares every field of the two trees, children included, and that the
// parent links of `actual` are linked.
inline void ExpectSameTree(const CLayoutBox& expected, const CLayoutBox& actual)
{
    // The traces of the enclosing calls stay active during the recursion, so a failure deep in the
    // tree lists the names of the boxes from the root down.
    SCOPED_TRACE("box " + expected.m_strName);
    EXPECT_EQ(expected.m_nType, actual.m_nType);
    EXPECT_EQ(expected.m_nWidth, actual.m_nWidth);
    EXPECT_EQ(expected.m_nHeight, actual.m_nHeight);
    EXPECT_EQ(expected.m_bWidthPercent, actual.m_bWidthPercent);
    EXPECT_EQ(expected.m_bHeightPercent, actual.m_bHeightPercent);
    EXPECT_EQ(expected.m_bVertical, actual.m_bVertical);
    EXPECT_EQ(expected.m_bFlexibleHeight, actual.m_bFlexibleHeight);
    EXPECT_EQ(expected.m_bLocked, actual.m_bLocked);
    // Both adjustable flags are checked against true instead of the expected box, since FillBox
    // gives them no value.
    EXPECT_TRUE(actual.m_bWidthAdjustable);
    EXPECT_TRUE(actual.m_bHeightAdjustable);
    EXPECT_EQ(expected.m_nBottomSpace, actual.m_nBottomSpace);
    EXPECT_EQ(expected.m_rcSpace, actual.m_rcSpace);
    EXPECT_EQ(expected.m_strName, actual.m_strName);
    EXPECT_EQ(expected.m_strTitle, actual.m_strTitle);
    ExpectSameBackground(expected.m_background, actual.m_background);

    const CBoxFont& ef = expected.m_font;
    const CBoxFont& af = actual.m_font;
    EXPECT_EQ(ef.m_strFamily, af.m_strFamily);
    EXPECT_EQ(ef.m_nWeight, af.m_nWeight);
    // Exact comparison is fine here because VFloat and the converted integer sizes have no
    // rounding error.
    EXPECT_EQ(ef.m_fSize, af.m_fSize);
    EXPECT_EQ(ef.m_nSizeUnit, af.m_nSizeUnit);
    EXPECT_EQ(ef.m_nAlign, af.m_nAlign);
    EXPECT_EQ(ef.m_fLineHeight, af.m_fLineHeight);
    EXPECT_EQ(ef.m_nLineHeightUnit, af.m_nLineHeightUnit);
    EXPECT_EQ(ef.m_nLetterSpacing, af.m_nLetterSpacing);
    EXPECT_EQ(ef.m_bColorSet, af.m_bColorSet);
    EXPECT_EQ(ef.m_clrColor, af.m_clrColor);

    const CBorderStyle& eb = expected.m_border;
    const CBorderStyle& ab = actual.m_border;
    EXPECT_EQ(eb.m_rcWidth, ab.m_rcWidth);
    EXPECT_EQ(eb.m_rcShade, ab.m_rcShade);
    EXPECT_EQ(eb.m_rcStyle, ab.m_rcStyle);
    EXPECT_EQ(eb.m_aclrColor, ab.m_aclrColor);
    EXPECT_EQ(eb.m_aclrShade, ab.m_aclrShade);
    EXPECT_EQ(eb.m_nPriority, ab.m_nPriority);
    EXPECT_EQ(eb.m_rcCornerType, ab.m_rcCornerType);
    EXPECT_EQ(eb.m_rcCornerSize, ab.m_rcCornerSize);
    EXPECT_EQ(eb.m_cornerImages.m_strTopLeft, ab.m_cornerImages.m_strTopLeft);
    EXPECT_EQ(eb.m_cornerImages.m_strTopRight, ab.m_cornerImages.m_strTopRight);
    EXPECT_EQ(eb.m_cornerImages.m_strBottomLeft, ab.m_cornerImages.m_strBottomLeft);
    EXPECT_EQ(eb.m_cornerImages.m_strBottomRight, ab.m_cornerImages.m_strBottomRight);
    EXPECT_EQ(eb.m_rcInnerStyle, ab.m_rcInnerStyle);
    EXPECT_EQ(eb.m_rcInnerWidth, ab.m_rcInnerWidth);
    EXPECT_EQ(eb.m_aclrInner, ab.m_aclrInner);
    EXPECT_EQ(eb.m_rcOuterStyle, ab.m_rcOuterStyle);
    EXPECT_EQ(eb.m_rcOuterWidth, ab.m_rcOuterWidth);
    EXPECT_EQ(eb.m_aclrOuter, ab.m_aclrOuter);

    const CElementData& ee = expected.m_element;
    const CElementData& ae = actual.m_element;
    // Slots that FillBox leaves alone for an old version are compared too, so the reader must
    // leave them at the values of a newly built box.
    EXPECT_EQ(CElementRecordPositions::Flags(ee), CElementRecordPositions::Flags(ae));
    EXPECT_EQ(CElementRecordPositions::Values(ee), CElementRecordPositions::Values(ae));
    EXPECT_EQ(CElementRecordPositions::Floats(ee), CElementRecordPositions::Floats(ae));
    EXPECT_EQ(CElementRecordPositions::Colors(ee), CElementRecordPositions::Colors(ae));
    EXPECT_EQ(CElementRecordPositions::Rects(ee), CElementRecordPositions::Rects(ae));
    EXPECT_EQ(CElementRecordPositions::Texts(ee), CElementRecordPositions::Texts(ae));
    EXPECT_EQ(ee.m_vecRows, ae.m_vecRows);
    EXPECT_EQ(ee.m_vecRows2, ae.m_vecRows2);
    EXPECT_EQ(ee.m_vecNumbers, ae.m_vecNumbers);

    EXPECT_EQ(expected.m_strCustomCss, actual.m_strCustomCss);
    EXPECT_EQ(expected.m_strCustomTagAfterDivStart, actual.m_strCustomTagAfterDivStart);
    EXPECT_EQ(expected.m_strCustomDivStyle, actual.m_strCustomDivStyle);
    EXPECT_EQ(expected.m_strCustomTagBeforeDivEnd, actual.m_strCustomTagBeforeDivEnd);

    // The sizes must agree before the loop indexes both lists. A failure leaves only this call:
    // the callers go on with the siblings of this box.
    ASSERT_EQ(expected.m_vecChildren.size(), actual.m_vecChildren.size());
    for (size_t i = 0; i < actual.m_vecChildren.size(); ++i) {
        // The link must point at the box inside the tree under test, not at an equal copy
        // elsewhere. Links of the expected tree are never looked at, so it need not be linked.
        EXPECT_EQ(actual.m_vecChildren[i].m_pParent, &actual);
        ExpectSameTree(expected.m_vecChildren[i], actual.m_vecChildren[i]);
    }
}

// Compares the settings, then the pages in order with their backgrounds and box trees.
// m_strWorkFolder, m_pCurrentPage and m_nMiscValue take no part, so a test that depends on them
// has to check them itself.
inline void ExpectSameProject(const CProject& expected, const CProject& actual)
{
    EXPECT_EQ(expected.m_strName, actual.m_strName);
    EXPECT_EQ(expected.m_strFolder, actual.m_strFolder);
    EXPECT_EQ(expected.m_strOutputFolder, actual.m_strOutputFolder);
    EXPECT_EQ(expected.m_strImageFolder, actual.m_strImageFolder);
    EXPECT_EQ(expected.m_bHaveCssFile, actual.m_bHaveCssFile);
    EXPECT_EQ(expected.m_strCssFile, actual.m_strCssFile);
    EXPECT_EQ(expected.m_bSeparate, actual.m_bSeparate);
    EXPECT_EQ(expected.m_bCleanOutputFolder, actual.m_bCleanOutputFolder);
    EXPECT_EQ(expected.m_bOutputOption3, actual.m_bOutputOption3);
    EXPECT_EQ(expected.m_bOutputOption4, actual.m_bOutputOption4);
    EXPECT_EQ(expected.m_bAutoOverwrite, actual.m_bAutoOverwrite);
    EXPECT_EQ(expected.m_nImageFolderMode, actual.m_nImageFolderMode);
    EXPECT_EQ(expected.m_strCustomImageFolder, actual.m_strCustomImageFolder);
    EXPECT_EQ(expected.m_vecAdditionalFiles, actual.m_vecAdditionalFiles);
    EXPECT_EQ(expected.m_bOverwriteAdditionalFiles, actual.m_bOverwriteAdditionalFiles);
    EXPECT_EQ(expected.m_strSiteIcon, actual.m_strSiteIcon);
    EXPECT_EQ(expected.m_strSiteKeywords, actual.m_strSiteKeywords);
    EXPECT_EQ(expected.m_strDocType, actual.m_strDocType);

    // The iterator e advances in step with the loop over the actual pages, so with unequal counts
    // it could run past the end.
    ASSERT_EQ(expected.GetPageCount(), actual.GetPageCount());
    auto e = expected.m_listPages.begin();
    for (const CProjectPage& a : actual.m_listPages) {
        SCOPED_TRACE("page " + e->m_strFileName);
        // The back pointer is compared with the actual project, since pages of two projects can
        // never share an owner.
        EXPECT_EQ(a.m_pProject, &actual);
        EXPECT_EQ(e->m_strFileName, a.m_strFileName);
        EXPECT_EQ(e->m_strSubPath, a.m_strSubPath);
        EXPECT_EQ(e->m_strCharset, a.m_strCharset);
        EXPECT_EQ(e->m_strLanguage, a.m_strLanguage);
        EXPECT_EQ(e->m_strTitle, a.m_strTitle);
        EXPECT_EQ(e->m_nWidth, a.m_nWidth);
        EXPECT_EQ(e->m_nHeight, a.m_nHeight);
        EXPECT_EQ(e->m_nAlign, a.m_nAlign);
        EXPECT_EQ(e->m_rcSpace, a.m_rcSpace);
        EXPECT_EQ(e->m_nLayoutValue, a.m_nLayoutValue);
        EXPECT_EQ(e->m_bLayoutOption, a.m_bLayoutOption);
        EXPECT_EQ(e->m_strCustomStyles, a.m_strCustomStyles);
        EXPECT_EQ(e->m_strCustomHeaders, a.m_strCustomHeaders);
        EXPECT_EQ(e->m_strCustomMetaTags, a.m_strCustomMetaTags);
        EXPECT_EQ(e->m_strCustomTagsAfterBodyStart, a.m_strCustomTagsAfterBodyStart);
        EXPECT_EQ(e->m_strCustomTagsBeforeBodyEnd, a.m_strCustomTagsBeforeBodyEnd);
        ExpectSameBackground(e->m_background, a.m_background);
        EXPECT_EQ(a.m_root.m_pParent, nullptr);
        ExpectSameTree(e->m_root, a.m_root);
        ++e;
    }
}

} // namespace project_fixture
