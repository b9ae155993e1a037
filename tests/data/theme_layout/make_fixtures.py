#!/usr/bin/python3
"""Writes the theme, theme exchange, layout and custom layout library fixtures
of this folder straight from the file format tables, without any of the
program's own code, so that they serve as an independent oracle for the
readers (older versions) and the writers (the current version, byte for byte).

Run from anywhere: the files land beside this script, and copies seed the
fuzz corpora in tests/fuzz/corpus/.

  theme_NNNN.tm2     installed theme files, versions 1000 to 8500, and 7000
                     (listed by the head reader, refused by the full reader)
  exchange_NNNN.t3   theme exchange files, versions 6100, 8100, 8200, 8500 and
                     6000 (refused); each embeds two files and a thumbnail
  plain_8500.t3      the current version without embedded files: our writer
                     must reproduce it byte for byte
  layout_NNNN.ly3    layout files, versions 5000, 6000, 8500, each embedding
                     two files
  plain_8500.ly3     the current version without embedded files
  traversal.ly3      embedded names that try to leave the target folder
  custom_NNNN.lay    custom layout libraries, versions 1000 to 8500 and 7000
                     (refused); two templates each

The sample tree (sample_tree) and theme fields are the values the tests check;
fields a version lacks are left out exactly as the tables say.
"""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from fixture_bytes import Out  # noqa: E402
CORPUS = os.path.join(HERE, '..', '..', 'fuzz', 'corpus')


def rgb(r, g, b):
    return r | (g << 8) | (b << 16)


# --- records ----------------------------------------------------------------

def background(kind=0, image='', colour=0xFFFFFF):
    return {
        'kind': kind, 'colour': colour, 'gradient_type': 7,
        'g1': rgb(10, 20, 30), 'g2': rgb(40, 50, 60), 'g3': rgb(70, 80, 90),
        'pattern': 2, 'decoration': 5,
        'deco_back': rgb(1, 100, 200), 'deco1': rgb(2, 101, 201), 'deco2': rgb(3, 102, 202),
        'param1': 11, 'param2': 12, 'position': 6,
        'extra1': rgb(4, 5, 6), 'extra2': rgb(7, 8, 9),
        'image': image, 'repeat': 1, 'under': True, 'under_colour': rgb(9, 8, 7),
    }


def write_background(o, bg, version):
    o.i32(bg['kind'])
    o.colour(bg['colour'])
    o.i32(bg['gradient_type'])
    o.colour(bg['g1'])
    o.colour(bg['g2'])
    o.colour(bg['g3'])
    o.i32(bg['pattern'])
    o.i32(bg['decoration'])
    o.colour(bg['deco_back'])
    o.colour(bg['deco1'])
    o.colour(bg['deco2'])
    o.i32(bg['param1'])
    o.i32(bg['param2'])
    if version >= 5000:
        o.i32(bg['position'])
    o.colour(bg['extra1'])
    o.colour(bg['extra2'])
    o.string(bg['image'])
    o.i32(bg['repeat'])
    o.boolean(bg['under'])
    o.colour(bg['under_colour'])


def write_old_background(o, old):
    o.i32(old['type'])
    o.colour(old['c1'])
    o.colour(old['c2'])
    o.string(old['image'])
    o.i32(old['repeat'])


