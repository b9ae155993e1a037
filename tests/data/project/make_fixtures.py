#!/usr/bin/python3
"""Writes the project-file fixtures of this folder straight from the file
format tables, without any of the program's own code, so that they can serve
as an independent oracle for the project reader and writer.

Every stored field gets a value derived from its name and its place in the
project (see value()); the tests compute the same values to check what the
reader made of each field. Run from anywhere: the files land beside this
script.

  full_9000.kvp     every field of every record set to a non-default value,
                    three pages, a nested tree; the writer must reproduce it
                    byte for byte
  old_NNNN.kvp      one single-page file per older version, with boxes of
                    the kinds whose fields are upgraded on reading
  old_1000.kvp etc. (versions 1000 to 8500)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from fixture_bytes import Out  # noqa: E402

# --- values ---------------------------------------------------------------


def fnv1a(text):
    h = 0x811C9DC5
    for b in text.encode('utf-8'):
        h ^= b
        h = (h * 0x01000193) & 0xFFFFFFFF
    return h


def v_int(key):
    """A six-digit number, never one of the format's defaults."""
    return fnv1a(key) % 900000 + 100000


def v_float(key):
    """A float with a fractional part, exact in single precision."""
    return ((fnv1a(key) % 4000) * 8 + 3) / 16.0


def v_colour(key):
    """A colour whose channels differ and that is no default colour."""
    return (fnv1a(key) & 0x7F7F7F) | 0x010203


def v_str(key):
    return key


# --- encodings ------------------------------------------------------------


def rect_of(key):
    return [v_int(key + '.' + m) for m in ('left', 'top', 'right', 'bottom')]


# --- records --------------------------------------------------------------


def background(o, ctx, version):
    k = ctx + '.bg.'
    o.i32(v_int(k + 'm_nKind'))
    o.colour(v_colour(k + 'm_clrColor'))
    o.i32(v_int(k + 'm_nGradientType'))
    o.colour(v_colour(k + 'm_clrGradient1'))
    o.colour(v_colour(k + 'm_clrGradient2'))
    o.colour(v_colour(k + 'm_clrGradient3'))
    o.i32(v_int(k + 'm_nPattern'))
    o.i32(v_int(k + 'm_nDecoration'))
    o.colour(v_colour(k + 'm_clrDecorationBack'))
    o.colour(v_colour(k + 'm_clrDecoration1'))
    o.colour(v_colour(k + 'm_clrDecoration2'))
    o.i32(v_int(k + 'm_nDecorationParam1'))
    o.i32(v_int(k + 'm_nDecorationParam2'))
    if version >= 5000:
        o.i32(v_int(k + 'm_nPosition'))
    o.colour(v_colour(k + 'm_clrExtra1'))
    o.colour(v_colour(k + 'm_clrExtra2'))
    o.string(v_str(k + 'm_strImage'))
    o.i32(v_int(k + 'm_nRepeat'))
    o.boolean(True)   # m_bUnderColor (default false)
    o.colour(v_colour(k + 'm_clrUnderColor'))


def old_background(o, ctx, old_type):
    k = ctx + '.oldbg.'
    o.i32(old_type)
    o.colour(v_colour(k + 'm_clrColor1'))
    o.colour(v_colour(k + 'm_clrColor2'))
    o.string(v_str(k + 'm_strImage'))
    o.i32(v_int(k + 'm_nRepeat'))


