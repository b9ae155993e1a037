// Reading one property over a whole subtree of boxes, or writing it into the
// subtree: the "All Layout" scope of the property pages. Every property is a
// descriptor (its name, its field and its "mixed" marker) in the table below,
// and one small generic routine per way of reading serves them all.
//
// The operation names follow the property names: GetTree<Name> is
// GetTreeNumber, GetTreeChoice or GetTreeColor with TreeProp::<Name>,
// GetTree<Name>Text is GetTreeNumberText, IsTree<Name> is IsTreeFlagSet and
// SetTree<Name> is SetTreeValue (SetTreeColor for the two colours that come
// with a colour-set flag).
#pragma once

#include "model/box/layout_box.h"
#include "model/text/css_text.h"
#include "model/types.h"

#include <array>
#include <string>
#include <type_traits>

// A flag: true when every descendant (the box itself not looked at) has the
// flag.
struct CTreeFlag
{
    // None of the routines below reads the name, so changing it alters no result here.
    const char* m_pszName;
    // Returns a reference to the field itself, not a copy, so one accessor serves both the reading
    // and the writing routines. It takes a box that is not const, which is why the readers cast
    // the const away.
    bool& (*m_field)(CLayoutBox&);
};

// A number: the value shared by the box and all its descendants, and its
// text form, the value shared by the descendants only.
template <typename T> struct CTreeNumber
{
    const char* m_pszName;
    T& (*m_field)(CLayoutBox&);
    // Returned in place of a value when the boxes disagree. It has to lie outside the values the
    // field can hold, because a real value equal to it could not be told from a mixed tree.
    T m_mixed;
};

// A list choice or a text: with childrenOnly the starting box's own
// value is left out. An m_pszUnset text stands for an empty shared value at
// the outermost call with childrenOnly (the font family's "not-set").
template <typename T> struct CTreeMarker
{
    using Type = T;
};
// A text marker is held as a literal so that the table stays constant.
template <> struct CTreeMarker<std::string>
{
    using Type = const char*;
};

// Unlike a number it has no separate text form; the caller chooses with childrenOnly whether the
// starting box takes part.
template <typename T> struct CTreeChoice
{
    const char* m_pszName;
    T& (*m_field)(CLayoutBox&);
    // A const char* when T is std::string; GetTreeChoice builds the string from it on returning.
    typename CTreeMarker<T>::Type m_mixed;
    // Consulted only when T is std::string; for an int32_t choice that step is compiled away. Null
    // means that a shared empty text is returned as it is.
    const char* m_pszUnset = nullptr;
};

// A colour; m_flag is the colour-set flag its setter writes as well
// (never compared).
struct CTreeColor
{
    const char* m_pszName;
    // A colour has no mixed marker: GetTreeColor tells disagreement by returning false, so no
    // colour value has to be set aside for it.
    COLORREF& (*m_field)(CLayoutBox&);
    // Null for a colour without such a flag; SetTreeColor then ignores its flag argument.
    bool& (*m_flag)(CLayoutBox&) = nullptr;
};

// Stops at the first descendant without the flag. A box without children gives true, whatever its
// own flag is, and so does an unlocked root over two locked leaves when asked for Locked.
inline bool IsTreeFlagSet(const CLayoutBox& box, const CTreeFlag& property)
{
    for (const CLayoutBox& child : box.m_vecChildren) {
        // The child's own flag is tested here because the recursive call looks only at what lies
        // below the child. The cast just satisfies the accessor's signature; nothing is written.
        if (!property.m_field(const_cast<CLayoutBox&>(child)) || !IsTreeFlagSet(child, property)) {
            return false;
        }
    }
    return true;
}

// Values compare exactly; a NaN equals nothing and so reads as mixed.
template <typename T> T GetTreeNumber(const CLayoutBox& box, const CTreeNumber<T>& property)
{
    // The box's own value is the yardstick for its whole subtree.
    const T value = property.m_field(const_cast<CLayoutBox&>(box));
    for (const CLayoutBox& child : box.m_vecChildren) {
        // A child whose own subtree is mixed hands back the marker, which differs from an ordinary
        // value and so carries the disagreement up. With 10 in the box, 10 in its child and 12 in
        // the grandchild, the child's call gives -1, which is not 10, and the box's call gives -1
        // as well.
        if (!(GetTreeNumber(child, property) == value)) {
            return property.m_mixed;
        }
    }
    // A box without children gets here with its own value uncompared, even if that is a NaN;
    // GetTreeNumberText tests for that case.
    return value;
}