def box(kind, name, width, height, children=(), **extra):
    b = {
        'type': kind, 'width': width, 'height': height,
        'wpct': False, 'hpct': False, 'vertical': True, 'flexible': False,
        'bottom_space': 33, 'space': (1, 2, 3, 4),
        'name': name, 'title': name + ' title',
        'background': background(),
        # version 1000 only: old type 4 is a picture without under colour
        'old_background': {'type': 4, 'c1': rgb(0x11, 0x22, 0x33), 'c2': rgb(0x44, 0x55, 0x66),
                           'image': '', 'repeat': 2},
        'locked': False, 'numbers': [],
        'family': 'Arial', 'weight': 2, 'size': 12.5, 'size_unit': 3, 'align': 2,
        'line_height': 1.5, 'line_height_unit': 4, 'letter_spacing': -2,
        'colour_set': True, 'font_colour': rgb(0x12, 0x34, 0x56),
        'border_width': (1, 1, 2, 2), 'border_shade': (5, 6, 7, 8), 'border_style': (1, 2, 3, 4),
        'border_colours': [rgb(200, 0, 1), rgb(0, 200, 2), rgb(3, 0, 200), rgb(4, 5, 6)],
        'shade_colours': [rgb(9, 1, 1), rgb(1, 9, 1), rgb(1, 1, 9), rgb(9, 9, 1)],
        'priority': 312, 'corner_type': (1, 0, 1, 0), 'corner_size': (4, 4, 4, 4),
        'corner_images': ['tl.png', 'tr.png', 'bl.png', 'br.png'],
        'inner_style': (0, 1, 0, 1), 'inner_width': (1, 0, 1, 0),
        'inner_colours': [rgb(1, 2, 3)] * 4,
        'outer_style': (1, 1, 1, 1), 'outer_width': (2, 2, 2, 2),
        'outer_colours': [rgb(3, 2, 1)] * 4,
        'flags': [False, True, False, True, False, True, True, True],
        'values': list(range(100, 117)),
        'floats': [0.25, 0.5, 0.75, 1.25],
        'colours': [rgb(i, 2 * i, 3 * i) for i in range(1, 13)],
        'rects': [(i, i + 1, i + 2, i + 3) for i in range(0, 60, 10)],
        'texts': ['t0', 't1', 't2', 't3', 't4', 't5'],
        'rows': ['row one', 'row two'],
        'rows2': ['cell'],
        'children': list(children),
        'after_start': '<!--s-->', 'div_style': 'color:red;', 'before_end': '<!--e-->',
        'css': '#x{}',
    }
    b.update(extra)
    return b


def write_tree(o, b, version):
    o.i32(b['type'])
    o.i32(b['width'])
    o.i32(b['height'])
    for k in ('wpct', 'hpct', 'vertical', 'flexible'):
        o.boolean(b[k])
    if version >= 5000:
        o.i32(b['bottom_space'])
    o.rect(b['space'])
    o.string(b['name'])
    o.string(b['title'])
    if version == 1000:
        write_old_background(o, b['old_background'])
    else:
        write_background(o, b['background'], version)
        o.boolean(b['locked'])
        o.boolean(False)
        for _ in range(3):
            o.i32(0)
        o.i32(len(b['numbers']))
        for n in b['numbers']:
            o.i32(n)
    o.string(b['family'])
    o.i32(b['weight'])
    if version >= 4000:
        o.f32(b['size'])
        o.i32(b['size_unit'])
        o.i32(b['align'])
        o.f32(b['line_height'])
        o.i32(b['line_height_unit'])
        o.i32(b['letter_spacing'])
    else:
        o.i32(int(b['size']))
        o.i32(b['size_unit'])
        o.i32(b['align'])
    o.boolean(b['colour_set'])
    o.colour(b['font_colour'])
    o.rect(b['border_width'])
    if version >= 6000:
        o.rect(b['border_shade'])
    o.rect(b['border_style'])
    for c in b['border_colours']:
        o.colour(c)
    if version >= 6000:
        for c in b['shade_colours']:
            o.colour(c)
    o.i32(b['priority'])
    o.rect(b['corner_type'])
    o.rect(b['corner_size'])
    if version >= 8500:
        for s in b['corner_images']:
            o.string(s)
    o.rect(b['inner_style'])
    o.rect(b['inner_width'])
    for c in b['inner_colours']:
        o.colour(c)
    o.rect(b['outer_style'])
    o.rect(b['outer_width'])
    for c in b['outer_colours']:
        o.colour(c)
    for f in b['flags'][0:6]:
        o.boolean(f)
    if version >= 3000:
        for f in b['flags'][6:8]:
            o.boolean(f)
    for v in b['values'][0:9]:
        o.i32(v)
    if version >= 3000:
        for v in b['values'][9:17]:
            o.i32(v)
    if version >= 4000:
        for f in b['floats']:
            o.f32(f)
    for c in b['colours'][0:3]:
        o.colour(c)
    if version >= 3000:
        o.colour(b['colours'][3])
    for c in b['colours'][4:8]:
        o.colour(c)
    if version >= 3000:
        for c in b['colours'][8:12]:
            o.colour(c)
    for r in b['rects'][0:4]:
        o.rect(r)
    if version >= 3000:
        for r in b['rects'][4:6]:
            o.rect(r)
    for s in b['texts'][0:4]:
        o.string(s)
    if version >= 3000:
        for s in b['texts'][4:6]:
            o.string(s)
    o.i32(len(b['rows']))
    for s in b['rows']:
        o.string(s)
    if version >= 3000:
        o.i32(len(b['rows2']))
        for s in b['rows2']:
            o.string(s)
    o.i32(len(b['children']))
    for c in b['children']:
        write_tree(o, c, version)
    o.string(b['after_start'])
    o.string(b['div_style'])
    o.string(b['before_end'])
    if version >= 5000:
        o.string(b['css'])