# Element contents that a box kind overrides so that the upgrades of old
# files have something to work on; every other slot takes value().
def box(o, ctx, version, kind, children, overrides=None):
    ov = overrides or {}
    k = ctx + '.'

    def I(name):
        return ov.get(name, v_int(k + name))

    def S(name):
        return ov.get(name, v_str(k + name))

    def C(name):
        return ov.get(name, v_colour(k + name))

    def R(name):
        return ov.get(name, rect_of(k + name))

    def F(name):
        return ov.get(name, v_float(k + name))

    # 1-2
    o.i32(kind)
    o.i32(I('m_nWidth'))
    o.i32(I('m_nHeight'))
    o.boolean(True)    # m_bWidthPercent
    o.boolean(True)    # m_bHeightPercent
    o.boolean(False)   # m_bVertical (default true)
    o.boolean(True)    # m_bFlexibleHeight
    if version >= 5000:
        o.i32(I('m_nBottomSpace'))
    o.rect(R('m_rcSpace'))
    o.string(S('m_strName'))
    o.string(S('m_strTitle'))
    # 6
    if version == 1000:
        old_background(o, ctx, ov.get('old_bg_type', 5))
    else:
        background(o, ctx, version)
        o.boolean(True)   # m_bLocked
        o.boolean(False)  # reserved
        o.i32(0)
        o.i32(0)
        o.i32(0)
        numbers = ov.get('m_vecNumbers', [v_int(k + 'm_vecNumbers[%d]' % i) for i in range(3)])
        o.i32(len(numbers))
        for n in numbers:
            o.i32(n)
    # 10-13 font
    o.string(S('font.m_strFamily'))
    o.i32(I('font.m_nWeight'))
    if version >= 4000:
        o.f32(F('font.m_fSize'))
        o.i32(I('font.m_nSizeUnit'))
        o.i32(I('font.m_nAlign'))
        o.f32(F('font.m_fLineHeight'))
        o.i32(I('font.m_nLineHeightUnit'))
        o.i32(I('font.m_nLetterSpacing'))
    else:
        o.i32(I('font.size'))
        o.i32(I('font.m_nSizeUnit'))
        o.i32(I('font.m_nAlign'))
    o.boolean(True)  # m_bColorSet
    o.colour(C('font.m_clrColor'))
    # 14-25 border
    o.rect(R('border.m_rcWidth'))
    if version >= 6000:
        o.rect(R('border.m_rcShade'))
    o.rect(R('border.m_rcStyle'))
    for i in range(4):
        o.colour(C('border.m_aclrColor[%d]' % i))
    if version >= 6000:
        for i in range(4):
            o.colour(C('border.m_aclrShade[%d]' % i))
    o.i32(I('border.m_nPriority'))
    o.rect(R('border.m_rcCornerType'))
    o.rect(R('border.m_rcCornerSize'))
    if version >= 8500:
        for corner in ('m_strTopLeft', 'm_strTopRight', 'm_strBottomLeft', 'm_strBottomRight'):
            o.string(S('border.' + corner))
    o.rect(R('border.m_rcInnerStyle'))
    o.rect(R('border.m_rcInnerWidth'))
    for i in range(4):
        o.colour(C('border.m_aclrInner[%d]' % i))
    o.rect(R('border.m_rcOuterStyle'))
    o.rect(R('border.m_rcOuterWidth'))
    for i in range(4):
        o.colour(C('border.m_aclrOuter[%d]' % i))
    # 26-40 element
    for i in range(6):
        o.boolean(True)
    if version >= 3000:
        o.boolean(True)
        o.boolean(True)
    for i in range(9):
        o.i32(I('el.m_anValue[%d]' % i))
    if version >= 3000:
        for i in range(9, 17):
            o.i32(I('el.m_anValue[%d]' % i))
    if version >= 4000:
        for i in range(4):
            o.f32(F('el.m_afValue[%d]' % i))
    for i in range(3):
        o.colour(C('el.m_aclrColor[%d]' % i))
    if version >= 3000:
        o.colour(C('el.m_aclrColor[3]'))
    for i in range(4, 8):
        o.colour(C('el.m_aclrColor[%d]' % i))
    if version >= 3000:
        for i in range(8, 12):
            o.colour(C('el.m_aclrColor[%d]' % i))
    for i in range(4):
        o.rect(R('el.m_arcRect[%d]' % i))
    if version >= 3000:
        for i in range(4, 6):
            o.rect(R('el.m_arcRect[%d]' % i))
    for i in range(4):
        o.string(S('el.m_astrText[%d]' % i))
    if version >= 3000:
        for i in range(4, 6):
            o.string(S('el.m_astrText[%d]' % i))
    rows = ov.get('el.m_vecRows', [v_str(k + 'el.m_vecRows[%d]' % i) for i in range(2)])
    o.i32(len(rows))
    for r in rows:
        o.string(r)
    if version >= 3000:
        rows2 = ov.get('el.m_vecRows2', [v_str(k + 'el.m_vecRows2[%d]' % i) for i in range(3)])
        o.i32(len(rows2))
        for r in rows2:
            o.string(r)
    # 41 children
    o.i32(len(children))
    for child in children:
        child(o)
    # 42-43
    o.string(S('m_strCustomTagAfterDivStart'))
    o.string(S('m_strCustomDivStyle'))
    o.string(S('m_strCustomTagBeforeDivEnd'))
    if version >= 5000:
        o.string(S('m_strCustomCss'))