// Compares the children's subtrees with each other and leaves the box out, so a root of 5 over two
// leaves of 8 gives the text of 8 where GetTreeNumber gives the marker. An empty text stands both
// for no children and for no shared value.
template <typename T> std::string GetTreeNumberText(const CLayoutBox& box, const CTreeNumber<T>& property)
{
    // The call to front() below needs at least one child.
    if (box.m_vecChildren.empty()) {
        return std::string();
    }
    // This may already be the marker, if the first child's subtree is mixed.
    const T shared = GetTreeNumber(box.m_vecChildren.front(), property);
    for (size_t i = 1; i < box.m_vecChildren.size(); ++i) {
        if (!(GetTreeNumber(box.m_vecChildren[i], property) == shared)) {
            return std::string();
        }
    }
    // A single mixed child, or several that are all mixed, get through the loop because the
    // markers equal each other; the first test catches them. The second test is true only for a
    // NaN, which a single child without children can deliver without any comparison.
    if (shared == property.m_mixed || !(shared == shared)) {
        return std::string();
    }
    // Decided while compiling: a float goes to FormatFloat, an int32_t to FormatInt, and the other
    // branch is dropped.
    if constexpr (std::is_floating_point_v<T>) {
        return FormatFloat(shared);
    } else {
        return FormatInt(shared);
    }
}

// Without childrenOnly this compares as GetTreeNumber does. With it the first child's result
// replaces the box's value and the remaining children are compared with that: for a marker of -1,
// a root of 3 over leaves of 7 and 7 gives 7 with childrenOnly and -1 without.
template <typename T>
T GetTreeChoice(const CLayoutBox& box, const CTreeChoice<T>& property, bool childrenOnly)
{
    // Read even with childrenOnly, and it remains the result when the box has no children to
    // replace it.
    T value = property.m_field(const_cast<CLayoutBox&>(box));
    for (size_t i = 0; i < box.m_vecChildren.size(); ++i) {
        if (childrenOnly && i == 0) {
            // The first child is not compared with anything. If its subtree is mixed, value
            // becomes the marker, and the marker comes back whether the later children equal it or
            // not.
            value = GetTreeChoice(box.m_vecChildren[i], property, false);
        } else if (!(GetTreeChoice(box.m_vecChildren[i], property, false) == value)) {
            return T(property.m_mixed);
        }
    }
    // A plain if would not do, because value.empty() does not compile for an int32_t.
    if constexpr (std::is_same_v<T, std::string>) {
        // The nested calls pass false and so compare the raw empty texts; the replacement happens
        // once, at the end of the outermost call. It relies on a marker that is not empty, or a
        // mixed tree would read as unset.
        if (childrenOnly && property.m_pszUnset && value.empty()) {
            return property.m_pszUnset;
        }
    }
    return value;
}

// Gives true and the shared colour, or false when the boxes disagree. The out parameter is written
// in both cases: after false it holds the starting box's own colour, or the first child's with
// childrenOnly, and must not be taken for a shared one. A box without children gives true with its
// own colour, even with childrenOnly.
inline bool GetTreeColor(
    const CLayoutBox& box, const CTreeColor& property, COLORREF& colour, bool childrenOnly)
{
    colour = property.m_field(const_cast<CLayoutBox&>(box));
    for (size_t i = 0; i < box.m_vecChildren.size(); ++i) {
        if (childrenOnly && i == 0) {
            // This call writes the first child's colour over the box's own and so makes it the
            // yardstick for the other children.
            if (!GetTreeColor(box.m_vecChildren[i], property, colour, false)) {
                return false;
            }
        } else {
            // A separate variable keeps the child's result from overwriting the yardstick. It is
            // compared only once the child's subtree has proved uniform, since after false it
            // holds no shared colour.
            COLORREF other = 0;
            if (!GetTreeColor(box.m_vecChildren[i], property, other, false) || other != colour) {
                return false;
            }
        }
    }
    return true;
}