BG_REF = '<USERTHEME>\\bg.png'
LOGO_REF = 'C:\\pics\\logo.gif'
EMBEDDED = [(BG_REF, 'bg.png', b'\x89PNG fake background'),
            (LOGO_REF, 'logo.gif', b'GIF89a fake logo')]


def sample_tree(with_files):
    """sitemain (group, picture background when with_files)
         logo1 (Logo; its image slot texts[2] names a file when with_files)
         text1 (Big Text Box, a row with two blanks: converted before 8100)
           bar1 (Empty Bar)
    """
    root_bg = background(10 if with_files else 1, BG_REF if with_files else '')
    logo_texts = ['Logo text', 't1', LOGO_REF if with_files else 'no file', 't3', 't4', 't5']
    logo_flags = [False, True, False, True, False, True, True, True]
    bar = box(8, 'bar1', 50, 10)
    text = box(15, 'text1', 300, 200, [bar], rows=['a  b', 'plain'], numbers=[7, 8, 9])
    logo = box(1, 'logo1', 200, 80, texts=logo_texts, flags=logo_flags, locked=True)
    return box(0, 'sitemain', 760, 960, [logo, text], background=root_bg, vertical=False)


def write_embedded(o, records):
    o.i32(len(records))
    for path, name, data in records:
        o.string(path)
        o.string(name)
        o.block(data)


# --- containers -------------------------------------------------------------

THEME = {
    'name': 'Blue Sky', 'author': 'Ann Author', 'additional': 'Made for tests', 'extra': 'uploader',
    'width': 780, 'height': 1000, 'align': 1, 'space': (5, 6, 7, 8),
    'layout_value': 12, 'layout_option': True,
    'styles': 'body{margin:0}', 'headers': '<meta name="x">', 'after_body': '<!--a-->',
    'before_body': '<!--b-->', 'doctype': 'XHTML 1.0 Strict', 'extra_text': 'extra text',
}
THEME_BG = background(1, '', rgb(0x21, 0x43, 0x65))
THEME_OLD_BG = {'type': 2, 'c1': rgb(0x11, 0x22, 0x33), 'c2': rgb(0x44, 0x55, 0x66),
                'image': 'old.jpg', 'repeat': 1}


def installed_theme(version):
    o = Out()
    o.tag('KVRT ')
    o.i32(version)
    o.string(THEME['name'])
    if version >= 6100:
        o.string(THEME['author'])
        o.string(THEME['additional'])
        o.string(THEME['extra'])
    o.i32(THEME['width'])
    o.i32(THEME['height'])
    o.i32(THEME['align'])
    o.rect(THEME['space'])
    o.i32(THEME['layout_value'])
    o.boolean(THEME['layout_option'])
    if version == 1000:
        write_old_background(o, THEME_OLD_BG)
    else:
        for _ in range(4):
            o.boolean(False)
        for _ in range(6):
            o.i32(0)
        for k in ('styles', 'headers', 'after_body', 'before_body', 'doctype'):
            o.string(THEME[k])
        write_background(o, THEME_BG, version)
    o.tag('Layout ')
    write_tree(o, sample_tree(False), version)
    return bytes(o.b)