def settings(o, version):
    k = 'prj.'
    o.string(v_str(k + 'm_strName'))
    o.string(v_str(k + 'm_strFolder'))
    o.string(v_str(k + 'm_strOutputFolder'))
    if version >= 8000:
        o.string(v_str(k + 'm_strCustomImageFolder'))
        o.i32(2)
        for i in range(2):
            o.string(v_str(k + 'add[%d].m_strFile' % i))
            o.string(v_str(k + 'add[%d].m_strOutputFolder' % i))
        o.boolean(False)  # m_bAutoOverwrite (default true)
        o.boolean(True)   # m_bOverwriteAdditionalFiles
        o.i32(v_int(k + 'm_nImageFolderMode'))
    elif version >= 5000:
        o.boolean(True)   # image-folder flag: mode 1
    if version >= 5000:
        o.string(v_str(k + 'm_strImageFolder'))
        o.boolean(False)  # m_bHaveCssFile (default true)
        o.string(v_str(k + 'm_strCssFile'))
        o.boolean(True)   # m_bSeparate
        o.boolean(False)  # m_bCleanOutputFolder (default true)
        o.boolean(False)  # m_bOutputOption3 (default true)


def ignored_block(o):
    o.boolean(False)
    o.boolean(False)
    for i in range(6):
        o.i32(0)
    o.string('')
    o.string('')


def page_record(o, index, tree):
    k = 'p%d.' % index
    for name in ('m_strFileName', 'm_strSubPath', 'm_strCharset', 'm_strLanguage', 'm_strTitle'):
        o.string(v_str(k + name))
    o.i32(v_int(k + 'm_nWidth'))
    o.i32(v_int(k + 'm_nHeight'))
    o.i32(v_int(k + 'm_nAlign'))
    o.rect(rect_of(k + 'm_rcSpace'))
    o.i32(v_int(k + 'm_nLayoutValue'))
    o.boolean(True)  # m_bLayoutOption
    for name in ('m_strCustomStyles', 'm_strCustomHeaders', 'm_strCustomMetaTags',
                 'm_strCustomTagsAfterBodyStart', 'm_strCustomTagsBeforeBodyEnd'):
        o.string(v_str(k + name))
    ignored_block(o)
    background(o, 'p%d' % index, 9000)
    o.tag('Layout ')
    tree(o)