// Writes the value into the box and every box below it; with childrenOnly
// into the subtrees of the box's children only, so the box keeps its own.
template <typename Property, typename T>
void SetTreeValue(CLayoutBox& box, const Property& property, const T& value, bool childrenOnly = false)
{
    // Only the outermost call can skip its box; the recursion passes false, so everything below is
    // written.
    if (!childrenOnly) {
        // T is deduced apart from the property's own type, so a text property also takes a
        // literal. A CTreeColor fits here too, but its flag is then left as it was.
        property.m_field(box) = value;
    }
    for (CLayoutBox& child : box.m_vecChildren) {
        SetTreeValue(child, property, value, false);
    }
}

// The flag first, then the colour, as the two flagged colours are set.
inline void SetTreeColor(
    CLayoutBox& box, const CTreeColor& property, bool flag, COLORREF colour, bool childrenOnly = false)
{
    if (!childrenOnly) {
        // Most colours in the table have no flag, and a null function pointer must not be called.
        if (property.m_flag) {
            property.m_flag(box) = flag;
        }
        // Written even when flag is false, so the field then holds the new colour behind a cleared
        // flag.
        property.m_field(box) = colour;
    }
    for (CLayoutBox& child : box.m_vecChildren) {
        SetTreeColor(child, property, flag, colour, false);
    }
}