def exchange_theme(version, with_files, thumbnail):
    o = Out()
    o.tag('KVR-THEME ')
    o.i32(version)
    for k in ('name', 'author', 'additional', 'extra'):
        o.string(THEME[k])
    o.i32(THEME['width'])
    o.i32(THEME['height'])
    o.i32(THEME['align'])
    o.rect(THEME['space'])
    o.i32(THEME['layout_value'])
    o.boolean(THEME['layout_option'])
    for _ in range(4):
        o.boolean(False)
    for _ in range(6):
        o.i32(0)
    for k in ('styles', 'headers', 'after_body', 'before_body', 'doctype'):
        o.string(THEME[k])
    if version >= 8200:
        o.string(THEME['extra_text'])
        for _ in range(6):
            o.string('')
    write_background(o, THEME_BG, max(version, 5000))
    o.tag('Layout ')
    write_tree(o, sample_tree(with_files), version)
    write_embedded(o, EMBEDDED if with_files else [])
    o.block(thumbnail)
    return bytes(o.b)


def layout_file(version, tree, records):
    o = Out()
    o.tag('KVR-LAYOUT ')
    o.i32(version)
    o.i32(0)
    o.i32(0)
    o.string('')
    o.string('')
    write_tree(o, tree, version)
    write_embedded(o, records)
    return bytes(o.b)


def custom_library(version):
    o = Out()
    o.tag('KVRC ')
    o.i32(version)
    templates = [sample_tree(False), box(3, 'advert', 120, 60, title='My advert')]
    o.i32(len(templates))
    for t in templates:
        write_tree(o, t, version)
    return bytes(o.b)


# Names that try to leave the folder they are placed in; each record's
# reference is the text of one Logo box's image slot, in the same order.
TRAVERSAL_NAMES = ['..\\..\\x', '/etc/x', 'a/b', '', '.', '..', 'bad\x01name', 'C:\\Windows\\evil.gif']


def traversal_layout():
    logos = []
    records = []
    for i, name in enumerate(TRAVERSAL_NAMES):
        ref = 'C:\\in\\ref%d.gif' % i
        texts = ['', '', ref, '', '', '']
        logos.append(box(1, 'logo%d' % i, 10, 10, texts=texts,
                         flags=[False] * 8))
        records.append((ref, name, ('content %d' % i).encode('ascii')))
    return layout_file(8500, box(0, 'sitemain', 100, 100, logos), records)


THUMBNAIL = b'BM fake thumbnail bytes'


def main():
    files = {}
    for v in (1000, 2000, 3000, 4000, 5000, 6000, 6100, 7000, 8100, 8500):
        files['theme_%d.tm2' % v] = installed_theme(v)
    for v in (6000, 6100, 8100, 8200, 8500):
        files['exchange_%d.t3' % v] = exchange_theme(v, True, THUMBNAIL)
    files['plain_8500.t3'] = exchange_theme(8500, False, THUMBNAIL)
    for v in (5000, 6000, 8500):
        files['layout_%d.ly3' % v] = layout_file(v, sample_tree(True), EMBEDDED)
    files['plain_8500.ly3'] = layout_file(8500, sample_tree(False), [])
    files['traversal.ly3'] = traversal_layout()
    for v in (1000, 2000, 3000, 4000, 5000, 6000, 7000, 8500):
        files['custom_%d.lay' % v] = custom_library(v)

    for name, data in files.items():
        with open(os.path.join(HERE, name), 'wb') as f:
            f.write(data)

    corpora = {'.tm2': 'fuzz_theme_file', '.t3': 'fuzz_theme_exchange_file', '.ly3': 'fuzz_layout_file',
               '.lay': 'fuzz_custom_layout_library'}
    for ext, target in corpora.items():
        folder = os.path.join(CORPUS, target)
        os.makedirs(folder, exist_ok=True)
        for name in files:
            if name.endswith(ext):
                shutil.copyfile(os.path.join(HERE, name), os.path.join(folder, name))


if __name__ == '__main__':
    main()