def full_9000():
    v = 9000
    o = Out()
    o.tag('KVRP ')
    o.i32(v)
    settings(o, v)
    o.boolean(True)  # m_bOutputOption4
    o.boolean(True)  # ignored, written 1
    o.string(v_str('prj.m_strDocType'))
    o.string(v_str('prj.m_strSiteIcon'))
    o.string(v_str('prj.m_strSiteKeywords'))
    ignored_block(o)

    def leaf(ctx, kind):
        return lambda out: box(out, ctx, v, kind, [])

    def tree0(out):
        inner = lambda o2: box(o2, 'p0.r.0', v, 2, [leaf('p0.r.0.0', 27)])
        box(out, 'p0.r', v, 0, [inner, leaf('p0.r.1', 17)])

    def tree1(out):
        box(out, 'p1.r', v, 0, [])

    def tree2(out):
        box(out, 'p2.r', v, 0, [leaf('p2.r.0', 29)])

    o.i32(3)
    page_record(o, 0, tree0)
    page_record(o, 1, tree1)
    page_record(o, 2, tree2)
    return bytes(o.b)


# Children of the root in every old fixture: one box of each kind whose
# fields an older file stores differently.
BIG_TEXT_ROWS = ['a   b\r\nc', 'x  y']
MIXED_TEXT = 'say "hi" & run  now\r\nok'
TABLE_TEXTS = {'el.m_astrText[2]': '12px', 'el.m_astrText[3]': 'wide'}
TABLE_ROWS = ['1', '2', '3', '4', '55', '6', '7', '8', '9', '99']


def old_children(version):
    kids = []
    kids.append(lambda o: box(o, 'p0.r.0', version, 15, [], {'el.m_vecRows': BIG_TEXT_ROWS}))
    ov17 = dict(TABLE_TEXTS)
    ov17['el.m_vecRows'] = TABLE_ROWS
    kids.append(lambda o: box(o, 'p0.r.1', version, 17, [], ov17))
    kids.append(lambda o: box(o, 'p0.r.2', version, 16, [], {'el.m_astrText[4]': MIXED_TEXT}))
    kids.append(lambda o: box(o, 'p0.r.3', version, 5, [], {'old_bg_type': 10}))
    kids.append(lambda o: box(o, 'p0.r.4', version, 9, [], {'old_bg_type': 2}))
    return kids


def old_file(version):
    o = Out()
    o.tag('KVRP ')
    o.i32(version)
    settings(o, version)
    k = 'p0.'
    o.string(v_str(k + 'm_strTitle'))
    o.string(v_str(k + 'm_strCharset'))
    o.i32(v_int(k + 'm_nWidth'))
    o.i32(v_int(k + 'm_nHeight'))
    o.i32(v_int(k + 'm_nAlign'))
    o.rect(rect_of(k + 'm_rcSpace'))
    o.i32(v_int(k + 'm_nLayoutValue'))
    o.boolean(True)
    if version == 1000:
        old_background(o, 'p0', 7)
    else:
        o.boolean(False)  # ignored
        o.boolean(True)   # m_bOutputOption4
        o.boolean(False)
        o.boolean(False)
        for i in range(6):
            o.i32(0)
        for name in ('m_strCustomStyles', 'm_strCustomHeaders',
                     'm_strCustomTagsAfterBodyStart', 'm_strCustomTagsBeforeBodyEnd'):
            o.string(v_str(k + name))
        o.string(v_str('prj.m_strDocType'))
        if version >= 7000:
            o.string(v_str(k + 'm_strLanguage'))
            o.string(v_str(k + 'm_strFileName'))
            o.string(v_str('prj.m_strSiteIcon'))
            o.string(v_str(k + 'm_strCustomMetaTags'))
            o.string(v_str('prj.m_strSiteKeywords'))
        background(o, 'p0', version)
    o.tag('Layout ')
    box(o, 'p0.r', version, 0, old_children(version), {'old_bg_type': 5})
    return bytes(o.b)


OLD_VERSIONS = [1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 8100, 8500]


def main():
    files = {'full_9000.kvp': full_9000()}
    for version in OLD_VERSIONS:
        files['old_%d.kvp' % version] = old_file(version)
    for name, data in files.items():
        with open(os.path.join(HERE, name), 'wb') as f:
            f.write(data)
        print(name, len(data))


if __name__ == '__main__':
    main()