namespace TreeProp {

// Field and Side are template arguments, so each pair makes an ordinary function whose address
// fits m_field. Field is typed on CLayoutBoxProperties because a member pointer has the type of
// the class that declares the member, even when it is written as &CLayoutBox::m_rcSpace.
template <RECT CLayoutBoxProperties::*Field, int32_t RECT::*Side> int32_t& BoxSide(CLayoutBox& box)
{
    return (box.*Field).*Side;
}
// The same for a RECT inside the box's border. The table uses it for widths, styles and corner
// settings alike, since each of these is stored as four numbers in a RECT.
template <RECT CBorderStyle::*Field, int32_t RECT::*Side> int32_t& BorderSide(CLayoutBox& box)
{
    return (box.m_border.*Field).*Side;
}
template <std::array<COLORREF, 4> CBorderStyle::*Field, size_t Index> COLORREF& BorderColour(CLayoutBox& box)
{
    // Subscripting binds tighter than .*, so the parentheses are needed. Index is not checked
    // against the array's four entries; the table uses 0 to 3 for left, top, right and bottom.
    return (box.m_border.*Field)[Index];
}
// Goes one level further in, to the corner pictures kept inside the border.
template <std::string CBorderCornerImages::*Field> std::string& CornerImage(CLayoutBox& box)
{
    return box.m_border.m_cornerImages.*Field;
}

// clang-format off
inline constexpr CTreeFlag FlexibleHeight { "FlexibleHeight", [](CLayoutBox& b) -> bool& { return b.m_bFlexibleHeight; } };
// Only a lambda without captures converts to the plain function pointer. The return type has to be
// written out: a deduced one would be bool, a copy, which does not fit m_field.
inline constexpr CTreeFlag Locked { "Locked", [](CLayoutBox& b) -> bool& { return b.m_bLocked; } };

// The marker is -1 here and in the other int32_t numbers, so a box that held -1 in such a field
// would read as mixed.
inline constexpr CTreeNumber<int32_t> FlexibleBottomSpace { "FlexibleBottomSpace", [](CLayoutBox& b) -> int32_t& { return b.m_nBottomSpace; }, -1 };
// Each side of m_rcSpace has its own descriptor, so one side is compared and written without
// touching the other three.
inline constexpr CTreeNumber<int32_t> SpaceLeft { "SpaceLeft", &BoxSide<&CLayoutBox::m_rcSpace, &RECT::left>, -1 };
inline constexpr CTreeNumber<int32_t> SpaceTop { "SpaceTop", &BoxSide<&CLayoutBox::m_rcSpace, &RECT::top>, -1 };
inline constexpr CTreeNumber<int32_t> SpaceRight { "SpaceRight", &BoxSide<&CLayoutBox::m_rcSpace, &RECT::right>, -1 };
inline constexpr CTreeNumber<int32_t> SpaceBottom { "SpaceBottom", &BoxSide<&CLayoutBox::m_rcSpace, &RECT::bottom>, -1 };
// GetTreeNumberText compares with the marker exactly, which works because -1 has an exact float
// form.
inline constexpr CTreeNumber<float> FontSize { "FontSize", [](CLayoutBox& b) -> float& { return b.m_font.m_fSize; }, -1.0f };
inline constexpr CTreeNumber<float> LineHeight { "LineHeight", [](CLayoutBox& b) -> float& { return b.m_font.m_fLineHeight; }, -1.0f };
// Take care when copying these lines: a wrong RECT or side still compiles, because the accessors
// all have the same type.
inline constexpr CTreeNumber<int32_t> BorderWidthLeft { "BorderWidthLeft", &BorderSide<&CBorderStyle::m_rcWidth, &RECT::left>, -1 };
inline constexpr CTreeNumber<int32_t> BorderWidthTop { "BorderWidthTop", &BorderSide<&CBorderStyle::m_rcWidth, &RECT::top>, -1 };
inline constexpr CTreeNumber<int32_t> BorderWidthRight { "BorderWidthRight", &BorderSide<&CBorderStyle::m_rcWidth, &RECT::right>, -1 };
inline constexpr CTreeNumber<int32_t> BorderWidthBottom { "BorderWidthBottom", &BorderSide<&CBorderStyle::m_rcWidth, &RECT::bottom>, -1 };
inline constexpr CTreeNumber<int32_t> BorderShadeWidthLeft { "BorderShadeWidthLeft", &BorderSide<&CBorderStyle::m_rcShade, &RECT::left>, -1 };
inline constexpr CTreeNumber<int32_t> BorderShadeWidthTop { "BorderShadeWidthTop", &BorderSide<&CBorderStyle::m_rcShade, &RECT::top>, -1 };
inline constexpr CTreeNumber<int32_t> BorderShadeWidthRight { "BorderShadeWidthRight", &BorderSide<&CBorderStyle::m_rcShade, &RECT::right>, -1 };
inline constexpr CTreeNumber<int32_t> BorderShadeWidthBottom { "BorderShadeWidthBottom", &BorderSide<&CBorderStyle::m_rcShade, &RECT::bottom>, -1 };
// Corners: left, top, right, bottom hold top-left, top-right, bottom-left, bottom-right.
inline constexpr CTreeNumber<int32_t> CornerSizeTopLeft { "CornerSizeTopLeft", &BorderSide<&CBorderStyle::m_rcCornerSize, &RECT::left>, -1 };
inline constexpr CTreeNumber<int32_t> CornerSizeTopRight { "CornerSizeTopRight", &BorderSide<&CBorderStyle::m_rcCornerSize, &RECT::top>, -1 };
inline constexpr CTreeNumber<int32_t> CornerSizeBottomLeft { "CornerSizeBottomLeft", &BorderSide<&CBorderStyle::m_rcCornerSize, &RECT::right>, -1 };
inline constexpr CTreeNumber<int32_t> CornerSizeBottomRight { "CornerSizeBottomRight", &BorderSide<&CBorderStyle::m_rcCornerSize, &RECT::bottom>, -1 };
inline constexpr CTreeNumber<int32_t> InnerBorderWidthLeft { "InnerBorderWidthLeft", &BorderSide<&CBorderStyle::m_rcInnerWidth, &RECT::left>, -1 };
inline constexpr CTreeNumber<int32_t> InnerBorderWidthTop { "InnerBorderWidthTop", &BorderSide<&CBorderStyle::m_rcInnerWidth, &RECT::top>, -1 };
inline constexpr CTreeNumber<int32_t> InnerBorderWidthRight { "InnerBorderWidthRight", &BorderSide<&CBorderStyle::m_rcInnerWidth, &RECT::right>, -1 };
inline constexpr CTreeNumber<int32_t> InnerBorderWidthBottom { "InnerBorderWidthBottom", &BorderSide<&CBorderStyle::m_rcInnerWidth, &RECT::bottom>, -1 };
inline constexpr CTreeNumber<int32_t> OuterBorderWidthLeft { "OuterBorderWidthLeft", &BorderSide<&CBorderStyle::m_rcOuterWidth, &RECT::left>, -1 };
inline constexpr CTreeNumber<int32_t> OuterBorderWidthTop { "OuterBorderWidthTop", &BorderSide<&CBorderStyle::m_rcOuterWidth, &RECT::top>, -1 };
inline constexpr CTreeNumber<int32_t> OuterBorderWidthRight { "OuterBorderWidthRight", &BorderSide<&CBorderStyle::m_rcOuterWidth, &RECT::right>, -1 };
inline constexpr CTreeNumber<int32_t> OuterBorderWidthBottom { "OuterBorderWidthBottom", &BorderSide<&CBorderStyle::m_rcOuterWidth, &RECT::bottom>, -1 };

// From here on the descriptors are choices, so they are read with GetTreeChoice and the caller can
// leave the starting box out.
inline constexpr CTreeChoice<int32_t> BackgroundType { "BackgroundType", [](CLayoutBox& b) -> int32_t& { return b.m_background.m_nKind; }, -1 };
inline constexpr CTreeChoice<int32_t> GradientType { "GradientType", [](CLayoutBox& b) -> int32_t& { return b.m_background.m_nGradientType; }, -1 };
inline constexpr CTreeChoice<int32_t> PatternIndex { "PatternIndex", [](CLayoutBox& b) -> int32_t& { return b.m_background.m_nPattern; }, -1 };
// The names differ on the two sides: what is a texture here is a decoration in the background's
// fields.
inline constexpr CTreeChoice<int32_t> TextureType { "TextureType", [](CLayoutBox& b) -> int32_t& { return b.m_background.m_nDecoration; }, -1 };
inline constexpr CTreeChoice<int32_t> BackgroundRepeat { "BackgroundRepeat", [](CLayoutBox& b) -> int32_t& { return b.m_background.m_nRepeat; }, -1 };
inline constexpr CTreeChoice<int32_t> FontWeight { "FontWeight", [](CLayoutBox& b) -> int32_t& { return b.m_font.m_nWeight; }, -1 };
// The unit is compared apart from the size, so two boxes at 12 with different units still share 12
// as their FontSize while this one reads as mixed.
inline constexpr CTreeChoice<int32_t> FontSizeUnit { "FontSizeUnit", [](CLayoutBox& b) -> int32_t& { return b.m_font.m_nSizeUnit; }, -1 };
inline constexpr CTreeChoice<int32_t> TextAlign { "TextAlign", [](CLayoutBox& b) -> int32_t& { return b.m_font.m_nAlign; }, -1 };
inline constexpr CTreeChoice<int32_t> LineHeightUnit { "LineHeightUnit", [](CLayoutBox& b) -> int32_t& { return b.m_font.m_nLineHeightUnit; }, -1 };
// Its range (-20 to 20) takes in -1, hence a marker of its own.
inline constexpr CTreeChoice<int32_t> LetterSpacing { "LetterSpacing", [](CLayoutBox& b) -> int32_t& { return b.m_font.m_nLetterSpacing; }, -3999 };
inline constexpr CTreeChoice<int32_t> BorderStyleLeft { "BorderStyleLeft", &BorderSide<&CBorderStyle::m_rcStyle, &RECT::left>, -1 };
inline constexpr CTreeChoice<int32_t> BorderStyleTop { "BorderStyleTop", &BorderSide<&CBorderStyle::m_rcStyle, &RECT::top>, -1 };
inline constexpr CTreeChoice<int32_t> BorderStyleRight { "BorderStyleRight", &BorderSide<&CBorderStyle::m_rcStyle, &RECT::right>, -1 };
inline constexpr CTreeChoice<int32_t> BorderStyleBottom { "BorderStyleBottom", &BorderSide<&CBorderStyle::m_rcStyle, &RECT::bottom>, -1 };
// The corner styles use the same sides for the same corners as the corner sizes above.
inline constexpr CTreeChoice<int32_t> CornerStyleTopLeft { "CornerStyleTopLeft", &BorderSide<&CBorderStyle::m_rcCornerType, &RECT::left>, -1 };
inline constexpr CTreeChoice<int32_t> CornerStyleTopRight { "CornerStyleTopRight", &BorderSide<&CBorderStyle::m_rcCornerType, &RECT::top>, -1 };
inline constexpr CTreeChoice<int32_t> CornerStyleBottomLeft { "CornerStyleBottomLeft", &BorderSide<&CBorderStyle::m_rcCornerType, &RECT::right>, -1 };
inline constexpr CTreeChoice<int32_t> CornerStyleBottomRight { "CornerStyleBottomRight", &BorderSide<&CBorderStyle::m_rcCornerType, &RECT::bottom>, -1 };
inline constexpr CTreeChoice<int32_t> InnerBorderStyleLeft { "InnerBorderStyleLeft", &BorderSide<&CBorderStyle::m_rcInnerStyle, &RECT::left>, -1 };
inline constexpr CTreeChoice<int32_t> InnerBorderStyleTop { "InnerBorderStyleTop", &BorderSide<&CBorderStyle::m_rcInnerStyle, &RECT::top>, -1 };
inline constexpr CTreeChoice<int32_t> InnerBorderStyleRight { "InnerBorderStyleRight", &BorderSide<&CBorderStyle::m_rcInnerStyle, &RECT::right>, -1 };
inline constexpr CTreeChoice<int32_t> InnerBorderStyleBottom { "InnerBorderStyleBottom", &BorderSide<&CBorderStyle::m_rcInnerStyle, &RECT::bottom>, -1 };
inline constexpr CTreeChoice<int32_t> OuterBorderStyleLeft { "OuterBorderStyleLeft", &BorderSide<&CBorderStyle::m_rcOuterStyle, &RECT::left>, -1 };
inline constexpr CTreeChoice<int32_t> OuterBorderStyleTop { "OuterBorderStyleTop", &BorderSide<&CBorderStyle::m_rcOuterStyle, &RECT::top>, -1 };
inline constexpr CTreeChoice<int32_t> OuterBorderStyleRight { "OuterBorderStyleRight", &BorderSide<&CBorderStyle::m_rcOuterStyle, &RECT::right>, -1 };
inline constexpr CTreeChoice<int32_t> OuterBorderStyleBottom { "OuterBorderStyleBottom", &BorderSide<&CBorderStyle::m_rcOuterStyle, &RECT::bottom>, -1 };

// With an empty marker the caller cannot tell boxes with different pictures from boxes that all
// have none; both give an empty text.
inline constexpr CTreeChoice<std::string> BackgroundImage { "BackgroundImage", [](CLayoutBox& b) -> std::string& { return b.m_background.m_strImage; }, "" };
// The marker must not be empty, since an empty family has a meaning of its own: with childrenOnly,
// children that share an empty family give "not-set" and differing ones give "Not Match". Without
// childrenOnly a shared empty family comes back empty.
inline constexpr CTreeChoice<std::string> FontFamily { "FontFamily", [](CLayoutBox& b) -> std::string& { return b.m_font.m_strFamily; }, "Not Match", "not-set" };
// One shared value per corner, so the Border page can show it.
inline constexpr CTreeChoice<std::string> CornerImageTopLeft { "CornerImageTopLeft", &CornerImage<&CBorderCornerImages::m_strTopLeft>, "" };
// As with BackgroundImage, an empty result means either no picture or no shared one.
inline constexpr CTreeChoice<std::string> CornerImageTopRight { "CornerImageTopRight", &CornerImage<&CBorderCornerImages::m_strTopRight>, "" };
inline constexpr CTreeChoice<std::string> CornerImageBottomLeft { "CornerImageBottomLeft", &CornerImage<&CBorderCornerImages::m_strBottomLeft>, "" };
inline constexpr CTreeChoice<std::string> CornerImageBottomRight { "CornerImageBottomRight", &CornerImage<&CBorderCornerImages::m_strBottomRight>, "" };

// No flag accessor is given, so m_flag stays null and SetTreeColor writes the colour alone.
inline constexpr CTreeColor BackgroundColor { "BackgroundColor", [](CLayoutBox& b) -> COLORREF& { return b.m_background.m_clrColor; } };
inline constexpr CTreeColor GradientColor1 { "GradientColor1", [](CLayoutBox& b) -> COLORREF& { return b.m_background.m_clrGradient1; } };
inline constexpr CTreeColor GradientColor2 { "GradientColor2", [](CLayoutBox& b) -> COLORREF& { return b.m_background.m_clrGradient2; } };
inline constexpr CTreeColor GradientColor3 { "GradientColor3", [](CLayoutBox& b) -> COLORREF& { return b.m_background.m_clrGradient3; } };
// The numbers are shifted against the fields: TextureColor1 is the decoration's back colour, and
// TextureColor2 is m_clrDecoration1.
inline constexpr CTreeColor TextureColor1 { "TextureColor1", [](CLayoutBox& b) -> COLORREF& { return b.m_background.m_clrDecorationBack; } };
inline constexpr CTreeColor TextureColor2 { "TextureColor2", [](CLayoutBox& b) -> COLORREF& { return b.m_background.m_clrDecoration1; } };
// The second accessor reaches the flag that SetTreeColor writes. Two boxes with equal colours, one
// with the flag set and one without, still count as sharing the colour.
inline constexpr CTreeColor BackgroundImageColor { "BackgroundImageColor", [](CLayoutBox& b) -> COLORREF& { return b.m_background.m_clrUnderColor; }, [](CLayoutBox& b) -> bool& { return b.m_background.m_bUnderColor; } };
inline constexpr CTreeColor FontColor { "FontColor", [](CLayoutBox& b) -> COLORREF& { return b.m_font.m_clrColor; }, [](CLayoutBox& b) -> bool& { return b.m_font.m_bColorSet; } };
// The nullptr written out here means the same as the default that the background colours above
// rely on.
inline constexpr CTreeColor BorderColorLeft { "BorderColorLeft", &BorderColour<&CBorderStyle::m_aclrColor, 0>, nullptr };
inline constexpr CTreeColor BorderColorTop { "BorderColorTop", &BorderColour<&CBorderStyle::m_aclrColor, 1>, nullptr };
inline constexpr CTreeColor BorderColorRight { "BorderColorRight", &BorderColour<&CBorderStyle::m_aclrColor, 2>, nullptr };
inline constexpr CTreeColor BorderColorBottom { "BorderColorBottom", &BorderColour<&CBorderStyle::m_aclrColor, 3>, nullptr };
// Each group of four has its own array in the border, and as with the widths the compiler cannot
// catch a wrong one.
inline constexpr CTreeColor BorderShadeColorLeft { "BorderShadeColorLeft", &BorderColour<&CBorderStyle::m_aclrShade, 0>, nullptr };
inline constexpr CTreeColor BorderShadeColorTop { "BorderShadeColorTop", &BorderColour<&CBorderStyle::m_aclrShade, 1>, nullptr };
inline constexpr CTreeColor BorderShadeColorRight { "BorderShadeColorRight", &BorderColour<&CBorderStyle::m_aclrShade, 2>, nullptr };
inline constexpr CTreeColor BorderShadeColorBottom { "BorderShadeColorBottom", &BorderColour<&CBorderStyle::m_aclrShade, 3>, nullptr };
inline constexpr CTreeColor InnerBorderColorLeft { "InnerBorderColorLeft", &BorderColour<&CBorderStyle::m_aclrInner, 0>, nullptr };
inline constexpr CTreeColor InnerBorderColorTop { "InnerBorderColorTop", &BorderColour<&CBorderStyle::m_aclrInner, 1>, nullptr };
inline constexpr CTreeColor InnerBorderColorRight { "InnerBorderColorRight", &BorderColour<&CBorderStyle::m_aclrInner, 2>, nullptr };
inline constexpr CTreeColor InnerBorderColorBottom { "InnerBorderColorBottom", &BorderColour<&CBorderStyle::m_aclrInner, 3>, nullptr };
inline constexpr CTreeColor OuterBorderColorLeft { "OuterBorderColorLeft", &BorderColour<&CBorderStyle::m_aclrOuter, 0>, nullptr };
inline constexpr CTreeColor OuterBorderColorTop { "OuterBorderColorTop", &BorderColour<&CBorderStyle::m_aclrOuter, 1>, nullptr };
inline constexpr CTreeColor OuterBorderColorRight { "OuterBorderColorRight", &BorderColour<&CBorderStyle::m_aclrOuter, 2>, nullptr };
inline constexpr CTreeColor OuterBorderColorBottom { "OuterBorderColorBottom", &BorderColour<&CBorderStyle::m_aclrOuter, 3>, nullptr };
// clang-format on

// The whole family, one list per descriptor kind.
inline constexpr std::array kFlags { &FlexibleHeight, &Locked };
// The lists hold pointers to the descriptors, not copies. std::array takes its element type and
// its size from the entries, so all entries of one list must have the same type. A new descriptor
// has to be added by hand; nothing in this header notices one left out.
inline constexpr std::array kIntNumbers {
    &FlexibleBottomSpace,
    &SpaceLeft,
    &SpaceTop,
    &SpaceRight,
    &SpaceBottom,
    &BorderWidthLeft,
    &BorderWidthTop,
    &BorderWidthRight,
    &BorderWidthBottom,
    &BorderShadeWidthLeft,
    &BorderShadeWidthTop,
    &BorderShadeWidthRight,
    &BorderShadeWidthBottom,
    &CornerSizeTopLeft,
    &CornerSizeTopRight,
    &CornerSizeBottomLeft,
    &CornerSizeBottomRight,
    &InnerBorderWidthLeft,
    &InnerBorderWidthTop,
    &InnerBorderWidthRight,
    &InnerBorderWidthBottom,
    &OuterBorderWidthLeft,
    &OuterBorderWidthTop,
    &OuterBorderWidthRight,
    &OuterBorderWidthBottom,
};
// Kept apart from kIntNumbers because CTreeNumber<float> and CTreeNumber<int32_t> are unrelated
// types, which one array cannot hold.
inline constexpr std::array kFloatNumbers { &FontSize, &LineHeight };
// Code that walks this list should compare with each entry's m_mixed and not with a fixed -1,
// since LetterSpacing uses -3999.
inline constexpr std::array kIntChoices {
    &BackgroundType,
    &GradientType,
    &PatternIndex,
    &TextureType,
    &BackgroundRepeat,
    &FontWeight,
    &FontSizeUnit,
    &TextAlign,
    &LineHeightUnit,
    &LetterSpacing,
    &BorderStyleLeft,
    &BorderStyleTop,
    &BorderStyleRight,
    &BorderStyleBottom,
    &CornerStyleTopLeft,
    &CornerStyleTopRight,
    &CornerStyleBottomLeft,
    &CornerStyleBottomRight,
    &InnerBorderStyleLeft,
    &InnerBorderStyleTop,
    &InnerBorderStyleRight,
    &InnerBorderStyleBottom,
    &OuterBorderStyleLeft,
    &OuterBorderStyleTop,
    &OuterBorderStyleRight,
    &OuterBorderStyleBottom,
};
// The entries report a mixed tree differently: FontFamily gives a text of its own, the pictures an
// empty one. FontFamily is also the one entry with an m_pszUnset.
inline constexpr std::array kTextChoices {
    &BackgroundImage,
    &FontFamily,
    &CornerImageTopLeft,
    &CornerImageTopRight,
    &CornerImageBottomLeft,
    &CornerImageBottomRight,
};
// Holds colours with and without a flag. SetTreeColor takes both kinds, while SetTreeValue would
// leave the flags of BackgroundImageColor and FontColor unchanged.
inline constexpr std::array kColors {
    &BackgroundColor,
    &GradientColor1,
    &GradientColor2,
    &GradientColor3,
    &TextureColor1,
    &TextureColor2,
    &BackgroundImageColor,
    &FontColor,
    &BorderColorLeft,
    &BorderColorTop,
    &BorderColorRight,
    &BorderColorBottom,
    &BorderShadeColorLeft,
    &BorderShadeColorTop,
    &BorderShadeColorRight,
    &BorderShadeColorBottom,
    &InnerBorderColorLeft,
    &InnerBorderColorTop,
    &InnerBorderColorRight,
    &InnerBorderColorBottom,
    &OuterBorderColorLeft,
    &OuterBorderColorTop,
    &OuterBorderColorRight,
    &OuterBorderColorBottom,
};

} // namespace TreeProp
